// Words of one side of the store and their ids. All words live in one arena
// (a read vocabulary keeps its file's text as the arena) and the map is an
// open-addressing table of ids, so a few hundred thousand words load without
// one allocation per word. A read vocabulary builds its map on first use: a
// store never looks up target words, so their map is never built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexicon {

class PhraseVocabulary {
public:
    PhraseVocabulary() = default;
    PhraseVocabulary(const PhraseVocabulary&) = delete;
    PhraseVocabulary& operator=(const PhraseVocabulary&) = delete;

    // Id of the word, giving the next free id to a new word. Throws
    // std::length_error once the words pass 4 GiB.
    std::uint32_t add(std::string_view word);
    std::optional<std::uint32_t> find(std::string_view word) const;
    void buildWordMap() const;  // done by the first find; safe from several threads

    // Reading, before any add or find: each line of a vocabulary file names
    // an id and where its word lies in the file's text (under 4 GiB), which
    // the vocabulary then takes over. The id array grows over gaps, which
    // hold empty words; for a word given twice the later line's id wins.
    void assignFromText(std::uint32_t id, std::uint32_t offset, std::uint32_t length);
    void adoptText(std::string text);

    std::uint32_t size() const { return static_cast<std::uint32_t>(spans_.size()); }
    // Whether a line gave id a word: below size, a gap holds none.
    bool holds(std::uint32_t id) const { return id < spans_.size() && spans_[id].offset != kGap; }
    std::string_view word(std::uint32_t id) const {
        const Span span = spans_[id];
        return span.offset == kGap ? std::string_view() : std::string_view(arena_.data() + span.offset, span.length);
    }

private:
    static constexpr std::uint32_t kGap = UINT32_MAX;  // an id no line gave a word
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    struct Span {
        std::uint32_t offset = kGap;
        std::uint32_t length = 0;
    };
    struct Slot {
        std::uint32_t id;
        std::uint32_t hash;
    };

    std::size_t slotOf(std::string_view word, std::uint32_t hash) const;  // its slot, or the empty one to take
    void mapWord(std::uint32_t id) const;
    void growTable(std::size_t minimumSlots) const;

    std::string arena_;
    std::vector<Span> spans_;

    // Lines of a file this store wrote come with strictly falling ids, which
    // is then the order to map them in; other files keep their order here.
    std::optional<std::uint32_t> lastReadId_;
    bool idsFell_ = true;
    mutable std::vector<std::uint32_t> readOrder_;

    mutable std::once_flag mapBuilt_;
    mutable std::vector<Slot> table_;
    mutable std::size_t used_ = 0;
};

}  // namespace lexicon
