// Bounds-checked reading of the little-endian int32 model files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sirvan {

// The whole file, or nothing when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - pos_; }
    std::size_t Position() const { return pos_; }
    std::optional<std::int32_t> Int();
    // Advances past `length` bytes when they are all there.
    bool Skip(std::size_t length);

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace sirvan
