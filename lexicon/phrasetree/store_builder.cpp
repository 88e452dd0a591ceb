/*
 * Turns grouped text lines into the five store files in one pass. Words become ids as lines
 * arrive; candidates gather until the source phrase changes and a tree gathers until the first
 * word changes, so memory holds one list and one tree besides the vocabularies and the index. A
 * phrase's slot in the tree holds the offset of its list in the target file, and the index holds
 * the offset of each first word's tree. A list must therefore be written before the next phrase
 * takes its offset. Index and vocabularies are written at the end, then the files are renamed into
 * place.
 */
#include "store_builder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "build_input.h"
#include "build_node.h"
#include "candidate_list.h"
#include "checksum_file.h"
#include "diagnostics.h"
#include "little_endian.h"
#include "phrase_vocabulary.h"
#include "store_file.h"
#include "vocabulary_cache.h"
#include "vocabulary_file.h"

namespace lexicon {

namespace {

namespace fs = std::filesystem;

class StoreBuilder {
public:
    StoreBuilder(StoreVariant variant, const StoreFiles& files)
        : files_(files), phraseTable_(variant == StoreVariant::PhraseTable) {}

    bool run(std::istream& input);

private:
    bool readInput(std::istream& input);
    bool openOutputs();
    bool addLine(std::string_view line);
    void readLine();
    bool insertCurrentPhrase(std::string_view line, bool first);
    void reportProgress() const;
    bool writeCandidateList();
    bool writeCurrentTree();
    bool hasWrittenTree(std::uint32_t firstWord) const;
    bool finish();
    bool writeIndex() const;
    bool writeVocabularies() const;
    bool commit() const;
    bool fail();

    const StoreFiles files_;
    const bool phraseTable_;  // builds silently and has the L, M header

    StoreWriter tree_;
    StoreWriter target_;
    PhraseVocabulary sourceVocabulary_;
    PhraseVocabulary targetVocabulary_;
    std::unique_ptr<PhraseTreeBuildNode> currentTree_ = std::make_unique<PhraseTreeBuildNode>();
    // First word of the tree being filled; once set, it changes only after that tree is written.
    std::optional<std::uint32_t> firstWord_;
    // Phrase whose candidates are being gathered. It stays unset until a line with source words
    // arrives, and finish takes an unset phrase as an input without content.
    std::optional<std::vector<std::uint32_t>> currentPhrase_;
    CandidateListWriter candidates_;
    // Tree offset by first-word id; kInvalidOffset for ids that start no written tree.
    std::vector<std::int64_t> index_;

    std::size_t fieldCount_ = 0;
    std::uint64_t lines_ = 0;
    std::uint64_t distinctPhrases_ = 0;
    // Summed over repeated phrases too, as the mean length is per line and not per distinct
    // phrase.
    std::uint64_t sourceTokens_ = 0;

    // Per line, kept to spare allocations.
    std::vector<std::string_view> fields_;
    std::vector<std::string_view> words_;
    std::vector<std::uint32_t> sourceIds_;
    std::vector<std::uint32_t> targetIds_;
    std::vector<float> scores_;
};

bool StoreBuilder::run(std::istream& input) {
    try {
        return readInput(input);
    } catch (const std::exception& error) {  // out of memory, or words beyond 4 GiB
        diagnostics() << "ERROR: build stopped: " << error.what() << "\n";
        return fail();
    }
}

bool StoreBuilder::readInput(std::istream& input) {
    std::error_code ignored;
    // An error here is left to openOutputs, which fails and reports it if the folder is missing.
    fs::create_directories(fs::path(files_.index).parent_path(), ignored);
    if (!openOutputs()) return fail();
    std::string line;
    while (std::getline(input, line)) {
        // Lines written on Windows keep their CR here; it is no part of the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!addLine(line)) return fail();
    }
    if (input.bad()) {
        diagnostics() << "ERROR: could not read the build input\n";
        return fail();
    }
    // fail() returns false, so a failed finish cleans up and still yields false.
    return finish() || fail();
}

bool StoreBuilder::openOutputs() {
    return tree_.open(buildingName(files_.tree)) && target_.open(buildingName(files_.target));
}

void StoreBuilder::readLine() {
    sourceIds_.clear();
    splitWords(fields_.front(), words_);
    for (auto word : words_) sourceIds_.push_back(sourceVocabulary_.add(word));
    targetIds_.clear();
    splitWords(fields_[1], words_);
    for (auto word : words_) targetIds_.push_back(targetVocabulary_.add(word));
    scores_.clear();
    // Scores come from the last field, so a five-field line needs no special case: its third and
    // fourth fields are left unread.
    splitWords(fields_.back(), words_);
    for (auto token : words_) scores_.push_back(readScore(token));
}

bool StoreBuilder::addLine(std::string_view line) {
    ++lines_;
    splitFields(line, fields_);
    // The first line settles the field count for the whole input: after a three-field line, a
    // five-field one is a syntax error.
    if (lines_ == 1) fieldCount_ = fields_.size();
    if (fields_.size() != fieldCount_ || (fieldCount_ != 3 && fieldCount_ != 5)) {
        diagnostics() << "Syntax error at line " << lines_ << " : " << line << "\n";
        return false;
    }
    readLine();
    sourceTokens_ += sourceIds_.size();
    // Such a line still counts in lines_ and its target words keep the ids just given, but its
    // candidate is dropped.
    if (sourceIds_.empty()) {
        if (!phraseTable_) diagnostics() << "WARNING: empty source phrase in line '" << line << "'\n";
        return true;
    }
    if (!firstWord_) firstWord_ = sourceIds_.front();

    if (!currentPhrase_) {
        currentPhrase_ = sourceIds_;
        ++distinctPhrases_;
        if (!insertCurrentPhrase(line, true)) return false;
    } else if (sourceIds_ != *currentPhrase_) {
        // The finished list goes out before the new phrase is inserted, because the insert takes
        // target_.position() as the start of its own list.
        if (!writeCandidateList()) return false;
        *currentPhrase_ = sourceIds_;
        ++distinctPhrases_;
        reportProgress();
        // Of the phrases "a", "a b" and "d", the first two share a tree; "d" writes that tree and
        // starts the next.
        if (sourceIds_.front() != *firstWord_) {
            // A first word coming back would shadow its earlier phrases; the
            // phrase table refuses such ungrouped input.
            if (phraseTable_ && hasWrittenTree(sourceIds_.front())) return false;
            if (!writeCurrentTree()) return false;
            firstWord_ = sourceIds_.front();
        }
        if (!insertCurrentPhrase(line, false)) return false;
    }
    // Reached by new and repeated phrases alike, so consecutive lines of one phrase add to one
    // list.
    candidates_.add(targetIds_, scores_);
    return true;
}

bool StoreBuilder::insertCurrentPhrase(std::string_view line, bool first) {
    std::int64_t& slot = currentTree_->insert(*currentPhrase_);
    // An offset already in the slot means the phrase came earlier in this tree with others in
    // between, as in "a b", "a c", "a b". The slot can point to one list only, so the build stops.
    if (slot == kInvalidOffset) {
        slot = target_.position();
        return true;
    }
    if (phraseTable_) return false;
    auto& out = diagnostics();
    if (first) {
        out << "ERROR: source phrase already inserted (A)!\nline(" << lines_ << "): '" << line << "\n";
        return false;
    }
    out << "ERROR: xsource phrase already inserted (B)!\nline(" << lines_ << "): '" << line << "'\nf: "
        << currentPhrase_->size() << " ";
    for (std::uint32_t id : *currentPhrase_) out << id << " ";
    out << "\n";
    return false;
}

void StoreBuilder::reportProgress() const {
    if (phraseTable_ || distinctPhrases_ % 10000 != 0) return;
    diagnostics() << ".";
    if (distinctPhrases_ % 500000 == 0) diagnostics() << "[phrase:" << distinctPhrases_ << "]\n";
}

bool StoreBuilder::writeCandidateList() { return target_.writeBlock(candidates_.take()); }

bool StoreBuilder::hasWrittenTree(std::uint32_t firstWord) const {
    return firstWord < index_.size() && index_[firstWord] != kInvalidOffset;
}

bool StoreBuilder::writeCurrentTree() {
    const std::uint32_t first = *firstWord_;
    // Ids skipped by the growth have no tree: with first words 0, 3 and 4 the index gets five
    // entries, and 1 and 2 stay kInvalidOffset.
    if (index_.size() <= first) index_.resize(std::size_t{first} + 1, kInvalidOffset);
    // Taken before the write moves the position; the serializer is given the same start as the
    // index entry.
    index_[first] = tree_.position();
    const bool written = tree_.writeBlock(serializeTree(*currentTree_, tree_.position()));
    currentTree_ = std::make_unique<PhraseTreeBuildNode>();
    return written;
}

bool StoreBuilder::finish() {
    if (!currentPhrase_) {
        diagnostics() << "ERROR: the build input holds no source phrase\n";
        return false;
    }
    // No later line ends the last phrase and the last tree, so they are written here.
    if (!writeCandidateList() || !writeCurrentTree()) return false;
    const std::size_t entries = index_.size();
    if (!phraseTable_)
        diagnostics() << "distinct source phrases: " << distinctPhrases_
                      << " distinct first words of source phrases: " << entries
                      << " number of phrase pairs (line count): " << lines_ << "\n";
    // The result is kept rather than returned at once, so that the target file is closed even when
    // closing the tree fails.
    const bool treeClosed = tree_.close();
    if (!target_.close() || !treeClosed) return false;

    const auto unused = static_cast<std::size_t>(std::count(index_.begin(), index_.end(), kInvalidOffset));
    if (!phraseTable_ && unused > 0)
        diagnostics() << "WARNING: there are src voc entries with no phrase translation: count " << unused
                      << "\nThere exists phrase translations for " << entries - unused << " entries\n";
    return writeIndex() && writeVocabularies() && commit();
}

bool StoreBuilder::writeIndex() const {
    StoreWriter index;
    if (!index.open(buildingName(files_.index))) return false;
    bool written = true;
    if (phraseTable_) {
        // Lines of 1, 2 and 3 source words give 6 / 3 = 2. The divisor is at least 1, as finish
        // goes on only after a phrase was read.
        const auto meanLength = static_cast<float>(static_cast<double>(sourceTokens_) / static_cast<double>(lines_));
        std::string mean;
        appendF32(mean, meanLength);
        written = index.writeCount(static_cast<std::uint32_t>(lines_)) && index.writeBlock(mean);
    }
    std::string offsets;
    offsets.reserve(index_.size() * 8);
    for (std::int64_t offset : index_) appendI64(offsets, offset);
    // The entry count comes right before the offsets, which for a phrase table puts both behind L
    // and M.
    written = written && index.writeCount(static_cast<std::uint32_t>(index_.size())) && index.writeBlock(offsets);
    // close stands first in the condition so that it runs even after a failed write.
    return index.close() && written;
}

bool StoreBuilder::writeVocabularies() const {
    return writeWholeFile(buildingName(files_.sourceVocabulary), vocabularyText(sourceVocabulary_)) &&
           writeWholeFile(buildingName(files_.targetVocabulary), vocabularyText(targetVocabulary_));
}

bool StoreBuilder::commit() const {
    // The old index goes first, so that an interruption leaves no index
    // pointing into files of another build.
    std::error_code error;
    fs::remove(files_.index, error);
    // An old checksum beside a new file would not match it, and read() would refuse the store.
    for (const std::string* path : files_.all()) removeChecksumFile(*path);
    // all() ends with the index, so it appears only after the four files it belongs to. When a
    // rename fails, the fail() in readInput removes the files already moved.
    for (const std::string* path : files_.all()) {
        fs::rename(buildingName(*path), *path, error);
        if (error) {
            diagnostics() << "ERROR: could not rename " << buildingName(*path) << " to " << *path << ": "
                          << error.message() << "\n";
            return false;
        }
    }
    // The same paths now hold other words; a copy cached from the earlier build would pair the new
    // ids with old words.
    forgetCachedVocabulary(files_.sourceVocabulary);
    forgetCachedVocabulary(files_.targetVocabulary);
    // Written last and not needed: a store without them is checked for its structure only.
    for (const std::string* path : files_.all()) writeChecksumFile(*path);
    return true;
}

bool StoreBuilder::fail() {
    // Closed before removal, since some systems refuse to remove an open file.
    tree_.close();
    target_.close();
    std::error_code ignored;
    for (const std::string* path : files_.all()) {
        fs::remove(buildingName(*path), ignored);
        fs::remove(*path, ignored);
        removeChecksumFile(*path);
    }
    forgetCachedVocabulary(files_.sourceVocabulary);
    forgetCachedVocabulary(files_.targetVocabulary);
    return false;
}

}  // namespace

// Each call gets a fresh builder, so no ids, offsets or counts carry over from an earlier build.
bool buildStore(std::istream& input, StoreVariant variant, const StoreFiles& files) {
    return StoreBuilder(variant, files).run(input);
}

}  // namespace lexicon
