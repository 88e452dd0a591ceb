#include "true_case.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace translation {

namespace {

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isCapital(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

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

struct LineWord {
    std::string_view letters;
    bool sentenceStart;
};

// The words of the line made of letters, each marked when it starts a sentence.
std::vector<LineWord> lineWords(std::string_view line) {
    std::vector<LineWord> words;
    bool sentenceStart = true;
    for (std::size_t i = 0; i < line.size();) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t end = std::min(line.find(' ', i), line.size());
        const std::string_view word = line.substr(i, end - i);
        i = end;
        if (word.empty()) continue;
        const std::string_view letters = core(word);
        if (!letters.empty()) words.push_back({letters, sentenceStart});
        if (!letters.empty() || endsSentence(word)) sentenceStart = endsSentence(word) || word == "``" || word == "\"";
    }
    return words;
}

bool isHeading(const std::vector<LineWord>& words) {
    std::size_t inner = 0, capitalised = 0;
    for (const LineWord& word : words)
        if (!word.sentenceStart) ++inner, capitalised += isCapital(word.letters.front()) ? 1 : 0;
    return inner >= 2 && 2 * capitalised > inner;
}

// I to XXXIX: chapter and king numbers, never words of a translation.
bool isRomanNumeral(const std::string& form) {
    static const std::set<std::string> numerals = [] {
        std::set<std::string> made;
        const char* ones[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
        for (const char* tens : {"", "X", "XX", "XXX"})
            for (const char* one : ones) made.insert(std::string(tens) + one);
        return made;
    }();
    return form.size() >= 2 && numerals.contains(form);
}

}  // namespace

void TrueCaseCounts::addLine(std::string_view line) {
    const std::vector<LineWord> words = lineWords(line);
    if (isHeading(words)) return;
    for (const LineWord& word : words)
        if (!word.sentenceStart) ++counts_[lowerCase(word.letters)][std::string(word.letters)];
}

void TrueCaseCounts::addNameSpelling(std::string_view word) {
    const std::string_view letters = core(word);
    if (!letters.empty() && isCapital(letters.front())) names_.emplace(lowerCase(letters), std::string(letters));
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
        if (total >= minCount && 4 * best >= 3 * total && *bestForm != lower && !isRomanNumeral(*bestForm))
            forms.push_back(*bestForm);
    }
    for (const auto& [lower, spelling] : names_) {
        const auto seen = counts_.find(lower);
        long total = 0;
        if (seen != counts_.end())
            for (const auto& entry : seen->second) total += entry.second;
        if (total < minCount) forms.push_back(spelling);
    }
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    return forms;
}

}  // namespace translation
