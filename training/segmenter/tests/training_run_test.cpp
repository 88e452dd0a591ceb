/*
 * Trains a full set of models once from a tiny corpus and lexicon in a temporary folder, then
 * checks the files by loading them back. The fixture runs TrainModels before the first test, and
 * the tests read the resulting dictionaries and tables through cached loaders. Expected numbers
 * can be counted by hand from the two texts: the training days give five clauses, and the held-out
 * day must add nothing to the counts.
 */
#include "training_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "char_tagger.h"
#include "context_stat.h"
#include "dictionary.h"
#include "gbk.h"
#include "graph_units.h"
#include "name_roles.h"
#include "role_model.h"
#include "sirvan/model_layout.h"
#include "word_tagger.h"

using namespace segtrain;

namespace {

// Two training days (one fold each) and one held-out day.
constexpr const char* kCorpus =
    "19980101-01-001-001/m  记者/n  江/nr  泽民/nr  说/v  ，/w  １９９８年/t  好/a  。/w  \r\n"
    "\r\n"
    "19980102-01-001-001/m  记者/n  在/p  北京/ns  说/v  ，/w  １９９８年/t  好/a  。/w  \r\r\n"
    "19980102-01-001-002/m  [中央/n  电台/n]nt  说/v  好/a  \r\n"
    "19980127-01-001-001/m  秘密/n  会谈/vn  。/w  \r\n";

// An unseen word, a run the corpus cuts into two words, a word it has with
// another tag, an unseen character and a seen one.
constexpr const char* kLexicon =
    "会谈||| [hui4 tan2] @@ /to hold talks/ @@ 会谈 @@ 會談 ||| 999\n"
    "记者在||| [ji4 zhe3 zai4] @@ /journalist at/ @@ 记者在 @@ 記者在 ||| 999\n"
    "电台||| [dian4 tai2] @@ /to broadcast/ @@ 电台 @@ 電台 ||| 999\n"
    "秘||| [mi4] @@ /secret/ @@ 秘 @@ 秘 ||| 999\n"
    "好||| [hao3] @@ /good/ @@ 好 @@ 好 ||| 999\n";

class TrainedModels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // ctest runs every test in a process of its own, several at once.
        folder_ = std::filesystem::temp_directory_path() /
                  ("segtrain_training_run_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "pfr1998-01");
        // Binary mode keeps the mixed \r\n and \r\r\n line ends of the text as they are, so the
        // reader has to cope with both.
        std::ofstream(folder_ / "pfr1998-01" / "199801.txt", std::ios::binary) << Gbk(kCorpus);
        std::ofstream(folder_ / "cedict.txt", std::ios::binary) << Gbk(kLexicon);
        TrainingOptions options;
        options.corpora = folder_;
        options.out = folder_ / "data";
        // Days 1 and 2 leave remainders 1 and 0, so each day is a fold of its own and is cut with
        // a model counted on the other day.
        options.folds = 2;
        options.lexicon = folder_ / "cedict.txt";
        std::ostringstream log;
        TrainModels(options, log);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

    // Loads a model file at the first request and keeps it until the process ends, so tests
    // sharing a process share one object per file name.
    static sirvan::CDictionary& Dictionary(const char* file) {
        static std::map<std::string, std::unique_ptr<sirvan::CDictionary>> loaded;
        auto& slot = loaded[file];
        if (!slot) {
            slot = std::make_unique<sirvan::CDictionary>();
            slot->Load(folder_ / "data" / file);
        }
        return *slot;
    }
    static sirvan::CContextStat& Table(const char* file) {
        static std::map<std::string, std::unique_ptr<sirvan::CContextStat>> loaded;
        auto& slot = loaded[file];
        if (!slot) {
            slot = std::make_unique<sirvan::CContextStat>();
            slot->Load(folder_ / "data" / file);
        }
        return *slot;
    }

    static inline std::filesystem::path folder_;
};

const std::int32_t kN = sirvan::PackTag("n");

}  // namespace

TEST_F(TrainedModels, AllModelFilesAndNoStagingLeft) {
    for (const char* model : sirvan::kModelFiles)
        EXPECT_TRUE(std::filesystem::exists(folder_ / model)) << model;  // "data/..." names
    sirvan::CCharTagger tagger;
    EXPECT_EQ(tagger.Load(folder_ / sirvan::kCharTaggerFile), "");
    sirvan::CWordTagger words;
    EXPECT_EQ(words.Load(folder_ / sirvan::kWordTaggerFile), "");
    // TrainModels removes the staging folder as its last file step, after the renames, so a
    // leftover would mean a run cut short.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data" / ".training"));
}

TEST_F(TrainedModels, CoreDictionaryRowsAreSortedAndHoldTheFixedWords) {
    const sirvan::CDictionary& core = Dictionary("Ci.dct");
    for (int row = 0; row < sirvan::kDictionaryRows; ++row) {
        const sirvan::IndexRow& entries = core.Row(row);
        for (std::size_t k = 1; k < entries.entries.size(); ++k) {
            // The order is strict in text and then tag, so a repeated pair of text and tag fails
            // as well.
            auto before = core.Text(entries.entries[k - 1]), after = core.Text(entries.entries[k]);
            ASSERT_TRUE(before < after || (before == after && entries.entries[k - 1].tag < entries.entries[k].tag))
                << "row " << row;
        }
    }
    // Three training clauses: two cut at the comma, one without a delimiter.
    EXPECT_EQ(core.EntryFrequency(Gbk("始##始"), kBeginTag), 5);
    EXPECT_EQ(core.EntryFrequency(Gbk("末##末"), kEndTag), 5);
    // Both １９９８年 tokens are split into a number, counted under this placeholder, and 年.
    EXPECT_EQ(core.EntryFrequency(Gbk("未##数"), kPlaceholderTag), 2);
    EXPECT_EQ(core.EntryFrequency(Gbk("记者"), kN), 2);
    EXPECT_EQ(core.EntryFrequency(Gbk("，"), sirvan::PackTag("w")), 2);
    EXPECT_EQ(core.EntryFrequency(Gbk("电台"), kN), 1);  // compounds count their own words
    EXPECT_EQ(core.AllEntries(Gbk("泽民")).count, 0);     // names are left to recognition
    EXPECT_EQ(core.AllEntries(Gbk("秘密")).count, 0);     // held out
}

TEST_F(TrainedModels, LexiconAddsOnlyWordsTheCorpusNeitherHasNorCuts) {
    const sirvan::CDictionary& core = Dictionary("Ci.dct");
    // The corpus has 会谈 only on the held-out day, as vn, so the lexicon's verb entry is added, at
    // the default frequency of 1.
    EXPECT_EQ(core.EntryFrequency(Gbk("会谈"), sirvan::PackTag("v")), 1);
    EXPECT_EQ(core.AllEntries(Gbk("会谈")).count, 1);
    // The second day cuts these characters as 记者 and 在, which keeps the joined word out.
    EXPECT_EQ(core.AllEntries(Gbk("记者在")).count, 0);
    // A word the corpus has keeps its corpus tags alone: the lexicon's verb reading adds no second
    // entry.
    EXPECT_EQ(core.AllEntries(Gbk("电台")).count, 1);
    EXPECT_EQ(core.EntryFrequency(Gbk("电台"), kN), 1);
    // 秘 stands in the corpus only inside the held-out 秘密, so as a character it counts as unseen.
    EXPECT_EQ(core.EntryFrequency(Gbk("秘"), sirvan::PackTag("Ng")), 1);
    EXPECT_EQ(core.AllEntries(Gbk("好")).count, 1);
    EXPECT_EQ(core.EntryFrequency(Gbk("好"), sirvan::PackTag("a")), 3);
}

TEST_F(TrainedModels, BigramsAreInGraphForms) {
    const sirvan::CDictionary& bigrams = Dictionary("BigramCi.dct");
    auto pair = [&](const char* a, const char* b) {
        return bigrams.EntryFrequency(sirvan::BigramKey(Gbk(a), Gbk(b)), sirvan::kBigramTag);
    };
    EXPECT_EQ(pair("始##始", "记者"), 2);
    EXPECT_EQ(pair("始##始", "未##数"), 2);
    EXPECT_EQ(pair("未##数", "年"), 2);
    EXPECT_EQ(pair("。", "末##末"), 2);
    EXPECT_EQ(pair("好", "末##末"), 1);
    EXPECT_EQ(pair("记者", "江泽民"), 1);  // a name as recognition writes it
    EXPECT_EQ(pair("江泽民", "说"), 1);
    EXPECT_EQ(pair("秘密", "会谈"), 0);
}

TEST_F(TrainedModels, TagTableCountsTheMarkers) {
    const sirvan::CContextStat& tags = Table("POS.ctx");
    EXPECT_EQ(tags.TagFrequency(kBeginTag), 5);
    EXPECT_EQ(tags.TagFrequency(kEndTag), 5);
    EXPECT_EQ(tags.TagFrequency(sirvan::PackTag("nr")), 1);
    EXPECT_EQ(tags.TagFrequency(sirvan::PackTag("v")), 3);
    // 始##始 is followed by n three times; every clause ending in a delimiter
    // ends with w; 31 tags in all, the joined name counting once.
    const double total = 31;
    // Nine tenths weigh how often the later tag follows the earlier one, one tenth the earlier
    // tag's share of all tags: 0.54 + 0.5/31 here.
    EXPECT_DOUBLE_EQ(tags.TransitionProbability(kBeginTag, kN), 0.9 * 3 / 5 + 0.1 * 5 / total);
    EXPECT_DOUBLE_EQ(tags.TransitionProbability(sirvan::PackTag("w"), kEndTag), 0.9 * 4 / 4 + 0.1 * 4 / total);
    // The joined name is one nr, followed once by v, so the first term is 0.9 × 1/1; the second
    // uses nr's count of 1, not v's 3.
    EXPECT_DOUBLE_EQ(tags.TransitionProbability(sirvan::PackTag("nr"), sirvan::PackTag("v")), 0.9 + 0.1 / total);
}

TEST_F(TrainedModels, RolesOfANameAsTheFirstSearchCutsIt) {
    const sirvan::CDictionary& persons = Dictionary("person.dct");
    // The name's day is cut with the words of the other day, which lacks it, so the name falls
    // into single characters that take the surname and given-name roles.
    EXPECT_EQ(persons.EntryFrequency(Gbk("记者"), kBeforeName), 1);
    EXPECT_EQ(persons.EntryFrequency(Gbk("江"), kSurname), 1);
    EXPECT_EQ(persons.EntryFrequency(Gbk("泽"), kGivenFirst), 1);
    EXPECT_EQ(persons.EntryFrequency(Gbk("民"), kGivenSecond), 1);
    EXPECT_EQ(persons.EntryFrequency(Gbk("说"), kAfterName), 1);
    const sirvan::CContextStat& personTable = Table("person.ctx");
    EXPECT_EQ(personTable.TagFrequency(kBeginRole), 5);
    EXPECT_EQ(personTable.TagFrequency(kSurname), 1);

    const sirvan::CDictionary& places = Dictionary("place.dct");
    EXPECT_EQ(places.EntryFrequency(Gbk("在"), kBeforePlace), 1);
    // 北京 is split in the same way, being absent from the first day.
    EXPECT_EQ(places.EntryFrequency(Gbk("北"), kPlaceFirst), 1);
    EXPECT_EQ(places.EntryFrequency(Gbk("京"), kPlaceLast), 1);
    EXPECT_EQ(places.EntryFrequency(Gbk("说"), kAfterPlace), 1);
}
