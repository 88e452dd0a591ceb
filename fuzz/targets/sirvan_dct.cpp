// The .dct loader and every lookup over whatever it kept of a damaged file.
#include <cstdint>
#include <string>

#include "dictionary.h"
#include "fixture_texts.h"
#include "scratch_folder.h"

namespace {

// Loads the input as Ci.dct and puts two groups of words to the dictionary: fixed lookup words,
// converted to GBK once per process, and words rebuilt from the loaded rows. Both go through the
// same routine, which asks for the entries, the frequencies by tag and the first match by prefix.
// The second group reaches words that only the input holds.
constexpr std::int32_t kTagsAsked[] = {0, 3, 28274, 27904, 30464};
constexpr int kRowsVisited = 64;

void ask(const sirvan::CDictionary& dictionary, const std::string& word) {
    const sirvan::EntryList entries = dictionary.AllEntries(word);
    // Checked before the count is used as the bound for entries.items below.
    if (entries.count < 0 || entries.count > sirvan::kMaxEntries) std::abort();
    for (std::int32_t tag : kTagsAsked) dictionary.EntryFrequency(word, tag);
    for (int i = 0; i < entries.count; ++i) dictionary.EntryFrequency(word, entries.items[i].tag);
    if (auto match = dictionary.FirstWithPrefix(word)) match->Spells(match->Word());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::scratchFolder() / "Ci.dct";
    fuzz::writeFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    sirvan::CDictionary dictionary;
    dictionary.Load(path);

    static const auto words = [] {
        std::vector<std::string> gbk;
        for (const std::string& word : fuzz::lookupWords()) gbk.push_back(sirvan::test::Gbk(word));
        return gbk;
    }();
    for (const std::string& word : words) ask(dictionary, word);

    // The words the file itself holds, as far as it was read.
    int visited = 0;
    for (int row = 0; row < sirvan::kDictionaryRows && visited < kRowsVisited; ++row) {
        for (const sirvan::DictEntry& entry : dictionary.Row(row).entries) {
            ask(dictionary, sirvan::FullWord(row, dictionary.Text(entry)));
            // The limit of 64 counts words over all rows. This break leaves only the current row;
            // the outer loop's condition then ends the walk.
            if (++visited == kRowsVisited) break;
        }
    }
    return 0;
}
