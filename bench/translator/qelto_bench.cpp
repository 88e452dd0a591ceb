// Prints how long qelto takes to load its models and to translate clauses of
// 5, 10, 20 and 40 tokens, and how much memory it holds.
//
//   qelto-bench [--max-candidates N]     generated models of realistic size, the
//                                        most frequent tokens with N candidates (150)
//   qelto-bench --models DIR [--sentences FILE]
//                                        the models in DIR/data; clauses from
//                                        FILE (segmented, one a line), else generated
#include <tavelin/engine_binding.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arpa_cache.h"
#include "arpa_text.h"
#include "checksum_file.h"
#include "language_model.h"
#include "synthetic_models.h"
#include "text_split.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Puts the current resident size (VmRSS) and its peak (VmHWM) on one line; the result is empty if
// the status file cannot be read.
std::string memoryLine() {
    std::ifstream status("/proc/self/status");
    std::string line, result;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS") || line.starts_with("VmHWM")) result += "  " + line;
    return result;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Times two ways to the same model: parsing the text, and loading the cache made from it. Both
// times include reading the text file, so they can be compared directly. The untimed load comes
// first so that the cache is there to be measured.
void benchLanguageModel(const std::string& path) {
    qelto::LanguageModelSRI warm;
    warm.loadModel(path);  // writes the cache when it is missing or stale

    auto start = Clock::now();
    const std::string text = readFile(path);
    qelto::ArpaBackoffModel parsed;
    std::string problem;
    qelto::readArpaText(text, parsed, problem);
    const double fromText = millisecondsSince(start);

    start = Clock::now();
    qelto::ArpaBackoffModel cached;
    // The text is read and its CRC taken on every load, so that no cache of other text is used.
    const bool used = qelto::ArpaCache::load(path, lexicon::crc32(readFile(path)), cached);
    const double fromCache = millisecondsSince(start);

    // Sizes and counts come from the parsed model, so they hold even if the cache was refused.
    std::printf("language model %s: %.1f MB text, %zu words, %zu bigram entries, %zu trigrams\n", path.c_str(),
                static_cast<double>(text.size()) / 1e6, parsed.vocabularySize(), parsed.bigramCount(),
                parsed.trigramCount());
    std::printf("  load from text   %8.1f ms\n", fromText);
    // With "NOT USABLE" the time is that of the refused attempt, not of a full load.
    std::printf("  load from cache  %8.1f ms (text read and checked included; %s, %.1f MB)\n", fromCache, used ? "used" : "NOT USABLE",
                static_cast<double>(fs::file_size(qelto::ArpaCache::pathFor(path))) / 1e6);
}

// Cuts the clause from the start of any line that is long enough: a line of 12 tokens serves for
// lengths 5 and 10 but is skipped for 20. It can return fewer clauses than asked, or none.
std::vector<std::string> clausesFromFile(const std::string& file, std::size_t length, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> clauses;
    std::string line;
    while (clauses.size() < count && std::getline(in, line)) {
        // The carriage return counts as a separator, so a file with Windows line ends does not
        // leave one on the last token.
        const auto tokens = qelto::splitTokens(line, " \t\r");
        if (tokens.size() < length) continue;
        std::string clause;
        for (std::size_t i = 0; i < length; ++i) clause += (i ? " " : "") + tokens[i];
        clauses.push_back(clause);
    }
    return clauses;
}

void printLatency(std::size_t length, std::vector<double> times) {
    // Happens when the sentence file has no line of this length; the ranks below need at least one
    // time.
    if (times.empty()) {
        std::printf("  %2zu tokens: no clauses\n", length);
        return;
    }
    std::sort(times.begin(), times.end());
    // Zero-based and truncated: with 40 clauses the median is index 20, the upper of the two
    // middle times.
    const auto at = [&](double q) { return times[std::min(times.size() - 1, static_cast<std::size_t>(q * times.size()))]; };
    std::printf("  %2zu tokens: median %8.2f ms   p95 %8.2f ms   max %8.2f ms   (%zu clauses)\n", length, at(0.5),
                at(0.95), times.back(), times.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::string models, sentences;
    qelto::bench::SyntheticSizes sizes;
    // Options are read as name and value pairs. A last argument without a partner is ignored, and
    // so is a pair with an unknown name.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--models") models = argv[i + 1];
        if (option == "--sentences") sentences = argv[i + 1];
        if (option == "--max-candidates") sizes.maxCandidates = std::max(1ul, std::stoul(argv[i + 1]));
    }
    // The library is looked for beside this executable, whichever folder the models are in.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path folder = models;
    if (models.empty()) {
        // The candidate count is part of the name, as in qelto-bench-150, so runs with different
        // counts do not share models.
        folder = fs::temp_directory_path() / ("qelto-bench-" + std::to_string(sizes.maxCandidates));
        fs::create_directories(folder / "data");
        // The models stay in the temporary folder for later runs. They come from fixed seeds, so
        // generating them again would bring nothing new.
        if (!fs::exists(folder / "data/EN.lm")) {
            const auto start = Clock::now();
            qelto::bench::writeSyntheticArpa((folder / "data/EN.lm").string(), sizes);
            qelto::bench::writeSyntheticPhraseTable((folder / "data/phrase-table.0-0").string(), sizes);
            std::printf("generated models in %s in %.0f ms\n", folder.c_str(), millisecondsSince(start));
        }
    }

    tavelin::TranslatorEntries qelto;
    try {
        qelto = tavelin::openTranslator(programFolder / tavelin::kTranslatorLibrary);
    } catch (const tavelin::EngineError& error) {
        std::fprintf(stderr, "qelto-bench: %s\n", error.what());
        return 1;
    }
    // The load call is given no folder; the working directory leads to data/. This must come
    // before the load, and the srcidx.dat test below relies on it too.
    fs::current_path(folder);
    std::printf("before loading:%s\n", memoryLine().c_str());

    // Must be asked before the first load, which builds the binary table; afterwards the answer
    // would be lost.
    const bool builds = !fs::exists("data/srcidx.dat");
    auto start = Clock::now();
    tavelin::loadTranslator(qelto);
    std::printf("cb%s: %.1f ms\n", builds ? " (built the binary phrase table)" : "", millisecondsSince(start));
    // The first figure may include building files; this second load in the same process shows the
    // cost once they exist.
    start = Clock::now();
    tavelin::loadTranslator(qelto);
    std::printf("cb again, binary phrase table and language-model cache: %.1f ms\n", millisecondsSince(start));
    std::printf("after loading:%s\n", memoryLine().c_str());

    std::printf("translation (tr per clause):\n");
    for (const std::size_t length : {5u, 10u, 20u, 40u}) {
        // The longest length gets 40 clauses, the others 100. The generator's seed is 7 + length
        // (12 for 5 tokens), so repeated runs translate the same clauses.
        const std::size_t count = length >= 40 ? 40 : 100;
        const auto clauses = sentences.empty() ? qelto::bench::syntheticSentences(sizes, count, length, 7 + length)
                                               : clausesFromFile(sentences, length, count);
        std::vector<double> times;
        for (const auto& clause : clauses) {
            // The clauses are ready before the clock starts, and the translation is dropped: the
            // time is that of the call alone.
            start = Clock::now();
            tavelin::callTranslator(qelto.tr, clause);
            times.push_back(millisecondsSince(start));
        }
        printLatency(length, times);
    }
    std::printf("after translating:%s\n", memoryLine().c_str());

    // Comes after the last memory line because it loads the language model three more times, which
    // would swell those figures.
    benchLanguageModel((folder / "data/EN.lm").string());
    return 0;
}
