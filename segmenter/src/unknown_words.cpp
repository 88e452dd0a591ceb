#include "unknown_words.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "search.h"
#include "sirvan/gbk_class.h"
#include "sirvan/model_layout.h"

namespace sirvan {
namespace {

// How sure the tagger must be of every atom of a word it proposes, and of
// the atom that contradicts a dictionary word it removes, in perceptron
// updates (measured on the held-out days: 10 and 20 against 0 to 30).
constexpr std::int32_t kProposalMargin = 10 * kCharWeightScale;
constexpr std::int32_t kPruneMargin = 20 * kCharWeightScale;

void WriteUnknownWord(const CSegGraph& atoms, const CCharTagger& tagger, const CContextStat& pos, int first,
                      int last, WordGraph& graph) {
    const int slot = last - first;
    if (slot >= graph.SlotCount(first) || slot >= kMaxSearchedAtoms) return;
    GraphWord& current = graph.Slot(first, slot);
    if (!current.text.empty()) return;
    for (int a = first; a <= last; ++a)
        if (atoms.atomTypes[a] != kClassChinese) return;
    std::string text;
    for (int a = first; a <= last; ++a) text += atoms.atoms[a];
    std::int32_t tag = tagger.TagOfWordEndingWith(atoms.atoms[last]);
    if (tag == 0) tag = PackTag("n");
    const double cost = std::log(pos.TagFrequency(tag) + 1.0) - std::log(2.0);
    current = {graph.Keep(std::move(text)), -tag, cost, first, last};
    graph.MarkAmended();
}

// Removes the dictionary words of several atoms that the tagger is sure are
// not words here: some atom of theirs has another tag by at least the margin.
void PruneContradictedWords(const std::vector<std::uint8_t>& tags, const std::vector<std::int32_t>& margins,
                            WordGraph& graph) {
    const int count = static_cast<int>(tags.size());
    for (int first = 1; first <= count; ++first) {
        for (int slot = 1; slot < graph.SlotCount(first) && first + slot <= count; ++slot) {
            GraphWord& word = graph.Slot(first, slot);
            if (word.text.empty() || word.tag < 0) continue;
            std::int32_t against = 0;
            for (int a = first; a <= first + slot; ++a) {
                const int want = a == first ? kCharBegin : a == first + slot ? kCharEnd : kCharMiddle;
                if (tags[a - 1] != want) against = std::max(against, margins[a - 1]);
            }
            if (against < kPruneMargin) continue;
            word = GraphWord{};
            graph.MarkAmended();
        }
    }
}

}  // namespace

void ApplyCharTagger(const CSegGraph& atoms, const CCharTagger& tagger, const CContextStat& pos, WordGraph& graph) {
    // The markers stay outside: atoms 1 .. count - 2 are the sentence.
    const int count = atoms.atomCount - 2;
    if (tagger.Empty() || count < 2) return;
    std::vector<std::uint32_t> codes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) codes[i] = AtomCode(atoms.atoms[i + 1], atoms.atomTypes[i + 1]);
    std::vector<std::uint8_t> tags;
    std::vector<std::int32_t> margins;
    tagger.Tag(codes.data(), count, tags, margins);
    PruneContradictedWords(tags, margins, graph);
    int first = 0;
    std::int32_t margin = 0;
    for (int i = 0; i < count; ++i) {
        if (tags[i] == kCharBegin || tags[i] == kCharSingle) first = i, margin = INT32_MAX;
        margin = std::min(margin, margins[i]);
        if (tags[i] == kCharEnd && margin >= kProposalMargin)
            WriteUnknownWord(atoms, tagger, pos, first + 1, i + 1, graph);
    }
}

}  // namespace sirvan
