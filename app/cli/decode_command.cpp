// "decode": the engine's own view of a clause. Every line of UTF-8 tokens
// separated by spaces goes to qelto as it stands, without the study analysis,
// and tr's result string comes back converted to UTF-8.
#include <string>

#include "app/study/translate_clause.h"
#include "lexicon/character_maps.h"
#include "input_text.h"
#include "lexicon/utf8.h"
#include "study_lexicon.h"
#include "subcommands.h"

namespace cli {

int runDecode(const Invocation& invocation) {
    study::CLexicon lexicon;
    if (!loadStudyLexicon(lexicon, true, invocation.command) || !lexicon.engines.translateEntry) return kBadData;
    return AnswerEveryLine(invocation, [&](const std::string& line, const std::u16string&) {
        const std::string result = study::CallTranslator(lexicon.engines.translateEntry, lexicon::utf8ToGbk(lexicon.maps, line));
        return lexicon::gbkToUtf8(lexicon.maps, result);
    });
}

}  // namespace cli
