// HskAll.txt as any file: every word read gets a level and lands in a section.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fixture_files.h"
#include "lexicon/hsk_list.h"
#include "quiet_output.h"
#include "scratch_folder.h"

// Writes the input out as HskAll.txt, loads it with the fixture maps and asks for the level of
// each word that landed in a section, aborting unless the level is a single digit from 1 to 6.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietOutput();
    const auto path = fuzz::scratchFolder() / "HskAll.txt";
    fuzz::writeFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    lexicon::HskList list;
    lexicon::loadHskList(list, fuzz::fixtureMaps(), path);
    for (const auto& section : list.hskSections)
        for (const std::string& word : section) {
            const std::string level = lexicon::hskLevel(list, word);
            // The size is tested first, so an empty level aborts before level[0] is compared.
            if (level.size() != 1 || level[0] < '1' || level[0] > '6') std::abort();
        }
    return 0;
}
