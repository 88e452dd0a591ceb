/*
 * Loads a word dictionary into rows chosen by a word's first character and looks up tags,
 * frequencies and prefixes in it. ReadRows puts the texts end to end in one store and the entries
 * refer to them by offset; Load then tests the order of the rows and builds the hash index. A
 * lookup splits its word into a row and the rest of the text, then asks the index when the rows
 * are ordered and bisects the row when they are not. Load replaces the text store, so views handed
 * out earlier do not outlive it.
 */
#include "dictionary.h"

#include <algorithm>
#include <limits>

#include "model_file.h"
#include "sirvan/gbk_class.h"

namespace sirvan {

// Outside the delimiter row an entry's text lacks its first character, which is worked back from
// the row number: row 95 gives lead 0xB0 + 1 and trail 0xA1 + 1. The length test comes first, so
// word[0] and word[1] exist when they are read.
bool PrefixMatch::Spells(std::string_view word) const {
    if (row == kDelimiterRow) return word == text;
    return word.size() == 2 + text.size() && word.substr(2) == text &&
           static_cast<unsigned char>(word[0]) == 0xB0 + row / 94 &&
           static_cast<unsigned char>(word[1]) == 0xA1 + row % 94;
}

CDictionary::CDictionary() = default;
CDictionary::~CDictionary() = default;

std::string CDictionary::Load(const std::filesystem::path& path) {
    std::string problem = ReadRows(path);
    // The order is tested even after a read problem, because the records kept from a damaged file
    // are still looked up. BuildIndex comes last as it depends on the outcome.
    ordered_ = true;
    for (std::size_t row = 0; row < rows_.size() && ordered_; ++row) {
        ordered_ = RowOrdered(rows_[row]);
        if (!ordered_ && problem.empty()) problem = "row " + std::to_string(row) + " is not ordered by text and tag";
    }
    BuildIndex();
    return problem;
}

// Bisection stays the rule; the index gives its answers faster, which holds
// only when the rows are ordered.
void CDictionary::BuildIndex() {
    // Cleared before the early return, so that an unordered dictionary does not keep the index of
    // an earlier load.
    index_ = {};
    if (!ordered_) return;
    std::vector<std::uint32_t> sizes(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row) sizes[row] = static_cast<std::uint32_t>(rows_[row].entries.size());
    index_.Build(sizes, [&](std::size_t row, std::uint32_t k) { return Text(rows_[row].entries[k]); });
}

std::span<const DictEntry> CDictionary::Entries(int row, const TextPieces& rest) const {
    const auto* group = index_.Find(row, rest, [&](int r, std::uint32_t k) { return Text(rows_[r].entries[k]); });
    if (!group) return {};
    return std::span<const DictEntry>(rows_[row].entries).subspan(group->first, group->count);
}

// The entries of one text are ordered by tag: the first not below `tag` is
// where the bisection would stop.
std::int32_t CDictionary::FrequencyIn(std::span<const DictEntry> entries, std::int32_t tag) const {
    for (const DictEntry& entry : entries) {
        // With tags 3, 7 and 9, a search for 5 stops at 7 and gives 0 without looking at 9.
        if (entry.tag >= tag) return entry.tag == tag ? entry.frequency : 0;
    }
    return 0;
}

bool CDictionary::RowOrdered(const IndexRow& row) const {
    // Entries equal in both text and tag pass as ordered; the frequency lookups then report the
    // first of them.
    return std::is_sorted(row.entries.begin(), row.entries.end(), [&](const DictEntry& a, const DictEntry& b) {
        const int order = Text(a).compare(Text(b));
        return order != 0 ? order < 0 : a.tag < b.tag;
    });
}

std::string CDictionary::ReadRows(const std::filesystem::path& path) {
    for (auto& row : rows_) row = {};
    texts_.clear();
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return "cannot be read";
    ByteReader reader(*bytes);
    std::string problem;  // the first one found
    // Keeps the first problem only. Callers that return its result stop reading, while those that
    // ignore it note the problem and read on, as after a negative frequency.
    const auto where = [&](std::size_t row, const char* what) {
        if (problem.empty()) {
            problem = std::string(what) + " in row " + std::to_string(row) + " (file of " +
                      std::to_string(bytes->size()) + " bytes)";
        }
        return problem;
    };
    constexpr std::size_t kRecordHead = 12;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        IndexRow& row = rows_[r];
        const auto count = reader.Int();
        if (!count) return where(r, "ends");
        if (*count < 0) where(r, "negative count");
        // An empty or negative count has no records to read, so the next integer is taken as the
        // count of the next row.
        if (*count <= 0) continue;
        // The count is not yet proven, so the reservation is capped by what the file could hold:
        // with 120 bytes left, at most 10 entries, whatever the count says.
        row.entries.reserve(std::min<std::size_t>(*count, reader.Remaining() / kRecordHead));
        for (std::int32_t k = 0; k < *count; ++k) {
            const auto frequency = reader.Int();
            const auto length = reader.Int();
            const auto tag = reader.Int();
            if (!frequency || !length || !tag) return where(r, "ends inside a record");
            if (*length < 0) return where(r, "negative text length");
            const std::size_t start = reader.Position();
            if (!reader.Skip(static_cast<std::size_t>(*length))) return where(r, "text runs past the end");
            // Offsets are 32 bits wide; this test keeps the cast below from losing bits.
            if (texts_.size() + *length > std::numeric_limits<std::uint32_t>::max()) return where(r, "texts too large");
            if (*frequency < 0) where(r, "negative frequency");
            // The offset is the store's size before the text is appended, so this must precede the
            // append. An offset also stays valid when the store grows and moves, which a view
            // would not.
            row.entries.push_back({*length, static_cast<std::uint32_t>(texts_.size()), *tag,
                                   std::max(*frequency, 0)});
            // Updated with each record, so it is right even when a later record ends the reading.
            row.count = static_cast<std::int32_t>(row.entries.size());
            texts_.append(*bytes, start, static_cast<std::size_t>(*length));
        }
    }
    if (problem.empty() && reader.Remaining() > 0) {
        problem = std::to_string(reader.Remaining()) + " bytes after the last row (file of " +
                  std::to_string(bytes->size()) + " bytes)";
    }
    return problem;
}

// Compares in the same order as RowOrdered, text first and then tag; bisection relies on the two
// agreeing. Returns the row's size when everything in it is below the key.
std::size_t CDictionary::LowerBound(const IndexRow& row, std::string_view rest, std::int32_t tag) const {
    const auto it = std::lower_bound(row.entries.begin(), row.entries.end(), rest,
                                     [&](const DictEntry& entry, std::string_view key) {
                                         const int order = Text(entry).compare(key);
                                         return order != 0 ? order < 0 : entry.tag < tag;
                                     });
    return static_cast<std::size_t>(it - row.entries.begin());
}

EntryList CDictionary::AllEntries(std::string_view word) const {
    EntryList list;
    const auto key = RowOf(word);
    if (!key) return list;
    if (ordered_) {
        for (const DictEntry& entry : Entries(key->row, {key->rest})) {
            if (list.count == kMaxEntries) break;
            list.items[list.count++] = {entry.tag, entry.frequency};
        }
        return list;
    }
    const IndexRow& row = rows_[key->row];
    // The lowest possible tag makes the bisection stop at the first entry of the text, whatever
    // its tag.
    constexpr auto kAnyTag = std::numeric_limits<std::int32_t>::min();
    for (std::size_t k = LowerBound(row, key->rest, kAnyTag);
         k < row.entries.size() && list.count < kMaxEntries && Text(row.entries[k]) == key->rest; ++k) {
        list.items[list.count++] = {row.entries[k].tag, row.entries[k].frequency};
    }
    return list;
}

std::int32_t CDictionary::EntryFrequency(std::string_view word, std::int32_t tag) const {
    const auto key = RowOf(word);
    if (!key) return 0;
    if (ordered_) return FrequencyIn(Entries(key->row, {key->rest}), tag);
    const IndexRow& row = rows_[key->row];
    const std::size_t k = LowerBound(row, key->rest, tag);
    // The key sorts after the whole row, so there is no entry to look at.
    if (k == row.entries.size()) return 0;
    const DictEntry& entry = row.entries[k];
    return (entry.tag == tag && Text(entry) == key->rest) ? entry.frequency : 0;
}

// The key's row comes from the first word's first character when that word
// holds it whole and no space at either end of the key would be trimmed.
int CDictionary::PlainPairRow(std::string_view first, std::string_view second) const {
    const bool plain = ordered_ && first.size() >= 2 && first.front() != ' ' && !second.empty() && second.back() != ' ';
    if (!plain) return -1;
    const int type = CharClass(first, 0);
    if (type == kClassDelimiter) return kDelimiterRow;
    if (type != kClassChinese) return kNoPairRow;
    const auto trail = static_cast<unsigned char>(first[1]);
    if (trail < 0xA1 || trail > 0xFE) return kNoPairRow;
    // Each lead byte spans 94 rows, one for each trail from 0xA1 to 0xFE: lead 0xB1 with trail
    // 0xA3 gives 94 + 2 = 96.
    return (static_cast<unsigned char>(first[0]) - 0xB0) * 94 + (trail - 0xA1);
}

// Looks the key up as three pieces, first word, "@" and second word, to avoid joining them. Only a
// key that may need trimming is built in full. In the delimiter row the first word stays whole;
// elsewhere its first two bytes are dropped, since the row already stands for them.
std::int32_t CDictionary::PairFrequency(std::string_view first, std::string_view second) const {
    const int row = PlainPairRow(first, second);
    if (row == -1) return EntryFrequency(BigramKey(first, second), kBigramTag);
    if (row == kNoPairRow) return 0;
    if (row == kDelimiterRow) return FrequencyIn(Entries(kDelimiterRow, {first, "@", second}), kBigramTag);
    return FrequencyIn(Entries(row, {first.substr(2), "@", second}), kBigramTag);
}

// The row comes from `first` alone; a space that RowOf would trim from the
// joined word only makes the fetch miss.
void CDictionary::Prefetch(std::string_view first, std::string_view second) const {
    const auto key = RowOf(first);
    if (key && ordered_) index_.Prefetch(key->row, {key->rest, second});
}

void CDictionary::PrefetchPair(std::string_view first, std::string_view second) const {
    const int row = PlainPairRow(first, second);
    if (row == kDelimiterRow) index_.Prefetch(kDelimiterRow, {first, "@", second});
    // Both negative results of PlainPairRow fall through without a fetch.
    if (row >= 0 && row != kDelimiterRow) index_.Prefetch(row, {first.substr(2), "@", second});
}

std::optional<PrefixMatch> CDictionary::FirstWithPrefix(std::string_view word) const {
    const auto key = RowOf(word);
    if (!key) return std::nullopt;
    const IndexRow& row = rows_[key->row];
    // A text of the row is its own first match: the bisection would stop at its first entry.
    const std::span<const DictEntry> exact = ordered_ ? Entries(key->row, {key->rest}) : std::span<const DictEntry>();
    if (!exact.empty()) return PrefixMatch{key->row, Text(exact.front()), exact.front().tag};
    // Texts beginning with the prefix sort at or directly after it, so the first entry not below
    // it settles the matter: for "ab" among "aa", "abc" and "b" the search stops at "abc".
    const std::size_t k = LowerBound(row, key->rest, std::numeric_limits<std::int32_t>::min());
    if (k == row.entries.size()) return std::nullopt;
    const std::string_view text = Text(row.entries[k]);
    if (!text.starts_with(key->rest)) return std::nullopt;
    return PrefixMatch{key->row, text, row.entries[k].tag};
}

}  // namespace sirvan
