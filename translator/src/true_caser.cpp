/*
 * Restores capitals in lower-case text from a table of spellings keyed by their lower-case form.
 * load fills the table and the length of its longest name together, or leaves the table empty;
 * apply then walks the text, trying a name of several words first and a single or hyphenated word
 * after it. Lower-casing swaps A to Z byte for byte, so a key is as long as its spelling: a
 * replacement fits its place exactly, and byte offsets taken before it stay valid. Nothing here
 * takes a lock, so load must not run while another thread is in apply.
 */
#include "true_caser.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

namespace qelto {

namespace {

std::string lowerCase(std::string word) {
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return word;
}

// Bytes from 0x80 up fail whether char is signed (negative, so below the space) or unsigned (above
// 0x7F). A carriage return fails too, so a spelling line that ends in CR LF is refused.
bool isSpellingByte(char c) { return c > ' ' && c < 0x7F; }

// Words of printable ASCII separated by single spaces; their number, 0 when the line is not so made.
std::size_t spellingWords(const std::string& line) {
    if (line.empty() || line.front() == ' ' || line.back() == ' ' || line.find("  ") != std::string::npos) return 0;
    if (!std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || isSpellingByte(c); })) return 0;
    return 1 + static_cast<std::size_t>(std::count(line.begin(), line.end(), ' '));
}

std::size_t wordEnd(const std::string& text, std::size_t from) { return std::min(text.find(' ', from), text.size()); }

// Past " || CODE :: " at from, where one phrase of a result ends and the next begins; npos when it is not one.
std::size_t phraseMarkEnd(const std::string& text, std::size_t from) {
    // from is the first bar itself, so the code starts three bytes on. In "|| 101 ::  x" the
    // digits fill bytes 3 to 5 and the result is 10, the second space after the colons.
    std::size_t at = from + 3;
    const std::size_t digits = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == digits || text.compare(at, 4, " :: ") != 0) return std::string::npos;
    return at + 4;
}

}  // namespace

bool TrueCaser::load(const std::string& path, std::string& error) {
    // Emptied before anything can fail, so a failed load also drops the spellings of an earlier
    // good one.
    spellings_.clear();
    longestName_ = 1;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return false;
    }
    std::string header;
    std::getline(file, header);
    long announced = -1;
    if (header.starts_with(kHeader)) announced = std::strtol(header.c_str() + kHeader.size(), nullptr, 10);
    if (announced < 0) {
        error = path + ": line 1 is not \"" + std::string(kHeader) + "COUNT\"";
        return false;
    }
    std::unordered_map<std::string, std::string> spellings;
    std::size_t longest = 1;
    long number = 1;
    for (std::string line; std::getline(file, line);) {
        ++number;
        const std::size_t words = spellingWords(line);
        if (words == 0) {
            error = path + ": line " + std::to_string(number) + " is not words of plain ASCII between single spaces";
            return false;
        }
        longest = std::max(longest, words);
        // Of two lines that differ only in case the later wins, yet both count towards the
        // announced number, so size() can be smaller than the header says.
        spellings[lowerCase(line)] = line;
    }
    if (file.bad()) {
        error = path + ": read error";
        return false;
    }
    if (number - 1 != announced) {
        error = path + ": announces " + std::to_string(announced) + " spellings but holds " + std::to_string(number - 1);
        return false;
    }
    spellings_ = std::move(spellings);
    longestName_ = longest;
    return true;
}

std::size_t TrueCaser::respellName(std::string& text, std::size_t from) const {
    std::vector<std::pair<std::size_t, std::size_t>> words;  // from there on, with the phrase marks passed over
    for (std::size_t at = from; at < text.size() && words.size() < longestName_;) {
        while (at < text.size() && text[at] == ' ') ++at;
        if (at < text.size() && !words.empty() && text.compare(at, 3, "|| ") == 0) {
            at = phraseMarkEnd(text, at);
            if (at == std::string::npos) break;
            continue;
        }
        const std::size_t end = wordEnd(text, at);
        if (end == at) break;
        words.emplace_back(at, end);
        at = end;
    }
    // Longest first, so that a name is not cut short by a shorter one that begins it. Single words
    // are left to respellWord.
    for (std::size_t count = words.size(); count >= 2; --count) {
        std::string key;
        for (std::size_t k = 0; k < count; ++k)
            key += (k ? " " : "") + lowerCase(text.substr(words[k].first, words[k].second - words[k].first));
        const auto known = spellings_.find(key);
        if (known == spellings_.end()) continue;
        // The words may lie apart in the text but are one space apart in the spelling. For "south
        // || 101 ::  korea" the pieces of "South Korea" start at 0 and 6, and the mark between the
        // words is left alone.
        for (std::size_t k = 0, at = 0; k < count; ++k) {
            const std::size_t length = words[k].second - words[k].first;
            text.replace(words[k].first, length, known->second, at, length);
            at += length + 1;
        }
        return words[count - 1].second;
    }
    return 0;
}

void TrueCaser::respellWord(std::string& text, std::size_t from, std::size_t end) const {
    // Looked up as it stands, not lower-cased as in respellName: keys hold no capitals, so a word
    // with a capital A to Z finds nothing.
    const auto known = spellings_.find(text.substr(from, end - from));
    if (known != spellings_.end()) {
        text.replace(from, end - from, known->second);
        return;
    }
    // "china-russia": a compound of names the corpus never wrote whole; "vice-premier" stays as it is.
    std::vector<std::pair<std::size_t, const std::string*>> parts;
    for (std::size_t part = from; part < end;) {
        const std::size_t hyphen = std::min(text.find('-', part), end);
        if (hyphen > part) {
            const auto partKnown = spellings_.find(text.substr(part, hyphen - part));
            if (partKnown == spellings_.end()) return;
            parts.emplace_back(part, &partKnown->second);
        }
        part = hyphen + 1;
    }
    // Empty parts are skipped above, so "china-" has only one part and stays as it is.
    if (parts.size() < 2) return;
    for (const auto& [at, spelling] : parts) text.replace(at, spelling->size(), *spelling);
}

void TrueCaser::apply(std::string& text) const {
    if (spellings_.empty()) return;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (longestName_ > 1) {
            if (const std::size_t end = respellName(text, i)) {
                i = end;
                continue;
            }
        }
        // Marks and codes such as "||" and "101" come through here as well. They hold no letters,
        // so a spelling found for one would equal it.
        const std::size_t end = wordEnd(text, i);
        respellWord(text, i, end);
        i = end;
    }
}

}  // namespace qelto
