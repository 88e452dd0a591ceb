/*
 * Searches the whole dictionary by hanzi, pinyin or English and returns the best entries first.
 * The constructor reads each word of the store once and keeps prepared search keys beside the
 * entry, so the store must be loaded before it runs. A search brings the query into the same form
 * as the keys, tests each entry for a match class, and sorts by class, HSK level, word length and
 * dictionary order. Later searches use only the prepared list, not the store.
 */
#include "lexicon/dictionary_search.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "lexicon/text_utils.h"
#include "lexicon/tone_pinyin.h"

namespace lexicon {

namespace {

// Match classes, best first.
enum Match { kWord = 0, kWhole = 1, kPart = 2 };

constexpr unsigned char kToneLetterLead = 0xA8;  // GBK row of the tone-marked vowels

// ASCII letters only: a GBK trail byte may look like one.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        char& c = lower[i];
        // Steps over the second byte of a two-byte character, which could otherwise be taken for a
        // capital letter and changed.
        if (static_cast<unsigned char>(c) >= 0x80) ++i;
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string Without(std::string_view text, std::string_view characters) {
    std::string kept;
    for (char c : text)
        if (characters.find(c) == std::string_view::npos) kept += c;
    return kept;
}

bool HasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Two-byte characters other than the tone-marked vowels: the query is hanzi.
bool HasHanzi(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) continue;
        // One character outside that row settles it, so a query mixing hanzi and Latin letters is
        // treated as hanzi.
        if (lead != kToneLetterLead) return true;
        ++i;
    }
    return false;
}

bool HasToneLetter(std::string_view text) { return text.find(static_cast<char>(kToneLetterLead)) != std::string_view::npos; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The phrase stands in the text between non-letters.
bool HoldsPhrase(std::string_view text, std::string_view phrase) {
    // Keeps looking after a hit inside a word: for "art" in "start art" the hit at 2 follows a
    // letter, and the one at 6 stands alone.
    for (std::size_t at = text.find(phrase); at != std::string_view::npos; at = text.find(phrase, at + 1)) {
        bool startsWord = at == 0 || !IsLetter(text[at - 1]);
        std::size_t end = at + phrase.size();
        if (startsWord && (end == text.size() || !IsLetter(text[end]))) return true;
    }
    return false;
}

// At character boundaries of a GBK text.
bool ContainsGbk(std::string_view text, std::string_view part) {
    // Moves by whole characters, because a plain search could match the second byte of one
    // character together with the first byte of the next.
    for (std::size_t i = 0; i + part.size() <= text.size(); i += static_cast<unsigned char>(text[i]) >= 0x80 ? 2 : 1)
        if (text.compare(i, part.size(), part) == 0) return true;
    return false;
}

std::string Definition(std::string_view definition) {
    std::string lower = trimWhitespace(Lower(definition));
    // Applied to definitions and queries alike, so "study" and "to study" find the same verbs.
    return lower.rfind("to ", 0) == 0 ? lower.substr(3) : lower;
}

}  // namespace

DictionarySearch::DictionarySearch(PhraseDictionaryTree& store) {
    for (const std::string& word : store.sourceWords())
        for (DictionaryEntry& entry : lookupWord(store, word)) {
            // " [ni3 hao3] " becomes "ni3hao3". The spelling "u:" turns into "v" and the neutral
            // tone 5 disappears, as they do in the query.
            std::string numbered = Without(Lower(replaceAll(replaceAll(entry.pinyin, "u:", "v"), "5", "")), " []");
            // Made from the numbered key, so the two differ only in the tone digits: "ni3hao3"
            // gives "nihao".
            std::string toneless = Without(numbered, "01234");
            std::string marked = Without(learnerPinyin(entry.pinyin), " ");
            std::vector<std::string> definitions;
            // CC-CEDICT puts several senses into one definition, separated by "; ".
            for (const std::string& definition : splitAt(replaceAll(entry.definitions, ";", "/"), "/"))
                if (!trimWhitespace(definition).empty()) definitions.push_back(Definition(definition));
            // The entry is moved last, after all keys have been taken from it.
            entries_.push_back({std::move(entry), std::move(toneless), std::move(numbered), std::move(marked),
                                std::move(definitions)});
        }
}

std::vector<DictionaryEntry> DictionarySearch::search(std::string_view query, const HskList& hsk,
                                                      std::size_t most) const {
    std::string text = trimWhitespace(Lower(query));
    if (text.empty()) return {};
    const bool hanzi = HasHanzi(text);
    // Has to repeat the changes made to the index keys, since pinyin is compared for equality:
    // "Ni3 hao3" gives "ni3hao3".
    const std::string pinyin = Without(replaceAll(replaceAll(text, "u:", "v"), "5", ""), " ");
    const std::string english = Definition(text);

    auto matchOf = [&](const Indexed& indexed) -> std::optional<Match> {
        const DictionaryEntry& entry = indexed.entry;
        if (hanzi) {
            // Hanzi queries end in this branch and are not compared with pinyin or definitions.
            // Only here can the best class arise.
            if (entry.simplified == text || entry.traditional == text) return kWord;
            if (ContainsGbk(entry.simplified, text) || ContainsGbk(entry.traditional, text)) return kPart;
            return std::nullopt;
        }
        // The query decides which key is used: tone marks first, then tone digits, and without
        // either the tones are ignored.
        const std::string& key = HasToneLetter(pinyin) ? indexed.marked
                                 : HasDigit(pinyin)    ? indexed.numbered
                                                       : indexed.toneless;
        std::optional<Match> best;
        if (key == pinyin) best = kWhole;
        for (const std::string& definition : indexed.definitions) {
            if (definition == english) return kWhole;
            // A partial match is only noted and the loop goes on, because a later definition may
            // equal the query and give the better class. A pinyin match already noted is not
            // lowered.
            if (!best && HoldsPhrase(definition, english)) best = kPart;
        }
        return best;
    };

    struct Ranked {
        Match match;
        int level;  // 1 to 6, 7 outside the list
        std::size_t length;
        std::size_t order;
    };
    std::vector<Ranked> found;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (std::optional<Match> match = matchOf(entries_[i])) {
            std::string level = hskLevel(hsk, entries_[i].entry.simplified);
            // Words outside the list get 7 and so come after level 6. The length is in bytes, two
            // for each hanzi.
            found.push_back({*match, level.empty() ? 7 : level[0] - '0', entries_[i].entry.simplified.size(), i});
        }
    auto better = [](const Ranked& a, const Ranked& b) {
        // The dictionary position is unique, so no two results tie, and the order is fixed even
        // though partial_sort is not stable.
        return std::tie(a.match, a.level, a.length, a.order) < std::tie(b.match, b.level, b.length, b.order);
    };
    // Limits the sort to what was found; with most at 0 the result is empty.
    std::size_t kept = std::min(most, found.size());
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(), better);
    std::vector<DictionaryEntry> results;
    for (std::size_t r = 0; r < kept; ++r) results.push_back(entries_[found[r].order].entry);
    return results;
}

}  // namespace lexicon
