/*
 * Opens a phrase store from its files, building it first when needed, and answers lookups from it.
 * A lookup turns words into ids, walks the tree nodes from the first word's root, reads the
 * candidate list found there and makes its words from the target vocabulary. The walk and the file
 * reads happen under one mutex, because they fill the node cache and move the shared readers;
 * making the words happens outside it, on a shared reference that outlives a close. Damage or an
 * exception during a lookup closes the store, and later lookups come back empty until it is read
 * again.
 */
#include "phrase_dictionary_tree.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include "candidate_list.h"
#include "checksum_file.h"
#include "diagnostics.h"
#include "file_node.h"
#include "index_file.h"
#include "store_builder.h"
#include "store_file.h"
#include "store_files.h"
#include "vocabulary_cache.h"
#include "platform/program_folders.h"

namespace lexicon {

namespace {

// The logarithm of a score of 0 is minus infinity and is raised to this; the builder's smallest
// score, 1.0e-38, gives about -87.5 and stays as it is.
constexpr float kLogScoreFloor = -100.0f;

bool canOpenForReading(const std::string& path) { return std::ifstream(path, std::ios::binary).is_open(); }

VocabularyRule vocabularyRule(StoreVariant variant) {
    return variant == StoreVariant::PhraseTable ? VocabularyRule::RestOfLine : VocabularyRule::WhitespaceWord;
}

}  // namespace

// Everything an open store needs, held through one shared pointer so that closing it is a single
// reset. The readers and the nodes under roots change during lookups and belong to the holder of
// lookups_; the target vocabulary is read without it.
struct PhraseDictionaryTree::Store {
    StoreReader tree;
    StoreReader target;
    std::vector<PhraseTreeChildSlot> roots;
    std::shared_ptr<const PhraseVocabulary> sourceVocabulary;
    std::shared_ptr<const PhraseVocabulary> targetVocabulary;
    std::string targetVocabularyPath;  // for messages
    std::uint32_t lineCount = 0;
    float meanSourceLength = 0.0f;
};

PhraseDictionaryTree::PhraseDictionaryTree(StoreVariant variant, std::string folder)
    : variant_(variant), folder_(std::move(folder)) {}

PhraseDictionaryTree::~PhraseDictionaryTree() = default;

bool PhraseDictionaryTree::create(std::istream& input) {
    return buildStore(input, variant_, storeFiles(variant_, folder_));
}

// Opens without taking lookups_, so it has to finish before other threads start looking up.
bool PhraseDictionaryTree::read() {
    try {
        return open();
    } catch (const std::exception& error) {  // out of memory for a huge foreign file that passed the checks
        diagnostics() << "ERROR: could not open the store in " << folder_ << ": " << error.what() << "\n";
        store_.reset();
        return false;
    }
}

// Fills a local Store and assigns it to store_ as the last step, so an early return at any check
// leaves the object closed rather than half open.
bool PhraseDictionaryTree::open() {
    store_.reset();
    const StoreFiles files = storeFiles(variant_, folder_);
    std::error_code error;
    for (const std::string* path : {&files.tree, &files.target})
        if (!std::filesystem::exists(*path, error)) {
            // A folder without any store is no damage; a built store that lost a file is.
            if (std::filesystem::exists(files.index, error))
                diagnostics() << "ERROR: the store in " << folder_ << " is incomplete: " << *path << " is missing\n";
            return false;
        }
    // These two files are later read piece by piece, so a wrong byte could otherwise surface in
    // the middle of a lookup; the price is one full pass over both at opening.
    for (const std::string* path : {&files.tree, &files.target})
        if (auto wrong = fileChecksumMismatch(*path)) {
            reportCorrupt(*path, *wrong);
            return false;
        }

    auto store = std::make_shared<Store>();
    StoreIndex index;
    if (!store->tree.open(files.tree) || !store->target.open(files.target) ||
        !readIndexFile(files.index, variant_, store->tree, index))
        return false;
    store->lineCount = index.lineCount;
    store->meanSourceLength = index.meanSourceLength;
    store->roots.resize(index.roots.size());
    // Only the offsets are set here; the nodes stay null until a lookup first reaches them.
    for (std::size_t i = 0; i < index.roots.size(); ++i) store->roots[i].offset = index.roots[i];

    const VocabularyRule rule = vocabularyRule(variant_);
    store->sourceVocabulary = cachedVocabulary(files.sourceVocabulary, rule);
    store->targetVocabulary = cachedVocabulary(files.targetVocabulary, rule);
    store->targetVocabularyPath = files.targetVocabulary;
    if (!store->sourceVocabulary || !store->targetVocabulary) return false;
    store->sourceVocabulary->buildWordMap();  // now rather than in the first lookup
    store_ = std::move(store);
    return true;
}

// The presence of the index file decides whether a store counts as built. The result of the build
// is not looked at here, since read fails by itself when no usable store came out of it.
bool PhraseDictionaryTree::loadOrBuild(const std::string& buildInputName) {
    if (!canOpenForReading(storeFiles(variant_, folder_).index)) {
        // Worked out before folder_ changes, because the phrase table's input lies in the original
        // folder, not in the cache.
        const std::string inputPath =
            variant_ == StoreVariant::Dictionary ? "sample/" + buildInputName : folder_ + "/" + buildInputName;
        // An installed store's folder is read-only: a rebuilt store lives in the user's cache.
        folder_ = platform::CacheFolderFor(folder_).string();
        if (!canOpenForReading(storeFiles(variant_, folder_).index)) build(inputPath);
    }
    return read();
}

// A missing dictionary input is passed over and shows up as a failed read afterwards, while a
// missing phrase-table input ends the process.
void PhraseDictionaryTree::build(const std::string& inputPath) {
    std::ifstream input(inputPath, std::ios::binary);
    if (variant_ == StoreVariant::Dictionary) {
        diagnostics() << "bin ttable does not exist -> create it\n";
        if (input) create(input);
        return;
    }
    if (!input) {
        std::cerr << "Can't read " << inputPath << "\n";
        std::exit(1);
    }
    create(input);
}

// Works in two stages, with the lock held for the first alone. The guard lives inside the try
// block, so it is released before the handler runs; closeFailed locks the same non-recursive mutex
// and would otherwise deadlock.
std::vector<TargetCandidate> PhraseDictionaryTree::getTargetCandidates(const std::vector<std::string>& source) {
    StoredCandidateList list;
    std::shared_ptr<const Store> store;
    try {
        const std::lock_guard lock(lookups_);
        store = readStoredList(source, list);
    } catch (const std::exception& error) {
        closeFailed(error);
        return {};
    }
    std::vector<TargetCandidate> candidates;
    if (!store) return candidates;
    try {
        // Another lookup may close the store meanwhile; the local shared pointer keeps the
        // vocabulary and paths alive until the words are made.
        if (decodeCandidateList(list, *store->targetVocabulary, store->target.path(), store->targetVocabularyPath,
                                candidates))
            return candidates;
        closeDamaged(*store);
    } catch (const std::exception& error) {
        closeFailed(error);
    }
    return {};
}

void PhraseDictionaryTree::closeFailed(const std::exception& error) {
    const std::lock_guard lock(lookups_);
    diagnostics() << "ERROR: lookup in the store in " << folder_ << " failed: " << error.what() << "\n";
    store_.reset();
}

// The caller holds lookups_. A null result covers an unknown word, an absent phrase and damage
// alike; in the last case store_ has been reset too.
std::shared_ptr<const PhraseDictionaryTree::Store> PhraseDictionaryTree::readStoredList(
    const std::vector<std::string>& source, StoredCandidateList& list) {
    if (!store_) return nullptr;
    Store& store = *store_;
    std::vector<std::uint32_t> sourceIds;
    for (const std::string& word : source) {
        const auto id = store.sourceVocabulary->find(word);
        if (!id) return nullptr;
        sourceIds.push_back(*id);
    }
    if (sourceIds.empty() || sourceIds.front() >= store.roots.size()) return nullptr;

    // A damaged file found here may have misled earlier reads too, so the
    // whole store stops answering.
    const auto damaged = [this] {
        diagnostics() << "ERROR: the store in " << folder_ << " is damaged and answers no further lookups\n";
        store_.reset();
        return nullptr;
    };
    // The first word is used twice: its id selects the root slot, and it is also the key looked up
    // in that root node. For ids 5, 9 the walk takes root 5, finds key 5 there, follows its child
    // slot, and finds key 9, whose data offset leads to the list.
    PhraseTreeChildSlot* slot = &store.roots[sourceIds.front()];
    for (std::size_t i = 0;; ++i) {
        if (slot->offset == kInvalidOffset) return nullptr;
        if (!slot->node && !(slot->node = readFileNode(store.tree, slot->offset, store.target))) return damaged();
        PhraseTreeFileNode& node = *slot->node;
        const auto key = node.findKey(sourceIds[i]);
        if (!key) return nullptr;
        if (i + 1 < sourceIds.size()) {
            slot = &node.children[*key];
            continue;
        }
        // A key may exist merely as the beginning of longer phrases, without candidates of its
        // own.
        if (node.data[*key] == kInvalidOffset) return nullptr;
        if (!readCandidateList(store.target, node.data[*key], list)) return damaged();
        return store_;
    }
}

void PhraseDictionaryTree::closeDamaged(const Store& store) {
    const std::lock_guard lock(lookups_);
    // Comparing addresses is reliable because the caller still holds its share, so no newer store
    // can occupy the same address. A store opened since then is left alone.
    if (store_.get() != &store) return;  // another lookup did
    diagnostics() << "ERROR: the store in " << folder_ << " is damaged and answers no further lookups\n";
    store_.reset();
}

std::vector<TargetCandidate> PhraseDictionaryTree::getTargetPhrases(const std::vector<std::string>& source) {
    std::vector<TargetCandidate> phrases = getTargetCandidates(source);
    for (TargetCandidate& phrase : phrases)
        for (float& score : phrase.scores) {
            const float logScore = std::log(score);
            score = logScore >= kLogScoreFloor ? logScore : kLogScoreFloor;  // also catches NaN
        }
    return phrases;
}

std::uint32_t PhraseDictionaryTree::lineCount() const { return store_ ? store_->lineCount : 0; }

float PhraseDictionaryTree::meanSourceLength() const { return store_ ? store_->meanSourceLength : 0.0f; }

bool PhraseDictionaryTree::isOpen() const { return store_ != nullptr; }

// Empty words are skipped, so a position in the result is not necessarily the word's id. The words
// are copied and stay valid after the store closes.
std::vector<std::string> PhraseDictionaryTree::sourceWords() const {
    std::vector<std::string> words;
    if (!store_) return words;
    const PhraseVocabulary& vocabulary = *store_->sourceVocabulary;
    for (std::uint32_t id = 0; id < vocabulary.size(); ++id)
        if (!vocabulary.word(id).empty()) words.emplace_back(vocabulary.word(id));
    return words;
}

}  // namespace lexicon
