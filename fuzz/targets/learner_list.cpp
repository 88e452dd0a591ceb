// A learner list as any file: what is read is saved and read back unchanged,
// and the save keeps the file as it was in the ".bak" copy.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fixture_files.h"
#include "lexicon/learner_lists.h"
#include "lexicon/text_utils.h"
#include "quiet_output.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietOutput();
    const auto documents = fuzz::scratchFolder() / "documents";
    const auto which = lexicon::LearnerList::ToLearn;
    const auto path = lexicon::learnerListPath(documents, which);
    const std::string original(reinterpret_cast<const char*>(data), size);
    fuzz::writeFile(path, original);

    const lexicon::CharacterMaps& maps = fuzz::fixtureMaps();
    lexicon::LearnerLists read;
    lexicon::loadLearnerList(read, maps, documents, which);
    if (!lexicon::saveLearnerList(read, maps, documents, which)) std::abort();
    auto backup = path;
    backup += ".bak";
    if (lexicon::readFileBytes(backup) != original) std::abort();

    lexicon::LearnerLists again;
    lexicon::loadLearnerList(again, maps, documents, which);
    if (again.toLearnWords != read.toLearnWords) std::abort();
    return 0;
}
