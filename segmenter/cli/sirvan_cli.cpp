// sirvan-cli: segments GBK lines from standard input with libsirvan.so,
// bound at run time by file name as the program binds it. Prints one line per
// input line: "word/tag" items separated by spaces, in GBK.
//
//   sirvan-cli [--folder DIR] [--library FILE] < input.txt > output.txt
//
// DIR holds data/ with the models (default: the program's folder); FILE is the
// library (default: libsirvan.so beside the program). Lines may end in LF or
// CRLF; output lines end in LF. Each line is cut after clause delimiters and
// into chunks of at most 130 characters, the pieces the program sends.
//
// A missing model file is named on standard error and its model stays empty;
// a damaged one is named and nothing is segmented (exit code 3).
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "clause_pieces.h"
#include "sirvan_binding.h"

namespace {

struct Options {
    std::filesystem::path folder;
    std::filesystem::path library;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe").parent_path();
    options = {self, self / "libsirvan.so"};
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (k + 1 < argc && arg == "--folder") {
            options.folder = argv[++k];
        } else if (k + 1 < argc && arg == "--library") {
            options.library = std::filesystem::absolute(argv[++k]);
        } else {
            return false;
        }
    }
    return true;
}

// Names every file of `problems` and tells whether one of them is there but damaged.
bool ReportProblems(const std::string& problems) {
    bool damaged = false;
    std::size_t start = 0;
    for (std::size_t end; (end = problems.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = problems.substr(start, end - start);
        const std::string file = line.substr(0, line.find(':'));
        const bool present = std::filesystem::exists(file);
        damaged = damaged || present;
        std::cerr << "sirvan-cli: " << line << (present ? "" : "; its model is empty") << "\n";
    }
    return damaged;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: sirvan-cli [--folder DIR] [--library FILE] < gbk-lines\n";
        return 2;
    }
    sirvan::SirvanBinding sirvan;
    std::string error;
    if (!sirvan.Open(options.library, error)) {
        std::cerr << "sirvan-cli: " << error << "\n";
        return 1;
    }
    if (chdir(options.folder.c_str()) != 0) {
        std::cerr << "sirvan-cli: cannot enter " << options.folder << "\n";
        return 1;
    }
    if (!sirvan.LoadModels(error)) {
        std::cerr << "sirvan-cli: " << error << "\n";
        return 1;
    }
    if (ReportProblems(sirvan.LoadProblems())) {
        std::cerr << "sirvan-cli: rebuild the models with scripts/setup.sh\n";
        return 3;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string out;
        for (const std::string& piece : sirvan::ClausePieces(line)) {
            const std::string result = sirvan.Segment(piece);
            if (result.empty()) continue;
            if (!out.empty()) out += ' ';
            out += result;
        }
        std::cout << out << '\n';
    }
    return 0;
}
