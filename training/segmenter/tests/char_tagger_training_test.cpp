/*
 * Trains and applies the character tagger on small hand-written corpus lines. A fixture goes from
 * UTF-8 through Gbk, ParseCorpusLine and SplitClauses to one clause, which then feeds the atom
 * tags, the row tags taken from rare words, or the training itself. The last test closes the loop:
 * trained weights are written to a temporary file, loaded into the tagger and must give back the
 * tags they were trained on.
 */
#include "char_tagger_training.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gbk.h"
#include "sirvan/model_layout.h"

using namespace segtrain;

namespace {

// The line must parse and give a single clause, so a delimiter such as 。 may stand only at its
// end.
Clause OneClause(const std::string& line) {
    auto paragraph = ParseCorpusLine(Gbk(line));
    auto clauses = SplitClauses(*paragraph);
    EXPECT_EQ(clauses.size(), 1u);
    return clauses.front();
}

// Tags 0 to 3 index the letters B, M, E and S, so the expected strings rest on that numbering.
std::string TagLetters(const TaggedAtoms& atoms) {
    std::string letters;
    for (const std::uint8_t tag : atoms.tags) letters += "BMES"[tag];
    return letters;
}

}  // namespace

// A Chinese name is one word, as the program prints it; a number is one atom.
TEST(CharTaggerTraining, AtomsTakeTheirPlaceInTheGoldWords) {
    struct Case {
        const char* line;
        const char* tags;
    };
    // In the second case the four digits are one atom, so １９９８年 gives BE, 新年 BE and 好 S. In the
    // third, 张 and 三 join into one name, BE, while 克林顿 stays a word of its own, BME.
    const std::vector<Case> cases = {
        {"19980101-01-001-001/m  江/nr  泽民/nr  说/v", "BMES"},
        {"19980101-01-001-001/m  １９９８年/t  新年/t  好/a", "BEBES"},
        {"19980101-01-001-001/m  克林顿/nr  张/nr  三/nr", "BMEBE"},
        {"19980101-01-001-001/m  张/nr  、/w  李/nr", "SSS"},
    };
    for (const Case& c : cases) EXPECT_EQ(TagLetters(TagClauseAtoms(OneClause(c.line))), c.tags) << c.line;
}

TEST(CharTaggerTraining, UnknownWordsTakeTheTagOfRareWordsWithTheirLastCharacter) {
    std::vector<Clause> clauses = {OneClause("19980101-01-001-001/m  武术队/n  篮球队/n  排球队/n  跳/v  跳/v  跳/v"),
                                   OneClause("19980102-01-001-001/m  打跳/v  跳/v")};
    const std::vector<std::int32_t> rows = RowTagsOfRareWords(clauses);
    EXPECT_EQ(rows[sirvan::RowOf(Gbk("队"))->row], sirvan::PackTag("n"));
    EXPECT_EQ(rows[sirvan::RowOf(Gbk("跳"))->row], sirvan::PackTag("v")) << "from 打跳, not the single 跳";
    EXPECT_EQ(rows[sirvan::RowOf(Gbk("好"))->row], 0);
}

// The perceptron learns a clause it has seen several times.
TEST(CharTaggerTraining, LearnsWhatItIsShown) {
    const std::vector<Clause> clauses(
        20, OneClause("19980101-01-001-001/m  我们/r  学习/v  中文/nz  。/w"));
    const sirvan::CharTaggerWeights weights = TrainCharTagger(clauses, {12, 4});
    sirvan::CCharTagger tagger;
    const TaggedAtoms atoms = TagClauseAtoms(clauses.front());
    std::string bytes = sirvan::CharTaggerBytes(weights);
    const auto path = std::filesystem::temp_directory_path() / "segtrain-chartag-test.dat";
    {
        // The stream is a temporary that dies with this statement, which flushes and closes the
        // file before Load opens it.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_EQ(tagger.Load(path), "");
    std::filesystem::remove(path);
    std::vector<std::uint8_t> tags;
    std::vector<std::int32_t> margins;
    tagger.Tag(atoms.codes.data(), static_cast<int>(atoms.codes.size()), tags, margins);
    EXPECT_EQ(tags, atoms.tags);
    for (const std::int32_t margin : margins) EXPECT_GT(margin, 0);
}
