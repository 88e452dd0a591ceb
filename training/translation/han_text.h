// Chinese characters left in English output.
#pragma once

#include <string_view>

namespace translation {

// True when the UTF-8 text holds a CJK ideograph (the unified blocks, their
// extensions and the compatibility block).
bool holdsHanCharacter(std::string_view utf8);

}  // namespace translation
