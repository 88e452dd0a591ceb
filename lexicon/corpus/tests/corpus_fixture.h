// Tiny corpora written by the tests, in a temporary folder, through the same
// writer the generator uses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/corpus/corpus_files.h"
#include "lexicon/tests/temp_folder.h"

namespace lexicon::testing {

// UTF-8 to GBK through glibc, independent of the code under test.
std::string gbk(std::string_view utf8);

class CorpusFolder {
public:
    const std::filesystem::path& path() const { return folder_.path(); }
    CorpusPaths files() const { return corpusPaths(path()); }

    // Each pair is UTF-8 "Chinese tokens ||| English tokens".
    void writePairs(const std::vector<std::string>& pairs) const;

    // Files with posting lists chosen by the test; tokens are GBK already.
    void writeRaw(const std::vector<std::string>& tokens, const std::vector<std::vector<std::uint32_t>>& sentences,
                  const std::vector<std::vector<std::uint32_t>>& postings) const;

    void patchU32(const std::string& file, std::int64_t at, std::uint32_t value) const;
    void patchI64(const std::string& file, std::int64_t at, std::int64_t value) const;

private:
    TempFolder folder_;
};

// Everything written to the diagnostic stream while it lives.
class CapturedDiagnostics {
public:
    CapturedDiagnostics();
    ~CapturedDiagnostics();
    std::string text() const { return stream_.str(); }

private:
    std::ostringstream stream_;
};

}  // namespace lexicon::testing
