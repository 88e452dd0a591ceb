#include "model_file.h"

#include <fstream>
#include <iterator>

namespace sirvan {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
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
