/*
 * Turns the packed targets of the phrase store into dictionary entries and picks a short English
 * gloss from them. A lookup splits the word into source tokens, asks the store for its targets and
 * unpacks each one; glossWord() then uses the first entry only.
 */
#include "lexicon/dictionary.h"

#include <algorithm>

#include "lexicon/text_utils.h"

namespace lexicon {

namespace {

constexpr std::size_t kEntryParts = 4;

DictionaryEntry entryOf(const TargetCandidate& candidate) {
    // Joins the target words and cuts at "@@" into pinyin, definitions, simplified and
    // traditional, the reverse of the order in the struct. The pinyin is not trimmed, so it keeps
    // its outer spaces.
    std::string packed;
    for (const std::string& word : candidate.words) packed += " " + word;
    std::vector<std::string> parts = splitAt(packed, "@@");
    parts.resize(std::max(parts.size(), kEntryParts));  // a short target gives empty fields
    return DictionaryEntry{trimWhitespace(parts[3]), trimWhitespace(parts[2]), parts[0], trimWhitespace(parts[1])};
}

bool startsWithCapital(const std::string& word) { return !word.empty() && word[0] >= 'A' && word[0] <= 'Z'; }

std::string firstDefinition(const std::string& definitions) {
    // "/hello/hi/" begins with an empty piece, which is skipped, and the result is "hello".
    for (const std::string& piece : splitAt(definitions, "/"))
        if (!piece.empty()) return piece;
    return {};
}

}  // namespace

bool loadDictionary(PhraseDictionaryTree& store) { return store.loadOrBuild(kDictionaryBuildInput); }

std::vector<DictionaryEntry> lookupWord(PhraseDictionaryTree& store, const std::string& word) {
    std::vector<DictionaryEntry> entries;
    for (const TargetCandidate& candidate : store.getTargetCandidates(splitWords(word)))
        entries.push_back(entryOf(candidate));
    return entries;
}

bool glossWord(PhraseDictionaryTree& store, const std::string& word, std::string& gloss, std::string& tag) {
    std::vector<DictionaryEntry> entries = lookupWord(store, word);
    if (entries.empty()) return false;
    std::vector<std::string> words = splitWords(firstDefinition(entries.front().definitions));
    // "to" is dropped, so "to study hard" appends " study hard".
    if (!words.empty() && words.front() == "to") {
        tag = "vx";
        for (std::size_t i = 1; i < words.size(); ++i) gloss += " " + words[i];
    } else if (!words.empty() && startsWithCapital(words.front())) {
        tag = "nx";
        gloss += words.front();
        // Stops at the first word without a capital: "Beijing city" gives "Beijing".
        for (std::size_t i = 1; i < words.size() && startsWithCapital(words[i]); ++i) gloss += " " + words[i];
    } else {
        // An empty definition ends here too: the tag is set, the gloss gains nothing and the
        // result is true.
        tag = "by cedict";
        for (const std::string& piece : words) gloss += " " + piece;
    }
    return true;
}

}  // namespace lexicon
