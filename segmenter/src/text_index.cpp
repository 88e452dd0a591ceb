#include "text_index.h"

#include <cstring>

namespace sirvan {

bool TextPieces::Equals(std::string_view text) const {
    if (text.size() != size()) return false;
    const char* at = text.data();
    for (const std::string_view piece : {a, b, c}) {
        if (!piece.empty() && std::memcmp(at, piece.data(), piece.size()) != 0) return false;
        at += piece.size();
    }
    return true;
}

// FNV-1a over the row and the bytes (keys are short), then mixed so that the
// low bits that pick the slot depend on every byte.
std::uint32_t TextIndex::Hash(int row, const TextPieces& key) {
    std::uint64_t hash = 0xcbf29ce484222325ULL ^ static_cast<std::uint64_t>(row);
    hash *= 0x100000001b3ULL;
    for (const std::string_view piece : {key.a, key.b, key.c}) {
        for (const char byte : piece) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return static_cast<std::uint32_t>(hash);
}

void TextIndex::Insert(int row, std::uint32_t hash, Group group) {
    std::size_t at = Home(hash);
    while (slots_[at].row >= 0) at = at + 1 == slots_.size() ? 0 : at + 1;
    slots_[at] = {row, hash, group};
}

}  // namespace sirvan
