// The Beginner page: the study text clause by clause, every word coloured by
// its part of speech, each clause with its speak, translate and Advanced icons.
#pragma once

#include <string>
#include <string_view>

#include "app/study/html/study_pages.h"

namespace study {

// Six hexadecimal digits for a part-of-speech tag.
std::u16string_view PosColour(std::string_view tag);

// The clause's element "d" + index, with its English when translated.
std::u16string BeginnerClauseHtml(const CClause& clause, const StudyFonts& fonts);

std::u16string BuildBeginnerPage(const ClauseList& clauses, const StudyFonts& fonts);

}  // namespace study
