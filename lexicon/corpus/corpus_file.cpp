/*
 * Serves reads at arbitrary offsets from one open file, keeping a single block in memory. open()
 * records the size and checks the checksum; read() tests the range against that size, then copies
 * from the block or has fill() load a new one.
 */
#include "lexicon/corpus/corpus_file.h"

#include <algorithm>
#include <cstring>

#include "lexicon/phrasetree/checksum_file.h"
#include "lexicon/phrasetree/diagnostics.h"

namespace lexicon {

namespace {

constexpr std::size_t kBlockBytes = 16 * 1024;

}  // namespace

bool CorpusFile::open(const std::string& path) {
    path_ = path;
    // This has to precede the opening, because a file buffer may ignore the request afterwards.
    file_.pubsetbuf(nullptr, 0);  // the block below is the only buffer
    if (!file_.open(path, std::ios::in | std::ios::binary)) {
        diagnostics() << "ERROR: could not open file " << path << " with mode rb\n";
        return false;
    }
    const auto end = file_.pubseekoff(0, std::ios::end, std::ios::in);
    if (end == std::streampos(-1)) {
        diagnostics() << "ERROR: could not fseeko position 0\n";
        file_.close();
        return false;
    }
    size_ = static_cast<std::int64_t>(end);
    if (auto wrong = fileChecksumMismatch(path)) {
        diagnostics() << "ERROR: corrupt corpus file " << path << ": " << *wrong << "\n";
        file_.close();
        return false;
    }
    return true;
}

bool CorpusFile::read(std::int64_t offset, char* out, std::size_t count) {
    if (!isOpen()) return false;
    // The offset is tested first so that size_ - offset cannot be negative when cast. Comparing
    // count with the remainder avoids a sum that could overflow.
    if (offset < 0 || offset > size_ || count > static_cast<std::uint64_t>(size_ - offset)) {
        diagnostics() << "ERROR: corrupt corpus file " << path_ << ": " << count << " bytes at offset " << offset
                      << " lie outside the file\n";
        return false;
    }
    const std::int64_t blockEnd = blockStart_ + static_cast<std::int64_t>(block_.size());
    if (offset < blockStart_ || offset + static_cast<std::int64_t>(count) > blockEnd) {
        // A large request goes straight to the caller's memory and leaves the held block valid.
        if (count > kBlockBytes) return fill(offset, out, count);
        // The block starts at the requested offset. In a 50000-byte file, a read at 100 loads
        // bytes 100 to 16483, and 8 bytes at 16480 then cause a reload.
        block_.resize(std::min<std::int64_t>(kBlockBytes, size_ - offset));
        if (!fill(offset, block_.data(), block_.size())) {
            // A failed fill may have overwritten part of the block, so it is emptied and cannot
            // serve later reads.
            block_.clear();
            return false;
        }
        blockStart_ = offset;
    }
    std::memcpy(out, block_.data() + (offset - blockStart_), count);
    return true;
}

bool CorpusFile::fill(std::int64_t offset, char* out, std::size_t count) {
    if (file_.pubseekpos(offset, std::ios::in) != std::streampos(offset)) {
        diagnostics() << "ERROR: could not fseeko position " << offset << "\n";
        return false;
    }
    const auto got = file_.sgetn(out, static_cast<std::streamsize>(count));
    if (got != static_cast<std::streamsize>(count)) {
        diagnostics() << "ERROR: freadVec! " << got << " " << count << "\n";
        return false;
    }
    return true;
}

}  // namespace lexicon
