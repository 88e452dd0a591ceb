/*
 * Turns tokenised sentence pairs into lists of vocabulary ids and writes them, with an inverted
 * index from token to sentences, as a set of files. Sentences gather in memory through
 * addSentence, and write() derives the posting lists from them. The files are first written under
 * a ".part" suffix, then renamed, and get their checksums last.
 */
#include "lexicon/corpus/corpus_builder.h"

#include <array>
#include <system_error>

#include "lexicon/corpus/corpus_files.h"
#include "lexicon/corpus/example_sentence.h"
#include "lexicon/phrasetree/checksum_file.h"
#include "lexicon/phrasetree/diagnostics.h"

namespace lexicon {

namespace {

// The loops over the file set all go through this list, so a path added to CorpusPaths must be
// added here too, or it gets no suffix, rename, cleanup or checksum.
constexpr std::array<std::string CorpusPaths::*, 5> kAllFiles = {&CorpusPaths::vocabulary, &CorpusPaths::sentenceIndex,
                                                       &CorpusPaths::sentences, &CorpusPaths::postingIndex,
                                                       &CorpusPaths::postings};

CorpusPaths withSuffix(CorpusPaths paths, const std::string& suffix) {
    for (auto file : kAllFiles) paths.*file += suffix;
    return paths;
}

bool renameAll(const CorpusPaths& from, const CorpusPaths& to) {
    for (auto file : kAllFiles) {
        std::error_code error;
        std::filesystem::rename(from.*file, to.*file, error);
        if (error) {
            diagnostics() << "ERROR: could not rename " << from.*file << " to " << to.*file << ": "
                          << error.message() << "\n";
            return false;
        }
    }
    return true;
}

void removeAll(const CorpusPaths& paths) {
    for (auto file : kAllFiles) {
        std::error_code ignored;
        std::filesystem::remove(paths.*file, ignored);
    }
}

}  // namespace

void ExampleCorpusBuilder::addSentence(const std::vector<std::string>& chineseTokens,
                                       const std::vector<std::string>& englishTokens) {
    std::vector<std::uint32_t> ids;
    ids.reserve(chineseTokens.size() + 1 + englishTokens.size());
    for (const std::string& token : chineseTokens) ids.push_back(vocabulary_.add(token));
    // The separator is added even when one side has no tokens. A stored sentence is therefore
    // never empty and always gets a real offset from writeIdListFile.
    ids.push_back(vocabulary_.add(kLanguageSeparator));
    for (const std::string& token : englishTokens) ids.push_back(vocabulary_.add(token));
    sentences_.push_back(std::move(ids));
}

bool ExampleCorpusBuilder::write(const std::filesystem::path& dataFolder) const {
    std::error_code ignored;  // a folder that cannot be made shows when its files are opened
    std::filesystem::create_directories(dataFolder, ignored);
    const CorpusPaths finalPaths = corpusPaths(dataFolder);
    const CorpusPaths partPaths = withSuffix(finalPaths, ".part");
    // Old checksums go before the renames. If the run stopped before the new ones were written,
    // they would describe the former files and make the new ones look corrupt.
    for (auto file : kAllFiles) removeChecksumFile(finalPaths.*file);
    if (writeCorpusFiles(partPaths, vocabulary_, sentences_, postingLists(sentences_, vocabulary_.size())) &&
        renameAll(partPaths, finalPaths)) {
        for (auto file : kAllFiles) writeChecksumFile(finalPaths.*file);  // not needed to read the corpus
        return true;
    }
    removeAll(partPaths);
    return false;
}

// Sentence ids are visited in ascending order, so comparing with the last entry is enough to drop
// repeats. Sentences {0, 1, 0} and {1} with a vocabulary of 3 give {0}, {0, 1} and {}. Token ids
// must be below vocabularySize, as they index the result unchecked.
std::vector<std::vector<std::uint32_t>> postingLists(const std::vector<std::vector<std::uint32_t>>& sentences,
                                                     std::uint32_t vocabularySize) {
    std::vector<std::vector<std::uint32_t>> postings(vocabularySize);
    for (std::uint32_t sentenceId = 0; sentenceId < sentences.size(); ++sentenceId)
        for (std::uint32_t token : sentences[sentenceId])
            if (postings[token].empty() || postings[token].back() != sentenceId) postings[token].push_back(sentenceId);
    return postings;
}

}  // namespace lexicon
