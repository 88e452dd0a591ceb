// Helpers shared by the store's tests: a scratch folder per test, captured
// diagnostics and short ways to build, open and query a store.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "diagnostics.h"
#include "phrase_dictionary_tree.h"

namespace lexicon::testing {

namespace fs = std::filesystem;

// Creates one folder below the system's temporary folder and deletes it with its contents on
// destruction. It asks GoogleTest for the running test, so it must be constructed inside a test:
// outside one, current_test_info() returns null.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The random number keeps two runs of the same test apart, such as two builds tested at
        // the same time.
        std::string name = "phrase_tree_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" +
                           std::to_string(std::random_device{}());
        for (char& c : name)
            if (c == '/') c = '_';  // parameterised test names
        path_ = fs::temp_directory_path() / name;
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// Makes a folder the working folder for the scope.
class WorkingFolder {
public:
    // The old folder is stored before the change, so the destructor can return to it. Declare this
    // after the ScratchFolder it enters: destruction runs in reverse, so the process leaves the
    // folder before it is removed.
    explicit WorkingFolder(const std::string& path) : previous_(fs::current_path()) { fs::current_path(path); }
    ~WorkingFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

// Redirects diagnostics into a string for its lifetime. The destructor passes nullptr instead of
// an earlier stream, so captures do not nest.
class CapturedDiagnostics {
public:
    CapturedDiagnostics() { setDiagnostics(&text_); }
    ~CapturedDiagnostics() { setDiagnostics(nullptr); }
    std::string text() const { return text_.str(); }
    void clear() { text_.str(""); }

private:
    std::ostringstream text_;
};

inline void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

inline std::string fileBytes(const std::string& path) {
    // Binary mode keeps line endings as they are on disk. A file that cannot be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a store built before checksum files looks like: only its structure is checked.
inline void removeChecksumFiles(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".sum") fs::remove(entry.path());
}

inline bool build(PhraseDictionaryTree& store, const std::string& input) {
    std::istringstream stream(input);
    return store.create(stream);
}

// Runs of blanks separate words without producing empty ones, and a blank phrase gives an empty
// list.
inline std::vector<std::string> words(const std::string& phrase) {
    std::istringstream in(phrase);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

// Candidates as "x y:1,2|z:3" for compact expectations.
inline std::string describe(const std::vector<TargetCandidate>& candidates) {
    // Scores print with the stream's default six significant digits, so 0.1234567 appears as
    // 0.123457. No candidates give an empty string.
    std::ostringstream out;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0) out << "|";
        for (std::size_t w = 0; w < candidates[i].words.size(); ++w) out << (w ? " " : "") << candidates[i].words[w];
        out << ":";
        for (std::size_t s = 0; s < candidates[i].scores.size(); ++s) out << (s ? "," : "") << candidates[i].scores[s];
    }
    return out.str();
}

inline std::string lookup(PhraseDictionaryTree& store, const std::string& phrase) {
    return describe(store.getTargetCandidates(words(phrase)));
}

}  // namespace lexicon::testing
