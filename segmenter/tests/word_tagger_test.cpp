// The word tagger's file reads back what was written and refuses damage, and
// it moves a word to another of its tags only where its context asks for it.
#include <gtest/gtest.h>

#include "dictionary.h"
#include "model_fixture.h"
#include "sirvan/model_layout.h"
#include "sirvan/model_words.h"
#include "word_tagger.h"

namespace sirvan::test {
namespace {

constexpr int kBits = 16;  // few enough collisions for the weights to act alone

// Weights by which a word after `previous` is a `tag` by `updates` updates
// (through the template that reads the word before).
WordTaggerWeights AfterWordFavouring(std::string_view previous, const char* tag, int updates) {
    // Every weight starts at zero, so the single one set below is all that can move a score.
    WordTaggerWeights weights;
    weights.bits = kBits;
    weights.features.assign(std::size_t{1} << kBits, 0);
    WordContext context;
    // Entry 1 is the word before; the other entries keep their defaults, and the template used
    // below does not depend on them.
    context.words[1] = WordCode(Gbk(previous));
    std::array<std::uint32_t, kWordFeatures> buckets{};
    // The tag is hashed together with the context, so the weight speaks for this tag alone and not
    // for the word's other tags.
    WordFeatureBuckets(context, PackTag(tag), kBits, buckets);
    // Bucket 2 belongs to the template that reads the word before. The product is stored in 16
    // bits, so `updates` must stay small enough to fit.
    weights.features[buckets[2]] = static_cast<std::int16_t>(updates * kWordWeightScale);
    return weights;
}

// The weights go through a real file, so each test that uses them also exercises the reader. The
// result is the report of Load, empty on success.
std::string Loaded(CWordTagger& tagger, const WordTaggerWeights& weights, TempFolder& folder) {
    folder.WriteBytes("postag.dat", WordTaggerBytes(weights));
    return tagger.Load(folder.File("postag.dat"));
}

TEST(WordTagger, FileReadsBackWhatWasWritten) {
    TempFolder folder;
    CWordTagger tagger;
    ASSERT_EQ(Loaded(tagger, AfterWordFavouring("进行", "vn", 3), folder), "");
    WordContext context;
    context.words[1] = WordCode(Gbk("进行"));
    EXPECT_EQ(tagger.Score(context, PackTag("vn")), 3 * kWordWeightScale);
    // The same context scores 0 for v, which shows that its buckets do not fall on the one weight
    // that was set.
    EXPECT_EQ(tagger.Score(context, PackTag("v")), 0);
}

TEST(WordTagger, DamagedFilesAreNamedAndLeaveItEmpty) {
    const std::string whole = WordTaggerBytes(AfterWordFavouring("进行", "vn", 3));
    std::string flipped = whole;
    // One changed bit leaves the length as it was, so only the checksum can tell.
    flipped[whole.size() / 2] ^= 0x10;
    std::string wideBuckets = whole;
    // The file is still sized for 16 bits, yet the report names the range, so the range must be
    // tested before the length.
    wideBuckets[4] = 30;
    std::string otherMagic = whole;
    otherMagic[0] = 'X';
    struct Case {
        const char* what;
        std::string bytes;
        std::string report;
    };
    const std::vector<Case> cases = {
        {"empty", "", "not a word tagger file"},
        {"other magic", otherMagic, "not a word tagger file"},
        {"cut short", whole.substr(0, whole.size() - 4), "length does not fit"},
        {"one byte more", whole + "x", "length does not fit"},
        {"a changed weight", flipped, "checksum does not match"},
        {"bucket count out of range", wideBuckets, "bucket count out of range"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.WriteBytes("postag.dat", c.bytes);
        CWordTagger tagger;
        EXPECT_TRUE(Reports(tagger.Load(folder.File("postag.dat")), c.report)) << c.what;
        // A refused file must leave no weights behind, or tagging would go on with damaged ones.
        EXPECT_TRUE(tagger.Empty()) << c.what;
    }
    CWordTagger tagger;
    // Nothing was written to this folder, so the file does not exist.
    EXPECT_TRUE(Reports(tagger.Load(TempFolder().File("postag.dat")), "cannot be read"));
}

// 调查 (v or vn in the dictionary, v chosen before) after 进行 or 我们.
TEST(WordTagger, RetagsOnlyWhereTheContextAsks) {
    TempFolder folder;
    WriteModels(folder.Path(), {.core = {{"调查", "v", 10}, {"调查", "vn", 5}, {"进行", "v", 10}, {"我们", "r", 5}}});
    CDictionary core;
    ASSERT_EQ(core.Load(folder.File("data/Ci.dct")), "");
    CWordTagger tagger;
    ASSERT_EQ(Loaded(tagger, AfterWordFavouring("进行", "vn", 3), folder), "");
    struct Case {
        const char* previous;
        const char* previousTag;
        bool withTagger;
        const char* expected;
    };
    // The first case has the weight on its side; the second has no weight for its context, so v
    // stays. The third repeats the first without weights, to show that the change comes from the
    // tagger and not from the dictionary.
    const std::vector<Case> cases = {
        {"进行", "v", true, "vn"},
        {"我们", "r", true, "v"},
        {"进行", "v", false, "v"},
    };
    for (const Case& c : cases) {
        const std::string previous = Gbk(c.previous);
        const std::string word = Gbk("调查");
        // v stands first and vn second, so an answer of vn means that `chosen` went from 0 to 1.
        std::vector<TagCandidate> begin{{kBeginTag}}, before{{PackTag(c.previousTag)}},
            tags{{PackTag("v")}, {PackTag("vn")}}, end{{kEndTag}};
        std::vector<SegWord> words = {{kBeginMarker, 0, 0, 0, begin, 0},
                                      {previous, 1, 2, 0, before, 0},
                                      {word, 3, 4, 0, tags, 0},
                                      {kEndMarker, 5, 5, 0, end, 0}};
        // A tagger that has loaded nothing takes the place of the trained one when the case asks
        // for none.
        RetagWords(words, c.withTagger ? tagger : CWordTagger(), core);
        EXPECT_EQ(TagName(words[2].candidates[words[2].chosen].tag), c.expected) << c.previous << c.withTagger;
        EXPECT_EQ(words[1].chosen, 0) << "a word of one tag keeps it";
    }
}

}  // namespace
}  // namespace sirvan::test
