#include "search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gbk_literals.h"
#include "sirvan/model_layout.h"

namespace sirvan {
namespace {

constexpr double kSmoothing = 1.0 / 2079997;

// One source of the paths of a position: the paths of an earlier position
// whose last word is `last`, extended by `next`. They come in the source's
// order, best first, so each stream is sorted.
struct Stream {
    int source;
    int group;  // of the source: the paths whose last word is the same
    const GraphWord* next;
    double logProbability;
    std::size_t cursor;  // into the group's paths
};

// A stream's next path in the merge, or, while the source has not yet
// produced it, a bound that no later path of the stream can beat. Of equal
// scores the path from the earlier source position comes first, then the
// better-ranked one there.
struct Head {
    double score;
    std::uint32_t order;  // source position * 256 + rank
    std::uint32_t stream;
    bool bound;
};
static_assert(kBeamWidth < 256);

bool WorseHead(const Head& a, const Head& b) {
    return a.score != b.score ? a.score < b.score : a.order > b.order;
}

// The paths of one atom position, produced best first on demand: the best
// 200 of its streams merged. Positions that no result needs stay short.
struct Group {
    const GraphWord* last;
    std::vector<int> ranks;  // into the position's paths, ascending
};

struct Position {
    bool opened = false;
    bool finished = false;
    std::vector<int> paths;  // node indices, best first
    std::vector<Group> groups;
    std::vector<Stream> streams;
    std::vector<Head> heap;

    int GroupOf(const GraphWord* last) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (groups[g].last == last) return static_cast<int>(g);
        }
        groups.push_back({last, {}});
        return static_cast<int>(groups.size() - 1);
    }
    void Add(int node, const GraphWord* last) {
        groups[GroupOf(last)].ranks.push_back(static_cast<int>(paths.size()));
        paths.push_back(node);
    }
};

class Search {
public:
    Search(const WordGraph& graph, const CDictionary& core, BigramCache& bigrams, std::size_t results)
        : graph_(graph), core_(core), bigrams_(bigrams), results_(results), positions_(graph.AtomCount()) {}

    SegmentationList Run();

private:
    void Start();
    bool Produce(int target);
    void Open(int target);
    void PushHead(Position& at, std::uint32_t index);
    SegmentationList Collect() const;

    const WordGraph& graph_;
    const CDictionary& core_;
    BigramCache& bigrams_;
    std::size_t results_;
    GraphWord startWord_;
    std::vector<PathNode> nodes_;
    std::vector<Position> positions_;
};

void Search::Start() {
    const EntryList entries = core_.AllEntries(kBeginMarker);
    startWord_ = {kBeginMarker, 0, entries.count > 0 ? static_cast<double>(entries.items[0].frequency) : 0, 0, 0};
    nodes_.reserve(static_cast<std::size_t>(graph_.AtomCount()) * 16);
    nodes_.push_back({&startWord_, 0, 0.0, -1});
    positions_[0].Add(0, &startWord_);
    positions_[0].opened = positions_[0].finished = true;
}

void Search::PushHead(Position& at, std::uint32_t index) {
    const Stream& stream = at.streams[index];
    const Position& source = positions_[stream.source];
    const std::vector<int>& ranks = source.groups[stream.group].ranks;
    const std::uint32_t base = static_cast<std::uint32_t>(stream.source) * 256;
    if (stream.cursor < ranks.size()) {
        const int rank = ranks[stream.cursor];
        at.heap.push_back({nodes_[source.paths[rank]].score + stream.logProbability,
                           base + static_cast<std::uint32_t>(rank), index, false});
    } else if (!source.finished) {
        // Later paths of the group rank after every path made so far.
        const auto order = base + static_cast<std::uint32_t>(source.paths.size());
        const double bound = source.paths.empty() ? std::numeric_limits<double>::infinity()
                                                  : nodes_[source.paths.back()].score + stream.logProbability;
        at.heap.push_back({bound, order, index, true});
    } else {
        return;  // the stream has ended
    }
    std::push_heap(at.heap.begin(), at.heap.end(), WorseHead);
}

// Every word that can end a path at a source position starts a stream;
// words of more than six atoms are never searched.
void Search::Open(int target) {
    Position& at = positions_[target];
    at.opened = true;
    for (int first = std::max(1, target - kMaxSearchedAtoms + 1); first <= target; ++first) {
        const GraphWord& next = graph_.Slot(first, target - first);
        if (next.text.empty()) continue;
        const int source = first - 1;
        const auto open = [&](const GraphWord& last) {
            const int group = positions_[source].GroupOf(&last);
            at.streams.push_back({source, group, &next, bigrams_.LogProbability(last, next), 0});
            PushHead(at, static_cast<std::uint32_t>(at.streams.size() - 1));
        };
        if (source == 0) {
            open(startWord_);
            continue;
        }
        for (int start = std::max(1, source - kMaxSearchedAtoms + 1); start <= source; ++start) {
            const GraphWord& last = graph_.Slot(start, source - start);
            if (!last.text.empty()) open(last);
        }
    }
}

// Adds the position's next best path; false when it has all it can have.
bool Search::Produce(int target) {
    Position& at = positions_[target];
    if (at.finished) return false;
    if (at.paths.size() >= static_cast<std::size_t>(kBeamWidth)) {
        at.finished = true;
        return false;
    }
    if (!at.opened) Open(target);
    while (!at.heap.empty()) {
        std::pop_heap(at.heap.begin(), at.heap.end(), WorseHead);
        const Head head = at.heap.back();
        at.heap.pop_back();
        Stream& stream = at.streams[head.stream];
        if (head.bound) {
            Produce(stream.source);
            PushHead(at, head.stream);
            continue;
        }
        const Position& source = positions_[stream.source];
        const int previous = source.paths[source.groups[stream.group].ranks[stream.cursor]];
        at.Add(static_cast<int>(nodes_.size()), stream.next);
        nodes_.push_back({stream.next, target, head.score, previous});
        ++stream.cursor;
        PushHead(at, head.stream);
        return true;
    }
    at.finished = true;
    return false;
}

// A path's words are those of its previous node's path and its own word;
// the part already written for an earlier segmentation is copied from there.
SegmentationList Search::Collect() const {
    SegmentationList list;
    const Position& last = positions_.back();
    std::vector<std::size_t> depth(nodes_.size(), 0);  // words of the path ending at the node
    for (std::size_t node = 1; node < nodes_.size(); ++node) depth[node] = depth[nodes_[node].previous] + 1;
    std::size_t total = 0;
    for (const int end : last.paths) total += depth[end] + 1;
    list.words.resize(total);
    // Where each node's path was first written: the start of that segmentation.
    std::vector<std::size_t> writtenAt(nodes_.size(), total);
    std::size_t used = 0;
    for (const int end : last.paths) {
        SegWord* words = list.words.data() + used;
        int node = end;
        for (; node >= 0 && writtenAt[node] == total; node = nodes_[node].previous) {
            const GraphWord& word = *nodes_[node].word;
            words[depth[node]] = SegWord{word.text, word.startAtom, word.endAtom, node, {}, -1};
            writtenAt[node] = used;
        }
        if (node >= 0) std::copy_n(list.words.data() + writtenAt[node], depth[node] + 1, words);
        list.items.push_back({std::span<SegWord>(words, depth[end] + 1), 0});
        used += depth[end] + 1;
    }
    return list;
}

SegmentationList Search::Run() {
    if (positions_.empty()) return {};
    Start();
    const int last = graph_.AtomCount() - 1;
    while (positions_[last].paths.size() < results_ && Produce(last)) {
    }
    return Collect();
}

}  // namespace

double BigramLogProbability(const GraphWord& prev, const GraphWord& next, const CDictionary& core,
                            const CDictionary& bigram) {
    const double d = prev.tag < 0 ? core.EntryFrequency(prev.text, 2) : prev.value;
    const double e = bigram.EntryFrequency(BigramKey(prev.text, next.text), kBigramTag);
    return std::log(0.1 * (d + 1) / 2159997 + 0.9 * ((1 - kSmoothing) * e / (d + 1) + kSmoothing));
}

SegmentationList SearchSegmentations(const WordGraph& graph, const CDictionary& core, const CDictionary& bigram) {
    BigramCache bigrams(graph.AtomCount(), core, bigram);
    return SearchSegmentations(graph, core, bigrams);
}

SegmentationList SearchSegmentations(const WordGraph& graph, const CDictionary& core, BigramCache& bigrams,
                                     std::size_t results) {
    return Search(graph, core, bigrams, std::min<std::size_t>(results, kBeamWidth)).Run();
}

}  // namespace sirvan
