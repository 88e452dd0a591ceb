// The trained model read back with the engine's own ARPA reader: the header
// counts match the sections, and every context's probabilities sum to 1.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "arpa_text.h"
#include "arpa_writer.h"
#include "kneser_ney.h"
#include "lexicon/text_utils.h"

namespace translation {
namespace {

// A corpus small enough to count by hand. With minCount 1 every word keeps its own entry; with 2,
// words seen once in the ordinary sentences, such as "log" and "bird", fall to the unknown word.
LmTrainingText smallText(std::uint32_t minCount) {
    LmCorpus corpus;
    for (const char* line : {"the cat sat on the mat", "the dog sat on the log", "a cat saw the dog",
                             "the cat sat", "a dog sat on a mat", "the cat saw a bird", "birds sing"})
        corpus.addSentence(lexicon::splitWords(line), false);
    corpus.addSentence({"the", "zebra", "sat"}, true);  // a kept sentence keeps its rare words
    corpus.keepWord("okapi");                           // so does a word kept on its own, even unseen
    return corpus.finish(minCount);
}

std::string arpaOf(const BackoffModel& model) {
    std::ostringstream out;
    // EXPECT is needed here, since ASSERT returns without a value and cannot stand in a function
    // that returns a string.
    EXPECT_TRUE(writeArpa(out, model));
    return out.str();
}

// Number of n-gram lines in each section, and the counts the header announces.
void expectHeaderCountsMatch(const std::string& arpa) {
    // Indexed by n-gram order, so slot 0 stays unused.
    std::array<std::size_t, 4> announced{}, listed{};
    int section = 0;
    for (std::string_view line : lexicon::splitLines(arpa)) {
        // In "ngram 2=17" the order is at index 6 and the count starts at index 8. A heading such
        // as "\2-grams:" opens a section, and any other backslash line closes it, so header lines
        // are not counted as n-grams.
        if (line.starts_with("ngram ")) announced[line[6] - '0'] = std::stoul(std::string(line.substr(8)));
        else if (line.size() > 1 && line[0] == '\\' && line[2] == '-') section = line[1] - '0';
        else if (line.starts_with("\\")) section = 0;
        else if (section > 0 && !line.empty()) ++listed[section];
    }
    for (int order = 1; order <= 3; ++order) EXPECT_EQ(announced[order], listed[order]) << "order " << order;
}

// The context is given nearest word first: for the trigram u v w, previous is v and beforePrevious
// is u. Passing kNoWord shortens the context.
double sumOver(const qelto::ArpaBackoffModel& model, qelto::WordIndex previous, qelto::WordIndex beforePrevious) {
    double sum = 0;
    // The sentence start is only ever a context, not a predicted word, so it is left out of the
    // sum.
    for (qelto::WordIndex w = 0; w < model.vocabularySize(); ++w)
        if (w != qelto::ArpaBackoffModel::kSentenceStart)
            sum += std::pow(10.0, model.log10Prob(w, previous, beforePrevious));
    return sum;
}

// Writes the model as text, reads it back and sums the probabilities after no context, after each
// single word and after each listed bigram. A back-off weight that does not match the removed
// probability mass shows up as a sum away from 1.
void expectNormalised(const BackoffModel& trained) {
    const std::string arpa = arpaOf(trained);
    expectHeaderCountsMatch(arpa);
    qelto::ArpaBackoffModel model;
    std::string problem;
    ASSERT_TRUE(qelto::readArpaText(arpa, model, problem)) << problem;
    // The sums run over the vocabulary that was read, so a lost or added word must be caught
    // first.
    ASSERT_EQ(model.vocabularySize(), trained.vocabulary.size());
    constexpr double kRounding = 1e-5;  // seven digits in the file
    EXPECT_NEAR(sumOver(model, qelto::kNoWord, qelto::kNoWord), 1.0, kRounding);
    for (const std::string& word : trained.vocabulary) {
        if (word == "</s>") continue;  // nothing follows the end
        EXPECT_NEAR(sumOver(model, model.wordIndex(word), qelto::kNoWord), 1.0, kRounding) << word;
    }
    for (const NGram& bigram : trained.bigrams) {
        // A bigram that ends the sentence has no successor and cannot serve as a context.
        if (bigram.words[1] == kSentenceEnd) continue;
        // Words are looked up by spelling, so the check does not depend on both models numbering
        // them alike.
        const auto v = model.wordIndex(trained.vocabulary[bigram.words[1]]);
        const auto u = model.wordIndex(trained.vocabulary[bigram.words[0]]);
        EXPECT_NEAR(sumOver(model, v, u), 1.0, kRounding)
            << trained.vocabulary[bigram.words[0]] << " " << trained.vocabulary[bigram.words[1]];
    }
}

TEST(LanguageModel, EveryContextSumsToOne) {
    KneserNeyOptions all;
    all.minTrigramCount = 1;
    expectNormalised(estimateKneserNey(smallText(1), all));
}

TEST(LanguageModel, PrunedTrigramsKeepTheModelNormalised) {
    KneserNeyOptions pruned;
    pruned.minTrigramCount = 2;
    const BackoffModel model = estimateKneserNey(smallText(2), pruned);
    KneserNeyOptions all;
    all.minTrigramCount = 1;
    // Shows that the threshold really removed trigrams; otherwise the check below would say
    // nothing about pruning.
    EXPECT_LT(model.trigrams.size(), estimateKneserNey(smallText(2), all).trigrams.size());
    expectNormalised(model);
}

TEST(LanguageModel, PrunedBigramsKeepTheModelNormalisedAndEveryTrigramContext) {
    KneserNeyOptions pruned;
    pruned.minTrigramCount = 2;
    pruned.minBigramCount = 2;
    const BackoffModel model = estimateKneserNey(smallText(1), pruned);
    // A copy that differs only in the bigram threshold, so a smaller model can be due to nothing
    // else.
    KneserNeyOptions bigramsKept = pruned;
    bigramsKept.minBigramCount = 1;
    EXPECT_LT(model.bigrams.size(), estimateKneserNey(smallText(1), bigramsKept).bigrams.size());
    // In ARPA text the back-off weight of a trigram's context stands on the line of its first two
    // words. That bigram must therefore survive even when its own count is below the threshold.
    for (const NGram& trigram : model.trigrams)
        EXPECT_TRUE(std::any_of(model.bigrams.begin(), model.bigrams.end(), [&](const NGram& bigram) {
            return bigram.words[0] == trigram.words[0] && bigram.words[1] == trigram.words[1];
        })) << model.vocabulary[trigram.words[0]] << " " << model.vocabulary[trigram.words[1]];
    expectNormalised(model);
}

TEST(LanguageModel, ParagraphsSplitIntoSentencesAfterTheirEndMarks) {
    using Sentences = std::vector<std::vector<std::string>>;
    // An end mark splits only as a token of its own: the full stops inside "mr." and "3.5" do not.
    // Words after the last mark still form a sentence, and empty input gives none.
    const std::vector<std::pair<std::string, Sentences>> cases = {
        {"he came . she left !", {{"he", "came", "."}, {"she", "left", "!"}}},
        {"why ? because", {{"why", "?"}, {"because"}}},
        {"mr. smith , 3.5 km", {{"mr.", "smith", ",", "3.5", "km"}}},
        {"", {}},
    };
    for (const auto& [paragraph, sentences] : cases) EXPECT_EQ(sentencesOf(lexicon::splitWords(paragraph)), sentences) << paragraph;
}

TEST(LanguageModel, RareWordsBecomeUnknownUnlessKept) {
    const LmTrainingText text = smallText(2);
    const auto has = [&](const char* word) {
        return std::find(text.vocabulary.begin(), text.vocabulary.end(), word) != text.vocabulary.end();
    };
    EXPECT_TRUE(has("<s>") && has("</s>") && has("<unk>"));
    EXPECT_TRUE(has("cat"));
    EXPECT_FALSE(has("bird"));  // once, in an ordinary sentence
    EXPECT_TRUE(has("zebra"));  // once, in a kept sentence
    // This word occurs in no sentence at all, so only keepWord can have put it there.
    EXPECT_TRUE(has("okapi"));
}

TEST(LanguageModel, SeenContinuationsBeatUnseenOnes) {
    KneserNeyOptions all;
    all.minTrigramCount = 1;
    const std::string arpa = arpaOf(estimateKneserNey(smallText(1), all));
    qelto::ArpaBackoffModel model;
    std::string problem;
    ASSERT_TRUE(qelto::readArpaText(arpa, model, problem)) << problem;
    const auto id = [&](const char* w) { return model.wordIndex(w); };
    // "the cat sat" occurs twice in the text and "the cat log" never, so the second probability
    // has to come from backing off.
    EXPECT_GT(model.log10Prob(id("sat"), id("cat"), id("the")), model.log10Prob(id("log"), id("cat"), id("the")));
    // Five of the eight sentences begin with "the" and none with "sing".
    EXPECT_GT(model.log10Prob(id("the"), qelto::ArpaBackoffModel::kSentenceStart),
              model.log10Prob(id("sing"), qelto::ArpaBackoffModel::kSentenceStart));
    // The start symbol still has an entry, but with a probability too low to matter.
    EXPECT_LT(model.log10Prob(qelto::ArpaBackoffModel::kSentenceStart), -50);
}

TEST(LanguageModel, RefusesAnEmptyText) {
    EXPECT_THROW(estimateKneserNey(LmCorpus().finish(1), KneserNeyOptions{}), std::invalid_argument);
}

}  // namespace
}  // namespace translation
