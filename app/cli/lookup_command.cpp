// "lookup WORD": every dictionary entry of a word, pinyin with tone marks and
// numbered definitions, in UTF-8. Prints nothing and exits 1 for an unknown word.
#include <iostream>

#include "lexicon/character_maps.h"
#include "lexicon/dictionary.h"
#include "lexicon/text_utils.h"
#include "lexicon/tone_pinyin.h"
#include "lexicon/utf8.h"
#include "subcommands.h"

namespace cli {

namespace {

void printEntry(const lexicon::CharacterMaps& maps, const lexicon::DictionaryEntry& entry) {
    std::cout << lexicon::gbkToUtf8(maps, entry.simplified) << " (" << lexicon::gbkToUtf8(maps, entry.traditional)
              << ") " << lexicon::gbkToUtf8(maps, lexicon::trimWhitespace(lexicon::TonePinyin(entry.pinyin))) << '\n';
    int number = 0;
    for (const std::string& definition : lexicon::splitAt(entry.definitions, "/"))
        if (!definition.empty()) std::cout << "  " << ++number << ". " << lexicon::gbkToUtf8(maps, definition) << '\n';
}

}  // namespace

int runLookup(const Arguments& arguments) {
    if (arguments.size() != 1) {
        std::cerr << "usage: tavelin-cli lookup WORD\n";
        return 2;
    }
    auto word = lexicon::utf8ToUtf16(arguments[0]);
    if (!word) {
        std::cerr << "tavelin-cli lookup: WORD is not valid UTF-8\n";
        return 2;
    }
    lexicon::CharacterMaps maps;
    if (!lexicon::loadCharacterMapFiles(maps)) {
        std::cerr << "tavelin-cli lookup: the character maps in data/ cannot be read\n";
        return 1;
    }
    std::string gbk = lexicon::unicodeToGbk(maps, *word);
    if (lexicon::gbkToUnicode(maps, gbk) != *word) return 1;  // a character without a GBK code
    lexicon::PhraseDictionaryTree store(lexicon::StoreVariant::Dictionary);
    lexicon::loadDictionary(store);  // a store that failed finds nothing
    std::vector<lexicon::DictionaryEntry> entries = lexicon::lookupWord(store, gbk);
    for (const lexicon::DictionaryEntry& entry : entries) printEntry(maps, entry);
    return entries.empty() ? 1 : 0;
}

}  // namespace cli
