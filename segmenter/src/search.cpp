#include "search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "gbk_literals.h"
#include "sirvan/model_layout.h"

namespace sirvan {
namespace {

constexpr double kSmoothing = 1.0 / 2079997;

// A path of a position: its node, score and last word.
struct PathRef {
    int node;
    double score;
    int sameLast;  // the next path of the position with the same last word, -1 while there is none
};

// The words that can end a path at a position: by their number of atoms
// less one (the start word at position 0 is key 0).
constexpr int kLastKeys = kMaxSearchedAtoms;
constexpr std::array<int, kLastKeys> NoPaths() {
    std::array<int, kLastKeys> none{};
    none.fill(-1);
    return none;
}

// One source of the paths of a position: the paths of an earlier position
// whose last word is `last`, extended by `next`. They come in the source's
// order, best first, so each stream is sorted.
struct Stream {
    int source;
    int lastKey;
    const GraphWord* next;
    double logProbability;
    int used;  // rank of the source path last taken, -1 before the first
};

// A stream's next path in the merge, or, while the source has not yet
// produced it, a bound that no later path of the stream can beat. Of equal
// scores the path from the earlier source position comes first, then the
// better-ranked one there.
struct Head {
    double score;
    std::uint32_t order;  // source position * 256 + rank
    std::uint32_t stream;
    int rank;  // of the source path, for a head that is not a bound
    bool bound;
};
static_assert(kBeamWidth < 256);

bool WorseHead(const Head& a, const Head& b) {
    return a.score != b.score ? a.score < b.score : a.order > b.order;
}

// At most six words end at a source and six start after it.
constexpr int kStreamsPerPosition = kMaxSearchedAtoms * kMaxSearchedAtoms;

// The paths of every atom position, produced best first on demand: the best
// 200 of the position's streams merged. Positions that no result needs stay
// short. Each position has fixed room in flat arrays.
class Search {
public:
    Search(const WordGraph& graph, const CDictionary& core, BigramCache& bigrams, std::size_t results);

    SegmentationList Run();

private:
    struct Position {
        bool opened = false;
        bool finished = false;
        int paths = 0;
        int streams = 0;
        int heads = 0;
        // Per last-word key, the first and the latest path ending in it.
        std::array<int, kLastKeys> firstWith = NoPaths();
        std::array<int, kLastKeys> latestWith = NoPaths();
    };

    PathRef* Paths(int position) { return &paths_[static_cast<std::size_t>(position) * kBeamWidth]; }
    const PathRef* Paths(int position) const { return &paths_[static_cast<std::size_t>(position) * kBeamWidth]; }
    Stream* Streams(int position) { return &streams_[static_cast<std::size_t>(position) * kStreamsPerPosition]; }
    Head* Heads(int position) { return &heads_[static_cast<std::size_t>(position) * kStreamsPerPosition]; }

    void Start();
    bool Produce(int target);
    void Open(int target);
    // Calls visit(last, lastKey, next, source) for every word `next` ending at
    // the target and every word `last` that can come before it.
    template <typename Visit>
    void ForEachPair(int target, Visit visit);
    // The stream's next head; false when the stream has ended.
    bool HeadOf(int target, int index, Head& head);
    void PushHead(int target, int index);
    Head PopBest(int target);
    // Adds a path whose last word is `last` to the position's list.
    void Append(int target, const GraphWord* last, double score);
    // Whether `head` would come before every head the position holds.
    bool First(int target, const Head& head);
    SegmentationList Collect() const;

    const WordGraph& graph_;
    const CDictionary& core_;
    BigramCache& bigrams_;
    std::size_t results_;
    GraphWord startWord_;
    std::vector<PathNode> nodes_;
    std::vector<Position> positions_;
    // Room for every position, left uninitialised until used.
    std::unique_ptr<PathRef[]> paths_;
    std::unique_ptr<Stream[]> streams_;
    std::unique_ptr<Head[]> heads_;
};

Search::Search(const WordGraph& graph, const CDictionary& core, BigramCache& bigrams, std::size_t results)
    : graph_(graph),
      core_(core),
      bigrams_(bigrams),
      results_(results),
      positions_(graph.AtomCount()),
      paths_(new PathRef[static_cast<std::size_t>(graph.AtomCount()) * kBeamWidth]),
      streams_(new Stream[static_cast<std::size_t>(graph.AtomCount()) * kStreamsPerPosition]),
      heads_(new Head[static_cast<std::size_t>(graph.AtomCount()) * kStreamsPerPosition]) {}

void Search::Start() {
    const EntryList entries = core_.AllEntries(kBeginMarker);
    startWord_ = {kBeginMarker, 0, entries.count > 0 ? static_cast<double>(entries.items[0].frequency) : 0, 0, 0};
    nodes_.reserve(static_cast<std::size_t>(graph_.AtomCount()) * 64);
    nodes_.push_back({&startWord_, 0, 0.0, -1});
    Paths(0)[0] = {0, 0.0, -1};
    positions_[0].opened = positions_[0].finished = true;
    positions_[0].paths = 1;
    positions_[0].firstWith[0] = positions_[0].latestWith[0] = 0;
}

bool Search::HeadOf(int target, int index, Head& head) {
    const Stream& stream = Streams(target)[index];
    const Position& source = positions_[stream.source];
    const PathRef* paths = Paths(stream.source);
    const int rank = stream.used < 0 ? source.firstWith[stream.lastKey] : paths[stream.used].sameLast;
    const auto orderOf = [&](int at) {
        return static_cast<std::uint32_t>(stream.source) * 256 + static_cast<std::uint32_t>(at);
    };
    if (rank >= 0) {
        head = {paths[rank].score + stream.logProbability, orderOf(rank), static_cast<std::uint32_t>(index), rank,
                false};
        return true;
    }
    if (source.finished) return false;
    // Later paths of the group score no better than the source's last path
    // and rank after every path made so far.
    const double bound = source.paths == 0 ? std::numeric_limits<double>::infinity()
                                           : paths[source.paths - 1].score + stream.logProbability;
    head = {bound, orderOf(source.paths), static_cast<std::uint32_t>(index), -1, true};
    return true;
}

// A position merges few streams, so its heads are kept unordered and the
// best is found by looking at all of them.
void Search::PushHead(int target, int index) {
    Head head;
    if (HeadOf(target, index, head)) Heads(target)[positions_[target].heads++] = head;
}

Head Search::PopBest(int target) {
    Head* heads = Heads(target);
    int& count = positions_[target].heads;
    int best = 0;
    for (int k = 1; k < count; ++k) {
        if (WorseHead(heads[best], heads[k])) best = k;
    }
    const Head head = heads[best];
    heads[best] = heads[--count];
    return head;
}

// Every word that can end a path at a source position starts a stream;
// words of more than kMaxSearchedAtoms atoms are never searched.
void Search::Open(int target) {
    positions_[target].opened = true;
    // The word pairs' lookups wait for memory together, not one after another.
    ForEachPair(target, [&](const GraphWord& last, int, const GraphWord& next, int) { bigrams_.Prefetch(last, next); });
    ForEachPair(target, [&](const GraphWord& last, int lastKey, const GraphWord& next, int source) {
        const int index = positions_[target].streams++;
        Streams(target)[index] = {source, lastKey, &next, bigrams_.LogProbability(last, next), -1};
        PushHead(target, index);
    });
}

template <typename Visit>
void Search::ForEachPair(int target, Visit visit) {
    for (int first = std::max(1, target - kMaxSearchedAtoms + 1); first <= target; ++first) {
        const GraphWord& next = graph_.Slot(first, target - first);
        if (next.text.empty()) continue;
        const int source = first - 1;
        if (source == 0) {
            visit(startWord_, 0, next, source);
            continue;
        }
        for (int start = std::max(1, source - kMaxSearchedAtoms + 1); start <= source; ++start) {
            const GraphWord& last = graph_.Slot(start, source - start);
            if (!last.text.empty()) visit(last, source - start, next, source);
        }
    }
}

void Search::Append(int target, const GraphWord* last, double score) {
    Position& at = positions_[target];
    const int key = last->endAtom - last->startAtom;
    const int rank = at.paths++;
    Paths(target)[rank] = {static_cast<int>(nodes_.size()), score, -1};
    if (at.latestWith[key] < 0) {
        at.firstWith[key] = rank;
    } else {
        Paths(target)[at.latestWith[key]].sameLast = rank;
    }
    at.latestWith[key] = rank;
}

bool Search::First(int target, const Head& head) {
    const Head* heads = Heads(target);
    for (int k = 0; k < positions_[target].heads; ++k) {
        if (WorseHead(head, heads[k])) return false;
    }
    return true;
}

// Adds the position's next best path; false when it has all it can have.
bool Search::Produce(int target) {
    Position& at = positions_[target];
    if (at.finished) return false;
    if (at.paths >= kBeamWidth) {
        at.finished = true;
        return false;
    }
    if (!at.opened) Open(target);
    while (at.heads > 0) {
        const Head head = PopBest(target);
        Stream& stream = Streams(target)[head.stream];
        if (head.bound) {
            // Let the source go on while this stream would still come first.
            Head next;
            do {
                Produce(stream.source);
            } while (HeadOf(target, static_cast<int>(head.stream), next) && next.bound && First(target, next));
            PushHead(target, static_cast<int>(head.stream));
            continue;
        }
        const int previous = Paths(stream.source)[head.rank].node;
        Append(target, stream.next, head.score);
        nodes_.push_back({stream.next, target, head.score, previous});
        stream.used = head.rank;
        PushHead(target, static_cast<int>(head.stream));
        return true;
    }
    at.finished = true;
    return false;
}

// A path's words are those of its previous node's path and its own word;
// the part already written for an earlier segmentation is copied from there.
SegmentationList Search::Collect() const {
    SegmentationList list;
    const int lastPosition = graph_.AtomCount() - 1;
    std::vector<int> ends;
    for (int k = 0; k < positions_[lastPosition].paths; ++k) ends.push_back(Paths(lastPosition)[k].node);
    std::vector<std::size_t> depth(nodes_.size(), 0);  // words of the path ending at the node
    for (std::size_t node = 1; node < nodes_.size(); ++node) depth[node] = depth[nodes_[node].previous] + 1;
    std::size_t total = 0;
    for (const int end : ends) total += depth[end] + 1;
    list.words.resize(total);
    // Where each node's path was first written: the start of that segmentation.
    std::vector<std::size_t> writtenAt(nodes_.size(), total);
    std::size_t used = 0;
    for (const int end : ends) {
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
    while (static_cast<std::size_t>(positions_[last].paths) < results_ && Produce(last)) {
    }
    return Collect();
}

}  // namespace

// Counts are never negative once loaded, so the pair count is the same as
// an unsigned number.
double BigramLogProbability(const GraphWord& prev, const GraphWord& next, const CDictionary& core,
                            const CDictionary& bigram) {
    const double d = prev.tag < 0 ? core.EntryFrequency(prev.text, kPlaceholderTag) : prev.value;
    const double e = bigram.PairFrequency(prev.text, next.text);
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
