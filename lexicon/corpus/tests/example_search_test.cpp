/*
 * Checks how example sentences are found, filtered, ordered and chosen for a query word. The
 * fixture writes a corpus, opens it and runs findExampleSentences(), which returns HTML and
 * updates the list in shown. Some tests call collectCandidates() directly, to see what the posting
 * list yields before the choice of at most twenty sentences is made. The corpus has to be opened
 * before the first search, and shown carries over from one search to the next within a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "corpus_fixture.h"
#include "lexicon/corpus/example_search.h"

namespace lexicon::testing {
namespace {

// "我们" plus fillers, so that each sentence has its own checksum, and an
// English side of its own unless one is given.
std::string pairWithWords(int words, int member, const std::string& english = "") {
    // The count includes "我们" itself: 3 words and member 0 give "我们 w3m0x1 w3m0x2 ||| We w3m0 .".
    std::string pair = "我们";
    const std::string name = "w" + std::to_string(words) + "m" + std::to_string(member);
    for (int j = 1; j < words; ++j) pair += " " + name + "x" + std::to_string(j);
    return pair + " ||| " + (english.empty() ? "We " + name + " ." : english);
}

// Members are public to the tests through inheritance, and each test gets a new folder, corpus and
// list. The folder is declared first and so outlives the corpus that was opened from it.
class ExampleSearch : public ::testing::Test {
protected:
    void open(const std::vector<std::string>& pairs) {
        folder.writePairs(pairs);
        ASSERT_TRUE(corpus.open(folder.path()));
    }
    // Lets a test store posting lists that the builder would not make from the sentences, such as
    // repeats or numbers out of range.
    void openRaw(const std::vector<std::string>& tokens, const std::vector<std::vector<std::uint32_t>>& sentences,
                 const std::vector<std::vector<std::uint32_t>>& postings) {
        folder.writeRaw(tokens, sentences, postings);
        ASSERT_TRUE(corpus.open(folder.path()));
    }
    std::string search(std::string_view utf8Query, bool quiz = false, bool englishFirst = false) {
        // The query is converted to GBK because the corpus holds GBK. The same list is handed over
        // each time, so a test can see whether a search replaced, emptied or kept it.
        return findExampleSentences(corpus, shown, gbk(utf8Query), quiz, englishFirst);
    }
    std::map<std::int32_t, int> shownPerWordCount() const {
        std::map<std::int32_t, int> counts;
        for (const ExampleSentence& sentence : shown) ++counts[sentence.wordCount];
        return counts;
    }

    CorpusFolder folder;
    ExampleCorpus corpus;
    std::vector<ExampleSentence> shown;
};

TEST_F(ExampleSearch, SameSentenceTwiceInARowIsOneCandidateWithOneHit) {
    // Both sentences have the same text and still give two candidates: collecting goes by sentence
    // number, not by wording.
    openRaw({"W", "|||", "e"}, {{0, 1, 2}, {0, 1, 2}}, {{0, 0, 1, 0}, {0, 1}, {0, 1}});
    auto candidates = collectCandidates(corpus, "W");
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].hits, 2);  // the second 0 is skipped, the third one counts
    EXPECT_EQ(candidates[1].hits, 1);
}

TEST_F(ExampleSearch, PostingsBeyondTheSentencesAreSkipped) {
    // Only sentence 0 exists. The value 1 is the first number past the end, and 4'000'000'000 does
    // not fit a signed 32-bit integer, so a signed comparison could let it through.
    openRaw({"W", "|||", "e"}, {{0, 1, 2}}, {{10'000'001, 1, 4'000'000'000u, 0}, {0}, {0}});
    auto candidates = collectCandidates(corpus, "W");
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].chinese, "W ");
}

TEST_F(ExampleSearch, ReadsAtMostTheFirst700Postings) {
    std::vector<std::string> pairs;
    for (int i = 0; i < 800; ++i) pairs.push_back("我们 s" + std::to_string(i) + " ||| We .");
    open(pairs);
    auto candidates = collectCandidates(corpus, gbk("我们"));
    ASSERT_EQ(candidates.size(), 700u);
    // Sentences are posted in the order written, so the 700th candidate is the one with "s699".
    EXPECT_EQ(candidates.back().chineseWords[1], "s699");
}

TEST_F(ExampleSearch, PunctuationOrSpacingVariantsAreShownOnce) {
    // The first two differ only in punctuation. The last two differ only in where the spaces fall,
    // so their joined text and checksum are the same.
    open({"我们 学习 。 ||| We study .", "我们 学习 ！ ||| We study !", "他 们好 学习 ||| a", "他们 好 学习 ||| b"});
    search("我们");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].english, " We study .");
    search("学习");
    ASSERT_EQ(shown.size(), 2u);  // one of each checksum
    EXPECT_NE(shown[0].checksum, shown[1].checksum);
}

TEST_F(ExampleSearch, AnEnglishSentenceIsShownOnceWhateverItsChinese) {
    open({"汤姆 再也 见 不到 你 了 。 ||| Tom will never see you again .",
          "汤姆 永远 不会 再 见到 你 了 。 ||| Tom will never see you again .",
          "汤姆 再 也 见不到 你 了 ||| tom will never see you again!", "你们 学习 吗 ？ ||| Are you studying ?",
          "您 学习 吗 ？ ||| Are you studying ?", "你 学习 吗 ||| Do you study ?"});
    // Matches whole tokens, so the rows with 你们 and 您 stay out. The three Tom rows collapse into
    // one, and the question comes first because it has 3 words against 6 or more.
    search("你");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].english, " Do you study ?");
    EXPECT_EQ(shown[1].english, " Tom will never see you again .");
    // Here the two rows with "Are you studying ?" count as one, although their Chinese differs,
    // and "Do you study ?" is the second.
    search("学习");
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(ExampleSearch, ClearerSentencesComeFirstWithinALength) {
    // Four words each; marks for a name and a number, a name, a loose translation, none.
    open({"我们 去 看 他 ||| We went to see Tom at 3 .", "我们 去 看 她 ||| We went to see Mary .",
          "我们 去 看 它 ||| We did go and then we went to see it , well , once again .",
          "我们 去 看 你 ||| We went to see you .", "我们 看 ||| We looked at it for a long long time ."});
    // The two-word sentence leads whatever its marks, because length is compared before clarity.
    search("我们");
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].english, " We looked at it for a long long time .");  // shorter comes first all the same
    EXPECT_EQ(shown[1].english, " We went to see you .");
    EXPECT_EQ(shown[4].english, " We went to see Tom at 3 .");
    // Starts at 2 so that the first comparison is between two four-word sentences; place 0 belongs
    // to the shorter group.
    for (std::size_t i = 2; i < 5; ++i) EXPECT_LE(shown[i - 1].unclearMarks, shown[i].unclearMarks);
    // The best sentence is the one a search would show first, and a word without candidates gives
    // an empty optional.
    const std::optional<ExampleSentence> best = bestExampleSentence(corpus, gbk("我们"));
    ASSERT_TRUE(best);
    EXPECT_EQ(best->english, " We looked at it for a long long time .");
    EXPECT_FALSE(bestExampleSentence(corpus, gbk("他们")));
}

TEST_F(ExampleSearch, NotesListItemsAndForeignEnglishAreNeverShown) {
    // The first three English sides open with a bracket, a list number and Chinese characters;
    // each is enough to keep the sentence out.
    open({"我们 走 ||| ( laughs ) We go", "我们 来 ||| 3. We come", "我们 看 ||| 我们 look", "我们 听 ||| We listen"});
    const std::string html = search("我们");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].english, " We listen");
    EXPECT_EQ(html.find("laughs"), std::string::npos);
    EXPECT_EQ(html.find("come"), std::string::npos);
}

TEST_F(ExampleSearch, TwoWordCountsAlternateUntilOneRunsOut) {
    std::vector<std::string> pairs;
    for (int m = 0; m < 3; ++m) pairs.push_back(pairWithWords(2, m));
    for (int m = 0; m < 30; ++m) pairs.push_back(pairWithWords(3, m));
    open(pairs);
    const std::string html = search("我们");
    // The groups take turns until the three two-word sentences are used up, and the longer group
    // supplies the other 17 of the 20 places.
    EXPECT_EQ(shownPerWordCount(), (std::map<std::int32_t, int>{{2, 3}, {3, 17}}));
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [](const ExampleSentence& a, const ExampleSentence& b) {
        return a.wordCount != b.wordCount ? a.wordCount < b.wordCount : a.checksum < b.checksum;
    }));
    // All twenty came from the balanced phase: no fill follows, so no marker stands after the last.
    EXPECT_EQ(html.find(" - "), std::string::npos);
    // "</div><br/>" has 11 characters, so the last one found must end the text.
    EXPECT_EQ(html.rfind("</div><br/>") + 11, html.size());
}

TEST_F(ExampleSearch, AWordsOnlySentenceStandsWithoutAMarker) {
    open({pairWithWords(2, 0)});
    const std::string html = search("我们");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(html.find(" - "), std::string::npos);
    // Searching from the front this time: the first such ending is also the end of the text, which
    // proves there is just one sentence.
    EXPECT_EQ(html.find("</div><br/>") + 11, html.size());
}

TEST_F(ExampleSearch, EqualGroupsShareTheTwentyPlaces) {
    std::vector<std::string> pairs;
    for (int m = 0; m < 15; ++m) pairs.push_back(pairWithWords(2, m));
    for (int m = 0; m < 15; ++m) pairs.push_back(pairWithWords(4, m));
    open(pairs);
    search("我们");
    EXPECT_EQ(shownPerWordCount(), (std::map<std::int32_t, int>{{2, 10}, {4, 10}}));
}

TEST_F(ExampleSearch, LaterGroupsFillFromTheirLastMember) {
    std::vector<std::string> pairs;
    // Six groups of two make 12 sentences and leave 8 places. The eight-word group fills five of
    // them and the nine-word group the last three.
    for (int words = 2; words <= 7; ++words)
        for (int m = 0; m < 2; ++m) pairs.push_back(pairWithWords(words, m));
    for (int words = 8; words <= 9; ++words)
        for (int m = 0; m < 5; ++m) pairs.push_back(pairWithWords(words, m));
    open(pairs);
    // Builds the expected order of the nine-word group apart from the search: five sentences by
    // rising checksum, of which places 2 to 4 are the largest.
    std::vector<ExampleSentence> nine = collectCandidates(corpus, gbk("我们"));
    std::erase_if(nine, [](const ExampleSentence& s) { return s.wordCount != 9; });
    std::sort(nine.begin(), nine.end(), [](auto& a, auto& b) { return a.checksum < b.checksum; });

    const std::string html = search("我们");
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shownPerWordCount(),
              (std::map<std::int32_t, int>{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 5}, {9, 3}}));
    // The fill takes the nine-word group from its end: its three largest checksums.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown[17 + i].checksum, nine[2 + i].checksum);
    // The marker follows sentence 12, the last of the balanced phase.
    const std::size_t marker = html.find(" - ");
    ASSERT_NE(marker, std::string::npos);
    EXPECT_EQ(html.find(" - ", marker + 1), std::string::npos);
    EXPECT_NE(html.find("<div>12. "), std::string::npos);
    EXPECT_LT(html.find("<div>12. "), marker);
    EXPECT_GT(html.find("<div>13. "), marker);
    // Six characters of "</div>" stand before the marker; with " - " and "<br/>" that makes 14.
    EXPECT_EQ(html.substr(marker - 6, 14), "</div> - <br/>");
}

TEST_F(ExampleSearch, ExamplesLayoutRemembersTheShownSentencesAndQuizForgetsThem) {
    open({pairWithWords(2, 0, "We go ."), pairWithWords(3, 0, "We come .")});
    const std::string html = search("我们");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].english, " We go .");
    EXPECT_EQ(html.find("<div>1. "), 0u);
    EXPECT_NE(html.find("<div>2. "), std::string::npos);
    // Counts from 0 in both parts: the second word of the second sentence.
    EXPECT_NE(html.find("id='k1-1'"), std::string::npos);

    const std::string quiz = search("我们", true);
    // A quiz search empties the list even though it found sentences and returned them as HTML.
    EXPECT_TRUE(shown.empty());
    EXPECT_NE(quiz.find("value='English' onclick='revealEN(1)'"), std::string::npos);
    EXPECT_EQ(quiz.find("<span"), std::string::npos);
    const std::string englishFirst = search("我们", true, true);
    EXPECT_NE(englishFirst.find("value='Chinese' onclick='revealEN(0)'"), std::string::npos);
    EXPECT_EQ(englishFirst.find(" - "), std::string::npos);
}

TEST_F(ExampleSearch, EverySentenceEndsWithALineBreak) {
    open({pairWithWords(2, 0), pairWithWords(3, 0)});
    const std::string quiz = search("我们", true);
    EXPECT_NE(quiz.find("</div></div><br/><div>2. "), std::string::npos);
    // The quiz layout closes two blocks before the break, 6 + 6 + 5 = 17 characters, against 11 in
    // the examples layout.
    EXPECT_EQ(quiz.size() - quiz.rfind("</div></div><br/>"), 17u);
    // Both came from the balanced phase: no fill follows, so no marker either.
    const std::string examples = search("我们");
    EXPECT_NE(examples.find("</div><br/><div>2. "), std::string::npos);
    EXPECT_EQ(examples.size() - examples.rfind("</div><br/>"), 11u);
}

TEST_F(ExampleSearch, AQueryOfTwoWordsGivesTheEmptyText) {
    open({pairWithWords(2, 0)});
    search("我们");
    ASSERT_EQ(shown.size(), 1u);
    // A space or tab inside the query ends the search before the list is touched. That differs
    // from a single unknown word, which empties the list and gives a message.
    EXPECT_EQ(search("我们 学习"), "");
    EXPECT_EQ(search("我们\t学习", true), "");
    EXPECT_EQ(search("   "), "");
    EXPECT_EQ(shown.size(), 1u);  // left as it was
}

TEST_F(ExampleSearch, NoCandidatesGiveTheNoExamplesText) {
    // The second sentence has only punctuation on its Chinese side, and the last token has no
    // postings at all, which gives two more ways to end up without candidates.
    openRaw({gbk("我们"), "|||", "We", gbk("。"), gbk("孤")}, {{0, 1, 2}, {3, 1, 2}},
            {{0}, {0, 1}, {0, 1}, {1}, {}});
    search("我们");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(search("他们"), kNoExampleSentences);  // not in the vocabulary
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(search("孤"), kNoExampleSentences);    // in the vocabulary, no postings
    EXPECT_EQ(search("。"), kNoExampleSentences);    // only a sentence without words
    EXPECT_EQ(search("孤", true), kNoExampleSentences);
}

TEST_F(ExampleSearch, QueryAroundSpacesIsTheWord) {
    open({pairWithWords(2, 0)});
    // The blanks are trimmed before the lookup and before highlighting, so the marked word is the
    // bare one.
    EXPECT_NE(search(" 我们\t").find("<font color=#<-KeywordColor->>" + gbk("我们") + "</font>"), std::string::npos);
}

}  // namespace
}  // namespace lexicon::testing
