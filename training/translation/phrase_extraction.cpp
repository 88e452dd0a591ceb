/*
 * Enumerates source spans within one clause, finds the smallest target span covering their links,
 * rejects it if a link leads back outside the source span, and otherwise emits it with every
 * extension over unlinked target words.
 */
#include "phrase_extraction.h"

#include <algorithm>

namespace translation {

std::vector<PhraseSpan> extractPhrases(const Alignment& alignment, const std::vector<std::size_t>& sourceClause,
                                       int targetLength, const ExtractionLimits& limits) {
    const int sourceLength = static_cast<int>(sourceClause.size());
    std::vector<int> targetLinks(static_cast<std::size_t>(targetLength), 0);
    for (const auto& link : alignment) ++targetLinks[static_cast<std::size_t>(link.second)];
    auto targetFree = [&](int t) { return targetLinks[static_cast<std::size_t>(t)] == 0; };

    std::vector<PhraseSpan> spans;
    for (int s1 = 0; s1 < sourceLength; ++s1)
        for (int s2 = s1; s2 < sourceLength && s2 - s1 < limits.maxSourceLength; ++s2) {
            // Clause numbers must not decrease along the sentence; then no longer span from s1 can
            // fit either.
            if (sourceClause[static_cast<std::size_t>(s2)] != sourceClause[static_cast<std::size_t>(s1)]) break;
            // These starting values mark a span without links: t2 stays -1 and the span is
            // skipped.
            int t1 = targetLength, t2 = -1;
            for (const auto& [s, t] : alignment)
                if (s >= s1 && s <= s2) {
                    t1 = std::min(t1, t);
                    t2 = std::max(t2, t);
                }
            if (t2 < 0 || t2 - t1 >= limits.maxTargetLength) continue;
            const bool consistent = std::none_of(alignment.begin(), alignment.end(), [&](const auto& link) {
                return link.second >= t1 && link.second <= t2 && (link.first < s1 || link.first > s2);
            });
            if (!consistent) continue;
            // The linked edges t1 and t2 are exempt from the free test. If only the middle of
            // three target words is linked, the spans are 1-1, 1-2, 0-1 and 0-2.
            for (int ts = t1; ts >= 0 && (ts == t1 || targetFree(ts)) && t2 - ts < limits.maxTargetLength; --ts)
                for (int te = t2; te < targetLength && (te == t2 || targetFree(te)) && te - ts < limits.maxTargetLength;
                     ++te)
                    spans.push_back({s1, s2, ts, te});
        }
    return spans;
}

}  // namespace translation
