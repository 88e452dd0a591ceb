// The fixed sample of sentence pairs kept out of all training: a committed
// list of line numbers of the pairs file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <set>

namespace translation {

// Line numbers from 1, one a line; lines starting with "#" are comments.
// Throws std::runtime_error when the file cannot be read or a line is not a number.
std::set<std::size_t> readHeldOutLines(const std::filesystem::path& path);

}  // namespace translation
