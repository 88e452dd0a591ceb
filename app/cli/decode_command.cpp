// "decode": the engine's own view of a clause. Every line of UTF-8 tokens
// separated by spaces goes to qelto as it stands, without the study analysis,
// and tr's result string comes back converted to UTF-8.
#include <iostream>
#include <string>

#include "app/study/translate_clause.h"
#include "lexicon/character_maps.h"
#include "lexicon/utf8.h"
#include "study_lexicon.h"
#include "subcommands.h"

namespace cli {

int runDecode(const Arguments& arguments) {
    if (!arguments.empty()) {
        std::cerr << "usage: tavelin-cli decode < TOKENS\n";
        return 2;
    }
    study::CLexicon lexicon;
    if (!loadStudyLexicon(lexicon, true, "decode")) return 1;
    if (!lexicon.engines.translateEntry) return 1;
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        if (!lexicon::utf8ToUtf16(line)) {
            std::cerr << "tavelin-cli decode: line " << number << " is not valid UTF-8\n";
            std::cout << '\n';
            continue;
        }
        const std::string result = study::CallTranslator(lexicon.engines.translateEntry, lexicon::utf8ToGbk(lexicon.maps, line));
        std::cout << lexicon::gbkToUtf8(lexicon.maps, result) << '\n';
    }
    return 0;
}

}  // namespace cli
