// Phrase pairs from a tiny aligned corpus: punctuation kept apart from words,
// deletions of words the alignments leave unlinked, and the lexical weights of
// dictionary renderings.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "phrase_training.h"
#include "punctuation.h"

namespace translation {
namespace {

// GBK
const std::string kBook = "\xCA\xE9", kStop = "\xA1\xA3", kOf = "\xB5\xC4", kComma = "\xA3\xAC", kAttain = "\xB8\xDF\xB4\xEF";

TEST(Punctuation, TellsMarksFromWords) {
    struct Case {
        std::string token;
        bool english, chinese;
    } cases[] = {
        {".", true, true},          {"\"", true, true},      {"--", true, true},        {"'s", false, false},
        {"%", false, false},        {"3.5", false, false},   {"mt.", false, false},     {kStop, false, true},
        {kComma, false, true},      {"\xA1\xB6", false, true} /* 《 */, {kStop + kStop, false, true},
        {"\xA3\xB1", false, false} /* full-width 1 */,       {kBook, false, false},     {kBook + kStop, false, false},
        {"\xA1", false, false} /* cut character */,          {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isEnglishPunctuation(c.token), c.english) << c.token;
        EXPECT_EQ(isChinesePunctuation(c.token), c.chinese) << c.token;
    }
}

ParallelCorpus corpusOf(const std::string& source, const std::string& target) {
    std::istringstream s(source), t(target);
    return readParallelCorpus(s, t);
}

// The candidates of a source phrase as target phrases.
std::vector<WordIds> targetsOf(const PhraseCounts& counts, const WordIds& source) {
    std::vector<WordIds> targets;
    for (const ScoredSource& scored : counts.score({}))
        if (counts.sourcePhrase(scored.source) == source)
            for (const ScoredCandidate& candidate : scored.candidates) targets.push_back(counts.targetPhrase(candidate.target));
    return targets;
}

// 书 。 -> books . with the slip 书-".": the link goes, and no phrase of 书 alone takes the ".".
TEST(PhraseTraining, EnglishPunctuationOnlyWithChinesePunctuation) {
    ParallelCorpus corpus = corpusOf(kBook + " " + kStop + "\n", "books .\n");
    const SentencePair& pair = corpus.pairs[0];
    EXPECT_EQ(punctuationKeptApart(pair, {{0, 0}, {0, 1}, {1, 1}}, corpus), (Alignment{{0, 0}, {1, 1}}));

    // 。 left unlinked, so "." is free to be grown over.
    const std::vector<Alignment> alignments{{{0, 0}}};
    PhraseCounts counts;
    addCorpusPhrases(counts, corpus, alignments, lexicalWeightsOf(corpus, alignments), {});
    const std::uint32_t book = corpus.source.add(kBook), stop = corpus.source.add(kStop);
    const std::uint32_t books = corpus.target.add("books"), dot = corpus.target.add(".");
    EXPECT_EQ(targetsOf(counts, {book}), (std::vector<WordIds>{{books}}));
    const std::vector<WordIds> withStop = targetsOf(counts, {book, stop});
    EXPECT_NE(std::find(withStop.begin(), withStop.end(), WordIds{books, dot}), withStop.end());
}

// 的 unlinked in both its sentences; 书 in 2 of 5, "2020" in both but not Chinese.
TEST(PhraseTraining, DeletionsForChineseWordsOftenLeftUnlinked) {
    ParallelCorpus corpus = corpusOf(kBook + " " + kOf + "\n" + kOf + " " + kBook + " 2020\n" + kBook + " 2020\n" + kBook +
                                         "\n" + kBook + "\n",
                                     "books\nbooks\nbooks\nbooks\nbooks\n");
    const std::vector<Alignment> alignments{{{0, 0}}, {{1, 0}}, {{0, 0}}, {}, {}};
    PhraseCounts counts;
    addDeletionPhrases(counts, corpus, alignments, lexicalWeightsOf(corpus, alignments), {2, 0.5});
    EXPECT_EQ(targetsOf(counts, {corpus.source.add(kOf)}), (std::vector<WordIds>{{}}));
    EXPECT_TRUE(targetsOf(counts, {corpus.source.add(kBook)}).empty());
    EXPECT_TRUE(targetsOf(counts, {corpus.source.add("2020")}).empty());

    PhraseCounts lenient;
    addDeletionPhrases(lenient, corpus, alignments, lexicalWeightsOf(corpus, alignments), {2, 0.4});
    EXPECT_EQ(targetsOf(lenient, {corpus.source.add(kBook)}), (std::vector<WordIds>{{}}));
}

// 高达: "attain" (1 sighting) and "reach up to" (1/2), none of it in the pairs.
TEST(PhraseTraining, DictionaryRenderingsWeighedByTheDictionaryWhereThePairsSayNothing) {
    ParallelCorpus corpus = corpusOf(kBook + "\n", "books\n");
    const std::vector<Alignment> alignments{{{0, 0}}};
    PhraseCounts counts;
    const std::vector<DictionaryTranslations> entries{{kAttain, {{"attain"}, {"reach", "up", "to"}}}};
    addDictionaryPhrases(counts, corpus, entries, lexicalWeightsOf(corpus, alignments), DictionaryUse::AllWords, 1.0);
    const auto table = counts.score({});
    ASSERT_EQ(table.size(), 1u);
    ASSERT_EQ(table[0].candidates.size(), 2u);
    // w(e | 高达): attain 1, reach, up and to 1/2 each, of 2.5.
    EXPECT_DOUBLE_EQ(table[0].candidates[0].scores[3], 1 / 2.5);
    EXPECT_DOUBLE_EQ(table[0].candidates[1].scores[3], 0.2 * 0.2 * 0.2);
    // w(高达 | e) = 1 for every word, which only 高达 renders.
    EXPECT_DOUBLE_EQ(table[0].candidates[1].scores[1], 1.0);
}

}  // namespace
}  // namespace translation
