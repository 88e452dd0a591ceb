// Building the phrase-tree store from arbitrary text (the dictionary's
// cedict.txt, the translator's phrase-table.0-0), then reading it back: every
// line the build accepted must be found again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "build_input.h"
#include "lexicon/phrasetree/phrase_dictionary_tree.h"
#include "quiet_output.h"
#include "scratch_folder.h"

namespace {

constexpr std::size_t kLinesChecked = 32;

bool holdsControlByte(std::string_view word) {
    for (char c : word)
        if (static_cast<unsigned char>(c) < 0x20) return true;
    return false;
}

// The source words of the input's first lines that hold three fields. Input
// with control bytes in a source or target word gives nothing to check: the
// dictionary's vocabulary files cannot keep a vertical tab, form feed or
// carriage return inside a word, and reading such a line back can take
// another word's id. Nor does input that is not grouped by first word, which
// breaks the build's precondition (the dictionary then keeps only the last
// group of a first word).
std::vector<std::vector<std::string>> sourcePhrases(std::string_view text) {
    std::vector<std::vector<std::string>> phrases;
    std::set<std::string> finishedFirstWords;
    std::string previousFirst;
    std::vector<std::string_view> fields, words;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        lexicon::splitFields(line, fields);
        if (fields.size() < 3) continue;
        lexicon::splitWords(fields[0], words);
        if (words.empty()) continue;
        const std::string first(words.front());
        if (first != previousFirst) {
            if (finishedFirstWords.count(first)) return {};
            finishedFirstWords.insert(previousFirst);
            previousFirst = first;
        }
        if (holdsControlByte(fields[0]) || holdsControlByte(fields[1])) return {};
        if (phrases.size() < kLinesChecked) phrases.emplace_back(words.begin(), words.end());
    }
    return phrases;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::quietOutput();
    const auto variant = (data[0] & 1) ? lexicon::StoreVariant::PhraseTable : lexicon::StoreVariant::Dictionary;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string folder = (fuzz::scratchFolder() / "built").string();

    lexicon::PhraseDictionaryTree builder(variant, folder);
    std::istringstream input(text);
    if (!builder.create(input)) return 0;
    lexicon::PhraseDictionaryTree store(variant, folder);
    if (!store.read()) std::abort();
    for (const auto& phrase : sourcePhrases(text)) {
        if (!store.getTargetCandidates(phrase).empty()) continue;
        for (const std::string& word : phrase) std::fprintf(stderr, "lost source word of %zu bytes: %s\n", word.size(), word.c_str());
        std::abort();
    }
    return 0;
}
