/*
 * Measures a text, given as GBK words, against the learner's lists and the HSK list.
 * textVocabulary walks the tokens once, counting coverage for each token and keeping one entry per
 * distinct unknown word, which is described on first sight. Percentages are worked out on request
 * from the stored counts. The pinyin and meaning helpers also serve the flashcards, so both show a
 * word the same way.
 */
#include "lexicon/review/text_vocabulary.h"

#include <algorithm>
#include <map>

#include "lexicon/text_utils.h"
#include "lexicon/tone_pinyin.h"

namespace review {

namespace {

// Starting with 100.0 makes the whole expression floating point; 3 / 10 in integers would be 0.
double percent(int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

// Anything but a single character gives 0, meaning no level. A character that is not a digit can
// give a value outside 1..6, so the caller checks the range before using it as an index.
int levelNumber(const std::string& level) { return level.size() == 1 ? level[0] - '0' : 0; }

VocabularyWord describe(const std::string& word, const lexicon::LearnerLists& lists, const lexicon::HskList& hsk,
                        const WordLookup& lookup) {
    VocabularyWord described;
    described.word = word;
    described.hskLevel = lexicon::hskLevel(hsk, word);
    described.toLearn = lists.toLearnWords.contains(word);
    const std::vector<lexicon::DictionaryEntry> entries = lookup(word);
    if (!entries.empty()) {
        described.pinyin = tonePinyinOf(entries.front());
        described.meaning = meaningOf(entries.front());
    }
    return described;
}

}  // namespace

double TextVocabulary::knownPercent() const { return percent(knownTokens, tokens); }

double TextVocabulary::hskCoveragePercent(int level) const {
    int covered = 0;
    // The clamp keeps a level above 6 from reading past the array; a level below 1 adds nothing.
    for (int l = 1; l <= std::min(level, kHskLevels); ++l) covered += tokensByHskLevel[l - 1];
    return percent(covered, tokens);
}

bool hasChineseCharacter(std::string_view gbkWord) {
    for (std::size_t i = 0; i < gbkWord.size();) {
        const auto lead = static_cast<unsigned char>(gbkWord[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Rows A1-A9 hold punctuation, full-width forms and symbols; the others characters.
        if (lead < 0xA1 || lead > 0xA9) return true;
        // Skip both bytes, because a trail byte can be below 0x80 or look like a lead byte.
        i += 2;
    }
    return false;
}

std::string tonePinyinOf(const lexicon::DictionaryEntry& entry) {
    return lexicon::trimWhitespace(lexicon::learnerPinyin(entry.pinyin));
}

std::string meaningOf(const lexicon::DictionaryEntry& entry) {
    std::string meaning;
    for (const std::string& definition : lexicon::splitAt(entry.definitions, "/")) {
        const std::string trimmed = lexicon::trimWhitespace(definition);
        // The slashes around "/to learn/to study/" leave empty pieces at the ends; without this
        // check they would add stray separators.
        if (trimmed.empty()) continue;
        if (!meaning.empty()) meaning += "; ";
        meaning += lexicon::toneMarksInBrackets(trimmed);  // "variant of 嗬[he1]" reads "[hē]"
    }
    return meaning;
}

TextVocabulary textVocabulary(const std::vector<std::string>& gbkWords, const lexicon::LearnerLists& lists,
                              const lexicon::HskList& hsk, const WordLookup& lookup) {
    TextVocabulary vocabulary;
    // Holds positions and not pointers, since unknownWords may move its elements as it grows.
    std::map<std::string, std::size_t> unknownIndex;
    for (const std::string& word : gbkWords) {
        if (!hasChineseCharacter(word)) continue;
        ++vocabulary.tokens;
        // Counted before the known words are left out, so HSK coverage includes them.
        if (const int level = levelNumber(lexicon::hskLevel(hsk, word)); level >= 1 && level <= kHskLevels)
            ++vocabulary.tokensByHskLevel[level - 1];
        if (lists.knownWords.contains(word)) {
            ++vocabulary.knownTokens;
            continue;
        }
        // The size before the push is the index the new entry will get. For a repeated word
        // emplace keeps the old index, and the lookup is not run again.
        auto [at, isNew] = unknownIndex.emplace(word, vocabulary.unknownWords.size());
        if (isNew) vocabulary.unknownWords.push_back(describe(word, lists, hsk, lookup));
        ++vocabulary.unknownWords[at->second].occurrences;
    }
    // This must come last: sorting moves the entries, and the positions in unknownIndex no longer
    // hold.
    std::stable_sort(vocabulary.unknownWords.begin(), vocabulary.unknownWords.end(),
                     [](const VocabularyWord& a, const VocabularyWord& b) { return a.occurrences > b.occurrences; });
    return vocabulary;
}

}  // namespace review
