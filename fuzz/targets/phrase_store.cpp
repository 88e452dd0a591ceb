// The phrase-tree store opened over five arbitrary files, of either variant
// (the first input byte chooses), and every lookup over it, including the
// dictionary's unpacking of entries.
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "file_frames.h"
#include "fixture_texts.h"
#include "lexicon/dictionary.h"
#include "lexicon/phrasetree/diagnostics.h"
#include "lexicon/phrasetree/phrase_dictionary_tree.h"
#include "lexicon/phrasetree/store_files.h"
#include "lexicon/text_utils.h"
#include "quiet_output.h"
#include "scratch_folder.h"

namespace {

// Cuts the input after its first byte into five store files, opens a store over them and runs a
// fixed set of lookups on it. Bit 0 of the first byte picks the variant, which decides the file
// names and whether the dictionary's own lookups run too. The words asked are built on the first
// run and kept, so between inputs only the variant and the file contents differ.
struct Lookup {
    std::string word;                 // GBK
    std::vector<std::string> phrase;  // its words
};

const std::vector<Lookup>& lookups() {
    static const std::vector<Lookup> all = [] {
        std::vector<Lookup> made;
        for (const std::string& utf8 : fuzz::lookupWords()) {
            const std::string gbk = sirvan::test::Gbk(utf8);
            made.push_back({gbk, lexicon::splitWords(gbk)});
        }
        // An empty word with no phrase words, so the store is also asked for a phrase of length
        // zero.
        made.push_back({"", {}});
        return made;
    }();
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::quietOutput();
    const auto variant = (data[0] & 1) ? lexicon::StoreVariant::PhraseTable : lexicon::StoreVariant::Dictionary;
    const std::string folder = (fuzz::scratchFolder() / "store").string();
    const lexicon::StoreFiles names = lexicon::storeFiles(variant, folder);
    const auto files = fuzz::splitFrames(data + 1, size - 1, 5);
    // Frames are matched to files by position: frame 0 becomes the index, frame 4 the target
    // vocabulary. The five places must keep up with the count given to splitFrames.
    const std::string* paths[] = {&names.index, &names.tree, &names.target, &names.sourceVocabulary,
                                  &names.targetVocabulary};
    for (std::size_t i = 0; i < files.size(); ++i) fuzz::writeFile(*paths[i], files[i]);

    lexicon::PhraseDictionaryTree store(variant, folder);
    // The result is not tested, so the lookups below also run when the store did not open.
    store.read();
    store.lineCount();
    store.meanSourceLength();
    for (const Lookup& lookup : lookups()) {
        store.getTargetCandidates(lookup.phrase);
        store.getTargetPhrases(lookup.phrase);
        if (variant != lexicon::StoreVariant::Dictionary) continue;
        lexicon::lookupWord(store, lookup.word);
        std::string gloss, tag;
        lexicon::glossWord(store, lookup.word, gloss, tag);
    }
    return 0;
}
