/*
 * Turns GBK words into flashcard lines and reads words back from such lines. On the way out,
 * wordCards looks up each word, cleans its fields and converts them to UTF-8, and cardLine joins
 * them for one format. On the way in, cardFileWords reduces each line to a simplified GBK
 * headword, and importToLearn merges those words into the learner's lists.
 */
#include "lexicon/review/word_cards.h"

#include "lexicon/text_utils.h"
#include "lexicon/utf8.h"

namespace review {

namespace {

// A tab or line break inside a field would cut the card apart. Safe on GBK
// too, whose trail bytes are never control characters.
std::string field(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return lexicon::trimWhitespace(text);
}

std::string simplified(const lexicon::CharacterMaps& maps, std::string_view utf8) {
    auto text = lexicon::utf8ToUtf16(utf8);
    if (!text) return {};
    for (char16_t& c : *text)
        if (auto simple = lexicon::simplifiedOf(maps, c)) c = *simple;
    std::string gbk = lexicon::unicodeToGbk(maps, *text);
    // A character without a GBK code would cut the word short.
    return lexicon::gbkToUnicode(maps, gbk) == *text ? gbk : std::string();
}

std::string headword(std::string_view line) {
    std::string first = lexicon::splitAt(line, "\t").front();
    // Done for every file, since the format is not known here; a headword without a bracket passes
    // unchanged.
    if (auto bracket = first.find('['); bracket != std::string::npos) first.erase(bracket);
    return lexicon::trimWhitespace(first);
}

std::string plecoDefinition(const WordCard& card) {
    std::string text = card.definitions;
    // The space goes in only when something precedes it, so a card without definitions starts with
    // "(HSK". The std::string is needed because two character pointers cannot be added.
    if (!card.hskLevel.empty()) text += (text.empty() ? "" : " ") + std::string("(HSK ") + card.hskLevel + ")";
    if (!card.example.empty()) text += (text.empty() ? "" : " ") + std::string("Example: ") + card.example;
    return text;
}

}  // namespace

std::vector<WordCard> wordCards(const std::set<std::string>& gbkWords, const lexicon::CharacterMaps& maps,
                                const WordLookup& lookup, const lexicon::HskList& hsk, const ExampleLookup& example) {
    std::vector<WordCard> cards;
    for (const std::string& word : gbkWords) {
        WordCard card;
        const auto utf8Field = [&maps](const std::string& gbk) { return lexicon::gbkToUtf8(maps, field(gbk)); };
        card.word = utf8Field(word);
        const std::vector<lexicon::DictionaryEntry> entries = lookup(word);
        // A word without an entry still gets a card, with its level and example if there are any.
        if (!entries.empty()) {
            const std::string traditional = utf8Field(entries.front().traditional);
            // cardLine takes an empty field as the sign to leave out the bracket.
            if (traditional != card.word) card.traditional = traditional;
            card.pinyin = utf8Field(tonePinyinOf(entries.front()));
            card.definitions = utf8Field(meaningOf(entries.front()));
        }
        card.hskLevel = lexicon::hskLevel(hsk, word);
        // The example is UTF-8 already, so it is cleaned but not converted.
        card.example = field(example(word));
        cards.push_back(std::move(card));
    }
    return cards;
}

std::string cardLine(const WordCard& card, CardFormat format) {
    if (format == CardFormat::Pleco) {
        const std::string head = card.traditional.empty() ? card.word : card.word + "[" + card.traditional + "]";
        return head + '\t' + card.pinyin + '\t' + plecoDefinition(card);
    }
    // Empty fields keep their tabs so that the columns stay in place: 中文 with nothing else is
    // followed by four tabs.
    return card.word + '\t' + card.pinyin + '\t' + card.definitions + '\t' + card.hskLevel + '\t' + card.example;
}

std::vector<std::string> cardFileWords(std::string_view text, const lexicon::CharacterMaps& maps) {
    // Must come before the loop, or a "#" header on the first line would not be recognised.
    if (text.starts_with(lexicon::kUtf8ByteOrderMark)) text.remove_prefix(lexicon::kUtf8ByteOrderMark.size());
    std::vector<std::string> words;
    std::set<std::string> seen;
    for (std::string_view line : lexicon::splitLines(text)) {
        if (line.starts_with('#') || line.starts_with("//")) continue;
        const std::string word = simplified(maps, headword(line));
        // Repeats are judged after conversion, so 學習 and 学习 count as one word. The set only
        // detects them; the vector keeps the file order.
        if (!word.empty() && seen.insert(word).second) words.push_back(word);
    }
    return words;
}

ImportCount importToLearn(lexicon::LearnerLists& lists, const std::vector<std::string>& gbkWords) {
    ImportCount count;
    for (const std::string& word : gbkWords) {
        // Known words are tested first, so a word on both lists counts as known and neither list
        // changes. A new word given twice is added once and then counted as already to learn.
        if (lists.knownWords.contains(word))
            ++count.alreadyKnown;
        else if (lists.toLearnWords.insert(word).second)
            ++count.added;
        else
            ++count.alreadyToLearn;
    }
    return count;
}

}  // namespace review
