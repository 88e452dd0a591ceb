/*
 * Gives words small ids and finds an id by its word through an open-addressing table with linear
 * probing. A slot holds an id and a 32-bit hash while the text stays in the arena, so comparing a
 * word goes from slot to span to arena. When a file is read, assignFromText only notes spans and
 * line order; adoptText must supply the text before the first find or add, because those build the
 * table from it.
 */
#include "phrase_vocabulary.h"

#include <functional>
#include <stdexcept>

namespace lexicon {

namespace {

std::uint32_t hashOf(std::string_view word) {
    const std::size_t full = std::hash<std::string_view>{}(word);
    return static_cast<std::uint32_t>(full ^ (full >> 32));
}

}  // namespace

std::size_t PhraseVocabulary::slotOf(std::string_view word, std::uint32_t hash) const {
    const std::size_t mask = table_.size() - 1;
    // Ends because growTable keeps at least half the slots empty; the mask works because the table
    // size is a power of two.
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& entry = table_[slot];
        if (entry.id == kEmpty || (entry.hash == hash && this->word(entry.id) == word)) return slot;
    }
}

// Sizes double from 64: with 32 words in use the next add asks for 66 slots and gets 128.
void PhraseVocabulary::growTable(std::size_t minimumSlots) const {
    if (minimumSlots <= table_.size()) return;
    std::size_t slots = 64;
    while (slots < minimumSlots) slots *= 2;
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

void PhraseVocabulary::mapWord(std::uint32_t id) const {
    growTable((used_ + 1) * 2);
    const std::uint32_t hash = hashOf(word(id));
    Slot& slot = table_[slotOf(word(id), hash)];
    // A repeated word keeps its slot and only the id changes, so used_ counts distinct words.
    if (slot.id == kEmpty) ++used_;
    slot = {id, hash};
}

void PhraseVocabulary::buildWordMap() const {
    std::call_once(mapBuilt_, [this] {
        if (idsFell_) {
            growTable(std::size_t{size()} * 2);
            // Falling ids mean the lowest id came last in the file, so mapping downwards lets the
            // later line win for a repeated word.
            for (std::uint32_t id = size(); id-- > 0;)
                if (spans_[id].offset != kGap) mapWord(id);
        } else {
            growTable(readOrder_.size() * 2);
            for (std::uint32_t id : readOrder_) mapWord(id);
            std::vector<std::uint32_t>().swap(readOrder_);
        }
    });
}

std::optional<std::uint32_t> PhraseVocabulary::find(std::string_view word) const {
    buildWordMap();
    // A vocabulary without words has no table, and slotOf would wrap its mask.
    if (table_.empty()) return std::nullopt;
    const std::uint32_t id = table_[slotOf(word, hashOf(word))].id;
    if (id == kEmpty) return std::nullopt;
    return id;
}

std::uint32_t PhraseVocabulary::add(std::string_view word) {
    buildWordMap();
    growTable((used_ + 1) * 2);
    const std::uint32_t hash = hashOf(word);
    const std::size_t slot = slotOf(word, hash);
    if (table_[slot].id != kEmpty) return table_[slot].id;
    // Offsets must stay below kGap, which marks an id without a word.
    if (arena_.size() + word.size() >= kGap) throw std::length_error("vocabulary beyond 4 GiB");
    const auto id = size();
    spans_.push_back({static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(word.size())});
    arena_.append(word);
    table_[slot] = {id, hash};
    ++used_;
    return id;
}

void PhraseVocabulary::assignFromText(std::uint32_t id, std::uint32_t offset, std::uint32_t length) {
    // Ids 5, 3, 4 stop falling at 4: 5 and 3 are collected from the spans, then 4 is appended.
    if (idsFell_ && lastReadId_ && id >= *lastReadId_) {
        // The lines so far, in their order, are the read ids from the top down.
        for (std::uint32_t earlier = size(); earlier-- > 0;)
            if (spans_[earlier].offset != kGap) readOrder_.push_back(earlier);
        idsFell_ = false;
    }
    if (!idsFell_) readOrder_.push_back(id);
    lastReadId_ = id;
    if (id >= spans_.size()) spans_.resize(std::size_t{id} + 1);
    spans_[id] = {offset, length};
}

void PhraseVocabulary::adoptText(std::string text) { arena_ = std::move(text); }

}  // namespace lexicon
