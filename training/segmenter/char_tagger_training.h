// Training of the character tagger (data/chartag.dat): an averaged perceptron
// over the atoms of the training clauses, the person names of the corpus
// (surname and given name as two words) joined as the program prints them.
#pragma once

#include <cstdint>
#include <vector>

#include "char_tagger.h"
#include "clauses.h"

namespace segtrain {

struct CharTaggerOptions {
    int bits = 20;    // 2^bits feature buckets
    int epochs = 6;
};

// The atom codes of a clause and the tag of each atom in its gold words.
struct TaggedAtoms {
    std::vector<std::uint32_t> codes;
    std::vector<std::uint8_t> tags;
};

TaggedAtoms TagClauseAtoms(const Clause& clause);

// Part of speech for an unknown word by its last character's row: the
// commonest tag of the rarely seen words of two or more Chinese characters
// that end with it.
std::vector<std::int32_t> RowTagsOfRareWords(const std::vector<Clause>& clauses);

sirvan::CharTaggerWeights TrainCharTagger(const std::vector<Clause>& clauses, const CharTaggerOptions& options);

}  // namespace segtrain
