// "translate": every line of UTF-8 Chinese on standard input analysed as the
// Text page does and every clause translated; one line of English per input
// line, the phrases of its clauses in order, spaced as English is.
//
// Each line is analysed, translated and placed on one thread, and several
// threads answer lines at once: the dictionary store, the segmenter and the
// engine all take concurrent calls, and a line reads nothing another changes.
#include <algorithm>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/study/analyse_text.h"
#include "app/study/english_spacing.h"
#include "app/study/translate_clause.h"
#include "lexicon/character_maps.h"
#include "input_text.h"
#include "study_lexicon.h"
#include "subcommands.h"
#include "thread_count.h"

namespace cli {

namespace {

std::string englishOf(study::CLexicon& lexicon, std::u16string_view text) {
    std::vector<std::string> phrases;
    for (study::CClause& clause : study::AnalyseText(lexicon, text)) {
        study::TranslateClause(clause);
        for (const std::string& phrase : clause.phraseTexts)
            if (!phrase.empty()) phrases.push_back(lexicon::gbkToUtf8(lexicon.maps, phrase));
    }
    return study::JoinedEnglish(phrases);
}

}  // namespace

int runTranslate(const Invocation& invocation) {
    const std::optional<std::size_t> threads =
        ThreadCount(invocation, std::max(1u, std::thread::hardware_concurrency()));
    if (!threads) return kBadUsage;
    study::CLexicon lexicon;
    if (!loadStudyLexicon(lexicon, true, invocation.command) || !lexicon.engines.translateEntry) return kBadData;
    const int status = AnswerEveryLine(
        invocation, [&](const std::string&, const std::u16string& text) { return englishOf(lexicon, text); },
        static_cast<unsigned>(*threads));
    return afterTranslating(lexicon, invocation.command, status);
}

}  // namespace cli
