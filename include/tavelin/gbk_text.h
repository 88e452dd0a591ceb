// Walking GBK text character by character, alike for the program, the engine
// binding and the tools.
#pragma once

#include <cstddef>
#include <string_view>

namespace tavelin {

// Two bytes when the first is 0x80 or above and a second follows, else one.
inline std::size_t GbkCharLength(std::string_view text, std::size_t pos) {
    return static_cast<unsigned char>(text[pos]) >= 0x80 && pos + 1 < text.size() ? 2 : 1;
}

}  // namespace tavelin
