// Scores translations against references, one sentence a line in each file
// (UTF-8); both sides are lower-cased and tokenised the way the models are trained.
//
//   bleu-score REFERENCES HYPOTHESES
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "bleu.h"
#include "english_text.h"

namespace {

std::vector<translation::Tokens> readTokenised(const char* path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    std::vector<translation::Tokens> sentences;
    for (std::string line; std::getline(in, line);) sentences.push_back(translation::englishTokens(line));
    return sentences;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::invalid_argument("usage: bleu-score REFERENCES HYPOTHESES");
        const auto score = translation::corpusBleu(readTokenised(argv[1]), readTokenised(argv[2]));
        std::printf("BLEU = %.2f, %.1f/%.1f/%.1f/%.1f (BP=%.3f, ratio=%.3f, hyp_len=%zu, ref_len=%zu)\n", score.bleu,
                    100 * score.precisions[0], 100 * score.precisions[1], 100 * score.precisions[2],
                    100 * score.precisions[3], score.brevityPenalty,
                    score.referenceLength ? double(score.hypothesisLength) / double(score.referenceLength) : 0.0,
                    score.hypothesisLength, score.referenceLength);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "bleu-score: " << e.what() << '\n';
        return 1;
    }
}
