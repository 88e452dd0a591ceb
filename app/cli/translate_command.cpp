// "translate": every line of UTF-8 Chinese on standard input analysed as the
// Text page does and every clause translated; one line of English per input
// line, the phrases of its clauses in order, joined by single spaces.
#include <iostream>
#include <string>

#include "app/study/analyse_text.h"
#include "app/study/translate_clause.h"
#include "lexicon/character_maps.h"
#include "lexicon/utf8.h"
#include "study_lexicon.h"
#include "subcommands.h"

namespace cli {

namespace {

std::string englishOf(study::CLexicon& lexicon, std::u16string_view line) {
    std::string english;
    for (study::CClause& clause : study::AnalyseText(lexicon, line)) {
        study::TranslateClause(clause);
        for (const std::string& phrase : clause.phraseTexts)
            if (!phrase.empty()) english += (english.empty() ? "" : " ") + lexicon::gbkToUtf8(lexicon.maps, phrase);
    }
    return english;
}

}  // namespace

int runTranslate(const Arguments& arguments) {
    if (!arguments.empty()) {
        std::cerr << "usage: tavelin-cli translate < TEXT\n";
        return 2;
    }
    study::CLexicon lexicon;
    if (!loadStudyLexicon(lexicon, true, "translate")) return 1;
    if (!lexicon.engines.translateEntry) return 1;
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        auto text = lexicon::utf8ToUtf16(line);
        if (!text) std::cerr << "tavelin-cli translate: line " << number << " is not valid UTF-8\n";
        std::cout << (text ? englishOf(lexicon, *text) : std::string()) << '\n';
    }
    return 0;
}

}  // namespace cli
