/*
 * Tests characters for membership by stepping through the list with CharLength, so that the trail
 * byte of one character and the lead byte of the next never match together.
 */
#include "gbk_sets.h"

#include "sirvan/gbk_class.h"

namespace sirvan {

std::string_view CharAt(std::string_view text, std::size_t pos) {
    return text.substr(pos, CharLength(text, pos));
}

bool InSet(std::string_view set, std::string_view character) {
    for (std::size_t pos = 0; pos < set.size(); pos += CharLength(set, pos)) {
        if (CharAt(set, pos) == character) return true;
    }
    return false;
}

bool IsOneCharOf(std::string_view set, std::string_view text) {
    return !text.empty() && CharLength(text, 0) == text.size() && InSet(set, text);
}

}  // namespace sirvan
