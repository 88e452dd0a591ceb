// Membership of one GBK character in a fixed character list.
#pragma once

#include <string_view>

namespace sirvan {

// The character of `text` that starts at `pos`.
std::string_view CharAt(std::string_view text, std::size_t pos);

// Whether `character` is one of the characters of `set`, compared at the
// set's character boundaries.
bool InSet(std::string_view set, std::string_view character);

// Whether `text` is exactly one character of `set`.
bool IsOneCharOf(std::string_view set, std::string_view text);

}  // namespace sirvan
