#include "true_caser.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace qelto {

namespace {

std::string lowerCase(std::string word) {
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return word;
}

bool isSpelling(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

}  // namespace

bool TrueCaser::load(const std::string& path, std::string& error) {
    spellings_.clear();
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
    long number = 1;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (!isSpelling(line)) {
            error = path + ": line " + std::to_string(number) + " is not one word of plain ASCII";
            return false;
        }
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
    return true;
}

void TrueCaser::apply(std::string& text) const {
    if (spellings_.empty()) return;
    std::string word;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = std::min(text.find(' ', i), text.size());
        if (end > i) {
            word.assign(text, i, end - i);
            const auto known = spellings_.find(word);
            if (known != spellings_.end()) text.replace(i, end - i, known->second);
        }
        i = end + 1;
    }
}

}  // namespace qelto
