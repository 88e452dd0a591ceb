#include "phrase_vocabulary.h"

#include <functional>

namespace lexicon {

namespace {

std::uint32_t hashOf(std::string_view word) {
    const std::size_t full = std::hash<std::string_view>{}(word);
    return static_cast<std::uint32_t>(full ^ (full >> 32));
}

}  // namespace

std::size_t PhraseVocabulary::slotOf(std::string_view word, std::uint32_t hash) const {
    const std::size_t mask = table_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& entry = table_[slot];
        if (entry.id == kEmpty || (entry.hash == hash && this->word(entry.id) == word)) return slot;
    }
}

void PhraseVocabulary::setSlot(std::size_t slot, std::uint32_t id, std::uint32_t hash) {
    if (table_[slot].id == kEmpty) ++used_;
    table_[slot] = {id, hash};
}

void PhraseVocabulary::growTable(std::size_t minimumSlots) {
    std::size_t slots = 64;
    while (slots < minimumSlots) slots *= 2;
    if (slots <= table_.size()) return;
    std::vector<Slot> old(slots, Slot{kEmpty, 0});
    old.swap(table_);
    const std::size_t mask = table_.size() - 1;
    for (const Slot& entry : old) {
        if (entry.id == kEmpty) continue;
        std::size_t slot = entry.hash & mask;
        while (table_[slot].id != kEmpty) slot = (slot + 1) & mask;
        table_[slot] = entry;
    }
}

void PhraseVocabulary::reserve(std::size_t words) {
    spans_.reserve(words);
    growTable(words * 2);
}

std::optional<std::uint32_t> PhraseVocabulary::find(std::string_view word) const {
    if (table_.empty()) return std::nullopt;
    const std::uint32_t id = table_[slotOf(word, hashOf(word))].id;
    if (id == kEmpty) return std::nullopt;
    return id;
}

std::uint32_t PhraseVocabulary::add(std::string_view word) {
    growTable((used_ + 1) * 2);
    const std::uint32_t hash = hashOf(word);
    const std::size_t slot = slotOf(word, hash);
    if (table_[slot].id != kEmpty) return table_[slot].id;
    const auto id = size();
    spans_.push_back({arena_.size(), static_cast<std::uint32_t>(word.size())});
    arena_.append(word);
    setSlot(slot, id, hash);
    return id;
}

void PhraseVocabulary::assign(std::uint32_t id, std::string_view word) {
    if (id >= spans_.size()) spans_.resize(std::size_t{id} + 1);
    spans_[id] = {arena_.size(), static_cast<std::uint32_t>(word.size())};
    arena_.append(word);
    growTable((used_ + 1) * 2);
    const std::uint32_t hash = hashOf(word);
    setSlot(slotOf(word, hash), id, hash);
}

}  // namespace lexicon
