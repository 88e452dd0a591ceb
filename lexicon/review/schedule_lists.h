// The learner's lists, the HSK list and the corpus as the schedule reads
// them: UTF-8 words, and ranks for the order of new cards.
#pragma once

#include <string>
#include <vector>

#include "lexicon/character_maps.h"
#include "lexicon/corpus/example_corpus.h"
#include "lexicon/hsk_list.h"
#include "lexicon/learner_lists.h"
#include "lexicon/review/review_schedule.h"

namespace review {

// The to-learn words that are not known as well, in the list's order. A word
// in both lists counts as known, as it does on the HSK page.
std::vector<std::string> wordsToReview(const lexicon::LearnerLists& lists, const lexicon::CharacterMaps& maps);

// Each HSK word's level.
WordRanks hskRanks(const lexicon::HskList& hsk, const lexicon::CharacterMaps& maps);

// The words by how many corpus sentences hold them, the most common ranked 0;
// words the corpus lacks get no rank.
WordRanks frequencyRanks(const std::vector<std::string>& words, lexicon::ExampleCorpus& corpus,
                         const lexicon::CharacterMaps& maps);

}  // namespace review
