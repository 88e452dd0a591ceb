/*
 * Turns a word into the dictionary row it is filed under plus the text stored there, and back
 * again. RowOf makes the split and FullWord undoes it, so their row arithmetic must change
 * together. PackTag and TagName do the same for tags, except that small numbers stay numbers.
 */
#include "sirvan/model_layout.h"

#include "sirvan/gbk_class.h"

namespace sirvan {

std::string BigramKey(std::string_view first, std::string_view second) {
    std::string key;
    key.reserve(first.size() + 1 + second.size());
    key.append(first).append("@").append(second);
    return key;
}

// Surrounding spaces are dropped first. A Chinese word loses its first two bytes, since the row
// encodes them: B1 A2 gives (1 * 94) + 1 = 95. A delimiter word keeps its whole text because all
// of them share one row.
std::optional<RowKey> RowOf(std::string_view word) {
    while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
    while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
    if (word.empty()) return std::nullopt;
    switch (CharClass(word, 0)) {
        case kClassChinese: {
            if (word.size() < 2) return std::nullopt;
            const auto lead = static_cast<unsigned char>(word[0]);
            const auto trail = static_cast<unsigned char>(word[1]);
            if (trail < 0xA1 || trail > 0xFE) return std::nullopt;
            return RowKey{(lead - 0xB0) * 94 + (trail - 0xA1), word.substr(2)};
        }
        case kClassDelimiter:
            return RowKey{kDelimiterRow, word};
        default:
            return std::nullopt;
    }
}

std::string FullWord(int row, std::string_view rest) {
    if (row == kDelimiterRow) return std::string(rest);
    std::string word;
    word.reserve(2 + rest.size());
    word.push_back(static_cast<char>(0xB0 + row / 94));
    word.push_back(static_cast<char>(0xA1 + row % 94));
    word.append(rest);
    return word;
}

std::int32_t PackTag(std::string_view name) {
    const auto first = name.size() > 0 ? static_cast<unsigned char>(name[0]) : 0;
    const auto second = name.size() > 1 ? static_cast<unsigned char>(name[1]) : 0;
    return static_cast<std::int32_t>(first * 256 + second);
}

std::string TagName(std::int32_t tag) {
    // Letters start at 97, so values up to 96 are printed as numbers; PackTag("n") is 110 * 256 =
    // 28160 and comes back as "n".
    if (tag <= 96) return std::to_string(tag);
    std::string name;
    for (const char letter : {static_cast<char>(tag / 256), static_cast<char>(tag % 256)}) {
        if (letter == '\0') break;
        name.push_back(letter);
    }
    return name;
}

}  // namespace sirvan
