/*
 * A GBK line is walked character by character, never byte by byte, so that no two-byte character
 * is split between pieces. A piece is closed after a clause delimiter, when it is full or when the
 * line ends. Joined together, the pieces give the line back unchanged; an empty line gives none.
 */
#include "clause_pieces.h"

#include <algorithm>
#include <array>

#include "sirvan/gbk_class.h"

namespace sirvan {
namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a clause ends after the character at `pos`: 。，？！：； or their
// ASCII forms, except a "." between two digits, which is a decimal point.
bool EndsClause(std::string_view line, std::size_t pos) {
    static constexpr std::array<std::string_view, 6> kWide = {"\xA1\xA3", "\xA3\xAC", "\xA3\xBF",
                                                              "\xA3\xA1", "\xA3\xBA", "\xA3\xBB"};
    const std::string_view c = line.substr(pos, CharLength(line, pos));
    // Two-byte characters are compared whole, since one of their bytes alone could belong to
    // another character.
    if (c.size() == 2) return std::find(kWide.begin(), kWide.end(), c) != kWide.end();
    if (c == ".") {
        // In 3.5 the point keeps the clause open, but in "3." at the end of a line it closes it.
        // Looking one byte back is enough, because the second byte of a GBK character is never an
        // ASCII digit.
        return !(pos > 0 && IsAsciiDigit(line[pos - 1]) && pos + 1 < line.size() && IsAsciiDigit(line[pos + 1]));
    }
    return std::string_view(",?!:;").find(c[0]) != std::string_view::npos;
}

}  // namespace

std::vector<std::string> ClausePieces(std::string_view line) {
    std::vector<std::string> pieces;
    std::string piece;
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < line.size();) {
        const std::size_t length = CharLength(line, pos);
        piece.append(line.substr(pos, length));
        const bool clauseEnds = EndsClause(line, pos);
        pos += length;
        // The end of the line is tested after pos has moved on, so the last piece is stored even
        // without a delimiter. With chunks of 130, a line of 131 letters gives pieces of 130 and
        // 1.
        if (clauseEnds || ++characters == kChunkCharacters || pos == line.size()) {
            pieces.push_back(std::move(piece));
            // A string that was moved from may hold anything, so it is emptied before the next
            // piece is built.
            piece.clear();
            characters = 0;
        }
    }
    return pieces;
}

}  // namespace sirvan
