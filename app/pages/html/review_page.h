// The Review page: the learner's to-learn words by HSK level, each with a
// speaker and a reveal button that opens a box with the word's definitions
// and example sentences whose other half is hidden behind a button.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/pages/html/learning_pages.h"
#include "app/study/html/app_address.h"

namespace pages {

// HSK levels 1 to 6, then the to-learn words outside the HSK file.
inline constexpr std::size_t kReviewLevels = 7;
inline constexpr std::size_t kBeyondHskLevel = 6;
inline constexpr std::u16string_view kNothingRevealed = u"none";

// The page starts with empty review lists and Chinese-first quiz sentences.
struct ReviewPageState {
    std::size_t currentLevel = 0;
    std::u16string lastRevealed{kNothingRevealed};  // the id whose box is open
    std::array<std::vector<std::string>, kReviewLevels> reviewLists;
    std::int32_t exampleEnglishFirst = 0;
};

// Refills the review lists from the to-learn set: each word under the level
// of the first HSK section that lists it, the others beyond HSK.
void FillReviewLists(const study::CLexicon& lexicon, ReviewPageState& state);

// The level links and the direction of the quiz sentences; refills the lists.
std::u16string ReviewHead(const study::CLexicon& lexicon, ReviewPageState& state);

std::u16string ReviewLevelList(const study::CLexicon& lexicon, const ReviewPageState& state, std::size_t level,
                               const LearningFonts& fonts);

std::u16string BuildReviewPage(study::CLexicon& lexicon, ReviewPageState& state, const LearningFonts& fonts);

// Every dictionary entry of the GBK word with its pinyin and numbered definitions.
std::u16string DefinitionBox(study::CLexicon& lexicon, const std::string& word);

// The framed box under word id: definitions, quiz sentences, conceal button.
// The quiz sentences become the shown examples.
std::u16string RevealBox(study::CLexicon& lexicon, ShownExamples& shownExamples, const ReviewPageState& state,
                         std::u16string_view id, const std::string& word, const LearningFonts& fonts);

void DoReviewVerb(const LearningContext& context, LearningDocument& page, ReviewPageState& state,
                  const study::AppAddress& address);

}  // namespace pages
