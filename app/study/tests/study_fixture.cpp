/*
 * Puts a small lexicon on disk and loads it. The constructor moves into a temporary folder and
 * writes the character maps, the HSK list and the dictionary input there, under relative paths.
 * LoadWithoutEngines then fills the fixture's own lexicon, and the conversions between GBK and
 * Unicode depend on the maps it loads, so it must run before a test converts text. The destructor
 * returns to the folder that was current before.
 */
#include "study_fixture.h"

#include <algorithm>

#include "app/study/analyse_text.h"
#include "lexicon/cedict_convert.h"
#include "lexicon/character_maps.h"
#include "lexicon/load_character_maps.h"
#include "map_fixture.h"

namespace study::testing {

namespace {

// GBK code (lead byte low) and character.
const lexicon::testing::CodePairs kCharacters{
    {0xD2CE, u'我'}, {0xB4C0, u'来'}, {0xCBC1, u'了'}, {0xFBCB, u'他'}, {0xDFD7, u'走'}, {0xE3C4, u'你'},
    {0xC3BA, u'好'}, {0xF0C2, u'吗'}, {0xC7C3, u'们'}, {0x8382, u'們'}, {0xD0D6, u'中'}, {0xFAB9, u'国'},
    {0xCBC8, u'人'}, {0xB1B1, u'北'}, {0xA9BE, u'京'}, {0xFDC8, u'三'}, {0xF6B8, u'个'}, {0xDCBA, u'很'},
    {0xC7CA, u'是'}, {0xC4B5, u'的'}, {0xBBD2, u'一'}, {0xD7BC, u'甲'}, {0xD2D2, u'乙'}, {0xFBB1, u'丙'},
    {0xA1B6, u'丁'}, {0xECCE, u'戊'}, {0xBABC, u'己'}, {0xFDB8, u'庚'}, {0xC1D0, u'辛'}, {0xC9C8, u'壬'},
    {0xEFB9, u'癸'}, {0xD3D7, u'子'}, {0xF3B3, u'丑'}, {0xFAD2, u'寅'}, {0xAEC3, u'卯'}, {0xBDB3, u'辰'},
    {0xC8CB, u'巳'}, {0xE7CE, u'午'}, {0xB4CE, u'未'}, {0xEAC9, u'申'}, {0xCFD3, u'酉'}, {0xE7D0, u'戌'},
    {0xACA3, u'，'}, {0xA3A1, u'。'}, {0xBFA3, u'？'}, {0xA1A3, u'！'}, {0xBAA3, u'：'}, {0xBBA3, u'；'},
    {0xFEA1, u'〓'}, {0xA1A1, u'　'}, {0xE186, u'嗎'}, {0x578C, u'學'}, {0xA7D1, u'学'}, {0xECCC, u'天'},
    {0x8082, u'個'}, {0xF887, u'國'}, {0xED81, u'來'}, {0xEEC0, u'李'}, {0xCBBF, u'克'}, {0xBFC7, u'强'},
    {0xA4A1, u'·'}, {0xD6B7, u'分'}, {0xAED6, u'之'}, {0xFEB6, u'二'}, {0xC8CF, u'先'}, {0xFAC9, u'生'},
    {0xDCD7, u'总'}, {0xEDC0, u'理'}, {0xAECA, u'十'}, {0xC5BE, u'九'}, {0xF3B4, u'大'}, {0xB3B5, u'党'},
    {0xABBE, u'精'}, {0xF1C9, u'神'}, {0xC1D2, u'伊'}, {0xF2CD, u'万'}, {0xC5B5, u'诺'}, {0xF2B7, u'夫'},
    {0xC5D5, u'张'}, {0xAEC5, u'女'}, {0xBFCA, u'士'}, {0xECBD, u'届'}, {0xDAB5, u'第'}, {0xEBD1, u'央'},
    {0xDAD4, u'在'},
};
// 嗎 has no entry: a character outside GB2312 without a simplified form.
const lexicon::testing::CodePairs kTraditional{{u'們', u'们'}, {u'學', u'学'}};

// A line holds the traditional form, the simplified form, the pinyin and the glosses; the order is
// free, as WriteDictionaryInput sorts. What is absent matters too: tests count on 吗, 甲乙丙, 天人 and
// 人天 having no entry, and on 克 and 诺 having no surname gloss. The 中國 line with the traditional
// form in both places makes a word whose gloss merely points to another.
const char* const kCedictLines[] = {
    "你好 你好 [ni3 hao3] /hello/hi/",
    "好 好 [hao3] /good/well/",
    "我 我 [wo3] /me/myself/",
    "來 来 [lai2] /to come/",
    "了 了 [le5] /completion marker/",
    "他 他 [ta1] /he/him/",
    "走 走 [zou3] /to walk/to go/",
    "們 们 [men5] /plural marker/",
    "我們 我们 [wo3 men5] /we/us/",
    "中國 中国 [Zhong1 guo2] /China/",
    "北京 北京 [Bei3 jing1] /Beijing/",
    "三 三 [san1] /three/",
    "個 个 [ge4] /individual/",
    "人 人 [ren2] /person/",
    "天 天 [tian1] /day/",
    "學 学 [xue2] /to learn/",
    "很 很 [hen3] /very/",
    "李 李 [Li3] /surname Li/",
    "张 张 [Zhang1] /surname Zhang/",
    "诺 诺 [nuo4] /to promise/",
    "夫 夫 [fu1] /husband/",
    "伊诺 伊诺 [Yi1 nuo4] /Sergei Inov (1950-), politician/",
    "张伊诺 张伊诺 [Zhang1 yi1 nuo4] /Giannino/",
    "伊 伊 [Yi1] /surname Yi/he; she/",
    "三分 三分 [san1 fen1] /somewhat/",
    "分之 分之 [fen1 zhi1] /(indicating a fraction)/",
    "中國 中國 [Zhong1 guo2] /see 中國|中国[Zhong1 guo2]/",
    "克 克 [ke4] /gram/",
    "强 强 [qiang2] /strong/",
    "甲乙丙丁戊己庚辛壬癸 甲乙丙丁戊己庚辛壬癸 [jia3 yi3 bing3 ding1 wu4 ji3 geng1 xin1 ren2 gui3] /heavenly stems/",
    "子丑寅卯辰巳午未申酉戌 子丑寅卯辰巳午未申酉戌 [zi3 chou3 yin2 mao3 chen2 si4 wu3 wei4 shen1 you3 xu1] "
    "/earthly branches/",
};

// Words stand under the heading of their level, and the counter test relies on where they are. 吗
// must stay out, as that test uses it for a word without a level.
const char kHskList[] =
    "***HSK1\n我\n你好\n来\n了\n他\n***HSK2\n走\n很\n***HSK3\n中国\n***HSK4\n***HSK5\n***HSK5\n"
    "***HSK6\n北京\n***HSK6\n***HSK6\n";

// Sorting comes after the conversion because GBK bytes order differently from Unicode: 三 is U+4E09
// and 北 U+5317, but in GBK 北 is B1 B1 and 三 C8 FD, which reverses them.
void WriteDictionaryInput(const lexicon::CharacterMaps& maps) {
    std::vector<std::string> lines;
    // A line added to the table must be one that convertCedictLine accepts, since its result is
    // dereferenced at once.
    for (const char* line : kCedictLines) lines.push_back(lexicon::utf8ToGbk(maps, *lexicon::convertCedictLine(line)));
    std::sort(lines.begin(), lines.end());
    std::string input;
    for (const std::string& line : lines) input += line + "\n";
    lexicon::testing::writeBytes("sample/cedict.txt", input);
}

}  // namespace

StudyFixture::StudyFixture() : previousFolder_(std::filesystem::current_path()) {
    // This has to come first: the writes and loads below use relative paths and would otherwise
    // land in the folder the tests were started from.
    std::filesystem::current_path(folder_.path());
    lexicon::testing::writeMapFiles("data", kCharacters, kTraditional);
    lexicon::testing::writeBytes("data/HskAll.txt", kHskList);
    // These maps serve only to write the dictionary input in GBK, and they can be read only once
    // the map files are written. lexicon.maps stays unloaded here.
    lexicon::CharacterMaps maps;
    lexicon::loadCharacterMapFiles(maps);
    WriteDictionaryInput(maps);
}

// The body runs before the members are destroyed, so the temporary folder is no longer the current
// one when folder_ goes.
StudyFixture::~StudyFixture() { std::filesystem::current_path(previousFolder_); }

// The learner lists are looked for in the fixture's own Documents folder, which keeps a user's
// real lists out of the tests.
void StudyFixture::LoadWithoutEngines() {
    LoadDictionaryStore(lexicon);
    lexicon::loadCharacterMaps(lexicon.maps, lexicon.hsk, lexicon.learner.lists, Documents());
}

std::string StudyFixture::Gbk(std::u16string_view text) const { return lexicon::unicodeToGbk(lexicon.maps, text); }

std::u16string StudyFixture::Unicode(std::string_view gbk) const { return lexicon::gbkToUnicode(lexicon.maps, gbk); }

// Gives the clause's GBK words in UTF-16, so that tests can compare them with plain u literals.
std::vector<std::u16string> StudyFixture::Words(const CClause& clause) const {
    std::vector<std::u16string> words;
    for (const std::string& word : clause.words) words.push_back(Unicode(word));
    return words;
}

}  // namespace study::testing
