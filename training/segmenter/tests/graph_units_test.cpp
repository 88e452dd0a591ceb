#include "graph_units.h"

#include <gtest/gtest.h>

#include "gbk.h"
#include "sirvan/model_layout.h"

using segtrain::GoldToken;
using segtrain::GraphUnits;

namespace {

struct UnitCase {
    const char* word;
    const char* tag;
    std::vector<std::pair<std::string, std::string>> units;  // UTF-8 form, tag name
};

std::string Form(const std::string& utf8) { return Gbk(utf8); }

}  // namespace

TEST(GraphUnits, WordsBecomeWhatTheWordGraphHolds) {
    const std::vector<UnitCase> cases = {
        {"中国", "ns", {{"中国", "ns"}}},
        {"第３", "m", {{"第３", "m"}}},                       // filed under 第, matched across atoms
        {"１９９８年", "t", {{"未##数", "m"}, {"年", "t"}}},  // no dictionary row for a digit
        {"３．５％", "m", {{"未##数", "m"}, {"．", "m"}, {"未##数", "m"}, {"％", "m"}}},
        {"ＡＰＥＣ", "nx", {{"未##串", "nx"}}},
        {"Ｂ超", "n", {{"未##串", "nx"}, {"超", "n"}}},
        {"12.5", "m", {{"未##数", "m"}, {"未##数", "m"}, {"未##数", "m"}}},
        {"abc def", "nx", {{"未##串", "nx"}}},
        {"３Ｋ党员", "n", {{"未##数", "m"}, {"未##串", "nx"}, {"党员", "n"}}},
        {"，", "w", {{"，", "w"}}},
        {"３月份", "t", {{"未##数", "m"}, {"月", "t"}}},  // the graph writes 月 over 月份
        {"月份", "n", {{"月", "n"}}},
    };
    for (const UnitCase& c : cases) {
        GoldToken token{{10, 10 + Gbk(c.word).size()}, Gbk(c.word), c.tag};
        auto units = GraphUnits(token);
        ASSERT_EQ(units.size(), c.units.size()) << c.word;
        std::size_t at = token.span.begin;
        for (std::size_t k = 0; k < units.size(); ++k) {
            EXPECT_EQ(units[k].form, Form(c.units[k].first)) << c.word << " unit " << k;
            EXPECT_EQ(sirvan::TagName(units[k].tag), c.units[k].second) << c.word << " unit " << k;
            EXPECT_EQ(units[k].span.begin, at) << c.word << " unit " << k;
            at = units[k].span.end;
        }
        EXPECT_EQ(at, token.span.end) << c.word;
    }
}

TEST(GraphUnits, AtomsFollowTheSplitter) {
    // A full-width letter run and a full-width digit run are two atoms; ASCII
    // runs stay together; every Chinese character is an atom of its own.
    auto atoms = segtrain::SplitAtoms(Gbk("ＡＢ１２ab 3中文"));
    ASSERT_EQ(atoms.size(), 5u);
    EXPECT_EQ(atoms[0].type, 8);
    EXPECT_EQ(atoms[1].type, 9);
    EXPECT_EQ(atoms[2].type, 5);
    EXPECT_EQ(atoms[2].span.end - atoms[2].span.begin, 4u);
    EXPECT_EQ(atoms[3].type, 7);
}
