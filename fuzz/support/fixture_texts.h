// The small fixtures every target and the seeds are made from, in UTF-8.
#pragma once

#include <string>
#include <vector>

#include "model_fixture.h"

namespace fuzz {

// Sentences as a learner pastes them: Chinese, names, numbers, letters, punctuation.
const std::vector<std::string>& sampleSentences();

// Segmented clauses as the program sends them to the translator.
const std::vector<std::string>& sampleClauses();

sirvan::test::ModelTables segmenterTables();

// Words all of whose first characters lie in the first rows of a .dct file,
// so that the file cut after them is a small seed.
std::vector<sirvan::test::WordRow> firstRowWords();

// "Chinese ||| English ||| scores" lines of the translator's phrase table.
std::string phraseTableText();
std::string arpaText();

// The dictionary's build input, one converted CC-CEDICT entry a line.
std::string dictionaryInput();

// HskAll.txt and a learner list, as the program writes them.
std::string hskText();
std::string learnerListText();

// "Chinese tokens ||| English tokens" pairs of the example corpus.
const std::vector<std::string>& corpusPairs();

// Words the lookups of the targets ask for.
const std::vector<std::string>& lookupWords();

}  // namespace fuzz
