// Buffered binary access to one store file, reporting every failure on the
// diagnostic stream in the store's own wording.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace lexicon {

inline constexpr std::int64_t kInvalidOffset = -1;

// Names the file and what is wrong with it; used by every validation.
void reportCorrupt(const std::string& path, std::string_view reason);

class StoreReader {
public:
    bool open(const std::string& path);  // "rb"
    bool isOpen() const { return file_.is_open(); }
    const std::string& path() const { return path_; }
    std::int64_t size() const { return size_; }
    std::int64_t remaining() const { return size_ - position_; }

    bool seek(std::int64_t offset);
    bool readCount(std::uint32_t& value);
    // Reads count elements of elementSize bytes each.
    bool readElements(char* out, std::size_t count, std::size_t elementSize);

private:
    std::filebuf file_;
    std::string path_;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;
};

class StoreWriter {
public:
    StoreWriter();
    ~StoreWriter();
    bool open(const std::string& path);  // "wb", replaces the file
    std::int64_t position() const { return position_; }
    bool writeCount(std::uint32_t value);
    bool writeBlock(std::string_view bytes);
    bool close();  // false when buffered data could not be written

private:
    std::unique_ptr<char[]> buffer_;
    std::filebuf file_;
    std::int64_t position_ = 0;
    bool failed_ = false;  // reported once; close stays quiet after it
};

// Whole file into memory; false (reported) when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& contents);

// A file that cannot be written fully is reported and counts as failed.
bool writeWholeFile(const std::string& path, std::string_view contents);

}  // namespace lexicon
