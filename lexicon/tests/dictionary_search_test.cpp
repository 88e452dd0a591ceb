/*
 * Builds a small dictionary store from six lines and queries DictionarySearch against it. The
 * fixture writes the store into a temporary folder and opens it; a test that calls Found must
 * first make the search from that store, because the pointer starts out null. Words are held as
 * GBK bytes, so a hanzi query and the words found compare byte for byte. The HSK levels go in with
 * each query and decide the order of otherwise equal matches.
 */
#include "lexicon/dictionary_search.h"

#include <gtest/gtest.h>

#include <sstream>

#include "lexicon/phrasetree/diagnostics.h"
#include "temp_folder.h"

namespace lexicon {
namespace {

using testing::TempFolder;

// GBK spellings
const std::string kXuexi = "\xD1\xA7\xCF\xB0", kXuexiT = "\x8C\x57\xC1\x95", kXue = "\xD1\xA7", kXueT = "\x8C\x57",
                  kXueqi = "\xD1\xA7\xC6\xDA", kXuesheng = "\xD1\xA7\xC9\xFA", kXiguan = "\xCF\xB0\xB9\xDF",
                  kNu = "\xC5\xAE";

// Gives one build line; the simplified spelling appears twice, first as the key before the bars
// and again as the third field. For kNu the middle part is "[nu:3] @@ /female/woman/ @@ " followed
// by the two spellings.
std::string Line(const std::string& simplified, const std::string& traditional, const std::string& pinyin,
                 const std::string& definitions) {
    return simplified + "||| " + pinyin + " @@ " + definitions + " @@ " + simplified + " @@ " + traditional + " ||| 999\n";
}

class DictionarySearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDiagnostics(&diagnostics);
        std::filesystem::create_directories(folder / "data");
        std::istringstream input(Line(kXue, kXueT, "[xue2]", "/to learn/to study/science/-ology/") +
                                 Line(kXuexi, kXuexiT, "[xue2 xi2]", "/to learn/to study/") +
                                 Line(kXueqi, kXueqi, "[xue2 qi1]", "/term/semester/") +
                                 Line(kXuesheng, kXuesheng, "[xue2 sheng5]", "/Student/schoolchild/") +
                                 Line(kXiguan, kXiguan, "[xi2 guan4]", "/habit; to be used to/") +
                                 Line(kNu, kNu, "[nu:3]", "/female/woman/"));
        ASSERT_TRUE(store.create(input));
        ASSERT_TRUE(store.read());
        // kXue, kXiguan and kNu get no level, so the ranking test can set listed words against
        // unlisted ones.
        hsk.hskLevelOf = {{kXuexi, "1"}, {kXuesheng, "1"}, {kXueqi, "4"}};
    }
    void TearDown() override { setDiagnostics(nullptr); }

    std::vector<std::string> Found(std::string_view query) const {
        std::vector<std::string> words;
        for (const DictionaryEntry& entry : search->search(query, hsk)) words.push_back(entry.simplified);
        return words;
    }

    // Order matters: store takes its path from folder, so folder has to be built first, and in
    // destruction search goes before store and store before the folder's files.
    std::ostringstream diagnostics;
    TempFolder folder;
    PhraseDictionaryTree store{StoreVariant::Dictionary, (folder / "data").string()};
    HskList hsk;
    std::unique_ptr<DictionarySearch> search;
};

TEST_F(DictionarySearchTest, FindsByHanziPinyinInEveryFormAndEnglish) {
    search = std::make_unique<DictionarySearch>(store);
    EXPECT_EQ(search->size(), 6u);
    struct Case {
        std::string query;
        std::vector<std::string> found;
    };
    // An empty found list means the query must match nothing: a wrong tone number, a wrong tone
    // mark, a part of an English word ("stud" against "student" and "study") or blanks alone.
    const Case cases[] = {
        {kXuexi, {kXuexi}},
        {kXuexiT, {kXuexi}},
        {"xuexi", {kXuexi}},
        {"XueXi", {kXuexi}},
        {"xue2xi2", {kXuexi}},
        {" xue2 xi2 ", {kXuexi}},
        {"xu\xA8\xA6x\xA8\xAA", {kXuexi}},  // xuéxí
        {"xue4xi2", {}},
        {"xu\xA8\xA8xi", {}},  // xuèxi: a tone mark asks for the marked form
        {"xuesheng", {kXuesheng}},
        {"xue2sheng", {kXuesheng}},
        {"xue2sheng5", {kXuesheng}},
        {"nu:3", {kNu}},
        {"nv", {kNu}},
        {"semester", {kXueqi}},
        {"student", {kXuesheng}},
        {"used", {kXiguan}},
        {"habit", {kXiguan}},
        {"stud", {}},
        {"  ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Found(c.query), c.found) << c.query;
}

TEST_F(DictionarySearchTest, RanksTheWordThenWholeMatchesThenHskLevelAndLength) {
    search = std::make_unique<DictionarySearch>(store);
    // The word itself, then the words that hold it: HSK 1 before HSK 4.
    std::vector<std::string> xue = Found(kXue);
    // kXiguan does not hold the character, and kNu neither, which leaves four. The two HSK 1 words
    // in the middle are not pinned to an order.
    ASSERT_EQ(xue.size(), 4u);
    EXPECT_EQ(xue.front(), kXue);
    EXPECT_EQ(xue.back(), kXueqi);
    // A whole definition of an HSK word comes before the same one outside the list.
    EXPECT_EQ(Found("to study"), (std::vector<std::string>{kXuexi, kXue}));
    // "learn" is only a part of "to learn" in both words, so the match is equal and the HSK 1 word
    // again leads the unlisted one.
    EXPECT_EQ(Found("learn"), (std::vector<std::string>{kXuexi, kXue}));
    // A whole definition before a definition that only holds the word.
    EXPECT_EQ(Found("science"), (std::vector<std::string>{kXue}));
    // The third argument caps the result: four words match, two come back.
    EXPECT_EQ(search->search(kXue, hsk, 2).size(), 2u);
}

TEST_F(DictionarySearchTest, AStoreThatIsNotOpenFindsNothing) {
    // This folder is not created and read() is not called, so the search is built on a store
    // without data.
    PhraseDictionaryTree closed{StoreVariant::Dictionary, (folder / "missing").string()};
    DictionarySearch empty(closed);
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_TRUE(empty.search("xuexi", hsk).empty());
}

}  // namespace
}  // namespace lexicon
