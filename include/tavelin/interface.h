// Shared by the program and both engine libraries; linked into none of them.
// The program scrambles every text it hands to the engines with the same
// length-only permutation, and only a caller that knows the guard value can
// make them load their models.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavelin {

inline constexpr std::int32_t kGuardValue = 0x5A17C3E9;  // argument of ld and cb
inline constexpr std::int32_t kSirvanMark = 0x73697276;  // returned by hm
inline constexpr std::int32_t kQeltoMark = 0x71656C74;   // returned by dp

// Source position of the byte that lands at position k of a text of length n:
// the text is read alternately from its front and its back (0, n-1, 1, n-2, ...).
constexpr std::size_t permutedSource(std::size_t k, std::size_t n) {
    return (k % 2 == 0) ? k / 2 : n - 1 - k / 2;
}

inline std::string permute(const std::string& text) {
    std::string out(text.size(), '\0');
    for (std::size_t k = 0; k < text.size(); ++k) out[k] = text[permutedSource(k, text.size())];
    return out;
}

inline std::string unpermute(const std::string& text) {
    std::string out(text.size(), '\0');
    for (std::size_t k = 0; k < text.size(); ++k) out[permutedSource(k, text.size())] = text[k];
    return out;
}

}  // namespace tavelin
