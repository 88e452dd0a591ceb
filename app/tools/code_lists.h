// "GBK gen" and "tra gen": the raw two-byte code lists from which the
// character maps are made (converted to UTF-16 outside the program).
#pragma once

#include <filesystem>

namespace prep {

// Writes sample/all_ansi.txt: every code with lead 0x81-0xFE and trail 0x40-0xFE.
// False when the file cannot be created.
bool gbkGenerate(const std::filesystem::path& root = ".");

// Reports "traditional_generate", then writes sample/all_traditional.txt: the
// codes of the traditional region in their documented order.
bool traditionalGenerate(const std::filesystem::path& root = ".");

}  // namespace prep
