// Throughput of the study analysis (no page building, no translation) over a
// 5,000-character text with the real models. Run in the program folder:
//     study_bench [UTF-8 text file]
// Without a file the text is taken from the held-out sentences of the
// Universal Dependencies corpus ($TAVELIN_CORPORA, else ../shared/corpora
// beside the source tree).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/study/analyse_text.h"
#include "app/study/lexicon_loader.h"
#include "app/study/word_counters.h"
#include "lexicon/character_maps.h"
#include "lexicon/hsk_list.h"
#include "lexicon/utf8.h"

namespace {

constexpr std::size_t kCharacters = 5000;
constexpr int kRuns = 7;

std::filesystem::path CorporaFolder() {
    if (const char* folder = std::getenv("TAVELIN_CORPORA")) return folder;
    return std::filesystem::path(TAVELIN_SOURCE_DIR) / "../shared/corpora";
}

// The "# text = " lines of the test split, one sentence a line.
std::string CorpusText() {
    std::ifstream in(CorporaFolder() / "ud-gsdsimp/zh_gsdsimp-ud-test.conllu");
    std::string text, line;
    while (std::getline(in, line))
        if (line.starts_with("# text = ")) text += line.substr(9) + "\n";
    return text;
}

std::string FileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
    auto text = lexicon::utf8ToUtf16(argc > 1 ? FileText(argv[1]) : CorpusText());
    if (!text || text->size() < kCharacters) {
        std::cerr << "study_bench: need at least " << kCharacters << " characters of UTF-8 text\n";
        return 1;
    }
    text->resize(kCharacters);

    study::CLexicon lexicon;
    lexicon.programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    study::LoadMessages messages;
    study::BindSegmenter(lexicon, messages);
    for (const std::string& message : messages) std::cerr << "study_bench: " << message << '\n';
    study::LoadDictionaryStore(lexicon);
    if (!lexicon::loadCharacterMapFiles(lexicon.maps)) {
        std::cerr << "study_bench: the character maps in data/ cannot be read\n";
        return 1;
    }
    lexicon::loadHskList(lexicon.hsk, lexicon.maps);

    std::vector<double> milliseconds;
    std::vector<study::CClause> clauses;
    for (int run = 0; run < kRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        clauses = study::AnalyseText(lexicon, *text);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    double median = milliseconds[kRuns / 2];
    std::cout << "AnalyseText over " << kCharacters << " characters: " << clauses.size() << " clauses, "
              << study::CountWords(lexicon.hsk, clauses)[0] << " words\n"
              << "first run " << milliseconds.back() << " ms (largest), median " << median << " ms, fastest "
              << milliseconds.front() << " ms over " << kRuns << " runs\n"
              << "throughput " << static_cast<long>(kCharacters / (median / 1000.0)) << " characters per second\n";
    return 0;
}
