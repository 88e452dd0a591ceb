// Read-mostly binary store mapping a source phrase (a sequence of words) to
// its target candidates. It is built once from grouped text input into five
// files and then opened without loading them: tree nodes are read from disk
// on first use and kept, a candidate list costs one seek.
//
// The program's dictionary and the translation library's phrase table use the
// same store under other file names; the phrase table's index carries two
// header values and its vocabularies keep inner blanks in words.
//
// Lookups may come from several threads at once: they take turns to walk the
// node cache, which they fill, and to read a candidate list's bytes; the
// candidates' words are made outside the turn.
#pragma once

#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace lexicon {

struct StoredCandidateList;

struct TargetCandidate {
    std::vector<std::string> words;
    std::vector<float> scores;
};

enum class StoreVariant {
    Dictionary,   // ptnidx.dat, ptntree.dat, spl.dat, ptnvoc.dat, splvoc.dat
    PhraseTable,  // srcidx.dat (with L and M), srctree.dat, tgt.dat, srcvoc.dat, tgtvoc.dat
};

class PhraseDictionaryTree {
public:
    explicit PhraseDictionaryTree(StoreVariant variant, std::string folder = "data");
    ~PhraseDictionaryTree();
    PhraseDictionaryTree(const PhraseDictionaryTree&) = delete;
    PhraseDictionaryTree& operator=(const PhraseDictionaryTree&) = delete;

    // Builds the five files in the folder, replacing existing ones. A build
    // that stops leaves no store behind. Does not open the store.
    bool create(std::istream& input);

    // Opens the store; false leaves a store that answers every lookup empty.
    // Files with a checksum file beside them must match it; a built store
    // missing a file, or a damaged one, is named on the diagnostic stream.
    bool read();

    // Opens the store, building it first when its index file is missing.
    // Dictionary: the build input is "sample/" + name, relative to the
    // working folder. PhraseTable: the build input is folder + "/" + name, and
    // the process ends with status 1 when that cannot be opened. When the
    // folder is read-only the store is built in (and read from) the same
    // path under the user's cache folder instead.
    bool loadOrBuild(const std::string& buildInputName);

    // The candidates of exactly this phrase in build-input order, with their
    // stored scores; empty when the store holds nothing for it.
    std::vector<TargetCandidate> getTargetCandidates(const std::vector<std::string>& source);

    // The same candidates with every score s replaced by max(ln s, -100).
    std::vector<TargetCandidate> getTargetPhrases(const std::vector<std::string>& source);

    // Header of the phrase table's index: lines read by the build (L) and
    // source words per line (M); 0 for the dictionary or an unopened store.
    std::uint32_t lineCount() const;
    float meanSourceLength() const;

    bool isOpen() const;

    // Every word of the source side, for whole-store searches; empty while the store is not open.
    std::vector<std::string> sourceWords() const;

private:
    struct Store;
    bool open();
    void build(const std::string& inputPath);
    // Under the lookups' turn: reads the phrase's stored list and returns
    // the store to make its words from, nullptr when there is no list (or
    // the store is found damaged, which closes it).
    std::shared_ptr<const Store> readStoredList(const std::vector<std::string>& source, StoredCandidateList& list);
    void closeDamaged(const Store& store);
    void closeFailed(const std::exception& error);
    StoreVariant variant_;
    std::string folder_;
    std::shared_ptr<Store> store_;  // present while open; a lookup keeps its own share
    std::mutex lookups_;
};

}  // namespace lexicon
