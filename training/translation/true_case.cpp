#include "true_case.h"

#include <algorithm>
#include <cctype>

namespace translation {

namespace {

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool endsSentence(std::string_view word) {
    return !word.empty() && (word.back() == '.' || word.back() == '!' || word.back() == '?' || word.back() == ':');
}

// The word without the punctuation around it; empty unless it is made of
// letters (inner apostrophes and hyphens allowed).
std::string_view core(std::string_view word) {
    while (!word.empty() && !isLetter(word.front())) word.remove_prefix(1);
    while (!word.empty() && !isLetter(word.back())) word.remove_suffix(1);
    const bool plain = std::all_of(word.begin(), word.end(), [](char c) { return isLetter(c) || c == '\'' || c == '-'; });
    return plain ? word : std::string_view();
}

std::string lowerCase(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

void TrueCaseCounts::addLine(std::string_view line) {
    bool sentenceStart = true;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t end = line.find(' ', i);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view word = line.substr(i, end - i);
        i = end;
        if (word.empty()) continue;
        const std::string_view letters = core(word);
        const bool counted = !sentenceStart && !letters.empty();
        if (counted) ++counts_[lowerCase(letters)][std::string(letters)];
        if (!letters.empty() || endsSentence(word)) sentenceStart = endsSentence(word) || word == "``" || word == "\"";
    }
}

std::vector<std::string> TrueCaseCounts::forms(long minCount) const {
    std::vector<std::string> forms;
    for (const auto& [lower, spellings] : counts_) {
        long total = 0, best = 0;
        const std::string* bestForm = nullptr;
        for (const auto& [form, count] : spellings) {
            total += count;
            if (count > best) best = count, bestForm = &form;
        }
        if (total >= minCount && 2 * best > total && *bestForm != lower) forms.push_back(*bestForm);
    }
    std::sort(forms.begin(), forms.end());
    return forms;
}

}  // namespace translation
