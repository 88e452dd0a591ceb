// "tra2sim": the simplified form of every unit of the traditional list.
#pragma once

#include <filesystem>

namespace prep {

// Reads sample/all_traditional_unicode.txt (UTF-16LE, byte-order mark first)
// and writes sample/all_traditional2simple_unicode.txt: the mark, then for each
// unit its simplified form by OpenCC's t2s conversion of that one character.
// A character OpenCC does not turn into exactly one unit stays as it is, so the
// two lists stay aligned. False, writing nothing, when the input is missing or
// OpenCC cannot be opened; false when the output cannot be written.
bool traditionalToSimplifiedList(const std::filesystem::path& root = ".");

}  // namespace prep
