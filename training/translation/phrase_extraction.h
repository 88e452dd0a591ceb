// Phrase pairs consistent with a word alignment: no word inside either span
// is linked to a word outside the other, and at least one link lies inside.
#pragma once

#include <vector>

#include "symmetrise.h"

namespace translation {

struct ExtractionLimits {
    int maxSourceLength = 7;
    int maxTargetLength = 7;
};

// Inclusive spans.
struct PhraseSpan {
    int sourceStart, sourceEnd, targetStart, targetEnd;
    bool operator==(const PhraseSpan&) const = default;
};

// sourceClause gives the clause of each source position; a source span never
// crosses clauses, since the engine sees one clause at a time. Spans grow over
// unlinked target words at either end.
std::vector<PhraseSpan> extractPhrases(const Alignment& alignment, const std::vector<std::size_t>& sourceClause,
                                       int targetLength, const ExtractionLimits& limits);

}  // namespace translation
