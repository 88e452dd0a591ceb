/*
 * Reads a tag-transition table into memory and answers how often a tag occurs and how likely one
 * tag is to follow another. Load runs Read and then empties the table if no node came through. The
 * lookups turn a tag into an index with SymbolIndex and apply it to the first node alone, though
 * the whole list is kept. Before a load, or for an unknown tag, they give 0 or the floor
 * probability instead of failing.
 */
#include "context_stat.h"

#include <algorithm>

#include "model_file.h"

namespace sirvan {
namespace {

constexpr double kFloorProbability = 0.000001;

// The caller has checked that the values are all there. False when one of
// them was negative.
bool ReadCounts(ByteReader& reader, std::size_t count, std::vector<std::int32_t>& out) {
    out.resize(count);
    bool whole = true;
    for (auto& value : out) {
        value = *reader.Int();
        whole = whole && value >= 0;
        value = std::max(value, 0);
    }
    return whole;
}

}  // namespace

CContextStat::CContextStat() { smallIndex_.fill(-1); }

// Released iteratively so that a long node list cannot exhaust the stack.
CContextStat::~CContextStat() {
    while (nodes_) nodes_ = std::move(nodes_->next);
}

// A file without a whole node leaves no tags behind: their count, which no
// node bounds then, sizes the callers' tables.
std::string CContextStat::Load(const std::filesystem::path& path) {
    std::string problem = Read(path);
    if (!nodes_) {
        while (nodes_) nodes_ = std::move(nodes_->next);
        tableLen_ = 0;
        symbols_.clear();
        smallIndex_.fill(-1);
    }
    return problem;
}

std::string CContextStat::Read(const std::filesystem::path& path) {
    while (nodes_) nodes_ = std::move(nodes_->next);
    tableLen_ = 0;
    symbols_.clear();
    smallIndex_.fill(-1);
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return "cannot be read";
    const std::string size = " (file of " + std::to_string(bytes->size()) + " bytes)";
    ByteReader reader(*bytes);
    const auto tableLen = reader.Int();
    // Dividing the remaining bytes, instead of multiplying the count, keeps a huge count from
    // overflowing. With 8 bytes left a count of 3 is refused, since 8 / 4 is 2.
    if (!tableLen || *tableLen < 0 || static_cast<std::size_t>(*tableLen) > reader.Remaining() / 4) {
        return "tag count does not fit the file" + size;
    }
    const auto n = static_cast<std::size_t>(*tableLen);
    symbols_.resize(n);
    for (auto& symbol : symbols_) symbol = *reader.Int();
    tableLen_ = *tableLen;
    // Needs symbols_ filled. SearchSymbol is called directly because SymbolIndex would read the
    // very table being filled here.
    for (std::int32_t tag = 0; tag < kSmallTags; ++tag) smallIndex_[tag] = SearchSymbol(tag);

    const std::size_t nodeBytes = 4 * (2 + n + n * n);
    // Points at the empty link at the end of the list, so nodes keep file order and the first one
    // read is the one the lookups use.
    std::unique_ptr<ContextStatNode>* tail = &nodes_;
    bool negative = false;
    while (reader.Remaining() >= nodeBytes) {
        auto node = std::make_unique<ContextStatNode>();
        node->key = *reader.Int();
        node->total = *reader.Int();
        negative = negative || node->total < 0;
        node->total = std::max(node->total, 0);
        // ReadCounts stands on the left of || so that it runs even after a negative was seen;
        // skipped, its values would stay unread and shift all that follows.
        negative = !ReadCounts(reader, n, node->tagFreq) || negative;
        negative = !ReadCounts(reader, n * n, node->transitions) || negative;
        *tail = std::move(node);
        tail = &(*tail)->next;
    }
    if (!std::is_sorted(symbols_.begin(), symbols_.end()) ||
        std::adjacent_find(symbols_.begin(), symbols_.end()) != symbols_.end()) {
        return "tags not in ascending order" + size;
    }
    if (reader.Remaining() > 0) return "ends inside a node" + size;
    if (!nodes_) return "holds no node" + size;
    if (negative) return "negative count" + size;
    return {};
}

int CContextStat::SymbolIndex(std::int32_t tag) const {
    return (tag >= 0 && tag < kSmallTags) ? smallIndex_[tag] : SearchSymbol(tag);
}

int CContextStat::SearchSymbol(std::int32_t tag) const {
    const auto it = std::lower_bound(symbols_.begin(), symbols_.end(), tag);
    return (it != symbols_.end() && *it == tag) ? static_cast<int>(it - symbols_.begin()) : -1;
}

std::int32_t CContextStat::TagFrequency(std::int32_t tag) const {
    const int index = SymbolIndex(tag);
    return (nodes_ && index >= 0) ? nodes_->tagFreq[index] : 0;
}

double CContextStat::TransitionProbability(std::int32_t prev, std::int32_t cur) const {
    return TransitionProbabilityAt(SymbolIndex(prev), SymbolIndex(cur));
}

double CContextStat::TransitionProbabilityAt(int prev, int cur) const {
    if (!nodes_ || prev < 0 || cur < 0) return kFloorProbability;
    const double prevFreq = nodes_->tagFreq[prev];
    const double count = nodes_->transitions[static_cast<std::size_t>(prev) * tableLen_ + cur];
    if (prevFreq == 0 || count == 0) return kFloorProbability;
    // Nine tenths of the weight goes to the transition's share of prev, one tenth to prev's share
    // of the total: count 30, prevFreq 100 and total 1000 give 0.27 + 0.01 = 0.28.
    return 0.9 * count / prevFreq + 0.1 * prevFreq / nodes_->total;
}

}  // namespace sirvan
