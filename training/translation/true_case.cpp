/*
 * Splits lines into words of letters, counts how each is spelt away from sentence starts, and
 * turns the counts into a list of spellings that are not plain lower case. Names are registered
 * first, because counting a line looks up the known name beginnings and the longest name length to
 * decide which runs of words to count as names. The final list takes single words from the corpus
 * counts, falls back on the names' own words where the corpus has too few, and then adds whole
 * names that those words would not spell correctly.
 */
#include "true_case.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace translation {

namespace {

// The cast matters: the character functions are undefined for negative values, which bytes above
// 127 have where char is signed.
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
    // "(York)," gives "York" and "don't" stays whole, but "U.S." is trimmed to "U.S", whose inner
    // full stop makes the result empty.
    const bool plain = std::all_of(word.begin(), word.end(), [](char c) { return isLetter(c) || c == '\'' || c == '-'; });
    return plain ? word : std::string_view();
}

std::string lowerCase(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The letters are a view into the caller's line, so a LineWord must not outlive that text.
struct LineWord {
    std::string_view letters;
    bool sentenceStart;
    std::size_t token;  // its place among the line's blank-separated words
};

// The words of the line made of letters, each marked when it starts a sentence.
std::vector<LineWord> lineWords(std::string_view line) {
    std::vector<LineWord> words;
    bool sentenceStart = true;
    std::size_t token = 0;
    for (std::size_t i = 0; i < line.size();) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t end = std::min(line.find(' ', i), line.size());
        const std::string_view word = line.substr(i, end - i);
        i = end;
        if (word.empty()) continue;
        const std::string_view letters = core(word);
        // Punctuation next to a word parts it from its neighbours: "York, New Jersey" holds no "York New".
        if (!letters.empty()) {
            // Token numbers skip one wherever punctuation touches a word. In "York, New Jersey"
            // York gets 0, the comma and the word's end move the count to 2, and New and Jersey
            // get 2 and 3, so only those two are neighbours.
            if (letters.data() != word.data()) ++token;
            words.push_back({letters, sentenceStart, token});
            if (letters.data() + letters.size() != word.data() + word.size()) ++token;
        }
        ++token;
        if (!letters.empty() || endsSentence(word)) sentenceStart = endsSentence(word) || word == "``" || word == "\"";
    }
    return words;
}

// Sentence starts are not counted, as their capital says nothing. In "Harrow International School
// Shanghai" 3 of 3 inner words are capitalised, and 6 > 3 makes it a heading; "We visited Paris
// today" has 1 of 3, and 2 > 3 fails.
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
    // The length test also drops the empty string the table contains, and lets "I", "V" and "X"
    // through as ordinary spellings.
    return form.size() >= 2 && numerals.contains(form);
}

long total(const std::map<std::string, std::map<std::string, long>>& counts, const std::string& lower) {
    const auto seen = counts.find(lower);
    long sum = 0;
    if (seen != counts.end())
        for (const auto& entry : seen->second) sum += entry.second;
    return sum;
}

}  // namespace

void TrueCaseCounts::addLine(std::string_view line) {
    const std::vector<LineWord> words = lineWords(line);
    if (isHeading(words)) return;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (words[k].sentenceStart) continue;
        std::string lower = lowerCase(words[k].letters), spelt(words[k].letters);
        ++counts_[lower][spelt];
        // Longer runs are built only from words that begin a known name, which spares the string
        // building for all others.
        if (!nameStarts_.contains(lower)) continue;
        // Runs stop at longestName_ words or at the first gap in token numbers. Every length on
        // the way is looked up, so a name that begins a longer name is counted too.
        for (std::size_t n = k + 1; n < words.size() && n - k < longestName_ && words[n].token == words[n - 1].token + 1; ++n) {
            lower += " " + lowerCase(words[n].letters);
            spelt += " " + std::string(words[n].letters);
            if (names_.contains(lower)) ++nameCounts_[lower][spelt];
        }
    }
}

void TrueCaseCounts::addName(std::string_view name) {
    std::string lower;
    std::size_t words = 0;
    for (const LineWord& each : lineWords(name)) {
        const std::string_view word = each.letters;
        // The words are kept even if the name as a whole is turned down below; the first spelling
        // added for a word wins.
        if (isCapital(word.front())) nameWords_.emplace(lowerCase(word), std::string(word));
        lower += (lower.empty() ? "" : " ") + lowerCase(word);
        ++words;
    }
    // For "St. John's" the joined words give "st john's", which differs from "st. john's", so the
    // name is not kept as a whole.
    if (words < 2 || lower != lowerCase(name)) return;  // punctuation inside: not a name the output can match
    names_.emplace(lower, std::string(name));
    nameStarts_.insert(lower.substr(0, lower.find(' ')));
    longestName_ = std::max(longestName_, words);
}

std::vector<std::string> TrueCaseCounts::wordForms(long minCount) const {
    std::vector<std::string> forms;
    for (const auto& [lower, spellings] : counts_) {
        long total = 0, best = 0;
        const std::string* bestForm = nullptr;
        for (const auto& [form, count] : spellings) {
            total += count;
            if (count > best) best = count, bestForm = &form;
        }
        // Three of four passes (12 >= 12), five of seven does not (20 < 21). Two spellings that
        // tie can never pass. bestForm is set here because each stored count is at least 1.
        if (total >= minCount && 4 * best >= 3 * total && *bestForm != lower && !isRomanNumeral(*bestForm))
            forms.push_back(*bestForm);
    }
    // Here total is the function above, not the loop's local of the same name. Words already
    // settled by enough corpus sightings are skipped, so a lower-case word gets at most one form.
    for (const auto& [lower, spelling] : nameWords_)
        if (total(counts_, lower) < minCount) forms.push_back(spelling);
    return forms;
}

std::vector<std::string> TrueCaseCounts::forms(long minCount) const {
    std::vector<std::string> forms = wordForms(minCount);
    std::map<std::string, std::string> byLower;
    for (const std::string& form : forms) byLower.emplace(lowerCase(form), form);
    for (const auto& [lower, name] : names_) {
        std::string wordByWord;
        bool plainWords = true;  // every word is one the corpus writes in lower case
        for (std::size_t from = 0; from < lower.size();) {
            const std::size_t end = std::min(lower.find(' ', from), lower.size());
            const std::string word = lower.substr(from, end - from);
            const auto known = byLower.find(word);
            // Spells the name as the single-word forms would: with only "Korea" known, "south
            // korea" becomes "south Korea", which differs from the name, so the name stays a
            // candidate.
            wordByWord += (from == 0 ? "" : " ") + (known != byLower.end() ? known->second : word);
            plainWords = plainWords && known == byLower.end() && total(counts_, word) >= minCount;
            from = end + 1;
        }
        if (wordByWord == name) continue;
        const long seen = total(nameCounts_, lower);
        const auto written = nameCounts_.find(lower);
        // Only sightings with exactly the name's spelling count; any other capitalisation adds to
        // seen alone.
        const long asName = written == nameCounts_.end() || !written->second.contains(name) ? 0 : written->second.at(name);
        // A name the corpus hardly uses is taken only with a word of its own ("Zealand"), not "Free State".
        if (seen < minCount ? !plainWords : 4 * asName >= 3 * seen) forms.push_back(name);
    }
    // unique removes only adjacent duplicates, so the sort must come first.
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    return forms;
}

}  // namespace translation
