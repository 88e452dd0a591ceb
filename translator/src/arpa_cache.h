// Binary copy of a read ARPA model, kept beside the text file (or in the
// user's cache folder when that folder is read-only) so that later starts
// skip parsing. Layout (little-endian, native float):
//   "QLTLMC02", uint64 size and uint32 CRC-32 of the text file,
//   uint32 V, V x (uint32 length, bytes)                 vocabulary by index
//   V x float unigram log10 prob (NaN: not listed), V x float back-off,
//   (V+1) x uint32 first bigram of each word,
//   uint32 B, B x uint32 second word, B x float prob (NaN: context only),
//   B x float back-off, (B+1) x uint32 first trigram of each bigram,
//   uint32 T, T x uint32 third word, T x float prob,
//   uint32 CRC-32 of everything before it.
#pragma once

#include <cstdint>
#include <string>

#include "arpa_model.h"

namespace qelto {

class ArpaCache {
public:
    static std::string pathFor(const std::string& textPath);

    // True when a cache newer than the text, made from a text of the same
    // size and CRC-32, was read whole, matches its own CRC and is
    // consistent; model is untouched otherwise. A text changed behind the
    // cache's back thus never has its old numbers used.
    static bool load(const std::string& textPath, std::uint32_t textCrc, ArpaBackoffModel& model);
    // Writes through a temporary file so a cut-off write never looks whole.
    static bool save(const std::string& textPath, std::uint32_t textCrc, const ArpaBackoffModel& model);
};

}  // namespace qelto
