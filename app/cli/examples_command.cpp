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

int runExamples(const Arguments& arguments) {
    if (arguments.size() != 1) {
        std::cerr << "usage: tavelin-cli examples WORD\n";
        return 2;
    }
    auto word = lexicon::utf8ToUtf16(arguments[0]);
    if (!word) {
        std::cerr << "tavelin-cli examples: WORD is not valid UTF-8\n";
        return 2;
    }
    lexicon::CharacterMaps maps;
    if (!lexicon::loadCharacterMapFiles(maps)) {
        std::cerr << "tavelin-cli examples: the character maps in data/ cannot be read\n";
        return 1;
    }
    lexicon::ExampleCorpus corpus;
    corpus.open();  // a corpus that failed to open finds nothing
    std::vector<lexicon::ExampleSentence> shown;
    lexicon::findExampleSentences(corpus, shown, lexicon::unicodeToGbk(maps, *word), false);
    if (shown.empty()) {
        std::cout << lexicon::kNoExampleSentences << '\n';
        return 1;
    }
    for (const lexicon::ExampleSentence& sentence : shown)
        std::cout << chineseLine(maps, sentence) << '\n'
                  << lexicon::gbkToUtf8(maps, lexicon::trimWhitespace(sentence.english)) << '\n';
    return 0;
}

}  // namespace cli
