// Random reads from a corpus file that stays open for the program's life. The
// last block read is kept: the sentences of one search lie close together
// (posting lists are in sentence order), so most of them cost no system call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace lexicon {

class CorpusFile {
public:
    bool open(const std::string& path);  // reported when it fails
    bool isOpen() const { return file_.is_open(); }
    const std::string& path() const { return path_; }
    std::int64_t size() const { return size_; }

    // Copies `count` bytes from `offset`; false (reported) when they are not all in the file.
    bool read(std::int64_t offset, char* out, std::size_t count);

private:
    bool fill(std::int64_t offset, char* out, std::size_t count);

    std::filebuf file_;
    std::string path_;
    std::int64_t size_ = 0;
    std::string block_;
    std::int64_t blockStart_ = 0;
};

}  // namespace lexicon
