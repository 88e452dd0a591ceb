/*
 * Converts candidate lists between memory and their bytes in the target file. The writer gathers
 * encoded candidates in one body and puts the total count in front when the list is taken. Reading
 * is split in two: the first step copies counts, ids and scores into flat arrays while the file is
 * in use, and the second turns ids into words from those arrays and the vocabulary alone, so it
 * needs no file access.
 */
#include "candidate_list.h"

#include "little_endian.h"

namespace lexicon {

namespace {

constexpr std::int64_t kSmallestCandidate = 8;  // its two counts

// Runs before any buffer is sized, so a damaged count cannot ask for a huge allocation. The
// product is 64-bit because elementBytes is, so even 4294967295 * 8 does not wrap. Three
// candidates, for example, need at least 24 bytes left.
bool readCountWithin(StoreReader& target, std::uint32_t& count, std::int64_t elementBytes, const char* what) {
    if (!target.readCount(count)) return false;
    if (count * elementBytes > target.remaining()) {
        reportCorrupt(target.path(), std::string(what) + " count " + std::to_string(count) +
                                         " exceeds the bytes left at " +
                                         std::to_string(target.size() - target.remaining()));
        return false;
    }
    return true;
}

// Appends count elements of four bytes each, read with load.
template <typename T, typename Load>
bool readFourByteElements(StoreReader& target, const char* what, std::string& buffer,
                          std::vector<std::uint32_t>& counts, std::vector<T>& out, Load load) {
    std::uint32_t count = 0;
    if (!readCountWithin(target, count, 4, what)) return false;
    buffer.resize(std::size_t{count} * 4);
    if (!target.readElements(buffer.data(), count, 4)) return false;
    counts.push_back(count);
    for (std::uint32_t i = 0; i < count; ++i) out.push_back(load(buffer.data() + 4 * i));
    return true;
}

}  // namespace

// Ids and scores carry separate counts, so their numbers may differ: 2 ids and 3 scores take 4 + 8
// + 4 + 12 = 28 bytes.
void CandidateListWriter::add(std::span<const std::uint32_t> targetIds, std::span<const float> scores) {
    appendU32(body_, static_cast<std::uint32_t>(targetIds.size()));
    for (std::uint32_t id : targetIds) appendU32(body_, id);
    appendU32(body_, static_cast<std::uint32_t>(scores.size()));
    for (float score : scores) appendF32(body_, score);
    ++count_;
}

std::string CandidateListWriter::take() {
    std::string list;
    list.reserve(4 + body_.size());
    appendU32(list, count_);
    list += body_;
    body_.clear();
    count_ = 0;
    return list;
}

// Appends to the arrays without clearing them, so the caller passes an empty list; after a failure
// it may hold part of the candidates.
bool readCandidateList(StoreReader& target, std::int64_t offset, StoredCandidateList& list) {
    std::uint32_t count = 0;
    if (!target.seek(offset) || !readCountWithin(target, count, kSmallestCandidate, "candidate")) return false;
    std::string buffer;
    for (std::uint32_t i = 0; i < count; ++i)
        if (!readFourByteElements(target, "target word", buffer, list.wordCounts, list.targetIds, loadU32) ||
            !readFourByteElements(target, "score", buffer, list.scoreCounts, list.scores, loadF32))
            return false;
    return true;
}

// Two cursors run through the flat arrays, each moved on by the candidate's own count: with word
// counts 2 and 1, the second candidate takes the third id. The counts must therefore add up to the
// array sizes, as readCandidateList leaves them. On failure the candidates are partly filled and
// should be dropped.
bool decodeCandidateList(const StoredCandidateList& list, const PhraseVocabulary& targetVocabulary,
                         const std::string& targetPath, const std::string& vocabularyPath,
                         std::vector<TargetCandidate>& candidates) {
    candidates.resize(list.wordCounts.size());
    auto id = list.targetIds.begin();
    auto score = list.scores.begin();
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        TargetCandidate& candidate = candidates[c];
        candidate.words.reserve(list.wordCounts[c]);
        for (const auto end = id + list.wordCounts[c]; id != end; ++id) {
            if (*id >= targetVocabulary.size()) {
                reportCorrupt(targetPath, "target id " + std::to_string(*id) + " is not in the target vocabulary");
                return false;
            }
            // A vocabulary cut at a line end looks whole but has lost words.
            if (!targetVocabulary.holds(*id)) {
                reportCorrupt(vocabularyPath, "it has no word for the target id " + std::to_string(*id));
                return false;
            }
            candidate.words.emplace_back(targetVocabulary.word(*id));
        }
        candidate.scores.assign(score, score + list.scoreCounts[c]);
        score += list.scoreCounts[c];
    }
    return true;
}

}  // namespace lexicon
