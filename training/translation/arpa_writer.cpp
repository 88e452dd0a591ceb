/*
 * Serialises a back-off model as ARPA text: a header with the three n-gram counts, one section for
 * each order from 1 to 3, then the end mark. Sections keep the order of the model's lists, and
 * nothing is sorted or checked here.
 */
#include "arpa_writer.h"

#include <cstdio>

namespace translation {

namespace {

void writeSection(std::ostream& out, const BackoffModel& model, const std::vector<NGram>& ngrams, int order) {
    out << "\\" << order << "-grams:\n";
    char number[32];
    for (const NGram& ngram : ngrams) {
        // Seven significant digits with sign and exponent stay well within the 32 bytes of the
        // buffer.
        std::snprintf(number, sizeof number, "%.7g", ngram.log10Prob);
        out << number;
        // Word ids index the vocabulary unchecked. A tab parts the probability from the n-gram,
        // and spaces part its words.
        for (int k = 0; k < order; ++k) out << (k == 0 ? '\t' : ' ') << model.vocabulary[ngram.words[k]];
        if (ngram.hasBackoff) {
            std::snprintf(number, sizeof number, "%.7g", ngram.log10Backoff);
            out << '\t' << number;
        }
        out << '\n';
    }
    out << '\n';
}

}  // namespace

bool writeArpa(std::ostream& out, const BackoffModel& model) {
    out << "\n\\data\\\n"
        << "ngram 1=" << model.unigrams.size() << "\n"
        << "ngram 2=" << model.bigrams.size() << "\n"
        << "ngram 3=" << model.trigrams.size() << "\n\n";
    writeSection(out, model, model.unigrams, 1);
    writeSection(out, model, model.bigrams, 2);
    writeSection(out, model, model.trigrams, 3);
    out << "\\end\\\n";
    // A failed stream stays failed, so one test at the end covers the earlier writes too.
    return static_cast<bool>(out);
}

}  // namespace translation
