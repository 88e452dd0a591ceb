// "translate": every line of UTF-8 Chinese on standard input analysed as the
// Text page does and every clause translated; one line of English per input
// line, the phrases of its clauses in order, spaced as English is.
//
// Each line is analysed, translated and placed on one thread, and several
// threads answer lines at once: the dictionary store, the segmenter and the
// engine all take concurrent calls, and a line reads nothing another changes.
#include <charconv>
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

// --threads N, else one per core.
std::optional<std::size_t> threadCount(const Invocation& invocation) {
    const std::optional<std::string> given = invocation.value("threads");
    if (!given) return std::max(1u, std::thread::hardware_concurrency());
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(given->data(), given->data() + given->size(), count);
    if (error != std::errc() || end != given->data() + given->size() || count < 1 || count > 256) {
        std::cerr << invocation.command << ": --threads wants a number from 1 to 256, not '" << *given << "'\n";
        return std::nullopt;
    }
    return count;
}

}  // namespace

int runTranslate(const Invocation& invocation) {
    const std::optional<std::size_t> threads = threadCount(invocation);
    if (!threads) return kBadUsage;
    study::CLexicon lexicon;
    if (!loadStudyLexicon(lexicon, true, invocation.command) || !lexicon.engines.translateEntry) return kBadData;
    return AnswerEveryLine(
        invocation, [&](const std::string&, const std::u16string& text) { return englishOf(lexicon, text); },
        static_cast<unsigned>(*threads));
}

}  // namespace cli
