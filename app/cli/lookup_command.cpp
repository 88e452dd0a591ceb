// "lookup WORD...": every dictionary entry of each word, pinyin with tone
// marks and numbered definitions, in UTF-8. An unknown word is reported on
// standard error and the status is then 1.
#include <algorithm>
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

// Prints the word's entries: kSuccess, or kNothingFound, or kBadUsage when it is not UTF-8.
int lookUp(const lexicon::CharacterMaps& maps, lexicon::PhraseDictionaryTree& store, const std::string& operand) {
    const auto word = lexicon::utf8ToUtf16(operand);
    if (!word) return kBadUsage;
    const std::string gbk = lexicon::unicodeToGbk(maps, *word);
    if (word->empty() || lexicon::gbkToUnicode(maps, gbk) != *word) return kNothingFound;  // a character without a GBK code
    const std::vector<lexicon::DictionaryEntry> entries = lexicon::lookupWord(store, gbk);
    for (const lexicon::DictionaryEntry& entry : entries) printEntry(maps, entry);
    return entries.empty() ? kNothingFound : kSuccess;
}

}  // namespace

int runLookup(const Invocation& invocation) {
    lexicon::CharacterMaps maps;
    if (!lexicon::loadCharacterMapFiles(maps)) {
        std::cerr << invocation.command << ": the character maps in " << DataFolderName() << " cannot be read\n";
        return kBadData;
    }
    lexicon::PhraseDictionaryTree store(lexicon::StoreVariant::Dictionary);
    if (!lexicon::loadDictionary(store)) {
        std::cerr << invocation.command << ": the dictionary in " << DataFolderName() << " cannot be read or built\n";
        return kBadData;
    }
    int status = kSuccess;
    for (const std::string& operand : invocation.operands) {
        const int found = lookUp(maps, store, operand);
        if (found == kBadUsage) std::cerr << invocation.command << ": '" << operand << "' is not valid UTF-8\n";
        if (found == kNothingFound) std::cerr << invocation.command << ": '" << operand << "' is not in the dictionary\n";
        status = std::max(status, found);
    }
    return status;
}

}  // namespace cli
