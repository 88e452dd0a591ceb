/*
 * Rewrites dictionary lines of the shape "T S [pinyin] /definitions/" into the build format,
 * cutting at the brackets and the first space and dropping lines without a bracket pair.
 */
#include "lexicon/cedict_convert.h"

#include "lexicon/text_utils.h"

namespace lexicon {

// "T S [yi1] /one/" becomes "S||| [yi1] @@ /one/ @@ S @@ T ||| 999".
std::optional<std::string> convertCedictLine(std::string_view line) {
    if (line.starts_with('#')) return std::nullopt;
    std::size_t open = line.find('[');
    if (open == std::string_view::npos) return std::nullopt;
    std::size_t close = line.find(']', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view head = line.substr(0, open);
    std::string pinyin = trimWhitespace(line.substr(open, close - open + 1));
    // close + 2 skips the bracket and the character after it. The size test matters when the line
    // ends at the bracket, where substr would throw.
    std::string definitions = trimWhitespace(close + 2 <= line.size() ? line.substr(close + 2) : std::string_view());
    std::size_t space = head.find(' ');
    std::string traditional = trimWhitespace(head.substr(0, space));
    std::string simplified = trimWhitespace(space == std::string_view::npos ? std::string_view() : head.substr(space + 1));
    return simplified + "||| " + pinyin + " @@ " + definitions + " @@ " + simplified + " @@ " + traditional +
           " ||| 999";
}

bool convertCedict(const std::filesystem::path& input, const std::filesystem::path& output) {
    auto bytes = readFileBytes(input);
    if (!bytes) return false;
    std::string converted;
    for (std::string_view line : splitLines(*bytes))
        if (auto entry = convertCedictLine(line)) converted += *entry + "\r\n";
    return writeFileBytes(output, converted);
}

}  // namespace lexicon
