/*
 * Takes a small dictionary in the build input's line format through the whole learning path:
 * dictionaryNamePairs picks out the foreign names, and learnTransliteration turns them into a
 * model that must spell a name absent from the entries. The sound distance and the splitting of a
 * spelling are also checked alone, on hand-made input. Chinese text is given as GBK byte escapes,
 * so the results do not hang on the encoding of the source.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "transliteration_learning.h"

namespace translation {
namespace {

// GBK: 伊万卡, 恰亚诺夫, 李克强, 中国, 伊万, 伊万·萨哈 (萨哈), 伊万诺夫.
#define YIWANKA "\xD2\xC1\xCD\xF2\xBF\xA8"
#define QIAYANUOFU "\xC7\xA1\xD1\xC7\xC5\xB5\xB7\xF2"
#define LIKEQIANG "\xC0\xEE\xBF\xCB\xC7\xBF"
#define ZHONGGUO "\xD6\xD0\xB9\xFA"
#define YIWAN "\xD2\xC1\xCD\xF2"
#define SAHA "\xC8\xF8\xB9\xFE"
// These are macros so that neighbouring literals join at compile time; YIWAN NAME_DOT SAHA relies
// on it.
#define NAME_DOT "\xA1\xA4"

// The parser reads the word, the pinyin and the definitions; the repeated words and the number
// only fill out the format.
std::string Line(const std::string& word, const std::string& pinyin, const std::string& definitions) {
    return word + "||| [" + pinyin + "] @@ /" + definitions + "/ @@ " + word + " @@ " + word + " ||| 999\n";
}

const std::string kDictionary =
    Line(YIWANKA, "Yi1 wan4 ka3", "Ivanka (name)") +
    Line(QIAYANUOFU, "Qia4 ya4 nuo4 fu1", "Alexander Chayanov (1888-1937), Soviet agrarian economist") +
    Line(LIKEQIANG, "Li3 Ke4 qiang2", "Li Keqiang (1955-), PRC premier") +  // a Chinese name: its pinyin
    Line(ZHONGGUO, "Zhong1 guo2", "China") +                                // a translation, not a sound
    Line(YIWAN, "yi1 wan4", "one ten-thousand") +                           // no name
    Line(YIWAN NAME_DOT SAHA, "Yi1 wan4 · Sa4 ha3", "Ivan Sakha");

std::vector<NamePair> Pairs() {
    std::istringstream in(kDictionary);
    return dictionaryNamePairs(in);
}

TEST(TransliterationLearning, FindsTheForeignNamesAndTheWordsThatSpellThem) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const NamePair& pair : Pairs()) {
        std::string word;
        for (const std::string& character : pair.characters) word += character;
        found.emplace_back(word, pair.spelling);
    }
    // Pairs come in dictionary order, and the entry with a name dot gives two, one for each part.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{{YIWANKA, "ivanka"},
                                                                        {QIAYANUOFU, "chayanov"},
                                                                        {YIWAN, "ivan"},
                                                                        {SAHA, "sakha"}}));
}

TEST(TransliterationLearning, SoundDistanceCostsLessForLettersOfLikeSound) {
    EXPECT_EQ(soundDistance("fu", "fu"), 0);
    EXPECT_EQ(soundDistance("fu", "vo"), 1);    // f/v and u/o half each
    EXPECT_EQ(soundDistance("fu", "ma"), 1.5);  // two vowels are alike
    EXPECT_EQ(soundDistance("nuo", "no"), 1);   // one letter dropped
}

TEST(TransliterationLearning, SplitsGiveEveryCharacterSomeLettersInOrder) {
    const NamePair pair{{"A", "B", "C"}, {"ka", "la", "si"}, "carlos"};
    const std::vector<std::string> split = splitSpelling(pair, [&](std::size_t i, const std::string& letters) {
        return soundDistance(pair.pinyin[i], letters);
    });
    // car, lo, s costs 1.5 + 0.5 + 1 = 3, and so does ca, rlo, s with 0.5 + 1.5 + 1; on a tie the
    // later character keeps the shorter share.
    EXPECT_EQ(split, (std::vector<std::string>{"car", "lo", "s"}));
    EXPECT_TRUE(splitSpelling({{"A", "B", "C"}, {"a", "b", "c"}, "ab"}, [](std::size_t, const std::string&) { return 0.0; })
                    .empty());  // fewer letters than characters
}

TEST(TransliterationLearning, TheLearntModelSpellsANameItNeverSaw) {
    const study::TransliterationModel model = learnTransliteration(Pairs());
    // Each of the four characters occurs in a learnt pair, though never all together. Only
    // characters and pinyin reach the model, not the spelling.
    const NamePair ivanov{{"\xD2\xC1", "\xCD\xF2", "\xC5\xB5", "\xB7\xF2"}, {"yi", "wan", "nuo", "fu"}, "ivanov"};
    EXPECT_EQ(model.spell(ivanov.characters, ivanov.pinyin), "Ivanov");
}

}  // namespace
}  // namespace translation
