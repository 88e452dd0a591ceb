/*
 * Writes and reads the corpus files: id lists stored one after another, and offset indexes that
 * say where each list starts. Writing produces the lists first, because their offsets are the
 * content of the indexes. Reading goes the other way: an offset from readOffsetIndexFile is passed
 * to readIdCount or readIdList, which check it against the file size before use. Damage is
 * reported through reportCorruptCorpus and gives an empty or shortened result.
 */
#include "lexicon/corpus/corpus_files.h"

#include <algorithm>

#include "lexicon/phrasetree/checksum_file.h"
#include "lexicon/phrasetree/diagnostics.h"
#include "lexicon/phrasetree/little_endian.h"
#include "lexicon/phrasetree/store_file.h"
#include "lexicon/phrasetree/vocabulary_file.h"

namespace lexicon {

CorpusPaths corpusPaths(const std::filesystem::path& dataFolder) {
    // The values are matched to the fields of CorpusPaths by position. All are strings, so a
    // swapped pair would still compile and mix up the files.
    return {(dataFolder / "population.dat").string(), (dataFolder / "passenger.dat").string(),
            (dataFolder / "ticket.dat").string(), (dataFolder / "train.dat").string(),
            (dataFolder / "car.dat").string()};
}

void reportCorruptCorpus(const std::string& path, const std::string& reason) {
    diagnostics() << "ERROR: corrupt corpus file " << path << ": " << reason << "\n";
}

std::optional<std::vector<std::int64_t>> writeIdListFile(const std::string& path,
                                                         const std::vector<std::vector<std::uint32_t>>& lists) {
    StoreWriter writer;
    if (!writer.open(path)) return std::nullopt;
    std::vector<std::int64_t> offsets;
    offsets.reserve(lists.size());
    std::string block;
    bool written = true;
    for (const auto& list : lists) {
        if (list.empty()) {
            // The placeholder keeps positions aligned: offsets[i] belongs to lists[i], whether or
            // not that list was written.
            offsets.push_back(kInvalidOffset);
            continue;
        }
        offsets.push_back(writer.position());
        block.clear();
        // The list {5, 7} becomes a 12-byte block: the count 2, then 5 and 7, four bytes each.
        appendU32(block, static_cast<std::uint32_t>(list.size()));
        for (std::uint32_t id : list) appendU32(block, id);
        if (!(written = writer.writeBlock(block))) break;
    }
    // close() stands first in the test so that the file is closed even after a failed write, and a
    // failure to close also discards the offsets.
    if (!writer.close() || !written) return std::nullopt;
    return offsets;
}

bool writeOffsetIndexFile(const std::string& path, const std::vector<std::int64_t>& offsets) {
    std::string bytes;
    // Four bytes of count and eight per offset, so three offsets take 28 bytes.
    bytes.reserve(4 + 8 * offsets.size());
    appendU32(bytes, static_cast<std::uint32_t>(offsets.size()));
    for (std::int64_t offset : offsets) appendI64(bytes, offset);
    return writeWholeFile(path, bytes);
}

bool writeCorpusFiles(const CorpusPaths& paths, const PhraseVocabulary& vocabulary,
                      const std::vector<std::vector<std::uint32_t>>& sentences,
                      const std::vector<std::vector<std::uint32_t>>& postings) {
    auto sentenceOffsets = writeIdListFile(paths.sentences, sentences);
    auto postingOffsets = writeIdListFile(paths.postings, postings);
    // The chain stops at the first failure, so a true result means that every file was written.
    return sentenceOffsets && postingOffsets && writeOffsetIndexFile(paths.sentenceIndex, *sentenceOffsets) &&
           writeOffsetIndexFile(paths.postingIndex, *postingOffsets) &&
           writeWholeFile(paths.vocabulary, vocabularyText(vocabulary));
}

std::vector<std::int64_t> readOffsetIndexFile(const std::string& path) {
    std::string bytes;
    if (!readWholeFile(path, bytes)) return {};
    if (auto wrong = checksumMismatch(path, bytes)) {
        reportCorruptCorpus(path, *wrong);
        return {};
    }
    if (bytes.size() < 4) {
        reportCorruptCorpus(path, "no entry count");
        return {};
    }
    const std::size_t announced = loadU32(bytes.data());
    // Whole entries only: 30 bytes hold (30 - 4) / 8 = 3 entries, and the last two bytes are
    // ignored.
    const std::size_t present = (bytes.size() - 4) / 8;
    if (present != announced)
        reportCorruptCorpus(path, "announces " + std::to_string(announced) + " entries and holds " +
                                      std::to_string(present));
    // The smaller number wins. With 5 announced and 3 present, 3 are read; with 2 announced and 3
    // present, 2 are read. Both cases are reported above, but the index is still used.
    std::vector<std::int64_t> offsets(std::min(announced, present));
    for (std::size_t i = 0; i < offsets.size(); ++i) offsets[i] = loadI64(bytes.data() + 4 + 8 * i);
    return offsets;
}

std::optional<std::uint32_t> readIdCount(CorpusFile& file, std::int64_t offset) {
    if (!file.isOpen()) return std::nullopt;
    // The sizes are signed, so for a file under four bytes the limit is negative and no offset
    // passes. The invalid offset of an empty list is not a place in the file, so callers should
    // sort it out beforehand.
    if (offset < 0 || offset > file.size() - 4) {
        reportCorruptCorpus(file.path(), "offset " + std::to_string(offset) + " lies outside the file");
        return std::nullopt;
    }
    char countBytes[4];
    if (!file.read(offset, countBytes, 4)) return std::nullopt;
    const std::uint32_t count = loadU32(countBytes);
    // Dividing the remaining bytes avoids multiplying an untested count. In a 100-byte file, a
    // list at offset 80 has 16 bytes after its count, so at most 4 ids.
    if (count > (file.size() - offset - 4) / 4) {
        reportCorruptCorpus(file.path(), "the list at offset " + std::to_string(offset) + " announces " +
                                             std::to_string(count) + " ids, more than the file holds");
        return std::nullopt;
    }
    return count;
}

std::optional<std::vector<std::uint32_t>> readIdList(CorpusFile& file, std::int64_t offset, std::size_t limit) {
    const std::optional<std::uint32_t> count = readIdCount(file, offset);
    if (!count) return std::nullopt;
    // The count has been checked against the file by now, so a damaged one cannot cause a huge
    // allocation. A limit above the count is harmless, and a limit of 0 gives an empty list rather
    // than nothing.
    std::string bytes(4 * std::min<std::size_t>(*count, limit), '\0');
    if (!file.read(offset + 4, bytes.data(), bytes.size())) return std::nullopt;
    std::vector<std::uint32_t> ids(bytes.size() / 4);
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = loadU32(bytes.data() + 4 * i);
    return ids;
}

}  // namespace lexicon
