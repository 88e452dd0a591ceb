// Example sentences for word cards, from the example corpus.
#pragma once

#include <string>

#include "lexicon/character_maps.h"
#include "lexicon/corpus/example_corpus.h"
#include "lexicon/corpus/example_sentence.h"
#include "lexicon/review/word_cards.h"

namespace review {

// "我讨厌学习。 I hate studying.": the Chinese without the corpus's word
// spaces, the English without its spaces before punctuation; UTF-8.
std::string exampleLine(const lexicon::ExampleSentence& sentence, const lexicon::CharacterMaps& maps);

// The shortest, clearest sentence of each word. Both must outlive the lookup.
ExampleLookup corpusExamples(lexicon::ExampleCorpus& corpus, const lexicon::CharacterMaps& maps);

}  // namespace review
