#include "models.h"

#include "sirvan/model_layout.h"

namespace sirvan {

std::string SegmenterModels::Load(const std::filesystem::path& folder) {
    std::string problems;
    const auto note = [&](const char* file, const std::string& problem) {
        if (!problem.empty()) problems += std::string(file) + ": " + problem + "\n";
    };
    note(kModelFiles[0], core.Load(folder / kModelFiles[0]));
    note(kModelFiles[1], bigram.Load(folder / kModelFiles[1]));
    note(kModelFiles[2], pos.Load(folder / kModelFiles[2]));
    note(kModelFiles[3], person.Load(folder / kModelFiles[3]));
    note(kModelFiles[4], personTable.Load(folder / kModelFiles[4]));
    note(kModelFiles[5], place.Load(folder / kModelFiles[5]));
    note(kModelFiles[6], placeTable.Load(folder / kModelFiles[6]));
    // The taggers only add to the seven: without their files the analysis is
    // theirs alone, so only a damaged file is a problem.
    const auto noteTagger = [&](const char* file, const std::string& problem) {
        if (std::filesystem::exists(folder / file)) note(file, problem);
    };
    noteTagger(kCharTaggerFile, chars.Load(folder / kCharTaggerFile));
    noteTagger(kWordTaggerFile, words.Load(folder / kWordTaggerFile));
    posCosts = TransitionCosts(pos);
    personCosts = TransitionCosts(personTable);
    placeCosts = TransitionCosts(placeTable);
    return problems;
}

}  // namespace sirvan
