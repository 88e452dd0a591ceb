// The HSK page: the learner's share of known words per HSK band, the counts
// of the two lists, and one section's words framed by the learner's mark.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/pages/html/learning_pages.h"
#include "app/study/html/app_address.h"

namespace pages {

// The nine sections of the HSK file, then the learner's words beyond it.
inline constexpr std::size_t kHskPageSections = 10;
inline constexpr std::size_t kBeyondHskSection = 9;

inline constexpr std::u16string_view kToLearnBorder = u"thin solid #E3170D";
inline constexpr std::u16string_view kKnownBorder = u"thin solid #4169E1";
inline constexpr std::u16string_view kClearedBorder = u"thin solid #FFFFFF";

struct HskPageState {
    std::size_t currentSection = 0;
};

// "%6.2f%%" of known / total; a section without words shows 0.
std::u16string KnownPercent(std::size_t known, std::size_t total);

// The bands with their percentages, the list sizes and Refresh. Refills the
// beyond-HSK section with the learner's words outside the HSK file.
std::u16string HskHead(study::CLexicon& lexicon);

// The section's title and words, a bold running number opening every 100.
std::u16string HskSectionList(const study::CLexicon& lexicon, std::size_t section);

std::u16string BuildHskPage(study::CLexicon& lexicon, const HskPageState& state, const LearningFonts& fonts);

void DoHskVerb(const LearningContext& context, LearningDocument& page, HskPageState& state,
               const study::AppAddress& address);

}  // namespace pages
