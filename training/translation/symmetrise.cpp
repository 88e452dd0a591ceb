/*
 * Merges two one-way word alignments into one, starting from the links both agree on and growing
 * towards those that only one proposes. Each input holds one partner per word, negative for none.
 * No link enters the result that neither input had.
 */
#include "symmetrise.h"

namespace translation {

namespace {

class LinkGrid {
public:
    LinkGrid(std::size_t sources, std::size_t targets)
        : targets_(targets), links_(sources * targets, false), sourceLinked_(sources, 0), targetLinked_(targets, 0) {}

    bool has(int s, int t) const { return links_[index(s, t)]; }
    bool sourceFree(int s) const { return sourceLinked_[static_cast<std::size_t>(s)] == 0; }
    bool targetFree(int t) const { return targetLinked_[static_cast<std::size_t>(t)] == 0; }
    void add(int s, int t) {
        // A repeated link must not raise the counts, which stand for distinct links.
        if (has(s, t)) return;
        links_[index(s, t)] = true;
        ++sourceLinked_[static_cast<std::size_t>(s)];
        ++targetLinked_[static_cast<std::size_t>(t)];
    }
    Alignment links() const {
        Alignment all;
        // Cells lie row by row: with 3 targets, cell 5 is the link (1, 2). Links therefore come
        // out ordered by source, then target.
        for (std::size_t k = 0; k < links_.size(); ++k)
            if (links_[k]) all.emplace_back(static_cast<int>(k / targets_), static_cast<int>(k % targets_));
        return all;
    }

private:
    std::size_t index(int s, int t) const { return static_cast<std::size_t>(s) * targets_ + static_cast<std::size_t>(t); }
    std::size_t targets_;
    std::vector<bool> links_;
    std::vector<int> sourceLinked_, targetLinked_;
};

}  // namespace

Alignment symmetrise(const DirectedAlignment& sourceOfTarget, const DirectedAlignment& targetOfSource,
                     const SymmetriseOptions& options) {
    const std::size_t sources = targetOfSource.size(), targets = sourceOfTarget.size();
    LinkGrid either(sources, targets), grown(sources, targets);
    for (std::size_t t = 0; t < targets; ++t)
        if (sourceOfTarget[t] >= 0) either.add(sourceOfTarget[t], static_cast<int>(t));
    for (std::size_t s = 0; s < sources; ++s)
        if (targetOfSource[s] >= 0) {
            const int t = targetOfSource[s];
            // Tested before the next line adds the link, or every link would look agreed on.
            if (either.has(static_cast<int>(s), t)) grown.add(static_cast<int>(s), t);
            either.add(static_cast<int>(s), t);
        }

    // Grow along the neighbours, diagonal ones included, while a link joins an unlinked word.
    for (bool added = true; added;) {
        added = false;
        // links() returns a copy, so the grid may change inside the loop; new links serve as
        // starting points in the next round.
        for (const auto& [s, t] : grown.links())
            for (int ds = -1; ds <= 1; ++ds)
                for (int dt = -1; dt <= 1; ++dt) {
                    const int ns = s + ds, nt = t + dt;
                    if ((ds == 0 && dt == 0) || ns < 0 || nt < 0 || ns >= static_cast<int>(sources) ||
                        nt >= static_cast<int>(targets))
                        continue;
                    if (either.has(ns, nt) && !grown.has(ns, nt) && (grown.sourceFree(ns) || grown.targetFree(nt))) {
                        grown.add(ns, nt);
                        added = true;
                    }
                }
    }
    // Here both words must still be free, and each link added counts at once: of (2, 3) and (2,
    // 5), only the first gets in.
    if (options.finalAnd)
        for (const auto& [s, t] : either.links())
            if (grown.sourceFree(s) && grown.targetFree(t)) grown.add(s, t);
    return grown.links();
}

}  // namespace translation
