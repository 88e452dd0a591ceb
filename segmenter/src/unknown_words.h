// The character tagger's say in the second search: a run of Chinese atoms
// (or a foreign name of Chinese atoms joined by dots) that the tagger makes
// one word and whose graph slot is empty becomes a word of the graph, the
// dearer the less sure the tagger is, and a dictionary word it is sure
// against leaves it.
#pragma once

#include "char_tagger.h"
#include "context_stat.h"
#include "dictionary.h"
#include "seg_graph.h"
#include "word_graph.h"

namespace sirvan {

struct UnknownWordModels {
    const CCharTagger& tagger;
    const CContextStat& pos;     // tag counts, for a proposal's emission cost
    const CDictionary& person;  // person roles, for the surname of a proposed name
};

// Removes the contradicted words of several atoms (dictionary words only,
// never names), then writes the proposals into the empty slots, tagged nr
// when they hold a dot, else with the part of speech the tagger gives their
// last character (n when it gives none, or gives nr to a word that does not
// begin with a surname or a prefix and a surname), at the emission cost of a word seen once under that
// tag plus the cost of the tagger's doubt.
void ApplyCharTagger(const CSegGraph& atoms, const UnknownWordModels& models, WordGraph& graph);

}  // namespace sirvan
