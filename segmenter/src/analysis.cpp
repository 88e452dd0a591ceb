#include "analysis.h"

#include "gbk_literals.h"
#include "name_recognition.h"
#include "pos_tagging.h"
#include "result_format.h"
#include "search.h"
#include "unknown_words.h"
#include "word_tagger.h"

namespace sirvan {

void RecogniseNames(SegmentationList& segmentations, WordGraph& graph, const SegmenterModels& models) {
    const RoleModel person{models.person, models.personTable, models.personCosts, models.core};
    const RoleModel place{models.place, models.placeTable, models.placeCosts, models.core};
    // Role candidates depend on the words' texts only, which are fixed when
    // the search ends, so the names written below do not change them.
    PrefetchRoles(graph, person);
    PrefetchRoles(graph, place);
    const auto personRoles = RoleLattice(segmentations, graph.AtomCount(), person);
    const auto placeRoles = RoleLattice(segmentations, graph.AtomCount(), place);
    for (Segmentation& segmentation : segmentations.items) {
        TagRoles(segmentation, *personRoles, person);
        RecognisePersons(segmentation, graph);
        TagRoles(segmentation, *placeRoles, place);
        RecognisePlaces(segmentation, graph);
    }
}

std::string AnalyseSentence(const SegmenterModels& models, std::string_view sentence) {
    if (sentence.size() > kMaxSentenceBytes) return {};
    std::string framed;
    framed.append(kBeginMarker).append(sentence).append(kEndMarker);
    CSegGraph atoms;
    atoms.SplitAtoms(framed);
    WordGraph graph(atoms.atomCount);
    BuildWordGraph(atoms, models.core, graph);
    BigramCache bigrams(graph.AtomCount(), models.core, models.bigram);
    SegmentationList first = SearchSegmentations(graph, models.core, bigrams);
    RecogniseNames(first, graph, models);
    ApplyCharTagger(atoms, {models.chars, models.pos, models.person}, graph);
    // Only the best ten of the second search are tagged; on a graph that no
    // name or unknown word changed they are the first search's best ten.
    SegmentationList second;
    if (graph.Amended()) second = SearchSegmentations(graph, models.core, bigrams, kTaggedSegmentations);
    SegmentationList& ranked = graph.Amended() ? second : first;
    const PosModel pos{models.core, models.pos, models.posCosts};
    const auto tags = PosLattice(ranked, graph, pos);
    const Segmentation* chosen = RankSegmentations(ranked, *tags, pos);
    if (chosen) RetagWords(chosen->words, models.words, models.core);
    return chosen ? RenderResult(*chosen, atoms) : std::string();
}

}  // namespace sirvan
