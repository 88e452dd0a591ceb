/*
 * Trains the word tagger on twenty tiny clauses, writes the weights out, loads them into the
 * run-time tagger and compares scores, so training, file format and scoring must agree.
 */
#include "word_tagger_training.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gbk.h"
#include "sirvan/model_layout.h"
#include "sirvan/model_words.h"

using namespace segtrain;

namespace {

// Returns the line's one clause; EXPECT is used because ASSERT cannot stand in a function that
// returns a value.
Clause OneClause(const std::string& line) {
    auto paragraph = ParseCorpusLine(Gbk(line));
    auto clauses = SplitClauses(*paragraph);
    EXPECT_EQ(clauses.size(), 1u);
    return clauses.front();
}

}  // namespace

// 调查 is a verb after 我们 and a verbal noun after 进行; the tagger learns
// which from the word before it.
TEST(WordTaggerTraining, LearnsTheTagTheContextAsksFor) {
    std::vector<Clause> clauses;
    for (int k = 0; k < 10; ++k) {
        clauses.push_back(OneClause("19980101-01-001-001/m  我们/r  调查/v  。/w"));
        clauses.push_back(OneClause("19980101-01-001-002/m  进行/v  调查/vn  。/w"));
    }
    const sirvan::WordTaggerWeights weights = TrainWordTagger(clauses, NamePolicy::kDropNames, {}, {12, 3});
    const std::string bytes = sirvan::WordTaggerBytes(weights);
    const auto path = std::filesystem::temp_directory_path() / "segtrain-postag-test.dat";
    {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before Load reads it.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    sirvan::CWordTagger tagger;
    ASSERT_EQ(tagger.Load(path), "");
    std::filesystem::remove(path);
    struct Case {
        const char* before;
        const char* beforeTag;
        const char* expected;
        const char* other;
    };
    for (const Case& c : std::vector<Case>{{"我们", "r", "v", "vn"}, {"进行", "v", "vn", "v"}}) {
        // Laid out as training does for the word in the middle: two words on each side, the tags
        // of the previous word and the one before it, then the next word's likeliest tag.
        const sirvan::WordContext context{
            {sirvan::WordCode(sirvan::kBeginMarker), sirvan::WordCode(Gbk(c.before)), sirvan::WordCode(Gbk("调查")),
             sirvan::WordCode(Gbk("。")), sirvan::WordCode(sirvan::kEndMarker)},
            sirvan::PackTag(c.beforeTag),
            sirvan::kBeginTag,
            sirvan::PackTag("w")};
        EXPECT_GT(tagger.Score(context, sirvan::PackTag(c.expected)), tagger.Score(context, sirvan::PackTag(c.other)))
            << c.before;
    }
}
