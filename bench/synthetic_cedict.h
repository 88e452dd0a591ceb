// A stand-in for the dictionary's build input while the real one is not
// prepared: GBK lines grouped by simplified word, shaped like
// simplified||| [pin1 yin1] @@ /defs/ @@ simplified @@ traditional ||| 999
#pragma once

#include <cstddef>
#include <string>

namespace bench {

// Writes about `lines` lines to path; false when the file cannot be written.
bool writeSyntheticCedict(const std::string& path, std::size_t lines);

}  // namespace bench
