/*
 * Wraps a filebuf for the store's binary reads and writes and tracks the byte position itself. A
 * reader learns the size in open, so size() and remaining() are answered without touching the
 * file. A writer's position is where the next block lands, which the builder records as list and
 * tree offsets. Write errors may show up only when buffered data is flushed, so a file counts as
 * written only once close has returned true.
 */
#include "store_file.h"

#include <filesystem>
#include <system_error>

#include "diagnostics.h"
#include "little_endian.h"

namespace lexicon {

namespace {

constexpr std::size_t kWriteBufferBytes = std::size_t{1} << 20;

void reportOpenFailure(const std::string& path, const char* mode) {
    diagnostics() << "ERROR: could not open file " << path << " with mode " << mode << "\n";
}

}  // namespace

void reportCorrupt(const std::string& path, std::string_view reason) {
    diagnostics() << "ERROR: corrupt store file " << path << ": " << reason << "\n";
}

bool StoreReader::open(const std::string& path) {
    path_ = path;
    // A folder or device under a store file's name has no meaningful size.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || !file_.open(path, std::ios::in | std::ios::binary)) {
        reportOpenFailure(path, "rb");
        return false;
    }
    // Seeking to the end yields the size; the second seek puts reading back at byte 0.
    const auto end = file_.pubseekoff(0, std::ios::end, std::ios::in);
    if (end == std::streampos(-1) || file_.pubseekpos(0, std::ios::in) != std::streampos(0)) {
        diagnostics() << "ERROR: could not fseeko position 0\n";
        file_.close();
        return false;
    }
    size_ = static_cast<std::int64_t>(end);
    position_ = 0;
    return true;
}

bool StoreReader::seek(std::int64_t offset) {
    if (file_.pubseekpos(offset, std::ios::in) != std::streampos(offset)) {
        diagnostics() << "ERROR: could not fseeko position " << offset << "\n";
        return false;
    }
    position_ = offset;
    return true;
}

bool StoreReader::readCount(std::uint32_t& value) {
    char bytes[4];
    if (file_.sgetn(bytes, 4) != 4) {
        diagnostics() << "ERROR: fread!\n";
        return false;
    }
    position_ += 4;
    value = loadU32(bytes);
    return true;
}

bool StoreReader::readElements(char* out, std::size_t count, std::size_t elementSize) {
    const auto wanted = static_cast<std::streamsize>(count * elementSize);
    const auto got = file_.sgetn(out, wanted);
    // Moves by what really arrived, so remaining() stays right after a short read.
    position_ += got;
    if (got != wanted) {
        // Whole elements are reported: 10 bytes of 4-byte elements count as 2.
        diagnostics() << "ERROR: freadVec! " << got / static_cast<std::streamsize>(elementSize) << " " << count
                      << "\n";
        return false;
    }
    return true;
}

StoreWriter::StoreWriter() : buffer_(new char[kWriteBufferBytes]) {}

// buffer_ is declared before file_ and so outlives it, which file_ needs when its destructor
// flushes.
StoreWriter::~StoreWriter() = default;

bool StoreWriter::open(const std::string& path) {
    // The buffer has to be in place before the file is opened to take effect.
    file_.pubsetbuf(buffer_.get(), kWriteBufferBytes);
    if (!file_.open(path, std::ios::out | std::ios::trunc | std::ios::binary)) {
        reportOpenFailure(path, "wb");
        return false;
    }
    position_ = 0;
    // Cleared so that a writer can be opened again after a failure.
    failed_ = false;
    return true;
}

bool StoreWriter::writeCount(std::uint32_t value) {
    char bytes[4];
    storeU32(bytes, value);
    if (file_.sputn(bytes, 4) != 4) {
        failed_ = true;
        diagnostics() << "ERROR:: fwrite!\n";
        return false;
    }
    position_ += 4;
    return true;
}

bool StoreWriter::writeBlock(std::string_view bytes) {
    const auto size = static_cast<std::streamsize>(bytes.size());
    if (file_.sputn(bytes.data(), size) != size) {
        failed_ = true;
        diagnostics() << "ERROR: fwrite!\n";
        return false;
    }
    // Counts bytes handed to the buffer, which may not have reached the disk yet.
    position_ += size;
    return true;
}

bool StoreWriter::close() {
    // Closing without an open file succeeds, which lets the builder's fail() close both writers at
    // any stage.
    if (!file_.is_open()) return true;
    // Flush and close are both tried and both checked, as either can be the first to notice a full
    // disk.
    const bool flushed = file_.pubsync() == 0;
    const bool closed = file_.close() != nullptr;
    if (failed_) return false;
    if (!flushed || !closed) {
        failed_ = true;
        diagnostics() << "ERROR: fwrite!\n";
        return false;
    }
    return true;
}

bool readWholeFile(const std::string& path, std::string& contents) {
    StoreReader reader;
    if (!reader.open(path)) return false;
    contents.resize(static_cast<std::size_t>(reader.size()));
    // An empty file succeeds: 0 bytes wanted, 0 got.
    return reader.readElements(contents.data(), contents.size(), 1);
}

bool writeWholeFile(const std::string& path, std::string_view contents) {
    StoreWriter writer;
    if (!writer.open(path)) return false;
    const bool written = writer.writeBlock(contents);
    // The close runs even if the write failed, and both must succeed.
    return writer.close() && written;
}

}  // namespace lexicon
