// The .ctx writer and CContextStat reader agree; the probabilities follow the
// smoothing formula with its floor; damaged tables stay within their arrays.
#include <gtest/gtest.h>

#include "context_stat.h"
#include "model_fixture.h"
#include "sirvan/model_layout.h"

namespace sirvan::test {
namespace {

TEST(ContextStat, ProbabilitiesFollowTheCounts) {
    TempFolder folder;
    // The tag counts add up to 100, the total by which the smoothing term divides.
    ASSERT_TRUE(WriteContextTable(folder.File("t.ctx"),
                                  Table({{"n", 60}, {"v", 30}, {"w", 10}}, {{"n", "v", 20}, {"v", "n", 15}})));
    CContextStat table;
    table.Load(folder.File("t.ctx"));
    EXPECT_EQ(table.TagFrequency(PackTag("n")), 60);
    EXPECT_EQ(table.TagFrequency(PackTag("m")), 0);
    struct Case {
        std::string prev;
        std::string cur;
        double expected;
    };
    // For n to v the sum is 0.9 * 20 / 60 + 0.1 * 60 / 100 = 0.36, and for v to n it is 0.45 +
    // 0.03 = 0.48. The second term uses the count of the previous tag. Where no transition was
    // counted the floor replaces the whole sum, so n to n is not 0.06.
    const std::vector<Case> cases = {
        {"n", "v", 0.9 * 20 / 60 + 0.1 * 60 / 100.0},
        {"v", "n", 0.9 * 15 / 30 + 0.1 * 30 / 100.0},
        {"n", "n", 0.000001},  // no transition counted
        {"w", "n", 0.000001},
        {"m", "n", 0.000001},  // tag not in the table
        {"n", "m", 0.000001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prev + " " + c.cur);
        EXPECT_DOUBLE_EQ(table.TransitionProbability(PackTag(c.prev), PackTag(c.cur)), c.expected);
    }
}

TEST(ContextStat, OnlyTheFirstNodeIsConsulted) {
    ContextTable written = Table({{"n", 5}, {"v", 5}}, {{"n", "v", 5}});
    // The copy has another key and counts of 1. Reading it instead of the first node would give 1
    // for n, and adding both would give 6.
    ContextNode second = written.nodes.front();
    second.key = 9;
    second.tagFreq = {1, 1};
    written.nodes.push_back(second);
    TempFolder folder;
    ASSERT_TRUE(WriteContextTable(folder.File("t.ctx"), written));
    CContextStat table;
    table.Load(folder.File("t.ctx"));
    EXPECT_EQ(table.TagFrequency(PackTag("n")), 5);
}

TEST(ContextStat, WriterRefusesInconsistentTables) {
    TempFolder folder;
    ContextTable unordered = Table({{"n", 1}, {"v", 1}}, {});
    // The reader reports tags out of ascending order as damage, so the writer must not produce
    // such a file.
    std::swap(unordered.symbols[0], unordered.symbols[1]);
    EXPECT_FALSE(WriteContextTable(folder.File("a.ctx"), unordered));
    ContextTable shortNode = Table({{"n", 1}, {"v", 1}}, {});
    // Two tags need 2 * 2 = 4 transitions; with three the node no longer has its full size.
    shortNode.nodes[0].transitions.pop_back();
    EXPECT_FALSE(WriteContextTable(folder.File("b.ctx"), shortNode));
}

TEST(ContextStatDamage, DamagedTablesGiveTheFloor) {
    const std::int32_t n = PackTag("n");
    const std::int32_t v = PackTag("v");
    // Transitions are stored by previous tag, then by current one: n to v is 3 and v to n is 2.
    const std::string node = Ints({0, 10, 6, 4, 1, 3, 2, 0});  // key, total, tagFreq, transitions
    struct Case {
        std::string name;
        std::string bytes;
        std::int32_t freqOfN;
        double nToV;
        std::string problem;  // as Load reports it
        std::size_t tagsKept;  // a table without a whole node keeps none: their count sizes the callers' tables
    };
    // The tag count fits the file here, but no node follows. Keeping the 1000 tags would make
    // callers build large tables for a model without counts.
    std::vector<std::int32_t> manyTags = {1000};
    for (std::int32_t tag = 0; tag < 1000; ++tag) manyTags.push_back(tag);
    // This is 0.45 + 0.06 = 0.51, expected wherever the first node survives.
    const double whole = 0.9 * 3 / 6 + 0.1 * 6 / 10.0;
    // Damage in a second node leaves the first in use. Negative counts and unordered tags keep the
    // tag list but give no frequencies, while a bad tag count or an incomplete first node keeps
    // nothing. The 44 bytes of the huge count are 3 ints of head and 8 of node.
    const std::vector<Case> cases = {
        {"whole table", Ints({2, n, v}) + node, 6, whole, "", 2},
        {"missing file", "", 0, 0.000001, "cannot be read", 0},
        {"huge tableLen", Ints({0x7FFFFFFF, n, v}) + node, 0, 0.000001, "tag count does not fit the file (file of 44", 0},
        {"negative tableLen", Ints({-2, n, v}) + node, 0, 0.000001, "tag count does not fit the file", 0},
        {"node cut short", Ints({2, n, v, 0, 10, 6, 4, 1}), 0, 0.000001, "ends inside a node", 0},
        {"key only", Ints({2, n, v, 0}), 0, 0.000001, "ends inside a node", 0},
        {"second node cut short", Ints({2, n, v}) + node + Ints({1, 2}), 6, whole, "ends inside a node", 2},
        {"negative counts", Ints({2, n, v, 0, 10, -6, 4, 1, -3, 2, 0}), 0, 0.000001, "negative count", 2},
        {"tags out of order", Ints({2, v, n}) + node, 0, 0.000001, "tags not in ascending order", 2},
        {"no node", Ints({2, n, v}), 0, 0.000001, "holds no node", 0},
        {"many tags, no node", Ints(manyTags), 0, 0.000001, "holds no node", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // Empty bytes mean that no file is written at all, which makes the missing file case.
        if (!c.bytes.empty()) folder.WriteBytes("t.ctx", c.bytes);
        CContextStat table;
        const std::string problem = table.Load(folder.File("t.ctx"));
        EXPECT_TRUE(Reports(problem, c.problem)) << problem;
        // Lookups must work after a failed load too, giving 0 and the floor.
        EXPECT_EQ(table.TagFrequency(n), c.freqOfN);
        EXPECT_DOUBLE_EQ(table.TransitionProbability(n, v), c.nToV);
        EXPECT_EQ(table.Symbols().size(), c.tagsKept);
    }
}

}  // namespace
}  // namespace sirvan::test
