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

bool isSpellingByte(char c) { return c > ' ' && c < 0x7F; }

// Words of printable ASCII separated by single spaces; their number, 0 when the line is not so made.
std::size_t spellingWords(const std::string& line) {
    if (line.empty() || line.front() == ' ' || line.back() == ' ' || line.find("  ") != std::string::npos) return 0;
    if (!std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || isSpellingByte(c); })) return 0;
    return 1 + static_cast<std::size_t>(std::count(line.begin(), line.end(), ' '));
}

std::size_t wordEnd(const std::string& text, std::size_t from) { return std::min(text.find(' ', from), text.size()); }

}  // namespace

bool TrueCaser::load(const std::string& path, std::string& error) {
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
    std::vector<std::size_t> ends;  // of the words from there on
    for (std::size_t end = wordEnd(text, from); ends.size() < longestName_; end = wordEnd(text, end + 1)) {
        ends.push_back(end);
        if (end >= text.size()) break;
    }
    for (std::size_t words = ends.size(); words >= 2; --words) {
        const std::size_t length = ends[words - 1] - from;
        const auto known = spellings_.find(lowerCase(text.substr(from, length)));
        if (known == spellings_.end()) continue;
        text.replace(from, length, known->second);
        return length;
    }
    return 0;
}

void TrueCaser::respellWord(std::string& text, std::size_t from, std::size_t end) const {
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
            if (const std::size_t length = respellName(text, i)) {
                i += length;
                continue;
            }
        }
        const std::size_t end = wordEnd(text, i);
        respellWord(text, i, end);
        i = end;
    }
}

}  // namespace qelto
