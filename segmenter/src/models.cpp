#include "models.h"

#include "sirvan/model_layout.h"

namespace sirvan {

void SegmenterModels::Load(const std::filesystem::path& folder) {
    core.Load(folder / kModelFiles[0]);
    bigram.Load(folder / kModelFiles[1]);
    pos.Load(folder / kModelFiles[2]);
    person.Load(folder / kModelFiles[3]);
    personTable.Load(folder / kModelFiles[4]);
    place.Load(folder / kModelFiles[5]);
    placeTable.Load(folder / kModelFiles[6]);
    posCosts = TransitionCosts(pos);
    personCosts = TransitionCosts(personTable);
    placeCosts = TransitionCosts(placeTable);
}

}  // namespace sirvan
