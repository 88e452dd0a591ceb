/*
 * Reads two streams in step and keeps the trimmed line pairs.
 */
#include "line_aligned_pairs.h"

#include "lexicon/text_utils.h"

namespace translation {

std::vector<std::pair<std::string, std::string>> readLineAlignedPairs(std::istream& chinese, std::istream& english) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string zh, en;
    while (std::getline(chinese, zh) && std::getline(english, en)) {
        zh = lexicon::trimWhitespace(zh);
        en = lexicon::trimWhitespace(en);
        // Both lines are consumed by now, so dropping a half-empty pair leaves later lines
        // matched.
        if (!zh.empty() && !en.empty()) pairs.emplace_back(zh, en);
    }
    return pairs;
}

}  // namespace translation
