// Searching the whole dictionary: by hanzi (simplified or traditional), by
// pinyin with tone marks, tone numbers or none ("xuexi" finds 学习), and by
// English words. All texts are GBK, as everywhere in the lexicon.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/dictionary.h"
#include "lexicon/hsk_list.h"

namespace lexicon {

class DictionarySearch {
public:
    // Reads every entry of the store once; a store that is not open gives a search that finds nothing.
    explicit DictionarySearch(PhraseDictionaryTree& store);

    // The entries that match, best first: the word itself, then whole
    // pinyin or a whole definition, then words that contain the query or
    // definitions that hold it as a phrase; within each, HSK words by level
    // before the others, then shorter words. At most `most` entries.
    std::vector<DictionaryEntry> search(std::string_view query, const HskList& hsk, std::size_t most = 50) const;

    std::size_t size() const { return entries_.size(); }

private:
    struct Indexed {
        DictionaryEntry entry;
        std::string toneless;  // "xuexi"
        std::string numbered;  // "xue2xi2", the neutral tone's 5 left out
        std::string marked;    // "xuéxí"
        std::vector<std::string> definitions;  // each sense in lower case, a leading "to " left out
    };
    std::vector<Indexed> entries_;
};

}  // namespace lexicon
