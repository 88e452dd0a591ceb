// Flashcards of the learner's words for other programs, and the words read
// back from such files. A card is one line of UTF-8, fields separated by tabs,
// no header:
//   tsv (Anki's text import): word, pinyin, definitions, HSK level, example
//   pleco (Pleco's flashcard import): word[traditional], pinyin, then one
//         definition field holding the definitions, the HSK level and the example
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/character_maps.h"
#include "lexicon/hsk_list.h"
#include "lexicon/learner_lists.h"
#include "lexicon/review/text_vocabulary.h"

namespace review {

enum class CardFormat { Tsv, Pleco };

struct WordCard {  // every field UTF-8, free of tabs and line breaks
    std::string word;
    std::string traditional;  // empty when the same as the word
    std::string pinyin;       // tone marks
    std::string definitions;  // "; " between them
    std::string hskLevel;
    std::string example;      // "Chinese English", or empty
};

// A GBK word's example sentence as one line of UTF-8; empty when there is none.
using ExampleLookup = std::function<std::string(const std::string& gbkWord)>;

std::vector<WordCard> wordCards(const std::set<std::string>& gbkWords, const lexicon::CharacterMaps& maps,
                                const WordLookup& lookup, const lexicon::HskList& hsk, const ExampleLookup& example);

std::string cardLine(const WordCard& card, CardFormat format);

// The words of a card file: the first field of each line, a Pleco headword's
// "[traditional]" dropped, traditional characters made simplified; each word
// once, in file order, as GBK. Lines starting with "#" (Anki's file headers)
// or "//" (Pleco's categories) are skipped, as are words without a GBK form.
std::vector<std::string> cardFileWords(std::string_view text, const lexicon::CharacterMaps& maps);

struct ImportCount {
    int added = 0;
    int alreadyToLearn = 0;
    int alreadyKnown = 0;  // left out: the learner knows them
};

ImportCount importToLearn(lexicon::LearnerLists& lists, const std::vector<std::string>& gbkWords);

}  // namespace review
