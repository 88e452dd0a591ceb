// The text of a learner list file: UTF-8, one word a line (the first token),
// each written word followed by CR CR LF; an empty list is the byte-order mark.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/character_maps.h"
#include "lexicon/unreadable_lines.h"

namespace lexicon {

struct LearnerListText {
    std::set<std::string> words;  // GBK
    std::vector<UnreadableLine> unreadable;
};

LearnerListText parseLearnerList(std::string_view bytes, const CharacterMaps& maps);

std::string learnerListBytes(const std::set<std::string>& words, const CharacterMaps& maps);

}  // namespace lexicon
