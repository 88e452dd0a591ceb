// The character tagger's file reads back what was written and refuses damage,
// and its words enter the graph: proposals into empty slots, dearer the less
// sure it is, dictionary words it is sure against out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "char_tagger.h"
#include "context_stat.h"
#include "model_fixture.h"
#include "seg_graph.h"
#include "sirvan/gbk_class.h"
#include "sirvan/model_layout.h"
#include "unknown_words.h"
#include "word_graph.h"

namespace sirvan::test {
namespace {

constexpr int kBits = 16;  // few enough collisions for the weights to act alone

// The code is computed from the character's GBK bytes together with its atom class, so it has to
// use the class the splitter would assign.
std::uint32_t ChineseCode(std::string_view utf8) { return AtomCode(Gbk(utf8), kClassChinese); }

// Weights that give each listed character one tag by `updates` perceptron
// updates (through the template that reads the atom itself) and the row of
// 乙 a part of speech.
CharTaggerWeights Favouring(const std::vector<std::pair<std::string, CharTag>>& chars, int updates) {
    CharTaggerWeights weights;
    weights.bits = kBits;
    // All weights start at zero, so characters not listed lean towards no tag.
    weights.features.assign((std::size_t{1} << kBits) * kCharTags, 0);
    weights.rowTags.assign(kDictionaryRows, 0);
    weights.rowTags[RowOf(Gbk("乙"))->row] = PackTag("v");
    std::array<std::uint32_t, kFeatureTemplates> buckets{};
    for (const auto& [utf8, tag] : chars) {
        const std::uint32_t code = ChineseCode(utf8);
        // The character is presented as a sequence of one atom. Only bucket 0 is used afterwards,
        // so the weight applies whatever stands next to the character in a test sentence.
        FeatureBuckets(&code, 1, 0, kBits, buckets);
        // Each bucket owns kCharTags neighbouring weights, one for each tag. The scaled value has
        // to fit 16 bits.
        weights.features[buckets[0] * kCharTags + tag] = static_cast<std::int16_t>(updates * kCharWeightScale);
    }
    return weights;
}

// Returns the path so that the call can stand inside Load; the folder must outlive the use of that
// path.
std::string Written(const CharTaggerWeights& weights, TempFolder& folder) {
    folder.WriteBytes("chartag.dat", CharTaggerBytes(weights));
    return folder.File("chartag.dat").string();
}

// A core dictionary of `rows`, person roles of `roles` and a tagger, made in
// a folder of their own.
struct TaggerFixture {
    explicit TaggerFixture(const std::vector<WordRow>& rows, const std::vector<WordRow>& roles = {}) {
        EXPECT_TRUE(WriteDictionary(folder.File("core.dct"), Words(rows)));
        core.Load(folder.File("core.dct"));
        EXPECT_TRUE(WriteDictionary(folder.File("person.dct"), Words(roles)));
        person.Load(folder.File("person.dct"));
    }
    std::string Load(const CharTaggerWeights& weights) { return tagger.Load(Written(weights, folder)); }

    TempFolder folder;
    CDictionary core;
    CDictionary person;
    CCharTagger tagger;
};

// The atoms and word graph of `utf8` framed, as the tagger leaves them.
struct Amended {
    Amended(const std::string& utf8, const TaggerFixture& fixture, const CContextStat& pos = CContextStat()) {
        atoms.SplitAtoms(Gbk("始##始" + utf8 + "末##末"));
        graph = std::make_unique<WordGraph>(atoms.atomCount);
        BuildWordGraph(atoms, fixture.core, *graph);
        ApplyCharTagger(atoms, {fixture.tagger, pos, fixture.person}, *graph);
    }
    CSegGraph atoms;
    std::unique_ptr<WordGraph> graph;
};

TEST(CharTagger, FileReadsBackWhatWasWritten) {
    TempFolder folder;
    CharTaggerWeights weights = Favouring({{"甲", kCharBegin}, {"乙", kCharEnd}}, 3);
    // Favouring leaves the transitions alone, so this one value shows that they are stored too and
    // keep their sign.
    weights.transitions[kStartRow][kCharSingle] = -7;
    CCharTagger tagger;
    ASSERT_EQ(tagger.Load(Written(weights, folder)), "");
    EXPECT_EQ(tagger.Weights().features, weights.features);
    EXPECT_EQ(tagger.Weights().transitions, weights.transitions);
    EXPECT_EQ(tagger.TagOfWordEndingWith(Gbk("乙")), PackTag("v"));
    // Only the row of 乙 was given a part of speech, so the other two characters yield 0.
    EXPECT_EQ(tagger.TagOfWordEndingWith(Gbk("甲")), 0);
    EXPECT_EQ(tagger.TagOfWordEndingWith(Gbk("，")), 0);
}

TEST(CharTagger, DamagedFilesAreNamedAndLeaveItEmpty) {
    const std::string whole = CharTaggerBytes(Favouring({{"甲", kCharBegin}}, 3));
    std::string flipped = whole;
    // One flipped bit in the middle leaves the head and the length as they were, so only the
    // checksum can tell.
    flipped[whole.size() / 2] ^= 0x10;
    std::string wideBuckets = whole;
    // Byte 4 is the low byte of the int after the magic, the bucket bits.
    wideBuckets[4] = 30;
    std::string otherMagic = whole;
    otherMagic[0] = 'X';
    struct Case {
        const char* what;
        std::string bytes;
        std::string report;
    };
    // The reports also fix the order of the checks. A file with the wrong bucket bits has a wrong
    // length for them as well, yet the range is what must be named, and a file cut short must be
    // reported by its length before its checksum.
    const std::vector<Case> cases = {
        {"empty", "", "not a character tagger file"},
        {"other magic", otherMagic, "not a character tagger file"},
        {"cut short", whole.substr(0, whole.size() - 4), "length does not fit"},
        {"one byte more", whole + "x", "length does not fit"},
        {"a changed weight", flipped, "checksum does not match"},
        {"bucket count out of range", wideBuckets, "bucket count out of range"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.WriteBytes("chartag.dat", c.bytes);
        CCharTagger tagger;
        EXPECT_TRUE(Reports(tagger.Load(folder.File("chartag.dat")), c.report)) << c.what;
        EXPECT_TRUE(tagger.Empty()) << c.what;
    }
    CCharTagger tagger;
    // A file that does not exist gets its own report, apart from those for damaged content.
    EXPECT_EQ(tagger.Load(TempFolder().File("none.dat")), "cannot be read");
}

TEST(CharTagger, ItsWordsAmendTheGraphTheSurerTheCheaper) {
    TaggerFixture fixture({{"甲", "n", 5}, {"乙", "n", 5}, {"丙", "n", 5}, {"丁", "n", 5}, {"丙丁", "n", 9}});
    const CContextStat pos;
    struct Case {
        int updates;  // for each character's tag; a word's margin is about twice that
        bool doubtful;
        bool pruned;
    };
    const std::vector<Case> cases = {{2, true, false}, {7, false, false}, {30, false, true}};
    for (const Case& c : cases) {
        ASSERT_EQ(fixture.Load(Favouring(
                      {{"甲", kCharBegin}, {"乙", kCharEnd}, {"丙", kCharSingle}, {"丁", kCharSingle}}, c.updates)),
                  "");
        const Amended amended("甲乙丙丁", fixture, pos);
        const WordGraph& graph = *amended.graph;
        const GraphWord& proposal = graph.Slot(1, 1);
        EXPECT_EQ(proposal.text, Gbk("甲乙")) << c.updates;
        EXPECT_EQ(proposal.tag, -PackTag("v"));
        EXPECT_EQ(proposal.endAtom, 2);
        // A sure word costs as one seen once; each update of doubt costs more.
        if (c.doubtful) EXPECT_GT(proposal.value, 4.0) << c.updates;
        else EXPECT_DOUBLE_EQ(proposal.value, -std::log(2.0)) << c.updates;
        EXPECT_EQ(graph.Slot(3, 1).text.empty(), c.pruned) << c.updates;
        EXPECT_EQ(graph.Slot(3, 0).text, Gbk("丙")) << "single atoms always stay";
        EXPECT_TRUE(graph.Amended()) << c.updates;
    }
}

TEST(CharTagger, ForeignNamesWithDotsAreProposedAsNames) {
    TaggerFixture fixture({{"甲", "n", 5}, {"乙", "n", 5}});
    ASSERT_EQ(fixture.Load(Favouring({{"甲", kCharBegin}, {"·", kCharMiddle}, {"丙", kCharMiddle}, {"乙", kCharEnd}}, 30)),
              "");
    struct Case {
        const char* text;
        int first;
        int slot;
        const char* word;  // nullptr: the slot stays empty
    };
    const std::vector<Case> cases = {
        {"甲·乙", 1, 2, "甲·乙"},
        {"甲丙·丙乙", 1, 4, "甲丙·丙乙"},
        {"甲··乙", 1, 3, nullptr},  // a dot beside a dot
    };
    for (const Case& c : cases) {
        const Amended amended(c.text, fixture);
        const GraphWord& proposal = amended.graph->Slot(c.first, c.slot);
        if (!c.word) {
            EXPECT_TRUE(proposal.text.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(proposal.text, Gbk(c.word)) << c.text;
        EXPECT_EQ(proposal.tag, -PackTag("nr")) << c.text;
    }
}

TEST(CharTagger, ProposedNamesBeginWithASurname) {
    // 甲 and 己 are surnames seen 5 times, 丙 seen twice, 丁 never; 戊 is a
    // prefix (as 老 in 老张).
    TaggerFixture fixture(
        {{"甲", "n", 5}, {"乙", "n", 5}, {"丙", "n", 5}, {"丁", "n", 5}, {"戊", "n", 5}, {"己", "n", 5}},
        {{"甲", "1", 5}, {"丙", "1", 2}, {"丁", "2", 9}, {"戊", "5", 5}, {"己", "1", 5}});
    CharTaggerWeights weights =
        Favouring({{"甲", kCharBegin}, {"丙", kCharBegin}, {"丁", kCharBegin}, {"戊", kCharBegin}, {"乙", kCharEnd},
                   {"己", kCharEnd}},
                  30);
    weights.rowTags[RowOf(Gbk("己"))->row] = PackTag("nr");
    weights.rowTags[RowOf(Gbk("乙"))->row] = PackTag("nr");
    ASSERT_EQ(fixture.Load(weights), "");
    struct Case {
        const char* text;
        const char* tag;
    };
    const std::vector<Case> cases = {{"甲乙", "nr"}, {"丙乙", "n"}, {"丁乙", "n"}, {"戊己", "nr"}, {"戊乙", "n"}};
    for (const Case& c : cases) {
        const Amended amended(c.text, fixture);
        const GraphWord& proposal = amended.graph->Slot(1, 1);
        EXPECT_EQ(proposal.text, Gbk(c.text));
        EXPECT_EQ(proposal.tag, -PackTag(c.tag)) << c.text;
    }
}

TEST(CharTagger, NamesAndOtherAtomsAreLeftAlone) {
    TaggerFixture fixture({{"甲", "n", 5}, {"乙", "n", 5}});
    // 甲 begins a word, the letter after it ends one: no Chinese run.
    ASSERT_EQ(fixture.Load(Favouring({{"甲", kCharBegin}, {"乙", kCharBegin}}, 30)), "");
    CSegGraph atoms;
    atoms.SplitAtoms(Gbk("始##始甲Ａ乙丙末##末"));
    WordGraph graph(atoms.atomCount);
    BuildWordGraph(atoms, fixture.core, graph);
    const std::string name = Gbk("乙丙");
    graph.Slot(3, 1) = {name, -PackTag("nr"), 4.0, 3, 4};
    ApplyCharTagger(atoms, {fixture.tagger, CContextStat(), fixture.person}, graph);
    EXPECT_TRUE(graph.Slot(1, 1).text.empty());
    EXPECT_EQ(graph.Slot(3, 1).text, name);
}

}  // namespace
}  // namespace sirvan::test
