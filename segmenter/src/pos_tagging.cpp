/*
 * Turns each word's graph slot into tag candidates with costs, then lets Viterbi pick one tag per
 * word and compares the tagged segmentations. Costs are negative logs of a word's share of its
 * tag's total, so lower is better. The lattice has to be built from the same list before ranking.
 */
#include "pos_tagging.h"

#include <algorithm>
#include <cmath>

#include "sirvan/model_layout.h"

namespace sirvan {

void PosCandidates(const SegWord& word, const WordGraph& graph, const PosModel& model,
                   std::vector<TagCandidate>& out) {
    const GraphWord& slot = graph.Slot(word.startAtom, word.endAtom - word.startAtom);
    const auto add = [&](std::int32_t tag, double cost) {
        out.push_back({tag, model.costs.Symbol(tag), cost, 0, -1});
    };
    // The sign of the slot's tag picks the source: negative carries a ready cost, positive a
    // single known tag with its count, zero sends the lookup to the core dictionary.
    if (slot.tag < 0) {
        add(-slot.tag, slot.value);
    } else if (slot.tag > 0) {
        add(slot.tag, std::log(model.table.TagFrequency(slot.tag) + 1.0) - std::log(slot.value + 1));
    } else {
        const EntryList entries = model.core.AllEntries(word.text);
        for (int k = 0; k < entries.count; ++k) {
            const auto [tag, frequency] = entries.items[k];
            // Adding one to each count keeps log off zero: total 98, two entries and frequency 0
            // give log(100).
            add(tag, std::log(static_cast<double>(model.table.TagFrequency(tag)) + entries.count) -
                         std::log(frequency + 1.0));
        }
        // Leaves no word without a candidate.
        if (entries.count == 0) add(PackTag("xx"), 0);
    }
}

std::unique_ptr<TagLattice> PosLattice(const SegmentationList& list, const WordGraph& graph, const PosModel& model) {
    return std::make_unique<TagLattice>(list, kTaggedSegmentations, graph.AtomCount(),
                                        [&](const SegWord& word, std::vector<TagCandidate>& out) {
                                            PosCandidates(word, graph, model, out);
                                        });
}

void TagPartsOfSpeech(Segmentation& segmentation, TagLattice& lattice, const PosModel& model) {
    Viterbi(segmentation, model.costs, lattice);
}

const Segmentation* RankSegmentations(SegmentationList& list, TagLattice& lattice, const PosModel& model) {
    const std::size_t tagged = std::min<std::size_t>(list.items.size(), kTaggedSegmentations);
    if (tagged == 0) return nullptr;
    for (std::size_t k = 0; k < tagged; ++k) TagPartsOfSpeech(list.items[k], lattice, model);
    // Cost 20 with 5 words ranks 30 and beats cost 19 with 6 words, 31.
    const auto ranked = [](const Segmentation& s) { return s.cost + kWordCost * static_cast<double>(s.words.size()); };
    // Untagged items stay out, since the search leaves their cost at 0. The result points into the
    // list.
    return &*std::min_element(list.items.begin(), list.items.begin() + tagged,
                              [&](const Segmentation& a, const Segmentation& b) { return ranked(a) < ranked(b); });
}

}  // namespace sirvan
