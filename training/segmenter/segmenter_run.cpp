/*
 * Runs an external segmenter over lines of text through files in a scratch folder and reads its
 * answer back as words. RunSegmenter writes the input, waits for the command and returns one
 * analysis per line; ParseAnalysis then checks an analysis against its text and gives the words
 * their spans. Chunks cuts a long text into spans of bounded length, whose begin can serve as the
 * offset ParseAnalysis adds.
 */
#include "segmenter_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "sirvan/gbk_class.h"

namespace segtrain {
namespace {

constexpr std::size_t kChunkCharacters = 130;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "segeval-XXXXXX").string();
        // mkdtemp replaces the X's in pattern itself, so the path is stored only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void RunWithFiles(const std::vector<std::string>& command, const std::filesystem::path& in,
                  const std::filesystem::path& out) {
    // The pointers borrow from command, which must stay unchanged until the child has called
    // execvp. The closing null marks the end of the arguments.
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start " + command[0]);
    if (child == 0) {
        int input = open(in.c_str(), O_RDONLY);
        int output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit leaves the child without flushing stream buffers copied from the parent or running
        // its exit handlers. Code 126 means the files could not be set up, 127 that the command
        // could not be started.
        if (input < 0 || output < 0 || dup2(input, 0) < 0 || dup2(output, 1) < 0) _exit(126);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    // The message shows the raw wait status, not the exit code: on Linux, code 127 appears as
    // 32512.
    if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command[0] + " failed (status " + std::to_string(status) + ")");
}

}  // namespace

std::vector<std::string> RunSegmenter(const std::vector<std::string>& command, const std::vector<std::string>& lines) {
    if (command.empty()) throw std::runtime_error("no segmenter command");
    ScratchFolder scratch;
    const std::filesystem::path in = scratch.path() / "in.txt", out = scratch.path() / "out.txt";
    {
        // The inner block closes the file before the command reads it.
        std::ofstream file(in, std::ios::binary);
        for (const std::string& line : lines) file << line << '\n';
        if (!file) throw std::runtime_error("cannot write " + in.string());
    }
    RunWithFiles(command, in, out);
    std::ifstream file(out, std::ios::binary);
    std::vector<std::string> analyses;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        analyses.push_back(line);
    }
    // Callers match analyses to lines by position, so a missing or extra line fails the whole run.
    if (analyses.size() != lines.size())
        throw std::runtime_error(command[0] + " answered " + std::to_string(analyses.size()) + " lines for " +
                                 std::to_string(lines.size()));
    return analyses;
}

// Surfaces may hold spaces and slashes (an ASCII run such as "a b" or "x/y"),
// tags hold neither: an item ends at the first slash whose word continues the
// text and whose tag runs to a space or the end.
bool ParseAnalysis(const std::string& analysis, const std::string& text, std::size_t offset,
                   std::vector<GoldWord>& words) {
    std::vector<GoldWord> parsed;
    std::size_t at = 0;  // in text
    for (std::size_t pos = 0; pos < analysis.size();) {
        bool found = false;
        // The search starts at pos + 1, so a surface has at least one byte and may itself be a
        // slash. For the text "x/yz" and the analysis "x/y/w z/n", the slash at 1 is refused
        // because its tag would be "y/w"; the one at 3 gives x/y with tag w.
        for (std::size_t slash = analysis.find('/', pos + 1); slash != std::string::npos && !found;
             slash = analysis.find('/', slash + 1)) {
            std::size_t end = analysis.find(' ', slash);
            if (end == std::string::npos) end = analysis.size();
            std::string_view tag(analysis.data() + slash + 1, end - slash - 1);
            std::size_t length = slash - pos;
            if (tag.empty() || tag.find('/') != std::string_view::npos ||
                text.compare(at, length, analysis, pos, length) != 0)
                continue;
            parsed.push_back({{offset + at, offset + at + length}, std::string(tag)});
            // at grows only by bytes that matched, so it cannot pass the end of text.
            at += length;
            pos = end + 1;
            found = true;
        }
        if (!found) return false;
    }
    if (at != text.size()) return false;
    // words is touched only once the whole text is accounted for; on false it is as it was.
    words.insert(words.end(), parsed.begin(), parsed.end());
    return true;
}

std::vector<Span> Chunks(const std::string& text) {
    std::vector<Span> chunks;
    std::size_t begin = 0, characters = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += sirvan::CharLength(text, pos)) {
        // The test comes before the character is counted, so 130 characters make one chunk and 300
        // make 130, 130 and 40. Cuts fall on character starts, and an empty text gives no chunk.
        if (characters == kChunkCharacters) {
            chunks.push_back({begin, pos});
            begin = pos;
            characters = 0;
        }
        ++characters;
    }
    if (begin < text.size()) chunks.push_back({begin, text.size()});
    return chunks;
}

}  // namespace segtrain
