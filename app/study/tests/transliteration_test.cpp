#include <gtest/gtest.h>

#include <sstream>

#include "app/study/transliteration.h"

namespace study::testing {
namespace {

// Characters are opaque to the model; letters stand in for them here.
TransliterationModel SmallModel() {
    TransliterationModel model;
    for (NamePlace place : {NamePlace::First, NamePlace::Inner, NamePlace::Last}) {
        model.addSpelling("I", place, {"i", -0.1});
        model.addSpelling("V", place, {"van", -0.1});
        model.addSpelling("V", place, {"va", -0.3});
        model.addSpelling("N", place, {"no", -0.1});
        model.addSpelling("W", place, {"van", -0.1});
    }
    model.addSpelling("F", NamePlace::Inner, {"fu", -0.1});
    model.addSpelling("F", NamePlace::Last, {"v", -0.1});
    model.addSpelling("F", NamePlace::Last, {"ff", -1.5});
    for (char from : std::string("^abcdefghijklmnopqrstuvwxyz"))
        for (char to : std::string("abcdefghijklmnopqrstuvwxyz$")) model.setLetterBigram(from, to, -3);
    model.setLetterBigram('n', 'n', -9);  // a doubled n is rare
    return model;
}

TEST(TransliterationModel, SpellsEachCharacterAsItsPlaceInTheNameAndTheLettersAroundIt) {
    const TransliterationModel model = SmallModel();
    struct Case {
        std::vector<std::string> characters;
        std::vector<std::string> pinyin;
        const char* spelt;
    } cases[] = {
        {{"I", "V", "N", "F"}, {}, "Ivanov"},          // "va" before "no" (no doubled n), "v" at the end
        {{"I", "W", "N", "F"}, {}, "Ivanov"},          // "van" + "no" written with one n
        {{"I", "F", "N"}, {}, "Ifuno"},                // "fu" inside
        {{"I", "X", "F"}, {"yi", "xi", "fu"}, "Ixiv"},  // a character it never learnt: its pinyin
        {{"I", "X"}, {}, ""},                           // neither
        {{"I", "X"}, {"yi", "X"}, ""},                  // a pinyin that is no syllable
    };
    for (const Case& c : cases) EXPECT_EQ(model.spell(c.characters, c.pinyin), c.spelt) << c.spelt;
    EXPECT_TRUE(model.knowsAll({"I", "V", "F"}));
    EXPECT_FALSE(model.knowsAll({"F", "I"}));  // F never learnt at the start
}

TEST(TransliterationModel, ReadsWhatItWrites) {
    std::stringstream file;
    SmallModel().write(file);
    std::optional<TransliterationModel> read = TransliterationModel::read(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->spell({"I", "V", "N", "F"}, {}), "Ivanov");
    EXPECT_EQ(read->spell({"I", "F", "N"}, {}), "Ifuno");
}

TEST(TransliterationModel, RefusesAMalformedFile) {
    for (const char* text : {"s\tI\t0\tI\t-0.1\n",      // letters not lower case
                             "s\tI\t3\ti\t-0.1\n",      // no such place
                             "s\tI\t0\ti\tlikely\n",    // no number
                             "b\tab\tc\t-1\n",          // not one letter
                             "w\n",                     // no weight
                             "x\tI\t0\ti\t-0.1\n"}) {  // no such line
        std::istringstream file(text);
        EXPECT_FALSE(TransliterationModel::read(file)) << text;
    }
}

}  // namespace
}  // namespace study::testing
