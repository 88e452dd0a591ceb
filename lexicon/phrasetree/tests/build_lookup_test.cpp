// Building a store from grouped input and looking phrases up in it.
#include <gtest/gtest.h>

#include "checksum_file.h"
#include "store_fixture.h"

namespace lexicon::testing {
namespace {

// Source ids: a0 b1 c2 d3 e4 f5. First words a, d, e, so N = 5 and the
// entries of b and c stay -1; f (id 5) is not below N.
const char* const kThreeFields =
    "a ||| x y ||| 1\n"
    "a ||| z ||| 2\n"
    "a b ||| w ||| 3\n"
    "a b c ||| v ||| 0.5 0.25\n"
    "d ||| x ||| 4\n"
    "e f ||| u ||| 5\n";

// One phrase to look up, its words separated by blanks. The expected answer writes a candidate as
// its words, a colon and its scores joined by commas, with a bar between candidates; an empty
// string stands for no candidates.
struct LookupCase {
    const char* name;
    const char* phrase;
    const char* expected;
};

class DictionaryLookup : public ::testing::TestWithParam<LookupCase> {};

// create does not open the store, so each case builds, reads and only then looks up, in a scratch
// folder of its own.
TEST_P(DictionaryLookup, AnswersExactPhrasesOnly) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    ASSERT_TRUE(build(store, kThreeFields)) << diagnostics.text();
    ASSERT_TRUE(store.read()) << diagnostics.text();
    EXPECT_EQ(lookup(store, GetParam().phrase), GetParam().expected);
}

// The empty answers cover different gaps in the store: b has an index entry of -1, f lies past the
// end of the index, e starts a tree but has no list of its own, "a c" joins known words that no
// line puts together, and q is in no vocabulary.
INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryLookup,
    ::testing::Values(LookupCase{"CandidatesInInputOrder", "a", "x y:1|z:2"},
                      LookupCase{"TwoWords", "a b", "w:3"},
                      LookupCase{"ThreeWordsTwoScores", "a b c", "v:0.5,0.25"},
                      LookupCase{"AnotherTree", "d", "x:4"},
                      LookupCase{"FirstWordWithoutTree", "b", ""},
                      LookupCase{"FirstWordNotBelowN", "f", ""},
                      LookupCase{"WordOnlyInsideLongerPhrase", "e", ""},
                      LookupCase{"LongerPhraseOfThatWord", "e f", "u:5"},
                      LookupCase{"MissingContinuation", "a c", ""},
                      LookupCase{"PastTheLeaf", "a b c d", ""},
                      LookupCase{"UnknownWord", "a q", ""},
                      LookupCase{"EmptyPhrase", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DictionaryBuild, FiveFieldsStoreNoAlignment) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    ASSERT_TRUE(build(store,
                      "a b ||| x y ||| 0-0 1-1 ||| 0-0 1-1 ||| 0.5 0.25\n"
                      "a b ||| z ||| 0-0 ||| 0-0 1-0 ||| 0.125\n"
                      "c ||| y ||| 0-0 ||| 0-0 ||| 1\n"))
        << diagnostics.text();
    ASSERT_TRUE(store.read());
    EXPECT_EQ(lookup(store, "a b"), "x y:0.5,0.25|z:0.125");
    EXPECT_EQ(lookup(store, "c"), "y:1");
    // Target ids follow first use, so x, y and z are 0, 1 and 2, and the file lists them from the
    // highest down. A token such as 0-0 in this file would mean that an alignment field had been
    // read as words.
    EXPECT_EQ(fileBytes(folder.file("splvoc.dat")), "2 z\n1 y\n0 x\n");  // no alignment tokens
}

TEST(DictionaryBuild, SplitsAtRunsOfBlanksAndIgnoresTrailingCarriageReturn) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    // Covers bars without blanks around them, mixed tabs and blanks, and a blank before the line
    // end. The carriage return has to go before the fields are split, or it would end up in the
    // last score.
    ASSERT_TRUE(build(store, "\t a \t b|||  x \t\ty  |||\t7  8 \r\nc|||z|||9\r\n")) << diagnostics.text();
    ASSERT_TRUE(store.read());
    EXPECT_EQ(lookup(store, "a b"), "x y:7,8");
    EXPECT_EQ(lookup(store, "c"), "z:9");
}

TEST(DictionaryBuild, ScoresNotAboveZeroBecomeTheSmallestScore) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    // Zero, a negative number, a word that is no number and minus zero are each replaced rather
    // than dropped, so the five tokens still give five scores and 3 keeps its place.
    ASSERT_TRUE(build(store, "a ||| x ||| 0 -2.5 3 nonsense -0\n"));
    ASSERT_TRUE(store.read());
    // Read through getTargetCandidates because getTargetPhrases would return logarithms in place
    // of the stored values.
    const auto candidates = store.getTargetCandidates({"a"});
    ASSERT_EQ(candidates.size(), 1u);
    const std::vector<float> expected{1.0e-38f, 1.0e-38f, 3.0f, 1.0e-38f, 1.0e-38f};
    EXPECT_EQ(candidates[0].scores, expected);
}

// The line for b writes the first tree of a. When a returns, a second tree is filled that holds
// only "a c", and writing it overwrites the index entry of a. The plain "a" is then found in
// neither the index nor the new tree, while b keeps its own entry. A phrase table would stop at
// the third line.
TEST(DictionaryBuild, ReturningFirstWordStartsNewTreeAndHidesEarlierPhrases) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    ASSERT_TRUE(build(store,
                      "a ||| x ||| 1\n"
                      "b ||| y ||| 2\n"
                      "a c ||| z ||| 3\n"));
    EXPECT_EQ(diagnostics.text().find("ERROR"), std::string::npos) << diagnostics.text();
    ASSERT_TRUE(store.read());
    EXPECT_EQ(lookup(store, "a"), "");
    EXPECT_EQ(lookup(store, "a c"), "z:3");
    EXPECT_EQ(lookup(store, "b"), "y:2");
}

TEST(DictionaryBuild, EmptySourceLineIsSkippedWithWarning) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    ASSERT_TRUE(build(store, "a ||| x ||| 1\n  ||| y ||| 2\na ||| z ||| 3\n"));
    // The warning quotes the line as it was read, with its leading blanks.
    EXPECT_NE(diagnostics.text().find("WARNING: empty source phrase in line '  ||| y ||| 2'\n"), std::string::npos);
    ASSERT_TRUE(store.read());
    // The skipped line leaves the current phrase unchanged, so the third line still adds to the
    // list begun by the first.
    EXPECT_EQ(lookup(store, "a"), "x:1|z:3");
}

TEST(DictionaryBuild, ReportsStatisticsAndUnusedIndexEntries) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    ASSERT_TRUE(build(store, kThreeFields));
    // The phrases are a, "a b", "a b c", d and "e f", which makes 5, while a has two lines, which
    // makes 6 lines. The second 5 is the length of the index, set by e with id 4. The entries of b
    // and c are unused, leaving 5 - 2 = 3. Comparing the whole text also shows that nothing else
    // was printed.
    EXPECT_EQ(diagnostics.text(),
              "distinct source phrases: 5 distinct first words of source phrases: 5 number of phrase pairs "
              "(line count): 6\n"
              "WARNING: there are src voc entries with no phrase translation: count 2\n"
              "There exists phrase translations for 3 entries\n");
}

TEST(DictionaryBuild, WritesProgressDotEveryTenThousandPhrases) {
    std::string input;
    // 20001 different phrases pass the 10000 mark twice, and each has its own first word, so as
    // many trees are written.
    for (int i = 0; i < 20001; ++i) input += "w" + std::to_string(i) + " ||| t ||| 1\n";
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    ASSERT_TRUE(build(store, input));
    // The 25 characters are two dots and the 23 of "distinct source phrases"; a third dot or a
    // line break would shift the text.
    EXPECT_EQ(diagnostics.text().substr(0, 25), "..distinct source phrases");
    ASSERT_TRUE(store.read());
    EXPECT_EQ(lookup(store, "w20000"), "t:1");
    EXPECT_EQ(lookup(store, "w0"), "t:1");
}

TEST(DictionaryBuild, RebuildInSameProcessIsSeenByNextOpen) {
    // Same file sizes and (nearly) the same times: only dropping the cached
    // vocabularies on rebuild keeps the second open from using the first's.
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    {
        // The inner scope closes the first store before its files are replaced.
        PhraseDictionaryTree first(StoreVariant::Dictionary, folder.path());
        ASSERT_TRUE(build(first, "a ||| x ||| 1\n"));
        ASSERT_TRUE(first.read());
        EXPECT_EQ(lookup(first, "a"), "x:1");
    }
    PhraseDictionaryTree second(StoreVariant::Dictionary, folder.path());
    // Ids start again at 0, so b and y get the ids that a and x had. Stale vocabularies would
    // therefore answer "a" from the new tree instead of leaving it empty.
    ASSERT_TRUE(build(second, "b ||| y ||| 2\n"));
    ASSERT_TRUE(second.read());
    EXPECT_EQ(lookup(second, "a"), "");
    EXPECT_EQ(lookup(second, "b"), "y:2");
}

TEST(DictionaryBuild, VocabularyReplacedBehindTheCacheIsReadAgain) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    ASSERT_TRUE(build(store, "a ||| x ||| 1\n"));
    ASSERT_TRUE(store.read());
    writeFile(folder.file("splvoc.dat"), "0 longer\n");  // another size than "0 x\n"
    // The checksum was made for the old contents and would make the read fail; without it only the
    // structure is checked.
    fs::remove(checksumPath(folder.file("splvoc.dat")));
    PhraseDictionaryTree reopened(StoreVariant::Dictionary, folder.path());
    ASSERT_TRUE(reopened.read());
    // The candidate list stores word ids, so the unchanged list with id 0 now shows the new word.
    EXPECT_EQ(lookup(reopened, "a"), "longer:1");
}

// Opening a folder that holds no store is an ordinary result, so read() returns false without a
// message and lookups still work.
TEST(DictionaryStore, UnopenedStoreAnswersEmpty) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store(StoreVariant::Dictionary, folder.path());
    EXPECT_FALSE(store.read());
    EXPECT_EQ(diagnostics.text(), "");  // missing tree and target files are not reported
    EXPECT_EQ(lookup(store, "a"), "");
}

TEST(DictionaryLoadOrBuild, BuildsFromSampleFolderOnceThenOpens) {
    ScratchFolder folder;
    // Both the default folder "data" and the "sample/" input path are relative, so the test moves
    // into the scratch folder first.
    WorkingFolder inFolder(folder.path());
    fs::create_directories("sample");
    writeFile("sample/cedict.txt", "ni ||| [ni3] @@ /you/ @@ ni @@ ni ||| 999\n");
    CapturedDiagnostics diagnostics;
    {
        PhraseDictionaryTree store(StoreVariant::Dictionary);
        EXPECT_TRUE(store.loadOrBuild("cedict.txt"));
        EXPECT_EQ(lookup(store, "ni"), "[ni3] @@ /you/ @@ ni @@ ni:999");
    }
    // rfind with position 0 matches only at the start, so this checks the first message and lets
    // the build statistics follow.
    EXPECT_EQ(diagnostics.text().rfind("bin ttable does not exist -> create it\n", 0), 0u) << diagnostics.text();
    EXPECT_TRUE(fs::exists("data/ptnidx.dat"));
    diagnostics.clear();
    {
        PhraseDictionaryTree store(StoreVariant::Dictionary);
        EXPECT_TRUE(store.loadOrBuild("cedict.txt"));
        EXPECT_EQ(lookup(store, "ni"), "[ni3] @@ /you/ @@ ni @@ ni:999");
    }
    // A second build would print the creation message again; an empty text shows that the existing
    // index was enough.
    EXPECT_EQ(diagnostics.text(), "");
}

TEST(DictionaryLoadOrBuild, WithoutBuildInputStaysUnopened) {
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    WorkingFolder inFolder(folder.path());
    PhraseDictionaryTree store(StoreVariant::Dictionary, "data");
    EXPECT_FALSE(store.loadOrBuild("cedict.txt"));
    EXPECT_EQ(lookup(store, "a"), "");
    // The missing input adds no message of its own. For a phrase table the same case would end the
    // process, so it cannot be tested this way.
    EXPECT_EQ(diagnostics.text(), "bin ttable does not exist -> create it\n");
}

}  // namespace
}  // namespace lexicon::testing
