/*
 * Covers the way from gold tokens and program output to scores: normalising the gold words,
 * parsing and chunking text, running a command, scoring, sorting errors by kind and reading
 * CoNLL-U sentences. Gold and seen words are byte spans over the same GBK text, and a word counts
 * as found when both of its ends agree. Since a Chinese character takes two bytes there, the
 * expected offsets can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "error_types.h"
#include "gbk.h"
#include "gold_words.h"
#include "scoring.h"
#include "segmenter_run.h"
#include "ud_corpus.h"

using namespace segtrain;

namespace {

// Lays the words end to end without gaps, so each span starts where the last one ended: 江泽民 takes
// 0 to 6 and 在 then 6 to 8.
std::vector<GoldToken> Tokens(const std::vector<std::pair<std::string, std::string>>& words) {
    std::vector<GoldToken> tokens;
    std::size_t at = 0;
    for (const auto& [word, tag] : words) {
        std::string text = Gbk(word);
        tokens.push_back({{at, at + text.size()}, text, tag});
        at += text.size();
    }
    return tokens;
}

std::string Text(const std::vector<GoldToken>& tokens) {
    std::string text;
    for (const GoldToken& token : tokens) text += token.text;
    return text;
}

// "word/tag word/tag" in UTF-8.
std::string Rendered(const std::string& text, const std::vector<GoldWord>& words) {
    std::string out;
    for (const GoldWord& word : words) {
        if (!out.empty()) out += ' ';
        out += text.substr(word.span.begin, word.span.end - word.span.begin) + "/" + word.tag;
    }
    return out;
}

}  // namespace

TEST(GoldWords, NormalisationJoinsNamesAndFollowsTheNumberPrinting) {
    auto tokens = Tokens({{"主席", "n"}, {"江", "nr"}, {"泽民", "nr"}, {"、", "w"}, {"李", "nr"}, {"鹏", "nr"},
                          {"１９９８年", "t"}, {"三", "m"}, {"点", "q"}, {"半", "m"}, {"３．５％", "m"}, {"克林顿", "nr"},
                          {"ＡＰＥＣ会议", "n"}, {"３", "m"}, {"年", "q"}});
    // The rules go both ways. 江 and 泽民 are joined, as are 三 and 点, which become one m, while 半
    // stays apart. ３．５％ loses its percent sign to a word of its own, and ＡＰＥＣ会议 is cut where the
    // letters end. ３ and 年 stay two words, unlike 三点.
    std::string text = Text(tokens);
    EXPECT_EQ(Rendered(text, NormalisedGold(tokens, {})),
              Gbk("主席/n 江泽民/nr 、/w 李鹏/nr １９９８年/t 三点/m 半/m ３．５/m ％/m 克林顿/nr ＡＰＥＣ/nx 会议/n "
                  "３/m 年/q"));
    // RawGold applies none of this and keeps one word per token.
    EXPECT_EQ(RawGold(tokens).size(), tokens.size());
}

TEST(SegmenterOutput, ItemsMustSpellTheirText) {
    std::string text = Gbk("我爱abc def");
    std::vector<GoldWord> words;
    // The offset is added to each span: 我 takes 100 to 102, 爱 102 to 104, and "abc def" the seven
    // bytes from 104 to 111.
    ASSERT_TRUE(ParseAnalysis(Gbk("我/r 爱/v abc def/nx"), text, 100, words));
    ASSERT_EQ(words.size(), 3u);  // a surface with a space stays one word
    EXPECT_EQ(words[2].span.begin, 104u);
    EXPECT_EQ(words[2].span.end, 100 + text.size());
    EXPECT_EQ(words[2].tag, "nx");
    // Three ways to fail: the items end before the text does, an item spells another character,
    // and an item's tag has no slash before it.
    EXPECT_FALSE(ParseAnalysis(Gbk("我/r 爱/v"), text, 0, words));
    EXPECT_FALSE(ParseAnalysis(Gbk("我/r 他/v abc def/nx"), text, 0, words));
    EXPECT_FALSE(ParseAnalysis(Gbk("我r 爱/v abc def/nx"), text, 0, words));
    std::vector<GoldWord> slashed;
    // The last slash of an item parts the word from its tag, so "x/y/nx" is the three-byte word
    // "x/y" tagged nx, and "a/b" is the word "a" tagged b.
    ASSERT_TRUE(ParseAnalysis("x/y/nx a/b", "x/ya", 0, slashed));
    ASSERT_EQ(slashed.size(), 2u);
    EXPECT_EQ(slashed[0].span.end, 3u);
    EXPECT_EQ(slashed[0].tag, "nx");
    EXPECT_EQ(words.size(), 3u);  // failures add nothing
    std::vector<GoldWord> none;
    EXPECT_TRUE(ParseAnalysis("", "", 0, none));
}

TEST(SegmenterOutput, ChunksOfAtMost130Characters) {
    std::string text;
    for (int k = 0; k < 131; ++k) text += Gbk("字");
    text += "ab";
    auto chunks = Chunks(text);
    // The limit counts characters, not bytes. The first chunk holds 130 characters of two bytes
    // each and ends at 260; the second holds the last 字 and "ab", four bytes.
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].end, 260u);
    EXPECT_EQ(chunks[1].end, text.size());
    EXPECT_EQ(Chunks(Gbk("短")).size(), 1u);
}

TEST(SegmenterOutput, RunsAProgramLineByLine) {
    // An empty input line must come back as an empty output line, or the answers would no longer
    // line up with the questions.
    EXPECT_EQ(RunSegmenter({"cat"}, {"a", "", "b c"}), (std::vector<std::string>{"a", "", "b c"}));
    // The three throws have different causes: false ends with a failure status, head answers two
    // lines with one, and the last program cannot be started.
    EXPECT_THROW(RunSegmenter({"false"}, {"a"}), std::runtime_error);
    EXPECT_THROW(RunSegmenter({"head", "-n", "1"}, {"a", "b"}), std::runtime_error);
    EXPECT_THROW(RunSegmenter({"/nonexistent/segmenter"}, {"a"}), std::runtime_error);
}

TEST(Scoring, WordsTagsAndNames) {
    auto tokens = Tokens({{"江泽民", "nr"}, {"在", "p"}, {"北京", "ns"}, {"讲话", "v"}});
    std::string text = Text(tokens);
    std::vector<GoldWord> gold = RawGold(tokens);
    // 江泽民 right, 在 right with a wrong tag, 北京讲话 cut as 北 京讲话.
    std::vector<GoldWord> seen = {{{0, 6}, "nr"}, {{6, 8}, "v"}, {{8, 10}, "ns"}, {{10, 16}, "n"}};
    Scores scores;
    scores.Add(text, gold, seen, {Gbk("在"), Gbk("北京")});
    EXPECT_EQ(scores.precision.hits, 2);
    EXPECT_EQ(scores.precision.total, 4);
    EXPECT_EQ(scores.recall.total, 4);
    // Two of four words are right both ways, so precision and recall are each 0.5 and so is their
    // harmonic mean.
    EXPECT_DOUBLE_EQ(scores.F1(), 0.5);
    EXPECT_EQ(scores.tagging.hits, 1);
    // Tags are judged only on words that were cut correctly, here 江泽民 and 在, and only the first
    // has the right tag.
    EXPECT_EQ(scores.tagging.total, 2);
    EXPECT_EQ(scores.oovRecall.total, 2);  // 江泽民 and 讲话
    EXPECT_EQ(scores.oovRecall.hits, 1);
    EXPECT_EQ(scores.persons.recall.hits, 1);
    // The seen 北 is tagged ns and counts as a proposed place, while the gold 北京 counts as a place
    // to be found; their spans differ, so there is no hit.
    EXPECT_EQ(scores.places.precision.total, 1);
    EXPECT_EQ(scores.places.precision.hits, 0);
    EXPECT_EQ(scores.places.recall.total, 1);
}

TEST(ErrorTypes, MissedWordsByHowTheyWereMissedAndConfusedTags) {
    auto tokens = Tokens({{"我们", "r"}, {"在", "p"}, {"北京", "ns"}, {"讲话", "v"}, {"了", "u"}});
    std::string text = Text(tokens);
    // 我们 right, 在 tagged v, 北京 cut, 讲话 joined with 了.
    std::vector<GoldWord> seen = {{{0, 4}, "r"}, {{4, 6}, "v"}, {{6, 8}, "ns"}, {{8, 10}, "n"}, {{10, 16}, "v"}};
    ErrorTypes errors;
    errors.Add(text, RawGold(tokens), seen, {Gbk("北京")});
    // The same sentence is added twice to show that counts add up across calls, hence the 2 on
    // each item.
    errors.Add(text, RawGold(tokens), seen, {Gbk("北京")});
    using Items = std::map<std::string, std::int64_t>;
    EXPECT_EQ(errors.kinds["tag confusions"], (Items{{"p > v", 2}}));
    EXPECT_EQ(errors.kinds["missed, seen, cut"], (Items{{Gbk("北京") + "/ns", 2}}));
    // Both words lie inside the seen span 10 to 16 and neither is in the vocabulary passed to Add.
    // 北京 is in it, and has a seen boundary at 8 inside its span 6 to 10, so it is filed as seen
    // and cut.
    EXPECT_EQ(errors.kinds["missed, unseen, joined"], (Items{{Gbk("讲话") + "/v", 2}, {Gbk("了") + "/u", 2}}));
    EXPECT_EQ(errors.kinds["made, not in gold"],
              (Items{{Gbk("北") + "/ns", 2}, {Gbk("京") + "/n", 2}, {Gbk("讲话了") + "/v", 2}}));
    std::ostringstream printed;
    errors.Print(printed, 1);
    // The printed total sums the whole kind: three made words, twice each, give 6.
    EXPECT_NE(printed.str().find("  made, not in gold: 6\n    "), std::string::npos) << printed.str();
}

TEST(UdCorpus, SentencesInGbkWithTheProgramsPunctuation) {
    auto path = std::filesystem::temp_directory_path() / "segtrain_ud_test.conllu";
    {
        std::ofstream out(path, std::ios::binary);
        out << "# sent_id = s1\n# text = 好,3.5.\n"
               "1\t好\t好\tADJ\tJJ\t_\t0\troot\t_\t_\n"
               "2\t,\t,\tPUNCT\t,\t_\t1\tpunct\t_\t_\n"
               "3\t3\t3\tNUM\tCD\t_\t1\tnummod\t_\t_\n"
               "4\t.\t.\tPUNCT\t.\t_\t1\tpunct\t_\t_\n"
               "5\t5\t5\tNUM\tCD\t_\t1\tnummod\t_\t_\n"
               "6\t.\t.\tPUNCT\t.\t_\t1\tpunct\t_\t_\n\n"
               "# sent_id = s2\n1\t\xF0\x9F\x98\x80\t_\tSYM\t_\t_\t0\troot\t_\t_\n\n";
    }
    UdCorpus corpus;
    ReadConllu(path, corpus);
    std::filesystem::remove(path);
    ASSERT_EQ(corpus.sentences.size(), 1u);
    // One character without a GBK code drops its whole sentence, so only the first sentence is
    // kept.
    EXPECT_EQ(corpus.skipped, 1);  // the emoji has no GBK code
    const auto& words = corpus.sentences[0].words;
    ASSERT_EQ(words.size(), 6u);
    // This comma stands between 好 and 3, not between two digits, so it takes the full-width form.
    EXPECT_EQ(words[1].text, Gbk("，"));
    EXPECT_EQ(words[3].text, ".");  // between digits it stays a decimal point
    EXPECT_EQ(words[5].text, Gbk("。"));
    // The tag comes from the universal column, ADJ, and not from the JJ beside it.
    EXPECT_EQ(words[0].tag, "ADJ");
}
