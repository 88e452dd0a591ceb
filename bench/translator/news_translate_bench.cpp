// How long the reading aid takes to translate news, sentence by sentence, as
// "tavelin-cli translate" does it: the study analysis, the engine's calls for
// every piece of every clause, and placing the English on the words. Run in
// the program folder (data/ beside it):
//     news-translate-bench [UTF-8 FILE [LINES]]
// Without a file: the news development set newstest2018.zh from
// $TAVELIN_CORPORA, else ../shared/corpora beside the source tree.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/study/analyse_text.h"
#include "app/study/lexicon_loader.h"
#include "app/study/translate_clause.h"
#include "lexicon/character_maps.h"
#include "lexicon/utf8.h"

namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time cannot distort a measurement.
double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::filesystem::path defaultNews() {
    const char* corpora = std::getenv("TAVELIN_CORPORA");
    const std::filesystem::path folder = corpora ? corpora : std::filesystem::path(TAVELIN_SOURCE_DIR) / "../shared/corpora";
    return folder / "zh-en-news-dev/newstest2018.zh";
}

// Takes its own copy to sort. The list must not be empty, or size() - 1 wraps round and back() is
// undefined; main makes sure of that before it calls.
void printSpread(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    // Truncates to a zero-based rank: of 250 times, the median is index 125 and p99 is index 247
    // (from 247.5). The min would hold q = 1 inside the list.
    const auto at = [&](double q) { return times[std::min(times.size() - 1, static_cast<std::size_t>(q * times.size()))]; };
    double total = 0;
    for (const double t : times) total += t;
    std::printf("  %-22s median %7.2f ms   p99 %8.2f ms   max %8.2f ms   total %8.0f ms\n", what, at(0.5), at(0.99),
                times.back(), total);
}

// VmHWM is the kernel's figure for the peak resident memory of this process; the whole line is
// returned with its label and unit.
std::string peakMemory() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM")) return line;
    return "VmHWM unknown";
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path file = argc > 1 ? std::filesystem::path(argv[1]) : defaultNews();
    // Without LINES the limit is the largest size_t, which in effect means the whole file.
    const std::size_t most = argc > 2 ? std::stoul(argv[2]) : static_cast<std::size_t>(-1);

    study::CLexicon lexicon;
    // Found through the running executable, so the working directory does not matter here.
    lexicon.programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    study::LoadMessages messages;
    const auto loadStart = Clock::now();
    study::BindSegmenter(lexicon, messages);
    study::BindTranslator(lexicon, messages);
    // Messages alone do not end the run; the check of the maps and the translate entry below
    // decides that.
    for (const std::string& message : messages) std::fprintf(stderr, "news-translate-bench: %s\n", message.c_str());
    study::LoadDictionaryStore(lexicon);
    if (!lexicon::loadCharacterMapFiles(lexicon.maps) || !lexicon.engines.translateEntry) {
        std::fprintf(stderr, "news-translate-bench: run it in a program folder with data/\n");
        return 1;
    }
    std::printf("loading the study lexicon and both engines: %.0f ms\n", millisecondsSince(loadStart));

    std::ifstream in(file, std::ios::binary);
    std::vector<double> analysis, engine, placing;
    std::size_t pieces = 0;
    for (std::string line; analysis.size() < most && std::getline(in, line);) {
        const auto text = lexicon::utf8ToUtf16(line);
        if (!text) continue;
        auto start = Clock::now();
        std::vector<study::CClause> clauses = study::AnalyseText(lexicon, *text);
        analysis.push_back(millisecondsSince(start));
        start = Clock::now();
        // Both lists run parallel to clauses: one outer entry per clause, one result per piece. A
        // clause without pieces still gets its empty entries, or the placing loop would pair later
        // clauses with the wrong English.
        std::vector<std::vector<study::TranslationPiece>> linePieces;
        std::vector<std::vector<std::string>> results;
        for (const study::CClause& clause : clauses) {
            linePieces.push_back(study::TranslationPieces(clause));
            results.emplace_back();
            for (const auto& piece : linePieces.back())
                results.back().push_back(study::TranslatePiece(lexicon.engines.translateEntry, piece));
            pieces += linePieces.back().size();
        }
        // This time includes cutting the clauses into pieces, not just the engine's calls.
        engine.push_back(millisecondsSince(start));
        start = Clock::now();
        // Runs after the whole line has been through the engine, so that the two stages can be
        // timed apart.
        for (std::size_t c = 0; c < clauses.size(); ++c) study::PlaceTranslation(clauses[c], linePieces[c], results[c]);
        placing.push_back(millisecondsSince(start));
    }
    if (analysis.empty()) {
        std::fprintf(stderr, "news-translate-bench: no line of UTF-8 text in %s\n", file.c_str());
        return 1;
    }
    std::printf("%zu sentences of %s, %zu pieces sent to the engine; per sentence:\n", analysis.size(), file.c_str(),
                pieces);
    printSpread("analysis", analysis);
    printSpread("engine (tr calls)", engine);
    printSpread("placing the English", placing);
    // Read last, so the peak covers loading and all sentences.
    std::printf("%s\n", peakMemory().c_str());
    return 0;
}
