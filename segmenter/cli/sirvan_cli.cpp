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
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <tavelin/interface.h>

#include "sirvan/gbk_class.h"

namespace {

constexpr std::size_t kChunkCharacters = 130;

using LoadFunction = void (*)(std::int32_t);
using AnalyseFunction = void (*)(char*);

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a clause ends after the character at `pos`; a "." between two
// digits is a decimal point.
bool EndsClause(std::string_view line, std::size_t pos) {
    static const std::vector<std::string_view> kWide = {"\xA1\xA3", "\xA3\xAC", "\xA3\xBF",
                                                        "\xA3\xA1", "\xA3\xBA", "\xA3\xBB"};  // 。，？！：；
    const std::string_view c = line.substr(pos, sirvan::CharLength(line, pos));
    if (c.size() == 2) return std::find(kWide.begin(), kWide.end(), c) != kWide.end();
    if (c == ".") return !(pos > 0 && IsAsciiDigit(line[pos - 1]) && pos + 1 < line.size() && IsAsciiDigit(line[pos + 1]));
    return std::string_view(",?!:;").find(c[0]) != std::string_view::npos;
}

// Clauses, each cut into chunks of at most 130 characters.
std::vector<std::string> Pieces(std::string_view line) {
    std::vector<std::string> pieces;
    std::string piece;
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < line.size();) {
        const std::size_t length = sirvan::CharLength(line, pos);
        piece.append(line.substr(pos, length));
        const bool clauseEnds = EndsClause(line, pos);
        pos += length;
        if (clauseEnds || ++characters == kChunkCharacters || pos == line.size()) {
            pieces.push_back(std::move(piece));
            piece.clear();
            characters = 0;
        }
    }
    return pieces;
}

std::string Segment(AnalyseFunction tc, const std::string& piece) {
    // The result takes at most five bytes per input byte and its terminator.
    std::vector<char> buffer(std::max<std::size_t>(800, 5 * piece.size() + 1), '\0');
    const std::string permuted = tavelin::permute(piece);
    std::copy(permuted.begin(), permuted.end(), buffer.begin());
    tc(buffer.data());
    return tavelin::unpermute(std::string(buffer.data()));
}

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

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: sirvan-cli [--folder DIR] [--library FILE] < gbk-lines\n";
        return 2;
    }
    void* library = dlopen(options.library.c_str(), RTLD_NOW);
    if (!library) {
        std::cerr << "sirvan-cli: " << dlerror() << "\n";
        return 1;
    }
    const auto ld = reinterpret_cast<LoadFunction>(dlsym(library, "ld"));
    const auto tc = reinterpret_cast<AnalyseFunction>(dlsym(library, "tc"));
    if (!ld || !tc) {
        std::cerr << "sirvan-cli: " << options.library << " lacks ld or tc\n";
        return 1;
    }
    if (chdir(options.folder.c_str()) != 0) {
        std::cerr << "sirvan-cli: cannot enter " << options.folder << "\n";
        return 1;
    }
    ld(tavelin::kGuardValue);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string out;
        for (const std::string& piece : Pieces(line)) {
            const std::string result = Segment(tc, piece);
            if (result.empty()) continue;
            if (!out.empty()) out += ' ';
            out += result;
        }
        std::cout << out << '\n';
    }
    return 0;
}
