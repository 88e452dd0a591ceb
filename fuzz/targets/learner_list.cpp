// A learner list as any file: what is read is saved and read back unchanged;
// a save that changes the file keeps it as it was in the ".bak" copy, and
// the lines it could not read, whole, in the file of unreadable lines.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixture_files.h"
#include "lexicon/learner_list_file.h"
#include "lexicon/learner_lists.h"
#include "lexicon/text_utils.h"
#include "quiet_output.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietOutput();
    const auto documents = fuzz::scratchFolder() / "documents";
    std::filesystem::remove_all(documents);
    const auto which = lexicon::LearnerList::ToLearn;
    const auto path = lexicon::learnerListPath(documents, which);
    const std::string original(reinterpret_cast<const char*>(data), size);
    fuzz::writeFile(path, original);

    const lexicon::CharacterMaps& maps = fuzz::fixtureMaps();
    lexicon::LearnerLists read;
    lexicon::loadLearnerList(read, maps, documents, which);
    const auto words = read.toLearnWords;
    if (!lexicon::saveLearnerList(read, maps, documents, which) || read.toLearnWords != words) std::abort();
    if (lexicon::readFileBytes(path) != original) {
        auto backup = path;
        backup += ".bak";
        if (lexicon::readFileBytes(backup) != original) std::abort();
        std::string setAside;
        for (const auto& line : lexicon::parseLearnerList(original, maps).unreadable) setAside += line.bytes + "\n";
        if (lexicon::readFileBytes(lexicon::unreadablePath(path)).value_or("") != setAside) std::abort();
    }

    lexicon::LearnerLists again;
    lexicon::loadLearnerList(again, maps, documents, which);
    if (again.toLearnWords != read.toLearnWords) std::abort();
    return 0;
}
