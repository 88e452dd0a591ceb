// The Examples page: up to twenty example sentences for one word, every
// Chinese word clickable for its pop-up.
#pragma once

#include <string>
#include <string_view>

#include "app/pages/html/learning_pages.h"
#include "app/study/html/app_address.h"

namespace pages {

// The page for a GBK query; the sentences shown become the shown examples.
// The head (HTML) goes above the sentences.
std::u16string BuildExamplesPage(study::CLexicon& lexicon, ShownExamples& shownExamples, std::string_view query,
                                 const LearningFonts& fonts, std::u16string_view head = {});

// The search box's text as a query: spaces taken out, then segmented, the
// words joined with a space before each.
std::string ExamplesQuery(study::CLexicon& lexicon, std::u16string_view boxText);

void DoExamplesVerb(const LearningContext& context, LearningDocument& page, const study::AppAddress& address);

}  // namespace pages
