// The Advanced page: the study text as running paragraphs with the analysis
// box, the words classed by HSK level and framed by the learner's lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/study/html/page_document.h"
#include "app/study/html/study_pages.h"
#include "app/study/word_counters.h"
#include "lexicon/learner_lists.h"

namespace study {

inline constexpr std::u16string_view kToLearnFrame = u"thin solid #E3170D";
inline constexpr std::u16string_view kKnownFrame = u"thin solid #4169E1";
inline constexpr std::u16string_view kNoFrame = u"thin solid transparent";

std::u16string AdvancedClauseHtml(const CClause& clause, const StudyFonts& fonts);

// The counters are those of the study run.
std::u16string BuildAdvancedPage(const ClauseList& clauses, const WordCounters& counters, const StudyFonts& fonts);

// Every word's frame from the lists: known wins over to-learn.
std::vector<ElementValue> ListFrames(const ClauseList& clauses, const lexicon::LearnerLists& lists);

// Every word without a frame.
std::vector<ElementValue> NoFrames(const ClauseList& clauses);

// Every occurrence of the GBK word with this frame.
std::vector<ElementValue> WordFrames(const ClauseList& clauses, const std::string& word, std::u16string_view frame);

}  // namespace study
