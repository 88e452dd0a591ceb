// Bounds-checked reading of the little-endian int32 model files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sirvan {

// The whole file, or nothing when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Appends value as a little-endian int32.
void PutInt(std::string& out, std::int32_t value);
// The taggers' weights: little-endian int16, two to each int32 slot, a zero
// after an odd count.
void PutInt16Weights(std::string& out, const std::vector<std::int16_t>& weights);
std::vector<std::int16_t> Int16WeightsAt(const char* bytes, std::size_t count);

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
