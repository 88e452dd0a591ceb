/*
 * Encodes and decodes candidate lists: a count, then for each candidate a counted run of word ids
 * and a counted run of floats. The writer collects encoded candidates and puts their count in
 * front when the list is taken. The reader follows the same layout in the same order and turns ids
 * into words through the vocabulary. The first check that fails ends the reading.
 */
#include "candidate_list.h"

#include "little_endian.h"

namespace lexicon {

namespace {

constexpr std::int64_t kSmallestCandidate = 8;  // its two counts

// elementBytes is the least that one element occupies, so a count that passes may still prove too
// large later. The check keeps a damaged count from sizing a huge buffer.
bool readCountWithin(StoreReader& target, std::uint32_t& count, std::int64_t elementBytes, const char* what) {
    if (!target.readCount(count)) return false;
    // The product is formed in 64 bits because elementBytes is 64 bits wide, so even the largest
    // count times 8 does not wrap.
    if (count * elementBytes > target.remaining()) {
        reportCorrupt(target.path(), std::string(what) + " count " + std::to_string(count) +
                                         " exceeds the bytes left at " +
                                         std::to_string(target.size() - target.remaining()));
        return false;
    }
    return true;
}

// Words are appended, so the vector must come in empty. The buffer is only scratch space, shared
// between calls to save allocations.
bool readWords(StoreReader& target, const PhraseVocabulary& vocabulary, const std::string& vocabularyPath,
               std::string& buffer, std::vector<std::string>& words) {
    std::uint32_t count = 0;
    if (!readCountWithin(target, count, 4, "target word")) return false;
    buffer.resize(std::size_t{count} * 4);
    if (!target.readElements(buffer.data(), count, 4)) return false;
    words.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t id = loadU32(buffer.data() + 4 * i);
        if (id >= vocabulary.size()) {
            reportCorrupt(target.path(), "target id " + std::to_string(id) + " is not in the target vocabulary");
            return false;
        }
        // A vocabulary cut at a line end looks whole but has lost words.
        if (!vocabulary.holds(id)) {
            reportCorrupt(vocabularyPath, "it has no word for the target id " + std::to_string(id));
            return false;
        }
        words.emplace_back(vocabulary.word(id));
    }
    return true;
}

bool readScores(StoreReader& target, std::string& buffer, std::vector<float>& scores) {
    std::uint32_t count = 0;
    if (!readCountWithin(target, count, 4, "score")) return false;
    buffer.resize(std::size_t{count} * 4);
    if (!target.readElements(buffer.data(), count, 4)) return false;
    scores.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) scores[i] = loadF32(buffer.data() + 4 * i);
    return true;
}

}  // namespace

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
    // Body and count are reset together, so the writer can start on the next phrase's list.
    body_.clear();
    count_ = 0;
    return list;
}

bool readCandidateList(StoreReader& target, std::int64_t offset, const PhraseVocabulary& targetVocabulary,
                       const std::string& vocabularyPath, std::vector<TargetCandidate>& candidates) {
    std::uint32_t count = 0;
    if (!target.seek(offset) || !readCountWithin(target, count, kSmallestCandidate, "candidate")) return false;
    std::string buffer;
    // The vector should come in empty, as resize keeps old elements and their words would be added
    // to. After a failure it holds partly filled candidates that the caller must discard.
    candidates.resize(count);
    for (auto& candidate : candidates)
        if (!readWords(target, targetVocabulary, vocabularyPath, buffer, candidate.words) ||
            !readScores(target, buffer, candidate.scores))
            return false;
    return true;
}

}  // namespace lexicon
