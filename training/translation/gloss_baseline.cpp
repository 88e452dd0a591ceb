// The word-by-word dictionary baseline: every word of the study analysis
// replaced by the first short rendering of its CC-CEDICT definitions (as the
// phrase pairs from the dictionary render them), words without one kept.
//
//   gloss-baseline < chinese.txt > english.txt
//
// Runs in the program folder like the program; one UTF-8 text a line in and out.
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/study/analyse_text.h"
#include "dictionary_phrases.h"
#include "lexicon/character_maps.h"
#include "lexicon/dictionary.h"
#include "lexicon/utf8.h"
#include "study_glosser.h"

namespace {

std::string renderingOf(study::CLexicon& lexicon, const std::string& word) {
    for (const lexicon::DictionaryEntry& entry : lexicon::lookupWord(*lexicon.dictionary, word)) {
        const auto renderings = translation::definitionRenderings(entry.definitions);
        if (!renderings.empty()) return translation::joinTokens(renderings.front());
    }
    return lexicon::gbkToUtf8(lexicon.maps, word);
}

std::string glossOfText(study::CLexicon& lexicon, const std::string& utf8) {
    const auto text = lexicon::utf8ToUtf16(utf8);
    if (!text) return {};
    std::string english;
    for (const study::CClause& clause : study::AnalyseText(lexicon, *text))
        for (const std::string& word : clause.words) {
            english += ' ';
            english += renderingOf(lexicon, word);
        }
    return english;
}

}  // namespace

int main() {
    try {
        const std::filesystem::path programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
        std::filesystem::current_path(programFolder);
        translation::StudyGlosser glosser(programFolder);
        for (std::string line; std::getline(std::cin, line);) std::cout << glossOfText(glosser.lexicon(), line) << '\n';
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "gloss-baseline: " << e.what() << '\n';
        return 1;
    }
}
