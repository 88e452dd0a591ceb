/*
 * Turns a list of named weights into per-score exponents and rewrites phrase table lines with
 * them. Bad weight text throws, while a table line of another shape comes back unchanged. Slot k
 * of kPhraseWeightNames, of TableWeights::phrase and of the scores on a line all mean the same
 * score, so the three orders must change together.
 */
#include "table_weights.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "lexicon/text_utils.h"
#include "phrase_table_writer.h"

namespace translation {

namespace {

constexpr std::array<std::string_view, 5> kPhraseWeightNames = {"phi-source", "lex-source", "phi-target", "lex-target",
                                                                "phrase-penalty"};

double numberOf(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stod stops at the first character it cannot use, so the used length must cover the whole
    // text: "0.3x" uses 3 of 4 characters and is refused.
    if (used == 0 || used != text.size()) throw std::invalid_argument("not a weight: " + text);
    return value;
}

}  // namespace

TableWeights readTableWeights(std::istream& in) {
    TableWeights weights;
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> words = lexicon::splitWords(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        if (words.size() != 2) throw std::invalid_argument("not a weight line: " + line);
        // A name given twice keeps its last value; one left out keeps its default.
        double* target = words[0] == "word-penalty" ? &weights.wordPenalty : nullptr;
        for (std::size_t k = 0; k < kPhraseWeightNames.size(); ++k)
            if (words[0] == kPhraseWeightNames[k]) target = &weights.phrase[k];
        if (!target) throw std::invalid_argument("unknown weight: " + words[0]);
        *target = numberOf(words[1]);
    }
    return weights;
}

PhraseScores weighted(const PhraseScores& scores, std::size_t targetWords, const TableWeights& weights) {
    PhraseScores result;
    // A weight of 0.1 gives exponent 0.5, so a score of 0.25 becomes 0.5; the default 0.2 gives
    // exponent 1.
    for (std::size_t k = 0; k < scores.size(); ++k) result[k] = std::pow(scores[k], weights.phrase[k] / kDecoderPhraseWeight);
    result[4] *= std::exp(-weights.wordPenalty / kDecoderPhraseWeight * static_cast<double>(targetWords));
    return result;
}

std::string reweightedLine(std::string_view line, const TableWeights& weights) {
    const std::vector<std::string> fields = lexicon::splitAt(line, "|||");
    if (fields.size() != 3) return std::string(line);
    std::istringstream numbers(fields[2]);
    PhraseScores scores;
    for (double& score : scores)
        if (!(numbers >> score)) return std::string(line);
    // Anything after the fifth score also leaves the line as it is.
    std::string rest;
    if (numbers >> rest) return std::string(line);
    std::string text = fields[0] + "|||" + fields[1] + "|||";
    for (double score : weighted(scores, lexicon::splitWords(fields[1]).size(), weights)) text += " " + scoreText(score);
    return text;
}

}  // namespace translation
