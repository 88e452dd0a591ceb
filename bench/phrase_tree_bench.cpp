// Figures for the dictionary's phrase-tree store: build time, open time,
// lookup latency and resident memory after opening.
//
//   phrase_tree_bench [build-input]
//
// The build input defaults to sample/cedict.txt in the program folder; when
// that does not exist a synthetic input of the same shape and size is used.
// Opening and lookups run in a fresh process so that the memory figure is
// that of a program which only opens the store.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "phrase_dictionary_tree.h"
#include "synthetic_cedict.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t kSyntheticLines = 120000;
constexpr std::size_t kLookups = 10000;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The kernel gives VmRSS in kB; stod skips the padding and stops at the unit, so a line with 20480
// kB yields 20.0. Without such a line the result is 0.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::vector<std::vector<std::string>> drawPhrases(const std::string& input) {
    std::vector<std::vector<std::string>> sources;
    std::ifstream in(input, std::ios::binary);
    // The phrase is the text before the first "|||". When the mark is absent, find returns npos
    // and substr keeps the whole line.
    for (std::string line; std::getline(in, line);) sources.push_back(splitWords(line.substr(0, line.find("|||"))));
    // The fixed seed makes runs over the same input draw the same phrases, so their figures can be
    // compared.
    std::mt19937 random(7);
    std::vector<std::vector<std::string>> drawn;
    // Drawing is with replacement, so a phrase can come up more than once. The empty check also
    // protects the upper bound below, where size() - 1 would wrap round.
    for (std::size_t i = 0; i < kLookups && !sources.empty(); ++i)
        drawn.push_back(sources[std::uniform_int_distribution<std::size_t>(0, sources.size() - 1)(random)]);
    return drawn;
}

// Takes its own copy of the times because it has to sort them.
void printLatency(const char* pass, std::vector<double> micros, std::size_t found) {
    std::sort(micros.begin(), micros.end());
    // The rank is rounded down: for 10,000 times, q = 0.99 gives 9899.01 and so index 9899, and
    // the median is index 4999.
    const auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
    std::printf("lookup %s: median %.2f us, p99 %.2f us, max %.1f us (%zu of %zu found)\n", pass, at(0.5), at(0.99),
                micros.back(), found, micros.size());
}

void timeLookups(lexicon::PhraseDictionaryTree& store, const std::vector<std::vector<std::string>>& phrases,
                 const char* pass) {
    std::vector<double> micros;
    micros.reserve(phrases.size());
    std::size_t found = 0;
    for (const auto& phrase : phrases) {
        const auto start = Clock::now();
        const auto candidates = store.getTargetCandidates(phrase);
        micros.push_back(secondsSince(start) * 1e6);
        // The comparison adds 1 for a phrase with candidates and 0 for one without.
        found += !candidates.empty();
    }
    printLatency(pass, std::move(micros), found);
}

int measureOpenAndLookups(const std::string& storeFolder, const std::string& input) {
    // Read before the store object exists, so the difference from the later reading covers both
    // its construction and read().
    const double before = residentMegabytes();
    const auto start = Clock::now();
    lexicon::PhraseDictionaryTree store(lexicon::StoreVariant::Dictionary, storeFolder);
    if (!store.read()) {
        std::fprintf(stderr, "could not open the store in %s\n", storeFolder.c_str());
        return 1;
    }
    const double openSeconds = secondsSince(start);
    const double after = residentMegabytes();
    std::printf("open: %.1f ms\n", openSeconds * 1e3);
    std::printf("VmRSS after opening: %.1f MB (%.1f MB before)\n", after, before);
    // Drawn only after the memory reading, since the phrases and the lines they come from would
    // otherwise count as the store's memory.
    const auto phrases = drawPhrases(input);
    timeLookups(store, phrases, "first pass (nodes read from disk)");
    // The same phrases on the same store object: this pass has to come second to find what the
    // first left in memory.
    timeLookups(store, phrases, "second pass (nodes cached)");
    return 0;
}

// Counts newline characters, so text after the last newline is not counted as a line.
std::size_t countLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return static_cast<std::size_t>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own path serves twice: to find the sample folder beside it and to start itself
    // again for the measurement.
    const fs::path program = fs::canonical("/proc/self/exe");
    // The child's mode: the program name, the flag, the store folder and the input make four
    // arguments. It returns before the scratch folder is made, so the child neither creates nor
    // removes one.
    if (argc == 4 && std::string(argv[1]) == "--measure") return measureOpenAndLookups(argv[2], argv[3]);

    // The random suffix keeps runs at the same time out of each other's folders.
    const fs::path scratch = fs::temp_directory_path() / ("phrase_tree_bench_" + std::to_string(std::random_device{}()));
    fs::create_directories(scratch);
    std::string input = argc > 1 ? argv[1] : (program.parent_path() / "sample" / "cedict.txt").string();
    if (!fs::exists(input)) {
        std::printf("%s not found: using a synthetic input of %zu lines\n", input.c_str(), kSyntheticLines);
        input = (scratch / "cedict.txt").string();
        if (!bench::writeSyntheticCedict(input, kSyntheticLines)) {
            std::fprintf(stderr, "could not write %s\n", input.c_str());
            return 1;
        }
    }
    std::printf("build input: %s (%zu lines, %.1f MB)\n", input.c_str(), countLines(input),
                static_cast<double>(fs::file_size(input)) / 1e6);

    const std::string storeFolder = (scratch / "data").string();
    std::ostringstream messages;
    // Messages are collected in memory during the build and printed after its time, in one block.
    lexicon::setDiagnostics(&messages);
    const auto start = Clock::now();
    std::ifstream stream(input, std::ios::binary);
    lexicon::PhraseDictionaryTree store(lexicon::StoreVariant::Dictionary, storeFolder);
    const bool built = store.create(stream);
    const double buildSeconds = secondsSince(start);
    // The stream is a local of main, so the library's pointer to it is withdrawn once the build is
    // over.
    lexicon::setDiagnostics(nullptr);
    std::printf("build: %.2f s%s\n%s", buildSeconds, built ? "" : " (FAILED)", messages.str().c_str());
    std::uintmax_t storeBytes = 0;
    for (const auto& file : fs::directory_iterator(storeFolder)) storeBytes += file.file_size();
    std::printf("store files: %.1f MB\n", static_cast<double>(storeBytes) / 1e6);
    // The child writes to the same standard output. Without the flush, text still buffered here
    // could appear after the child's figures when output goes to a pipe or file.
    std::fflush(stdout);

    // Stays 1 when the build failed and no child is started, so the program then ends with a
    // failure.
    int status = 1;
    if (built) {
        const std::string command = "'" + program.string() + "' --measure '" + storeFolder + "' '" + input + "'";
        // Returns only when the child has ended, so the scratch folder can be removed afterwards.
        status = std::system(command.c_str());
    }
    fs::remove_all(scratch);
    // system() gives a wait status, not an exit code: a child's exit code 1 arrives as 256, whose
    // low byte is 0 and would look like success if returned as it is.
    return status == 0 ? 0 : 1;
}
