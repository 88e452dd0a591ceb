// The four map files, damaged, and every conversion over what was loaded;
// the last frame is the text converted both ways.
#include <cstdint>
#include <string>

#include "file_frames.h"
#include "lexicon/character_maps.h"
#include "quiet_output.h"
#include "scratch_folder.h"

namespace {

constexpr const char* kMapFiles[] = {"mpun.dat", "mpan.dat", "mptr.dat", "mpsp.dat"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietOutput();
    const auto folder = fuzz::scratchFolder() / "maps";
    const auto parts = fuzz::splitFrames(data, size, std::size(kMapFiles) + 1);
    for (std::size_t i = 0; i < std::size(kMapFiles); ++i) fuzz::writeFile(folder / kMapFiles[i], parts[i]);

    lexicon::CharacterMaps maps;
    lexicon::loadCharacterMapFiles(maps, folder);
    const std::string_view text = parts.back();
    const std::u16string units = lexicon::gbkToUnicode(maps, text);
    lexicon::unicodeToGbk(maps, units);
    lexicon::unicodeToGbkBuffer(maps, units);
    for (char16_t unit : units) lexicon::simplifiedOf(maps, unit);
    lexicon::gbkToUtf8(maps, text);
    lexicon::utf8ToGbk(maps, text);
    return 0;
}
