/*
 * Runs the segmenter's own steps on one clause, from atoms through the word graph to the search,
 * and returns the words of the first segmentation found with their byte spans. The dictionaries
 * are loaded once, on construction, and serve each later call of Cut.
 */
#include "first_cut.h"

#include "dictionary.h"
#include "graph_units.h"
#include "search.h"
#include "seg_graph.h"
#include "word_graph.h"

namespace segtrain {

struct FirstCut::Models {
    sirvan::CDictionary core;
    sirvan::CDictionary bigrams;
};

FirstCut::FirstCut(const std::filesystem::path& folder) : models_(std::make_unique<Models>()) {
    models_->core.Load(folder / "Ci.dct");
    models_->bigrams.Load(folder / "BigramCi.dct");
}

// Defined here, where Models is a complete type, because unique_ptr cannot delete an incomplete
// one.
FirstCut::~FirstCut() = default;

std::vector<CutWord> FirstCut::Cut(const std::string& clause) const {
    sirvan::CSegGraph atoms;
    atoms.SplitAtoms(std::string(kBeginMarker) + clause + std::string(kEndMarker));
    sirvan::WordGraph graph(atoms.atomCount);
    sirvan::BuildWordGraph(atoms, models_->core, graph);
    sirvan::SegmentationList found = sirvan::SearchSegmentations(graph, models_->core, models_->bigrams);

    // Byte offset in the clause of every atom; atom 0 is the begin marker.
    std::vector<std::size_t> offsets(static_cast<std::size_t>(atoms.atomCount) + 1, 0);
    // The begin marker takes no room in the clause, so offsets[1] stays 0. With two-byte atoms 1
    // and 2, offsets[2] becomes 2 and offsets[3] becomes 4.
    for (int k = 1; k < atoms.atomCount; ++k) offsets[k + 1] = offsets[k] + atoms.atoms[k].size();

    std::vector<CutWord> cut;
    if (found.items.empty()) return cut;
    const auto& words = found.items.front().words;
    // Leaves out the two marker words. endAtom is inclusive, so the word ends where the next atom
    // starts.
    for (std::size_t k = 1; k + 1 < words.size(); ++k)
        cut.push_back({std::string(words[k].text),
                       {offsets[words[k].startAtom], offsets[words[k].endAtom + 1]}});
    return cut;
}

}  // namespace segtrain
