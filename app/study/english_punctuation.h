// Chinese punctuation the engine passes through, written as English writes it.
#pragma once

#include <optional>
#include <string>

#include "lexicon/character_maps.h"

namespace study {

// The ASCII form of a GBK token that is one full-width punctuation mark
// ("，" -> ",", "（" -> "(", "“" -> "\""); nothing for any other token.
std::optional<std::string> EnglishPunctuation(const lexicon::CharacterMaps& maps, const std::string& token);

}  // namespace study
