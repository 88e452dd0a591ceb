/*
 * Checks how lines of build input come back as dictionary entries and as short glosses. The
 * fixture turns kBuildInput into a store on disk and reads it back, then lookupWord gives every
 * entry of a word and glossWord appends a rendering of one definition to a text and sets a tag. A
 * last test runs loadDictionary without a prepared store, so it works through relative paths in a
 * changed working folder. Diagnostics go to a stream during each test and are detached before that
 * stream is destroyed.
 */
#include "lexicon/dictionary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "lexicon/phrasetree/diagnostics.h"
#include "temp_folder.h"

namespace lexicon {
namespace {

using testing::TempFolder;

// GBK spellings
const std::string kHao = "\xBA\xC3", kNiHao = "\xC4\xE3\xBA\xC3", kZou = "\xD7\xDF", kBeijing = "\xB1\xB1\xBE\xA9",
                  kMeiguoS = "\xC3\xC0\xB9\xFA", kMeiguoT = "\xC3\xC0\x87\xF8", kZhongguoS = "\xD6\xD0\xB9\xFA",
                  kZhongguoT = "\xD6\xD0\x87\xF8", kShuo = "\xCB\xB5";

// The fields between the bars are parted by " @@ ", and the blanks around that mark matter: the
// entry's pinyin comes back with them, as " [hao3] ".
std::string buildLine(const std::string& simplified, const std::string& traditional, const std::string& pinyin,
                      const std::string& definitions) {
    return simplified + "||| " + pinyin + " @@ " + definitions + " @@ " + simplified + " @@ " + traditional +
           " ||| 999\n";
}

// Some lines are there for one case: kHao comes twice with different readings, kZhongguoS has a
// run of blanks and a tab inside a definition, and the kShuo line is written by hand because it
// has no "@@" at all.
const std::string kBuildInput = buildLine(kHao, kHao, "[hao3]", "/good/well/") +
                                buildLine(kHao, kHao, "[hao4]", "/to be fond of/") +
                                buildLine(kNiHao, kNiHao, "[ni3 hao3]", "/hello/hi/") +
                                buildLine(kZou, kZou, "[zou3]", "/to go/to leave/") +
                                buildLine(kBeijing, kBeijing, "[Bei3 jing1]", "/Beijing/capital of China/") +
                                buildLine(kMeiguoS, kMeiguoT, "[Mei3 guo2]", "/United States/USA/") +
                                buildLine(kZhongguoS, kZhongguoT, "[Zhong1 guo2]", "/China/  two\t spaces/") +
                                kShuo + "||| [shuo1] /to speak/ ||| 999\n";

class DictionaryTest : public ::testing::Test {
protected:
    // create() writes the store and read() opens it for lookups; ASSERT stops the setup at the
    // first that fails, so a test body does not run on a half-made store.
    void SetUp() override {
        setDiagnostics(&diagnostics);
        std::filesystem::create_directories(folder / "data");
        std::istringstream input(kBuildInput);
        ASSERT_TRUE(store.create(input));
        ASSERT_TRUE(store.read());
    }
    void TearDown() override { setDiagnostics(nullptr); }
    std::ostringstream diagnostics;
    TempFolder folder;
    // Declared after folder because its path is made from it.
    PhraseDictionaryTree store{StoreVariant::Dictionary, (folder / "data").string()};
};

TEST_F(DictionaryTest, WordWithTwoReadingsGivesBothEntriesInFileOrder) {
    std::vector<DictionaryEntry> entries = lookupWord(store, kHao);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].pinyin, " [hao3] ");
    EXPECT_EQ(entries[0].definitions, "/good/well/");
    EXPECT_EQ(entries[0].simplified, kHao);
    EXPECT_EQ(entries[0].traditional, kHao);
    EXPECT_EQ(entries[1].pinyin, " [hao4] ");
    EXPECT_EQ(entries[1].definitions, "/to be fond of/");
}

TEST_F(DictionaryTest, EntryKeepsBothSpellingsAndSingleSpaces) {
    std::vector<DictionaryEntry> entries = lookupWord(store, kZhongguoS);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].simplified, kZhongguoS);
    EXPECT_EQ(entries[0].traditional, kZhongguoT);
    EXPECT_EQ(entries[0].pinyin, " [Zhong1 guo2] ");
    // Each run of white space becomes one blank: the two blanks before "two" shrink to one, and so
    // do the tab and blank before "spaces".
    EXPECT_EQ(entries[0].definitions, "/China/ two spaces/");
}

TEST_F(DictionaryTest, TargetWithoutSeparatorsGivesEmptyFields) {
    std::vector<DictionaryEntry> entries = lookupWord(store, kShuo);
    ASSERT_EQ(entries.size(), 1u);
    // With no "@@" to cut at, the whole target stays in the first field. The leading blank
    // remains, but there is no trailing one, since that comes from the blank before a separator.
    EXPECT_EQ(entries[0].pinyin, " [shuo1] /to speak/");
    EXPECT_EQ(entries[0].definitions, "");
    EXPECT_EQ(entries[0].traditional, "");
}

TEST_F(DictionaryTest, UnknownWordFindsNothing) {
    EXPECT_TRUE(lookupWord(store, "\xD7\xDE").empty());
    EXPECT_TRUE(lookupWord(store, "\xC4\xE3").empty());  // only the start of a longer word
    EXPECT_TRUE(lookupWord(store, "").empty());
    // Both arguments are filled beforehand to show that a failed glossWord leaves them as they
    // were.
    std::string gloss = "kept", tag = "w";
    EXPECT_FALSE(glossWord(store, "\xD7\xDE", gloss, tag));
    EXPECT_EQ(gloss, "kept");
    EXPECT_EQ(tag, "w");
}

// before is what the gloss text holds ahead of the call, so gloss is the expected whole text and
// not only the added part.
struct GlossCase {
    std::string word;
    std::string before;
    std::string gloss;
    std::string tag;
};

class GlossTest : public DictionaryTest, public ::testing::WithParamInterface<GlossCase> {};

TEST_P(GlossTest, RendersTheFirstDefinition) {
    std::string gloss = GetParam().before, tag;
    ASSERT_TRUE(glossWord(store, GetParam().word, gloss, tag));
    EXPECT_EQ(gloss, GetParam().gloss);
    EXPECT_EQ(tag, GetParam().tag);
}

// A leading "to" is dropped and the tag is "vx": "to go" adds " go". A capitalised definition is
// added without a blank and tagged "nx", hence " so farUnited States". Others get a blank in front
// and "by cedict". kHao has two entries, and the first one, "good", is used.
INSTANTIATE_TEST_SUITE_P(Cases, GlossTest,
                         ::testing::Values(GlossCase{kZou, "", " go", "vx"},
                                           GlossCase{kBeijing, "", "Beijing", "nx"},
                                           GlossCase{kMeiguoS, " so far", " so farUnited States", "nx"},
                                           GlossCase{kHao, "", " good", "by cedict"},
                                           GlossCase{kNiHao, " a", " a hello", "by cedict"},
                                           GlossCase{kZhongguoS, "", "China", "nx"}));

TEST(DictionaryStore, MissingStoreAndBuildInputAnswersEmpty) {
    TempFolder folder;
    std::ostringstream diagnostics;
    setDiagnostics(&diagnostics);
    std::filesystem::path previous = std::filesystem::current_path();
    // The store is made without a path, so its files are looked for relative to the working
    // folder. The folder is switched before the store is made.
    std::filesystem::current_path(folder.path());
    PhraseDictionaryTree store(StoreVariant::Dictionary);
    // EXPECT and not ASSERT from here on: an early return would skip the lines that restore the
    // working folder and detach the diagnostics stream.
    EXPECT_FALSE(loadDictionary(store));
    EXPECT_TRUE(lookupWord(store, kHao).empty());

    // The same load now succeeds, because the build input lies where loadDictionary looks for it;
    // the store is built from it and can answer at once.
    testing::writeBytes(folder / "sample/cedict.txt", kBuildInput);
    std::filesystem::create_directories(folder / "data");
    PhraseDictionaryTree built(StoreVariant::Dictionary);
    EXPECT_TRUE(loadDictionary(built));
    EXPECT_EQ(lookupWord(built, kNiHao).size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder / "data/ptnidx.dat"));
    // Must happen before the test ends, as TempFolder then removes the folder that is still the
    // current one.
    std::filesystem::current_path(previous);
    setDiagnostics(nullptr);
    EXPECT_NE(diagnostics.str().find("bin ttable does not exist -> create it\n"), std::string::npos);
}

}  // namespace
}  // namespace lexicon
