// The five files of the example corpus and the two binary layouts they use:
// an offset index (uint32 count, then that many int64 offsets) and id lists
// (at each offset: uint32 count, then that many uint32 ids), little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lexicon/corpus/corpus_file.h"
#include "lexicon/phrasetree/phrase_vocabulary.h"

namespace lexicon {

struct CorpusPaths {
    std::string vocabulary;     // population.dat: "id token" lines
    std::string sentenceIndex;  // passenger.dat: offset of each sentence in sentences
    std::string sentences;      // ticket.dat: token ids of each sentence
    std::string postingIndex;   // train.dat: offset of each token's posting list, or -1
    std::string postings;       // car.dat: ids of the sentences holding each token
};

CorpusPaths corpusPaths(const std::filesystem::path& dataFolder);

void reportCorruptCorpus(const std::string& path, const std::string& reason);

// Writes the lists one after another and returns where each starts; an empty
// list is not written and gets the invalid offset. Nothing when writing fails.
std::optional<std::vector<std::int64_t>> writeIdListFile(const std::string& path,
                                                         const std::vector<std::vector<std::uint32_t>>& lists);

bool writeOffsetIndexFile(const std::string& path, const std::vector<std::int64_t>& offsets);

// Writes all five files; postings[t] lists the sentences that hold token t.
bool writeCorpusFiles(const CorpusPaths& paths, const PhraseVocabulary& vocabulary,
                      const std::vector<std::vector<std::uint32_t>>& sentences,
                      const std::vector<std::vector<std::uint32_t>>& postings);

// The whole index; a file shorter than its count announces keeps the complete
// entries (reported). Empty when the file cannot be read.
std::vector<std::int64_t> readOffsetIndexFile(const std::string& path);

// The number of ids the list at `offset` holds; nothing (reported) when the
// list starts outside the file or announces more ids than the file holds.
std::optional<std::uint32_t> readIdCount(CorpusFile& file, std::int64_t offset);

// The first `limit` ids of the list at `offset`. A list that starts outside
// the file or announces more ids than the file holds is reported and gives nothing.
std::optional<std::vector<std::uint32_t>> readIdList(CorpusFile& file, std::int64_t offset, std::size_t limit);

}  // namespace lexicon
