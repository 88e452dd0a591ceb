// "examples WORD": the example sentences the Examples page shows for a word,
// in its order, as plain UTF-8: the Chinese line (words between single
// spaces), then the English line. "No example sentences found" and exit 1
// when there are none.
#include <iostream>

#include "lexicon/character_maps.h"
#include "lexicon/corpus/example_search.h"
#include "lexicon/text_utils.h"
#include "lexicon/utf8.h"
#include "subcommands.h"

namespace cli {

namespace {

std::string chineseLine(const lexicon::CharacterMaps& maps, const lexicon::ExampleSentence& sentence) {
    std::string line;
    for (const std::string& word : sentence.chineseWords) {
        if (!line.empty()) line += ' ';
        line += lexicon::gbkToUtf8(maps, word);
    }
    return line;
}

}  // namespace

int runExamples(const Invocation& invocation) {
    const auto word = lexicon::utf8ToUtf16(invocation.operands[0]);
    if (!word) {
        std::cerr << invocation.command << ": WORD is not valid UTF-8\n";
        return kBadUsage;
    }
    lexicon::CharacterMaps maps;
    if (!lexicon::loadCharacterMapFiles(maps)) {
        std::cerr << invocation.command << ": the character maps in " << DataFolderName() << " cannot be read\n";
        return kBadData;
    }
    lexicon::ExampleCorpus corpus;
    if (!corpus.open()) {
        std::cerr << invocation.command << ": the example corpus in " << DataFolderName() << " cannot be read\n";
        return kBadData;
    }
    std::vector<lexicon::ExampleSentence> shown;
    lexicon::findExampleSentences(corpus, shown, lexicon::unicodeToGbk(maps, *word), false);
    if (shown.empty()) {
        std::cout << lexicon::kNoExampleSentences << '\n';
        return kNothingFound;
    }
    for (const lexicon::ExampleSentence& sentence : shown)
        std::cout << chineseLine(maps, sentence) << '\n'
                  << lexicon::gbkToUtf8(maps, lexicon::trimWhitespace(sentence.english)) << '\n';
    return kSuccess;
}

}  // namespace cli
