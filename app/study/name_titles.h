// A person's name with the title Chinese writes after it, in the English
// order: "伊万诺夫 先生" -> "Mr Ivanov", "李克强 总理" -> "Premier Li Keqiang".
#pragma once

#include <optional>
#include <string>

#include "app/study/clause.h"

namespace study {

// The English of words w and w + 1 when w is a person's name and w + 1 a title.
std::optional<std::string> TitledNameAt(CLexicon& lexicon, const CClause& clause, std::size_t w);

}  // namespace study
