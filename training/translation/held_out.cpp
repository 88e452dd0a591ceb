/*
 * Reads a list of line numbers into an ordered set, where repeats collapse into one, and throws at
 * the first line that is neither a number, a comment nor blank.
 */
#include "held_out.h"

#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string>

#include "lexicon/text_utils.h"

namespace translation {

std::set<std::size_t> readHeldOutLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::set<std::size_t> lines;
    for (std::string line; std::getline(in, line);) {
        line = lexicon::trimWhitespace(line);
        if (line.empty() || line[0] == '#') continue;
        std::size_t number = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
        // The parse must reach the end of the line, which refuses "12a"; a value too large for
        // size_t sets the error.
        if (error != std::errc() || end != line.data() + line.size() || number == 0)
            throw std::runtime_error("not a line number in " + path.string() + ": " + line);
        lines.insert(number);
    }
    return lines;
}

}  // namespace translation
