/*
 * Reads model files whole and converts between little-endian bytes and integers, independently of
 * the machine's byte order. ByteReader moves forward through bytes it does not own, so they must
 * outlive it.
 */
#include "model_file.h"

#include <fstream>

namespace sirvan {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    // Read in one go: byte by byte through the stream was a third of the load.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    // The file was opened at its end, so this position is its size.
    const std::streamoff size = file.tellg();
    if (size < 0 || !file.seekg(0)) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::optional<std::int32_t> ByteReader::Int() {
    // A failed read leaves the position where it was.
    if (Remaining() < 4) return std::nullopt;
    std::uint32_t bits = 0;
    // Runs from the highest byte down: 01 02 00 00 becomes 0x0201, or 513.
    for (int k = 3; k >= 0; --k) bits = (bits << 8) | static_cast<unsigned char>(bytes_[pos_ + k]);
    pos_ += 4;
    return static_cast<std::int32_t>(bits);
}

bool ByteReader::Skip(std::size_t length) {
    // Comparing with what remains avoids a sum that could overflow.
    if (Remaining() < length) return false;
    pos_ += length;
    return true;
}

void PutInt(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k) out += static_cast<char>((bits >> (8 * k)) & 0xFF);
}

void PutInt16Weights(std::string& out, const std::vector<std::int16_t>& weights) {
    for (std::size_t k = 0; k < weights.size(); k += 2) {
        const auto low = static_cast<std::uint16_t>(weights[k]);
        const auto high = k + 1 < weights.size() ? static_cast<std::uint16_t>(weights[k + 1]) : 0;
        PutInt(out, static_cast<std::int32_t>(low | (static_cast<std::uint32_t>(high) << 16)));
    }
}

std::vector<std::int16_t> Int16WeightsAt(const char* bytes, std::size_t count) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    std::vector<std::int16_t> weights(count);
    // The caller must supply 2 * count bytes. FE FF gives 0xFFFE, which is -2.
    for (std::size_t k = 0; k < count; ++k) weights[k] = static_cast<std::int16_t>(b[2 * k] | (b[2 * k + 1] << 8));
    return weights;
}

}  // namespace sirvan
