// WordGraph: every dictionary word and placeholder that can cover a run of
// atoms. Slot k of row i is the word over atoms i .. i + k.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "seg_graph.h"

namespace sirvan {

inline constexpr int kRowSlots = 20;

struct GraphWord {
    std::string_view text;  // dictionary form; empty when the slot holds no word
    std::int32_t tag = 0;   // one dictionary tag, 0 for several or none, negated for placeholders and names
    double value = 0;       // total dictionary frequency, or the cost of a recognised name
    std::int32_t startAtom = 0;
    std::int32_t endAtom = 0;
};

class WordGraph {
public:
    explicit WordGraph(int atomCount);
    WordGraph(const WordGraph&) = delete;
    WordGraph& operator=(const WordGraph&) = delete;

    int AtomCount() const { return atomCount_; }
    int SlotCount(int row) const { return std::min(atomCount_ - row, kRowSlots); }
    GraphWord& Slot(int row, int slot) { return slots_[static_cast<std::size_t>(row) * kRowSlots + slot]; }
    const GraphWord& Slot(int row, int slot) const {
        return slots_[static_cast<std::size_t>(row) * kRowSlots + slot];
    }
    // Keeps a text alive for as long as the graph, for slot words built here.
    std::string_view Keep(std::string text);

    // Whether a word was written after the graph was built (a recognised name).
    bool Amended() const { return amended_; }
    void MarkAmended() { amended_ = true; }

private:
    int atomCount_;
    bool amended_ = false;
    std::vector<GraphWord> slots_;
    std::deque<std::string> texts_;
};

inline constexpr double kFixedWordValue = 2079997;

// Words written for the atoms of `atoms` from the core dictionary. The graph
// refers to the atoms' texts, so `atoms` must outlive it.
void BuildWordGraph(const CSegGraph& atoms, const CDictionary& core, WordGraph& graph);

}  // namespace sirvan
