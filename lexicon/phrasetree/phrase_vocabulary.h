// Words of one side of the store and their ids. All words live in one arena
// and the map is an open-addressing table of ids, so a vocabulary of a few
// hundred thousand words loads without one allocation per word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexicon {

class PhraseVocabulary {
public:
    // Id of the word, giving the next free id to a new word.
    std::uint32_t add(std::string_view word);
    std::optional<std::uint32_t> find(std::string_view word) const;

    // Sets the word of an id, growing the id array over any gap; the map then
    // points the word to this id even if it had another one before.
    void assign(std::uint32_t id, std::string_view word);
    void reserve(std::size_t words);

    std::uint32_t size() const { return static_cast<std::uint32_t>(spans_.size()); }
    std::string_view word(std::uint32_t id) const {
        return {arena_.data() + spans_[id].offset, spans_[id].length};
    }

private:
    struct Span {
        std::size_t offset = 0;
        std::uint32_t length = 0;
    };
    struct Slot {
        std::uint32_t id;
        std::uint32_t hash;
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    std::size_t slotOf(std::string_view word, std::uint32_t hash) const;  // its slot, or the empty one to take
    void setSlot(std::size_t slot, std::uint32_t id, std::uint32_t hash);
    void growTable(std::size_t minimumSlots);

    std::string arena_;
    std::vector<Span> spans_;
    std::vector<Slot> table_;
    std::size_t used_ = 0;
};

}  // namespace lexicon
