// Segmentation throughput of libsirvan.so on one or more threads, and its
// resident memory with the models loaded. The text is news: the People's
// Daily corpus (GBK) with its tags removed, or any GBK text, one paragraph a
// line, cut into the pieces the program sends. With --threads N the pieces
// are dealt out to N threads that call the library at once.
//
//   sirvan-bench --folder DIR [--text FILE] [--limit CHARACTERS] [--threads N]
//
// DIR holds data/ with the seven models; FILE defaults to the corpus under
// $TAVELIN_CORPORA (or ../shared/corpora beside the repository).
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include "clause_pieces.h"
#include "sirvan/gbk_class.h"
#include "sirvan_binding.h"

namespace {

// Gives whole kilobytes, as the kernel reports them; main divides by 1024 for MiB. The result is 0
// when the line is not found.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

// "19980101-01-001-001/m  迈向/v  [中央/n  电台/n]nt" -> "迈向中央电台".
std::string UntaggedParagraph(const std::string& line) {
    // Reading with >> treats a run of spaces as one separator and leaves no spaces in the joined
    // text.
    std::istringstream items(line);
    std::string item;
    std::string text;
    bool first = true;
    while (items >> item) {
        // The last slash starts the tag, so a word that holds a slash keeps it: "1/2/m" gives
        // "1/2". A closing bracket and its group tag come after that slash and go with it:
        // "电台/n]nt" gives "电台".
        const std::size_t slash = item.rfind('/');
        // An item without a slash is kept whole, which lets plain untagged text pass through with
        // only its white space removed.
        if (slash == std::string::npos) {
            text += item;
            continue;
        }
        // Only the first tagged item can be the paragraph id; a word with a hyphen later in the
        // line stays in the text.
        if (first && item.find('-') != std::string::npos) {
            first = false;
            continue;  // the paragraph id
        }
        first = false;
        std::string word = item.substr(0, slash);
        // The opening bracket of a group is attached to its first word: "[中央/n" gives "中央".
        if (!word.empty() && word.front() == '[') word.erase(0, 1);
        text += word;
    }
    return text;
}

// Steps by the byte length of each character, so the result is in characters where size() would
// give bytes.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += sirvan::CharLength(text, pos)) ++count;
    return count;
}

std::filesystem::path DefaultText() {
    const char* corpora = std::getenv("TAVELIN_CORPORA");
    const std::filesystem::path root =
        corpora ? std::filesystem::path(corpora)
                : std::filesystem::canonical("/proc/self/exe").parent_path() / "../../../shared/corpora";
    return root / "pfr1998-01/199801.txt";
}

// Each thread fills one of these and the results are added up at the end.
struct Timing {
    std::size_t outputBytes = 0;
    double sixtySeconds = 0;  // spent on pieces of 55-65 characters
    std::size_t sixtyCount = 0;
};

// Pieces first, first + step, first + 2 step, ...
Timing SegmentAll(const sirvan::SirvanBinding& sirvan, const std::vector<std::string>& pieces, std::size_t first,
                  std::size_t step) {
    // Totals are kept in a local and returned whole, so a thread writes to the shared vector once,
    // when it has finished.
    Timing timing;
    for (std::size_t k = first; k < pieces.size(); k += step) {
        const auto pieceStart = std::chrono::steady_clock::now();
        // The result's size is added up and printed, so the output of two runs can be compared
        // roughly.
        timing.outputBytes += sirvan.Segment(pieces[k]).size();
        const std::size_t length = Characters(pieces[k]);
        if (length >= 55 && length <= 65) {
            timing.sixtySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - pieceStart).count();
            ++timing.sixtyCount;
        }
    }
    return timing;
}

Timing SegmentOnThreads(const sirvan::SirvanBinding& sirvan, const std::vector<std::string>& pieces,
                        unsigned threads) {
    // Sized before any thread starts, so the slots do not move. Each thread writes only its own
    // slot, and no lock is needed.
    std::vector<Timing> timings(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        // t is captured by value because the loop goes on changing it. The rest is captured by
        // reference and outlives the threads, which are joined below. With three threads, thread 1
        // takes pieces 1, 4, 7 and so on.
        workers.emplace_back([&, t] { timings[t] = SegmentAll(sirvan, pieces, t, threads); });
    }
    Timing total;
    for (unsigned t = 0; t < threads; ++t) {
        // The slot may be read only after its thread has ended, so the join comes first.
        workers[t].join();
        total.outputBytes += timings[t].outputBytes;
        // This adds time from threads that ran side by side, so the sum can exceed the elapsed
        // time. Divided by the count it is still the mean time of a piece.
        total.sixtySeconds += timings[t].sixtySeconds;
        total.sixtyCount += timings[t].sixtyCount;
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path textFile = DefaultText();
    std::size_t limit = 0;
    unsigned threads = 1;
    // Options are read as pairs of name and value; a pair with an unknown name is passed over.
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string arg = argv[k];
        if (arg == "--folder") folder = argv[k + 1];
        if (arg == "--text") textFile = argv[k + 1];
        if (arg == "--limit") limit = std::stoul(argv[k + 1]);
        // Zero is raised to one, since with no threads no piece would be segmented.
        if (arg == "--threads") threads = std::max(1u, static_cast<unsigned>(std::stoul(argv[k + 1])));
    }
    if (folder.empty()) {
        std::cerr << "usage: sirvan-bench --folder DIR [--text FILE] [--limit CHARACTERS] [--threads N]\n";
        return 2;
    }
    std::ifstream input(textFile, std::ios::binary);
    if (!input) {
        std::cerr << "sirvan-bench: cannot read " << textFile << "\n";
        return 1;
    }
    std::vector<std::string> pieces;
    std::size_t characters = 0;
    // The limit is tested between paragraphs, with 0 meaning none. With a limit of 1000 and 990
    // characters read, a next paragraph of 200 is still taken whole, giving 1190.
    for (std::string line; std::getline(input, line) && (limit == 0 || characters < limit);) {
        for (std::string& piece : sirvan::ClausePieces(UntaggedParagraph(line))) {
            characters += Characters(piece);
            pieces.push_back(std::move(piece));
        }
    }

    // An absolute path beside the program, so it does not depend on the current folder.
    const std::filesystem::path library = std::filesystem::canonical("/proc/self/exe").parent_path() / "libsirvan.so";
    sirvan::SirvanBinding sirvan;
    std::string error;
    // The folder is entered only after the text was read, so a relative text path is still
    // resolved from where the program was started. If the library opened but chdir failed, error
    // is empty, and that selects the message below.
    if (!sirvan.Open(library, error) || chdir(folder.c_str()) != 0) {
        std::cerr << "sirvan-bench: " << (error.empty() ? "cannot enter " + folder.string() : error) << "\n";
        return 1;
    }
    // Read with the library open and the text in memory, so the difference from the later reading
    // is what loading the models added.
    const long before = ResidentKilobytes();
    const auto loadStart = std::chrono::steady_clock::now();
    if (!sirvan.LoadModels(error)) {
        std::cerr << "sirvan-bench: " << error << "\n";
        return 1;
    }
    const double loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loadStart).count();
    // Read before segmentation starts, so memory that segmentation takes is not included.
    const long loaded = ResidentKilobytes();

    const auto start = std::chrono::steady_clock::now();
    // One thread means the main thread itself, with step 1 covering all pieces. With more,
    // starting and joining the threads is part of the time.
    const Timing timing = threads == 1 ? SegmentAll(sirvan, pieces, 0, 1) : SegmentOnThreads(sirvan, pieces, threads);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::size_t sixtyCount = timing.sixtyCount;
    const double sixtySeconds = timing.sixtySeconds;
    const std::size_t outputBytes = timing.outputBytes;

    // Characters per second uses the elapsed time, while the time per piece uses the summed time
    // of the 55-65 group: 0.5 s over 1000 pieces is 500 us. It prints 0 when the group is empty.
    std::cout << "text:              " << textFile.string() << "\n"
              << "pieces:            " << pieces.size() << " (" << characters << " characters)\n"
              << "model load:        " << loadSeconds << " s\n"
              << "resident memory:   " << loaded / 1024.0 << " MiB with models (" << (loaded - before) / 1024.0
              << " MiB for the models)\n"
              << "segmentation:      " << seconds << " s, " << characters / seconds << " characters/s (" << threads
              << (threads == 1 ? " thread)\n" : " threads)\n")
              << "55-65 characters:  " << (sixtyCount ? 1e6 * sixtySeconds / sixtyCount : 0) << " us per piece ("
              << sixtyCount << " pieces)\n"
              << "output bytes:      " << outputBytes << "\n";
    return 0;
}
