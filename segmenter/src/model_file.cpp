#include "model_file.h"

#include <fstream>

namespace sirvan {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    // Read in one go: byte by byte through the stream was a third of the load.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size < 0 || !file.seekg(0)) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::optional<std::int32_t> ByteReader::Int() {
    if (Remaining() < 4) return std::nullopt;
    std::uint32_t bits = 0;
    for (int k = 3; k >= 0; --k) bits = (bits << 8) | static_cast<unsigned char>(bytes_[pos_ + k]);
    pos_ += 4;
    return static_cast<std::int32_t>(bits);
}

bool ByteReader::Skip(std::size_t length) {
    if (Remaining() < length) return false;
    pos_ += length;
    return true;
}

}  // namespace sirvan
