/*
 * Turns gold person and place names into the roles that the pieces of a cut text should carry.
 * Gold tokens first yield names, each a list of parts with a role letter; a cut of the same text
 * then gets one role per piece, according to how the piece meets those parts and their neighbours.
 * Tokens and Cut both lay their pieces end to end from offset 0, so their spans can be compared
 * only when they spell the same text.
 */
#include "name_roles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gbk.h"

using namespace segtrain;

namespace {

// Gold tokens from "word/tag" pairs, laid end to end.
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

// Cut spans from UTF-8 pieces laid end to end.
std::vector<Span> Cut(const std::vector<std::string>& pieces) {
    std::vector<Span> spans;
    std::size_t at = 0;
    for (const std::string& piece : pieces) {
        std::size_t length = Gbk(piece).size();
        spans.push_back({at, at + length});
        at += length;
    }
    return spans;
}

// Role 0 prints as A, 1 as B and so on, which makes K role 10.
std::string Letters(const std::vector<int>& roles) {
    std::string letters;
    for (int role : roles) letters += static_cast<char>('A' + role);
    return letters;
}

// The expected strings take one digit per piece, so this reads clearly only for roles 0 to 9.
std::string Digits(const std::vector<int>& roles) {
    std::string digits;
    for (int role : roles) digits += std::to_string(role);
    return digits;
}

// 江 and 孙 are missing here and still become surnames below, because the corpus tags them as words
// of their own. The set matters for a word such as 小平, which reads as a given name since 平 is not
// in it.
const SurnameSet& Surnames() {
    static const SurnameSet surnames{Gbk("张"), Gbk("王"), Gbk("李")};
    return surnames;
}

std::string PartRoles(const GoldName& name) {
    std::string roles;
    for (const NamePart& part : name.parts) roles += part.role;
    return roles;
}

}  // namespace

TEST(GoldPersons, NameShapesOfTheCorpus) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> words;
        std::vector<std::string> names;  // part roles of each name found
    };
    // In these cases B is a surname character, C and D the two characters of a given name, E a
    // given name of one character, F a prefix such as 老 and G an ending such as 某. 欧阳 therefore
    // gives two Bs, and the run 孙 海涛 胡 跃平 is split into two names although nothing stands between
    // them.
    const std::vector<Case> cases = {
        {{{"主席", "n"}, {"江", "nr"}, {"泽民", "nr"}}, {"BCD"}},
        {{{"李", "nr"}, {"鹏", "nr"}, {"、", "w"}, {"乔", "nr"}, {"石", "nr"}}, {"BE", "BE"}},
        {{{"孙", "nr"}, {"海涛", "nr"}, {"胡", "nr"}, {"跃平", "nr"}}, {"BCD", "BCD"}},
        {{{"欧阳", "nr"}, {"山尊", "nr"}}, {"BBCD"}},
        {{{"小", "a"}, {"王", "nr"}, {"磊", "nr"}}, {"FBE"}},
        {{{"老张", "nr"}, {"说", "v"}}, {"FB"}},
        {{{"张某", "nr"}}, {"BG"}},
        {{{"小平", "nr"}, {"同志", "n"}}, {"CD"}},  // 平 is no common surname
        {{{"江", "nr"}, {"主席", "n"}}, {"B"}},
        {{{"总统", "n"}, {"克林顿", "nr"}}, {}},  // foreign names: ForeignPersons
    };
    for (const Case& c : cases) {
        auto names = GoldPersons(Tokens(c.words), Surnames());
        ASSERT_EQ(names.size(), c.names.size()) << c.words[0].first;
        for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(PartRoles(names[k]), c.names[k]);
    }
}

TEST(ForeignPersons, ThreeAndFourCharacterNamesTakeTheSurnamePatterns) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> words;
        std::vector<std::string> names;
    };
    // A name of three characters is read like a surname and a two-character given name, BCD; one
    // of four like a double surname, BBCD.
    const std::vector<Case> cases = {
        {{{"总统", "n"}, {"克林顿", "nr"}, {"说", "v"}}, {"BCD"}},
        {{{"阿拉法特", "nr"}, {"、", "w"}, {"内塔尼亚胡", "nr"}}, {"BBCD"}},  // five: no pattern
        {{{"安德烈·科科申", "nr"}}, {}},
        {{{"塔帕", "nr"}}, {}},  // two characters read as a given name
        {{{"欧阳", "nr"}, {"山尊", "nr"}, {"克林顿", "nr"}}, {}},  // within a run of nr words
    };
    for (const Case& c : cases) {
        auto names = ForeignPersons(Tokens(c.words));
        ASSERT_EQ(names.size(), c.names.size()) << c.words[0].first;
        for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(PartRoles(names[k]), c.names[k]);
    }
}

TEST(GoldPersons, CommonSurnamesAreThoseOfFullNames) {
    SurnameCounts counts;
    // The surname is counted exactly kCommonSurname times, which shows that the threshold itself
    // is enough.
    for (int k = 0; k < kCommonSurname; ++k) CountSurnames(Tokens({{"张", "nr"}, {"三", "nr"}}), counts);
    // 平 gains one count from 平 安, too few to be common. 克林顿 is no surname before a given name, and
    // in the next line 王 is tagged n, so neither is counted.
    CountSurnames(Tokens({{"平", "nr"}, {"安", "nr"}, {"克林顿", "nr"}, {"李", "nr"}}), counts);
    CountSurnames(Tokens({{"王", "n"}, {"五", "nr"}}), counts);
    EXPECT_EQ(counts[Gbk("张")], kCommonSurname);
    EXPECT_EQ(counts[Gbk("平")], 1);
    EXPECT_EQ(counts.count(Gbk("克林顿")), 0u);
    EXPECT_EQ(counts.count(Gbk("王")), 0u);
    EXPECT_EQ(CommonSurnames(counts), SurnameSet{Gbk("张")});
}

TEST(PersonRoles, LettersOfTheCutWords) {
    auto tokens = Tokens({{"记者", "n"}, {"江", "nr"}, {"泽民", "nr"}, {"说", "v"}});
    auto names = GoldPersons(tokens, Surnames());
    // K is the piece before a name and L the one after. X joins the surname with the first given
    // character, Z holds both given characters, U ends in the surname and V begins with the last
    // given character. In the fifth case 记 gets A because 者江 lies between it and the name.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"记者", "江", "泽", "民", "说"}, "KBCDL"},
        {{"记者", "江泽", "民", "说"}, "KXDL"},
        {{"记者", "江", "泽民", "说"}, "KBZL"},
        {{"记者", "江", "泽", "民说"}, "KBCV"},
        {{"记", "者江", "泽", "民", "说"}, "AUCDL"},
        {{"记者", "江泽民", "说"}, "AAA"},  // cut whole: nothing to recognise
    };
    for (const auto& [pieces, letters] : cases) EXPECT_EQ(Letters(PersonRoles(Cut(pieces), names)), letters);

    auto two = Tokens({{"李", "nr"}, {"鹏", "nr"}, {"、", "w"}, {"乔", "nr"}, {"石", "nr"}});
    // M marks a piece that both follows one name and precedes the next.
    EXPECT_EQ(Letters(PersonRoles(Cut({"李", "鹏", "、", "乔", "石"}), GoldPersons(two, Surnames()))), "BEMBE");
    // 李鹏 is cut whole and needs no recognising, so 、 no longer follows a name to be found and is
    // only the K before 乔石.
    EXPECT_EQ(Letters(PersonRoles(Cut({"李鹏", "、", "乔", "石"}), GoldPersons(two, Surnames()))), "AKBE");
    auto single = Tokens({{"王", "nr"}, {"磊", "nr"}});
    EXPECT_EQ(Letters(PersonRoles(Cut({"王磊"}), GoldPersons(single, Surnames()))), "A");
    EXPECT_EQ(Letters(PersonRoles(Cut({"王", "磊"}), GoldPersons(single, Surnames()))), "BE");
    auto prefixed = Tokens({{"老张", "nr"}, {"说", "v"}});
    EXPECT_EQ(Letters(PersonRoles(Cut({"老", "张", "说"}), GoldPersons(prefixed, Surnames()))), "FBL");
}

TEST(PlaceRoles, PartsAndContext) {
    auto tokens = Tokens({{"在", "p"}, {"石家庄", "ns"}, {"市", "n"}, {"和", "c"}, {"保定", "ns"}});
    auto places = GoldPlaces(tokens);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(PartRoles(places[0]), "123");
    EXPECT_EQ(PartRoles(places[1]), "13");
    // Pieces 1, 2 and 3 begin, continue and end a place; 4 stands before one, 5 after one and 6
    // between two. 7 carries the word before together with the start, 8 the end together with the
    // word after. In the first case 市 gets 5 and 和 gets 4, and in the second the single piece 市和
    // gets 6. A place cut whole is 0 and gives its neighbours no role, so 和 before 保定 is 0 in the
    // last case.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"在", "石", "家", "庄", "市", "和", "保", "定"}, "41235413"},
        {{"在", "石家", "庄", "市和", "保", "定"}, "413613"},
        {{"在", "石家庄", "市", "和", "保定"}, "00000"},
        {{"在石", "家", "庄市", "和", "保定"}, "72800"},
    };
    for (const auto& [pieces, digits] : cases) EXPECT_EQ(Digits(PlaceRoles(Cut(pieces), places)), digits);
}
