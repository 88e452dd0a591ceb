// The distinct texts of a dictionary's rows, found by hashing: each maps to
// the run of entries (one per tag) that a bisection of the row would find.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sirvan {

// A text given as up to three consecutive pieces, so that keys such as
// "word@word" need not be built.
struct TextPieces {
    std::string_view a;
    std::string_view b = {};
    std::string_view c = {};

    std::size_t size() const { return a.size() + b.size() + c.size(); }
    bool Equals(std::string_view text) const;
};

class TextIndex {
public:
    struct Group {
        std::uint32_t first = 0;  // index of the first entry of the text in its row
        std::uint32_t count = 0;
    };

    // `texts(row, k)` gives the text of entry k of a row; rows hold `sizes[row]` entries.
    template <typename TextOf>
    void Build(const std::vector<std::uint32_t>& sizes, TextOf texts);

    // The entries of the text in the row; nullptr when the row lacks it.
    template <typename TextOf>
    const Group* Find(int row, const TextPieces& key, TextOf texts) const;

    // Asks for the memory where Find would start looking for the text, so
    // that several lookups can wait for memory at once.
    void Prefetch(int row, const TextPieces& key) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[Home(Hash(row, key))]);
    }

private:
    struct Slot {
        std::int32_t row = -1;  // -1: empty
        std::uint32_t hash = 0;
        Group group;
    };
    static std::uint32_t Hash(int row, const TextPieces& key);
    // The first slot to try: the hash scaled to the table's size.
    std::size_t Home(std::uint32_t hash) const { return (static_cast<std::uint64_t>(hash) * slots_.size()) >> 32; }
    void Insert(int row, std::uint32_t hash, Group group);

    std::vector<Slot> slots_;  // open addressing, at most half full
};

template <typename TextOf>
void TextIndex::Build(const std::vector<std::uint32_t>& sizes, TextOf texts) {
    std::size_t groups = 0;
    for (std::size_t row = 0; row < sizes.size(); ++row) {
        for (std::uint32_t k = 0; k < sizes[row]; ++k) groups += (k == 0 || texts(row, k) != texts(row, k - 1));
    }
    // Most lookups are of word pairs the dictionary lacks; at half full a miss
    // ends after a probe or two.
    slots_.assign(2 * groups + 1, Slot{});
    for (std::size_t row = 0; row < sizes.size(); ++row) {
        std::uint32_t first = 0;
        for (std::uint32_t k = 1; k <= sizes[row]; ++k) {
            if (k < sizes[row] && texts(row, k) == texts(row, first)) continue;
            const int r = static_cast<int>(row);
            Insert(r, Hash(r, {texts(row, first)}), {first, k - first});
            first = k;
        }
    }
}

template <typename TextOf>
const TextIndex::Group* TextIndex::Find(int row, const TextPieces& key, TextOf texts) const {
    if (slots_.empty()) return nullptr;
    const std::uint32_t hash = Hash(row, key);
    for (std::size_t at = Home(hash);; at = at + 1 == slots_.size() ? 0 : at + 1) {
        const Slot& slot = slots_[at];
        if (slot.row < 0) return nullptr;
        if (slot.hash == hash && slot.row == row && key.Equals(texts(row, slot.group.first))) return &slot.group;
    }
}

}  // namespace sirvan
