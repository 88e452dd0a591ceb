/*
 * Compares texts by their character n-grams. Each sentence is cut into code points, the counts of
 * each order are pooled over the corpus, and precision and recall are averaged over the orders
 * before they are joined into one F-score.
 */
#include "chrf.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string_view>

namespace translation {

namespace {

// The code points of the text without its blanks, each as its UTF-8 bytes.
std::vector<std::string_view> charactersOf(const std::string& text) {
    // The views point into the text, which must outlive them.
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        // Starting at one byte guarantees progress even on a stray continuation byte. The loop
        // below then takes in the bytes of the form 10xxxxxx that belong to the character.
        std::size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
        if (text[i] != ' ' && text[i] != '\t') characters.emplace_back(text.data() + i, length);
        i += length;
    }
    return characters;
}

// The n-gram is copied into a string of its own, so the map does not depend on the sentence's
// storage.
std::map<std::string, std::size_t> ngramCounts(const std::vector<std::string_view>& characters, std::size_t n) {
    std::map<std::string, std::size_t> counts;
    for (std::size_t i = 0; i + n <= characters.size(); ++i) {
        std::string ngram;
        for (std::size_t k = i; k < i + n; ++k) ngram += characters[k];
        ++counts[ngram];
    }
    return counts;
}

}  // namespace

ChrfScore corpusChrf(const std::vector<std::string>& references, const std::vector<std::string>& hypotheses,
                     int maxOrder, double beta) {
    if (references.size() != hypotheses.size()) throw std::invalid_argument("references and hypotheses differ in number");
    const auto orders = static_cast<std::size_t>(maxOrder);
    std::vector<double> matched(orders), hypothesisTotal(orders), referenceTotal(orders);
    for (std::size_t k = 0; k < references.size(); ++k) {
        const auto reference = charactersOf(references[k]), hypothesis = charactersOf(hypotheses[k]);
        for (std::size_t n = 1; n <= orders; ++n) {
            const auto referenceCounts = ngramCounts(reference, n);
            for (const auto& [ngram, count] : ngramCounts(hypothesis, n)) {
                auto found = referenceCounts.find(ngram);
                if (found != referenceCounts.end()) matched[n - 1] += static_cast<double>(std::min(count, found->second));
                hypothesisTotal[n - 1] += static_cast<double>(count);
            }
            // The number of n-grams follows from the length: 5 characters hold 4 bigrams. The
            // guard keeps the unsigned subtraction from wrapping on short sentences.
            if (reference.size() >= n) referenceTotal[n - 1] += static_cast<double>(reference.size() - n + 1);
        }
    }
    ChrfScore score;
    for (std::size_t n = 0; n < orders; ++n) {
        // An order without n-grams adds nothing but still counts in the divisor maxOrder.
        if (hypothesisTotal[n] > 0) score.precision += matched[n] / hypothesisTotal[n] / maxOrder;
        if (referenceTotal[n] > 0) score.recall += matched[n] / referenceTotal[n] / maxOrder;
    }
    // With beta 2, precision 0.5 and recall 0.25, the denominator is 4 * 0.5 + 0.25 = 2.25 and the
    // score 100 * 5 * 0.125 / 2.25, about 27.8. The test below avoids 0/0 when nothing matches.
    const double b2 = beta * beta, denominator = b2 * score.precision + score.recall;
    score.score = denominator > 0 ? 100.0 * (1 + b2) * score.precision * score.recall / denominator : 0.0;
    return score;
}

}  // namespace translation
