#include "search.h"

#include <algorithm>
#include <cmath>

#include "gbk_literals.h"
#include "sirvan/model_layout.h"

namespace sirvan {
namespace {

constexpr double kSmoothing = 1.0 / 2079997;

// The paths of one position whose last word is the same graph word: they
// extend alike, so each group is one sorted stream into the next positions.
struct Group {
    const GraphWord* word;
    std::vector<int> ranks;  // indices into the position's paths, ascending
};

struct Position {
    std::vector<int> paths;  // node indices, best first
    std::vector<Group> groups;
};

struct Stream {
    int source;  // position of the paths being extended
    const Group* group;
    const GraphWord* next;  // the word they are extended by
    std::size_t cursor;
    double logProbability;
    double headScore;
};

void GroupPaths(const std::vector<PathNode>& nodes, Position& position) {
    for (int rank = 0; rank < static_cast<int>(position.paths.size()); ++rank) {
        const GraphWord* word = nodes[position.paths[rank]].word;
        auto group = std::find_if(position.groups.begin(), position.groups.end(),
                                  [&](const Group& g) { return g.word == word; });
        if (group == position.groups.end()) group = position.groups.insert(group, Group{word, {}});
        group->ranks.push_back(rank);
    }
}

// Heap order: the worse stream head is the one with the lower score, then
// the one from the later source position, then the lower-ranked path.
bool WorseHead(const Stream& a, const Stream& b) {
    if (a.headScore != b.headScore) return a.headScore < b.headScore;
    if (a.source != b.source) return a.source > b.source;
    return a.group->ranks[a.cursor] > b.group->ranks[b.cursor];
}

class Search {
public:
    Search(const WordGraph& graph, const CDictionary& core, const CDictionary& bigram)
        : graph_(graph), core_(core), bigram_(bigram), positions_(graph.AtomCount()) {}

    SegmentationList Run();

private:
    void Start();
    void Reach(int target);
    void OpenStreams(int target);
    double HeadScore(const Stream& stream) const {
        const int node = positions_[stream.source].paths[stream.group->ranks[stream.cursor]];
        return nodes_[node].score + stream.logProbability;
    }
    SegmentationList Collect() const;

    const WordGraph& graph_;
    const CDictionary& core_;
    const CDictionary& bigram_;
    GraphWord startWord_;
    std::vector<PathNode> nodes_;
    std::vector<Position> positions_;
    std::vector<Stream> streams_;
};

void Search::Start() {
    const EntryList entries = core_.AllEntries(kBeginMarker);
    startWord_ = {kBeginMarker, 0, entries.count > 0 ? static_cast<double>(entries.items[0].frequency) : 0, 0, 0};
    nodes_.push_back({&startWord_, 0, 0.0, -1});
    positions_[0].paths.push_back(0);
    GroupPaths(nodes_, positions_[0]);
}

void Search::OpenStreams(int target) {
    streams_.clear();
    for (int first = std::max(1, target - kMaxSearchedAtoms + 1); first <= target; ++first) {
        const GraphWord& next = graph_.Slot(first, target - first);
        if (next.text.empty()) continue;
        for (const Group& group : positions_[first - 1].groups) {
            Stream stream{first - 1, &group, &next, 0, BigramLogProbability(*group.word, next, core_, bigram_), 0};
            stream.headScore = HeadScore(stream);
            streams_.push_back(stream);
        }
    }
}

// The position's paths are the best 200 of the sorted streams merged.
void Search::Reach(int target) {
    OpenStreams(target);
    std::make_heap(streams_.begin(), streams_.end(), WorseHead);
    Position& position = positions_[target];
    while (!streams_.empty() && static_cast<int>(position.paths.size()) < kBeamWidth) {
        std::pop_heap(streams_.begin(), streams_.end(), WorseHead);
        Stream& stream = streams_.back();
        const int previous = positions_[stream.source].paths[stream.group->ranks[stream.cursor]];
        position.paths.push_back(static_cast<int>(nodes_.size()));
        nodes_.push_back({stream.next, target, stream.headScore, previous});
        if (++stream.cursor < stream.group->ranks.size()) {
            stream.headScore = HeadScore(stream);
            std::push_heap(streams_.begin(), streams_.end(), WorseHead);
        } else {
            streams_.pop_back();
        }
    }
    GroupPaths(nodes_, position);
}

SegmentationList Search::Collect() const {
    SegmentationList list;
    const Position& last = positions_.back();
    std::size_t total = 0;
    for (const int end : last.paths) {
        for (int node = end; node >= 0; node = nodes_[node].previous) ++total;
    }
    list.words.resize(total);
    std::size_t used = 0;
    for (const int end : last.paths) {
        std::size_t length = 0;
        for (int node = end; node >= 0; node = nodes_[node].previous) ++length;
        std::span<SegWord> words(list.words.data() + used, length);
        std::size_t k = length;
        for (int node = end; node >= 0; node = nodes_[node].previous) {
            const GraphWord& word = *nodes_[node].word;
            words[--k] = SegWord{word.text, word.startAtom, word.endAtom, {}, -1};
        }
        list.items.push_back({words, 0});
        used += length;
    }
    return list;
}

SegmentationList Search::Run() {
    if (positions_.empty()) return {};
    Start();
    for (int target = 1; target < graph_.AtomCount(); ++target) Reach(target);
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
    return Search(graph, core, bigram).Run();
}

}  // namespace sirvan
