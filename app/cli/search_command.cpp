// "search QUERY": the dictionary searched by hanzi, pinyin (tone marks,
// tone numbers or none) or English, best first, one entry a line in UTF-8:
// word (traditional) pinyin [HSK level]: definitions. Nothing found is status 1.
#include <iostream>

#include "lexicon/character_maps.h"
#include "lexicon/dictionary_search.h"
#include "lexicon/hsk_list.h"
#include "lexicon/text_utils.h"
#include "lexicon/tone_pinyin.h"
#include "lexicon/utf8.h"
#include "subcommands.h"

namespace cli {

namespace {

std::string Definitions(const lexicon::CharacterMaps& maps, const lexicon::DictionaryEntry& entry) {
    std::string joined;
    for (const std::string& definition : lexicon::splitAt(lexicon::toneMarksInBrackets(entry.definitions), "/")) {
        if (definition.empty()) continue;
        if (!joined.empty()) joined += "; ";
        joined += lexicon::gbkToUtf8(maps, definition);
    }
    return joined;
}

}  // namespace

int runSearch(const Invocation& invocation) {
    const std::string& operand = invocation.operands.front();
    auto query = lexicon::utf8ToUtf16(operand);
    if (!query) {
        std::cerr << invocation.command << ": '" << operand << "' is not valid UTF-8\n";
        return kBadUsage;
    }
    lexicon::CharacterMaps maps;
    if (!lexicon::loadCharacterMapFiles(maps)) {
        std::cerr << invocation.command << ": the character maps in " << DataFolderName() << " cannot be read\n";
        return kBadData;
    }
    lexicon::HskList hsk;
    lexicon::loadHskList(hsk, maps);  // without the list the ranking only leaves out the levels
    lexicon::PhraseDictionaryTree store(lexicon::StoreVariant::Dictionary);
    if (!lexicon::loadDictionary(store)) {
        std::cerr << invocation.command << ": the dictionary in " << DataFolderName() << " cannot be read or built\n";
        return kBadData;
    }
    lexicon::DictionarySearch search(store);
    std::vector<lexicon::DictionaryEntry> found = search.search(lexicon::unicodeToGbk(maps, *query), hsk);
    for (const lexicon::DictionaryEntry& entry : found) {
        std::string level = lexicon::hskLevel(hsk, entry.simplified);
        std::cout << lexicon::gbkToUtf8(maps, entry.simplified) << " (" << lexicon::gbkToUtf8(maps, entry.traditional)
                  << ") " << lexicon::gbkToUtf8(maps, lexicon::trimWhitespace(lexicon::learnerPinyin(entry.pinyin)))
                  << (level.empty() ? "" : " [HSK" + level + "]") << ": " << Definitions(maps, entry) << '\n';
    }
    if (found.empty()) std::cerr << invocation.command << ": nothing in the dictionary matches '" << operand << "'\n";
    return found.empty() ? kNothingFound : kSuccess;
}

}  // namespace cli
