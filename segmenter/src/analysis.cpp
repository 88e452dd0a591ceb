#include "analysis.h"

#include "gbk_literals.h"
#include "name_recognition.h"
#include "pos_tagging.h"
#include "result_format.h"
#include "search.h"

namespace sirvan {

void RecogniseNames(SegmentationList& segmentations, WordGraph& graph, const SegmenterModels& models) {
    const RoleModel person{models.person, models.personTable, models.personCosts, models.core};
    const RoleModel place{models.place, models.placeTable, models.placeCosts, models.core};
    // The words of these segmentations keep the texts they had when found,
    // so their candidates can be kept by atom span while names are written.
    const auto maker = [](const RoleModel& model) {
        return [&model](const SegWord& word, std::vector<TagCandidate>& out) { RoleCandidates(word, model, out); };
    };
    CandidateCache personCache(graph.AtomCount(), maker(person));
    CandidateCache placeCache(graph.AtomCount(), maker(place));
    std::vector<TagCandidate> storage;
    for (Segmentation& segmentation : segmentations.items) {
        TagRoles(segmentation, personCache, person, storage);
        RecognisePersons(segmentation, graph);
        TagRoles(segmentation, placeCache, place, storage);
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
    SegmentationList first = SearchSegmentations(graph, models.core, models.bigram);
    RecogniseNames(first, graph, models);
    SegmentationList second = SearchSegmentations(graph, models.core, models.bigram);
    std::vector<std::vector<TagCandidate>> tags;
    const Segmentation* chosen =
        RankSegmentations(second, graph, PosModel{models.core, models.pos, models.posCosts}, tags);
    return chosen ? RenderResult(*chosen, atoms) : std::string();
}

}  // namespace sirvan
