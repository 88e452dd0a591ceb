// Byte-level encoding of the store's integers and floats. The files are
// little-endian on every host, so values are assembled byte by byte.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

namespace lexicon {

// Converts fixed-width values to bytes, lowest byte first, and back. The store and load functions
// work on memory that the caller has sized to 4 or 8 bytes, the append functions extend a string
// through them, and floats travel as their 32-bit pattern.
inline void storeU32(char* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(value >> (8 * i));
}

inline void storeI64(char* out, std::int64_t value) {
    // Works on the unsigned bit pattern, so negative values need no special case: -1 becomes eight
    // 0xFF bytes.
    const auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(bits >> (8 * i));
}

inline std::uint32_t loadU32(const char* in) {
    std::uint32_t value = 0;
    // Going through unsigned char keeps high bytes from being sign-extended. The bytes 2C 01 00 00
    // give 44 + 256 = 300.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(in[i])} << (8 * i);
    return value;
}

inline std::int64_t loadI64(const char* in) {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= std::uint64_t{static_cast<unsigned char>(in[i])} << (8 * i);
    return static_cast<std::int64_t>(value);
}

inline float loadF32(const char* in) { return std::bit_cast<float>(loadU32(in)); }

inline void appendU32(std::string& out, std::uint32_t value) {
    char bytes[4];
    storeU32(bytes, value);
    out.append(bytes, 4);
}

inline void appendI64(std::string& out, std::int64_t value) {
    char bytes[8];
    storeI64(bytes, value);
    out.append(bytes, 8);
}

inline void appendF32(std::string& out, float value) { appendU32(out, std::bit_cast<std::uint32_t>(value)); }

}  // namespace lexicon
