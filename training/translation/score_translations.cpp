// Scores translations against references, one sentence a line in each file
// (UTF-8), and counts the faults a reader sees at once.
//
//   score-translations REFERENCES HYPOTHESES
//
// Prints BLEU-4 and chrF2 (both on the lower-cased, tokenised text the models
// are trained on), the empty translations of non-empty references and the
// translations that still hold a Chinese character.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "bleu.h"
#include "chrf.h"
#include "english_text.h"
#include "han_text.h"

namespace {

std::vector<std::string> readLines(const char* path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace translation;
    try {
        if (argc != 3) throw std::invalid_argument("usage: score-translations REFERENCES HYPOTHESES");
        const std::vector<std::string> references = readLines(argv[1]), hypotheses = readLines(argv[2]);
        if (references.size() != hypotheses.size()) throw std::invalid_argument("the files differ in line count");
        std::vector<Tokens> referenceTokens, hypothesisTokens;
        std::vector<std::string> referenceText, hypothesisText;
        std::size_t empty = 0, chinese = 0;
        for (std::size_t k = 0; k < references.size(); ++k) {
            referenceTokens.push_back(englishTokens(references[k]));
            hypothesisTokens.push_back(englishTokens(hypotheses[k]));
            referenceText.push_back(joinTokens(referenceTokens.back()));
            hypothesisText.push_back(joinTokens(hypothesisTokens.back()));
            if (hypothesisTokens.back().empty() && !referenceTokens.back().empty()) ++empty;
            if (holdsHanCharacter(hypotheses[k])) ++chinese;
        }
        const BleuScore bleu = corpusBleu(referenceTokens, hypothesisTokens);
        const ChrfScore chrf = corpusChrf(referenceText, hypothesisText);
        std::printf("BLEU = %.2f (%.1f/%.1f/%.1f/%.1f, BP=%.3f, ratio=%.3f), chrF2 = %.2f, empty = %zu, with Chinese = %zu of %zu lines\n",
                    bleu.bleu, 100 * bleu.precisions[0], 100 * bleu.precisions[1], 100 * bleu.precisions[2],
                    100 * bleu.precisions[3], bleu.brevityPenalty,
                    bleu.referenceLength ? double(bleu.hypothesisLength) / double(bleu.referenceLength) : 0.0, chrf.score, empty, chinese, references.size());
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "score-translations: " << e.what() << '\n';
        return 1;
    }
}
