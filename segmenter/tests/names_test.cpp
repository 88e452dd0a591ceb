// Person and place names: role candidates, patterns, costs and where the
// names are written into the graph.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis_fixture.h"
#include "gbk_literals.h"
#include "hand_segmentation.h"
#include "name_recognition.h"

namespace sirvan::test {
namespace {

constexpr std::int32_t B = 1, C = 2, D = 3, E = 4, F = 5, X = 23;
// Names found by the recognisers carry the negated tag code. The sign sets them apart from
// dictionary words, whose tag is positive or 0, and decides below which entries a name may
// replace.
const std::int32_t kPerson = -PackTag("nr");
const std::int32_t kPlace = -PackTag("ns");

// Both ends are inclusive and count the begin marker as atom 0, so the first hand-written word
// starts at 1.
struct Named {
    int start, end;  // atoms
    std::string text;
    double value;
};

// Every name word written into an empty graph by the recogniser.
template <typename Recognise>
std::vector<Named> NamesFound(HandSegmentation& segmentation, std::int32_t tag, Recognise recognise) {
    // The graph starts empty, so every filled slot found afterwards was written by the recogniser.
    WordGraph graph(segmentation.Atoms().atomCount);
    recognise(segmentation.Get(), graph);
    std::vector<Named> names;
    for (int row = 0; row < graph.AtomCount(); ++row) {
        // The slot number is the distance from the first to the last atom: slot 2 of row 2 covers
        // atoms 2 to 4.
        for (int slot = 0; slot < graph.SlotCount(row); ++slot) {
            const GraphWord& word = graph.Slot(row, slot);
            if (word.text.empty()) continue;
            EXPECT_EQ(word.tag, tag);
            EXPECT_EQ(word.startAtom, row);
            EXPECT_EQ(word.endAtom, row + slot);
            names.push_back({row, row + slot, Utf8(word.text), word.value});
        }
    }
    // The names come out ordered by first atom and then by length, and the expected lists in the
    // tests follow that order.
    return names;
}

std::vector<Named> Persons(HandSegmentation& segmentation) {
    return NamesFound(segmentation, kPerson, RecognisePersons);
}
std::vector<Named> Places(HandSegmentation& segmentation) {
    return NamesFound(segmentation, kPlace, RecognisePlaces);
}

TEST(PersonNames, SurnameAndGivenNameFormOneWord) {
    HandSegmentation segmentation({{"说", 0}, {"张", B, {}, 0.5}, {"小", C, {}, 0.25}, {"明", D, {}, 1}});
    const auto names = Persons(segmentation);
    // Stops the test when the count is wrong, since the lines below index the vector.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].text, "张小明");
    EXPECT_EQ(names[0].start, 2);
    EXPECT_EQ(names[0].end, 4);
    // The cost is the sum of the words' shares, 0.5 + 0.25 + 1 = 1.75, minus the logarithm of the
    // BCD pattern's weight, which makes about 2.17.
    EXPECT_DOUBLE_EQ(names[0].value, 1.75 - std::log(0.656624));
}

TEST(PersonNames, PatternsInTableOrder) {
    struct Case {
        std::string name;
        std::vector<std::int32_t> roles;
        std::vector<std::string> names;
    };
    // In the first case a search that tried BCD before BBCD would miss the first word and give
    // 乙丙丁. After a match the search goes on behind the name, so B C D B E gives two names that
    // share no word.
    const std::vector<Case> cases = {
        {"BBCD before BCD", {B, B, C, D}, {"甲乙丙丁"}},
        {"BE", {B, E, 0}, {"甲乙"}},
        {"FB", {F, B, 0}, {"甲乙"}},
        {"F then B before C is no FB", {F, B, C}, {}},
        {"F then B before E is no FB", {F, B, E}, {"乙丙"}},  // BE from the second word
        {"XD", {0, X, D}, {"乙丙"}},
        {"Y alone", {24}, {"甲"}},
        {"two names in a row", {B, C, D, B, E}, {"甲乙丙", "丁戊"}},
        {"nothing", {0, 0, C}, {}},
    };
    const std::vector<std::string> texts = {"甲", "乙", "丙", "丁", "戊"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<HandWord> words;
        // Each word has its own character, so the text of a name tells which words it was built
        // from.
        for (std::size_t k = 0; k < c.roles.size(); ++k) words.push_back({texts[k], c.roles[k]});
        HandSegmentation segmentation(words);
        std::vector<std::string> found;
        for (const Named& name : Persons(segmentation)) found.push_back(name.text);
        EXPECT_EQ(found, c.names);
    }
}

TEST(PersonNames, ForeignCharactersMoveOverDoubleGivenNames) {
    // C D C D over plain characters: two given-name pairs, two names.
    HandSegmentation plain({{"张", C}, {"伟", D}, {"芳", C}, {"淼", D}});
    std::vector<std::string> found;
    for (const Named& name : Persons(plain)) found.push_back(name.text);
    // Neither character of the first pair is a foreign-name one, so the search goes on right
    // behind it and finds the second pair.
    EXPECT_EQ(found, (std::vector<std::string>{"张伟", "芳淼"}));
    // With a foreign-name character the matching goes on three words later,
    // where the last D starts nothing.
    HandSegmentation foreign({{"阿", C}, {"伟", D}, {"芳", C}, {"淼", D}});
    EXPECT_TRUE(Persons(foreign).empty());
    // A later CD is still found.
    HandSegmentation later({{"阿", C}, {"伟", D}, {"芳", C}, {"淼", D}, {"鑫", C}, {"焱", D}});
    // The step of three from 阿 lands on 淼 and passes over 芳, so 芳淼 is not found. The search then
    // reaches 鑫焱 with both of its words.
    ASSERT_EQ(Persons(later).size(), 1u);
    EXPECT_EQ(Persons(later)[0].text, "鑫焱");
}

TEST(PersonNames, NamesNeverReplaceDictionaryWordsOrCheaperWords) {
    const double cost = 1.0 - std::log(0.656624);  // shares 0.5 + 0.25 + 0.25, pattern BCD
    struct Case {
        std::string name;
        GraphWord existing;  // at the name's slot
        bool replaced;
    };
    const std::string text = Gbk("张小明");
    // The first two entries have a tag of 0 or above and stay even at a value of 50, far dearer
    // than the name's 1.42 or so. The others have negative tags and compete by cost: the name must
    // be strictly cheaper, so an equal cost leaves the old entry in place.
    const std::vector<Case> cases = {
        {"dictionary word with several tags", {text, 0, 50, 2, 4}, false},
        {"dictionary word with one tag", {text, PackTag("n"), 50, 2, 4}, false},
        {"cheaper name", {text, kPerson, cost - 1, 2, 4}, false},
        {"name of equal cost", {text, kPerson, cost, 2, 4}, false},
        {"dearer name", {text, kPerson, cost + 1, 2, 4}, true},
        {"dearer placeholder", {text, -PackTag("m"), cost + 1, 2, 4}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HandSegmentation segmentation({{"说", 0}, {"张", B, {}, 0.5}, {"小", C, {}, 0.25}, {"明", D, {}, 0.25}});
        WordGraph graph(segmentation.Atoms().atomCount);
        // The name covers atoms 2 to 4, behind the begin marker and 说, so this is the slot the
        // recogniser will want to write.
        graph.Slot(2, 2) = c.existing;
        RecognisePersons(segmentation.Get(), graph);
        EXPECT_EQ(graph.Slot(2, 2).tag, c.replaced ? kPerson : c.existing.tag);
        // The values are compared exactly. This works because 0.5 and 0.25 are exact in binary and
        // add up to exactly 1.0.
        EXPECT_EQ(graph.Slot(2, 2).value, c.replaced ? cost : c.existing.value);
    }
}

TEST(PersonNames, SpansCoverTheRealAtomsOfTheirWords) {
    // The given name 小明 is one word of two atoms: the name covers four atoms.
    HandSegmentation segmentation({{"张", B}, {"小明", C, {"小", "明"}}, {"华", D}});
    const auto names = Persons(segmentation);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].start, 1);
    // The begin marker is atom 0, 张 is 1, 小明 covers 2 and 3, and 华 is 4. Counting words instead of
    // atoms would end the name at 3.
    EXPECT_EQ(names[0].end, 4);
    EXPECT_EQ(names[0].text, "张小明华");
}

TEST(PersonNames, SpansBeyondTheRowAreNotWritten) {
    const std::vector<std::string> six = {"一", "二", "三", "四", "五", "六"};
    HandSegmentation segmentation({{"一二三四五六", B, six}, {"一二三四五六", B, six},
                                   {"一二三四五六", C, six}, {"一二三四五六", D, six}});
    // The four words match BBCD and would cover atoms 1 to 24, a distance of 23 from the row's
    // first atom. The name is dropped whole; no shorter pattern is written in its place.
    EXPECT_TRUE(Persons(segmentation).empty());
}

TEST(PlaceNames, PenaltiesFollowTheRoles) {
    struct Case {
        std::string name;
        std::vector<std::int32_t> roles;
        std::vector<std::pair<std::string, double>> names;  // text, cost at 0.5 a word
    };
    const std::vector<std::string> texts = {"甲", "乙", "丙", "丁", "戊", "己"};
    // The cost counts 0.5 for each word of the name and 0.5 for the word after it, plus a penalty.
    // Roles 1 2 2 3 give 4 * 0.5 + 0.5 = 2.5 with no penalty; 2 3 3 give 2.0 plus log 3. In the
    // fourth case both names have two words and a base of 1.5, but the second costs log 3 where
    // the first costs log 2, because the penalty is not reset between names.
    const std::vector<Case> cases = {
        {"1 2 2 3", {1, 2, 2, 3}, {{"甲乙丙丁", 2.5}}},
        {"2 3 3", {2, 3, 3}, {{"甲乙丙", 2.0 + std::log(3.0)}}},
        {"1 1 1", {1, 1, 1}, {{"甲乙丙", 2.0 + std::log(2.0)}}},
        {"penalties carry over", {2, 3, 0, 2, 3}, {{"甲乙", 1.5 + std::log(2.0)}, {"丁戊", 1.5 + std::log(3.0)}}},
        {"a lone start", {0, 1, 0}, {{"乙", 1.0}}},
        {"role 3 alone starts nothing", {3, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<HandWord> words;
        for (std::size_t k = 0; k < c.roles.size(); ++k) words.push_back({texts[k], c.roles[k], {}, 0.5});
        HandSegmentation segmentation(words);
        // The end marker's share counts when the name reaches it.
        segmentation.Get().words.back().candidates[0].nameTerm = 0.5;
        const auto names = Places(segmentation);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(names.size(), c.names.size());
        for (std::size_t k = 0; k < names.size(); ++k) {
            EXPECT_EQ(names[k].text, c.names[k].first);
            EXPECT_DOUBLE_EQ(names[k].value, c.names[k].second);
        }
    }
}

TEST(RoleCandidates, FromTheRoleAndCoreDictionaries) {
    ModelTables tables;
    tables.core = {{"张", "n", 9}, {"张", "q", 11}, {"说", "v", 30}};
    tables.person = {{"张", "1", 40}, {"张", "3", 4}, {"鑫", "3", 2}};
    tables.personTable = Table({{"0", 500}, {"1", 60}, {"3", 30}}, {});
    TempFolder folder;
    WriteModels(folder.Path(), tables);
    SegmenterModels models;
    models.Load(folder.Path());
    // The order of the members matters: the role dictionary and its table with the derived costs
    // come first, then the core dictionary that supplies role 0.
    const RoleModel person{models.person, models.personTable, models.personCosts, models.core};
    const auto candidates = [&](const std::string& utf8) {
        const std::string text = Gbk(utf8);
        std::vector<TagCandidate> out;
        RoleCandidates(SegWord{text, 1, 1, 0, {}, -1}, person, out);
        return out;
    };
    const auto zhang = candidates("张");  // two roles, then role 0 from the core dictionary
    ASSERT_EQ(zhang.size(), 3u);
    EXPECT_EQ(zhang[0].tag, 1);
    // Role 1 counts 60 in the table and 40 for this word. The 2 added to the table count equals
    // the number of role entries 张 has; the cost is log 63 - log 41.
    EXPECT_DOUBLE_EQ(zhang[0].cost, std::log(60.0 + 2 + 1) - std::log(41.0));
    // The name share leaves out that 2, so the table side is 60 + 1 and not 63.
    EXPECT_DOUBLE_EQ(zhang[0].nameTerm, std::log(61.0) - std::log(41.0));
    EXPECT_EQ(zhang[1].tag, 3);
    EXPECT_EQ(zhang[2].tag, 0);
    // For role 0 the word's count is the sum of its core entries, 9 + 11, plus 1.
    EXPECT_DOUBLE_EQ(zhang[2].cost, std::log(500.0 + 2 + 1) - std::log(21.0));
    // The share looks role 0 up in the person dictionary, which has no such entry for 张. The word
    // side is therefore 0 + 1, not the 21 used in the cost.
    EXPECT_DOUBLE_EQ(zhang[2].nameTerm, std::log(501.0) - std::log(1.0));
    const auto shuo = candidates("说");
    ASSERT_EQ(shuo.size(), 1u);
    EXPECT_EQ(shuo[0].tag, 0);
    // 说 has no role entries, so nothing is added to the table count but the 1: 500 + 1, against 30
    // + 1 from the core dictionary.
    EXPECT_DOUBLE_EQ(shuo[0].cost, std::log(501.0) - std::log(31.0));
    const auto unknown = candidates("淼");
    // A word in neither dictionary still gets one candidate, role 0 at no cost, so the choice of
    // roles has something to pick for it.
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0].tag, 0);
    EXPECT_EQ(unknown[0].cost, 0);
    // The marker words get their own roles, though neither dictionary in this test lists them.
    EXPECT_EQ(candidates("始##始")[0].tag, kBeginRole);
    EXPECT_EQ(candidates("末##末")[0].tag, kEndRole);
}

// Role shares are read from the word's entry list only where that list is
// what the lookups see; a file out of order keeps the lookups' answers.
TEST(RoleCandidates, NameSharesFollowTheLookupsInAFileOutOfOrder) {
    const std::string ya = Gbk("呀");  // 啊呀: row 0, text after the first character
    TempFolder folder;
    // WriteBytes does not create missing folders, so data must exist before the file is opened.
    std::filesystem::create_directory(folder.File("data"));
    // The row holds 2 entries, each written as frequency, byte length, role and text: role 3 with
    // 7, then role 1 with 5. Role 3 standing before role 1 is what puts the list out of order.
    folder.WriteBytes("data/person.dct", Ints({2, 7, 2, 3}) + ya + Ints({5, 2, 1}) + ya);
    SegmenterModels models;
    models.Load(folder.Path());
    // The test means something only if the loader has noticed the wrong order.
    ASSERT_FALSE(models.person.Ordered());
    const RoleModel person{models.person, models.personTable, models.personCosts, models.core};
    const std::string word = Gbk("啊呀");
    std::vector<TagCandidate> out;
    RoleCandidates(SegWord{word, 1, 1, 0, {}, -1}, person, out);
    ASSERT_EQ(out.size(), 2u);
    // The bisection misses role 1, whose entry the list holds with 5.
    ASSERT_EQ(models.person.EntryFrequency(word, 1), 0);
    for (const TagCandidate& candidate : out) {
        SCOPED_TRACE(candidate.tag);
        // Without a person table the table side is log 1 = 0. For role 1 the lookup finds 0 and
        // the share is 0, while the 5 held in the list would have given -log 6.
        EXPECT_DOUBLE_EQ(candidate.nameTerm, -std::log(models.person.EntryFrequency(word, candidate.tag) + 1.0));
    }
}

// The whole way: roles from the person files, the name in the graph, the
// second search and the tag "nr".
TEST(NamesInAnalysis, APersonNameBecomesOneWord) {
    ModelTables tables;
    tables.core = {{"说", "v", 30}};
    tables.person = {{"张", "1", 40}, {"小", "2", 30}, {"明", "3", 30}};
    // The transitions carry 张小明说 along roles 100, 1, 2, 3, 0, 101 and 说 alone along 100, 0, 101,
    // where 100 and 101 belong to the markers at both ends.
    tables.personTable = Table({{"0", 500}, {"1", 40}, {"2", 30}, {"3", 30}, {"100", 100}, {"101", 100}},
                               {{"100", "1", 20}, {"1", "2", 30}, {"2", "3", 30}, {"3", "0", 20}, {"0", "101", 50},
                                {"100", "0", 50}, {"0", "1", 20}});
    const Analyser analyser(tables);
    EXPECT_EQ(analyser.Analyse("张小明说"), "张小明/nr 说/v");
    // The same models leave a sentence without a name as it is.
    EXPECT_EQ(analyser.Analyse("说"), "说/v");
}

TEST(NamesInAnalysis, APlaceNameBecomesOneWord) {
    ModelTables tables;
    tables.core = {{"在", "p", 30}};
    tables.place = {{"淼", "1", 40}, {"焱", "2", 30}};
    // The path for 在淼焱 is 100, 0, 1, 2, 101, so the name runs up to the end marker. Neither 淼 nor
    // 焱 is in the core dictionary; only their place roles join them.
    tables.placeTable = Table({{"0", 500}, {"1", 40}, {"2", 30}, {"100", 100}, {"101", 100}},
                              {{"100", "0", 20}, {"0", "1", 30}, {"1", "2", 30}, {"2", "101", 30}});
    EXPECT_EQ(Analyser(tables).Analyse("在淼焱"), "在/p 淼焱/ns");
}

}  // namespace
}  // namespace sirvan::test
