// The two ways of reading a vocabulary file back.
#include <memory>

#include <gtest/gtest.h>

#include "phrase_vocabulary.h"
#include "vocabulary_file.h"

namespace lexicon {
namespace {

std::string wordOf(const PhraseVocabulary& vocabulary, std::uint32_t id) {
    return id < vocabulary.size() ? std::string(vocabulary.word(id)) : "<none>";
}

// Handed out through a pointer, so the vocabulary stays at one address after parseVocabulary has
// filled it.
struct Parsed {
    PhraseVocabulary vocabulary;
    std::size_t skipped = 0;
};

std::unique_ptr<Parsed> parse(std::string text, VocabularyRule rule) {
    auto parsed = std::make_unique<Parsed>();
    parseVocabulary(std::move(text), rule, parsed->vocabulary, parsed->skipped);
    return parsed;
}

// Adding a word again returns the id it already has, so the second "b" leaves the next free id at
// 2.
TEST(VocabularyText, RunsFromHighestIdDown) {
    PhraseVocabulary vocabulary;
    EXPECT_EQ(vocabulary.add("b"), 0u);
    EXPECT_EQ(vocabulary.add("a"), 1u);
    EXPECT_EQ(vocabulary.add("b"), 0u);
    EXPECT_EQ(vocabulary.add("c"), 2u);
    EXPECT_EQ(vocabularyText(vocabulary), "2 c\n1 a\n0 b\n");
}

// Besides the round trip of 5000 ids, neither an unknown word nor the empty string may be found.
TEST(VocabularyText, ManyWordsKeepTheirIds) {
    PhraseVocabulary vocabulary;
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(vocabulary.add("w" + std::to_string(i)), std::uint32_t(i));
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(vocabulary.find("w" + std::to_string(i)), std::uint32_t(i));
    EXPECT_FALSE(vocabulary.find("w5000"));
    EXPECT_FALSE(vocabulary.find(""));
}

// Words added after reading continue from the highest id read: ids 0 and 1 are taken, so "c" gets
// 2.
TEST(VocabularyText, ReadVocabularyCanGrow) {
    const auto parsed = parse("1 b\n0 a\n", VocabularyRule::WhitespaceWord);
    PhraseVocabulary& vocabulary = parsed->vocabulary;
    EXPECT_EQ(vocabulary.add("b"), 1u);
    EXPECT_EQ(vocabulary.add("c"), 2u);
    EXPECT_EQ(vocabularyText(vocabulary), "2 c\n1 b\n0 a\n");
}

// The highest id sets the size, so ids 5, 3 and 0 give six entries. The holes read as empty words,
// yet looking up the empty word must not find them.
TEST(WhitespaceWordRule, ParsesFromHighestIdWithGaps) {
    const auto parsed = parse("5 e\n3 c\n0 a\n", VocabularyRule::WhitespaceWord);
    const PhraseVocabulary& vocabulary = parsed->vocabulary;
    EXPECT_EQ(parsed->skipped, 0u);
    ASSERT_EQ(vocabulary.size(), 6u);
    EXPECT_EQ(wordOf(vocabulary, 5), "e");
    EXPECT_EQ(wordOf(vocabulary, 4), "");
    EXPECT_EQ(wordOf(vocabulary, 3), "c");
    EXPECT_EQ(wordOf(vocabulary, 1), "");
    EXPECT_EQ(vocabulary.find("c"), 3u);
    EXPECT_FALSE(vocabulary.find(""));
}

// "2 New York" has a second blank, so the strict parser refuses it and the lenient one takes only
// "New". The last line lacks its line feed on purpose: parseVocabulary accepts that, while
// readVocabularyFile refuses such a file.
TEST(WhitespaceWordRule, TakesOneWordAndSkipsLinesThatDoNotParse) {
    const auto parsed = parse("2 New York\n\nx 1\n-1 neg\n1\n  1\tb\r\n0 a", VocabularyRule::WhitespaceWord);
    const PhraseVocabulary& vocabulary = parsed->vocabulary;
    EXPECT_EQ(parsed->skipped, 4u);  // the empty line, "x 1", "-1 neg" and "1"
    EXPECT_EQ(wordOf(vocabulary, 2), "New");
    EXPECT_EQ(wordOf(vocabulary, 1), "b");
    EXPECT_EQ(wordOf(vocabulary, 0), "a");
}

// The lines " \t\r" and "" are passed over without being counted, and the blank at the end of "a
// b " belongs to the word.
TEST(RestOfLineRule, KeepsInnerBlanksAndSkipsBlankLines) {
    const auto parsed = parse("3 New York\n \t\r\n\n2 a  b \n0 x\n", VocabularyRule::RestOfLine);
    const PhraseVocabulary& vocabulary = parsed->vocabulary;
    EXPECT_EQ(parsed->skipped, 0u);
    EXPECT_EQ(wordOf(vocabulary, 3), "New York");
    EXPECT_EQ(wordOf(vocabulary, 2), "a  b ");
    EXPECT_EQ(wordOf(vocabulary, 1), "");
    EXPECT_EQ(vocabulary.find("New York"), 3u);
}

// " 1 y" fails here because nothing stands before its first space; the whitespace rule would read
// it as id 1.
TEST(RestOfLineRule, SkipsLinesWithoutLeadingNumber) {
    const auto parsed = parse("word\nx 1\n 1 y\n1 z\n", VocabularyRule::RestOfLine);
    EXPECT_EQ(parsed->skipped, 3u);
    EXPECT_EQ(wordOf(parsed->vocabulary, 1), "z");
}

// Looking up the word gives the id from the last line, 1, while id 3 still reads as "a".
TEST(BothRules, LaterLineWinsForTheSameWord) {
    for (auto rule : {VocabularyRule::WhitespaceWord, VocabularyRule::RestOfLine}) {
        const auto parsed = parse("3 a\n1 a\n", rule);
        EXPECT_EQ(parsed->vocabulary.find("a"), 1u);
        EXPECT_EQ(wordOf(parsed->vocabulary, 3), "a");
    }
}

TEST(BothRules, IdsFarBeyondTheFileAreSkipped) {
    // A damaged id must not make the id array grow to billions of entries.
    for (auto rule : {VocabularyRule::WhitespaceWord, VocabularyRule::RestOfLine}) {
        // The text is 25 bytes long, so ids 4000000000 and 99999 both reach its size and are
        // skipped. The first still fits in 32 bits, so it is the size limit that stops it, not the
        // number parser.
        const auto parsed = parse("4000000000 a\n99999 b\n0 c\n", rule);
        EXPECT_EQ(parsed->skipped, 2u);
        EXPECT_EQ(parsed->vocabulary.size(), 1u);
    }
}

}  // namespace
}  // namespace lexicon
