// The head of the Examples page after a dictionary search: the entry of the
// best match, as its pop-up shows it, and the other matches as links that
// show their own entry and sentences.
#pragma once

#include <string>
#include <vector>

#include "app/study/clexicon.h"
#include "app/study/html/reading_aids.h"
#include "lexicon/dictionary.h"

namespace pages {

// Nothing for no results; the first result is the one whose sentences the page shows.
std::u16string SearchResultsHtml(study::CLexicon& lexicon, const std::vector<lexicon::DictionaryEntry>& results,
                                 const study::ReadingAids& aids);

}  // namespace pages
