/*
 * Cuts one buffer into views over its own bytes, copying nothing, and packs files back into the
 * same layout; splitting with the count of files that were joined returns them.
 */
#include "file_frames.h"

#include <algorithm>

namespace fuzz {

std::vector<std::string_view> splitFrames(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> files;
    // Adding to the size avoids a wrap at a count of 0, which still gives one file holding the
    // whole input.
    while (files.size() + 1 < count) {
        std::uint32_t length = 0;
        // Missing header bytes count as zero: an input ending in 05 00 gives length 5, and with no
        // bytes left the file is empty.
        for (std::size_t i = 0; i < 4 && i < rest.size(); ++i)
            length |= static_cast<std::uint32_t>(static_cast<unsigned char>(rest[i])) << (8 * i);
        rest.remove_prefix(std::min<std::size_t>(4, rest.size()));
        const std::size_t taken = std::min<std::size_t>(length, rest.size());
        files.push_back(rest.substr(0, taken));
        rest.remove_prefix(taken);
    }
    files.push_back(rest);
    return files;
}

std::string joinFrames(const std::vector<std::string>& files) {
    std::string joined;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i + 1 < files.size()) {
            const auto length = static_cast<std::uint32_t>(files[i].size());
            for (int b = 0; b < 4; ++b) joined.push_back(static_cast<char>((length >> (8 * b)) & 0xFF));
        }
        joined += files[i];
    }
    return joined;
}

}  // namespace fuzz
