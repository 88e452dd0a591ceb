// build-transliteration --dictionary CEDICT-INPUT --out FILE [--letter-weight W]:
// the spelling model of transliterated foreign names, learnt from the
// dictionary's names.
// build-transliteration --dictionary CEDICT-INPUT --evaluate N [--letter-weight W]:
// learns from all names but every N-th and prints, for those held out, how
// often the model and the plain pinyin spell them as the dictionary does and
// their character error rates; --show yes lists each held-out name (the
// dictionary's, the model's and the pinyin spelling) first.
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "tool_arguments.h"
#include "transliteration_learning.h"

namespace {

// Levenshtein distance over bytes, keeping two rows of the table instead of all of it: row[j] is
// the distance between the first i - 1 characters of a and the first j of b, next[j] the same for
// i characters. "bali" against "paris" gives 3: two letters replaced, one added.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1), next(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        next[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j)
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(row, next);
    }
    // The last swap left the finished row here. For an empty a the loop never ran, and the row
    // still holds the b.size() insertions.
    return row[b.size()];
}

// Errors and letters are summed over the names before dividing, so a long name weighs more than a
// short one. The guess "bali" for "paris" adds 3 errors and 5 letters, which alone would be 60 %.
struct Score {
    std::size_t exact = 0, errors = 0, letters = 0;
    void add(const std::string& guess, const std::string& reference) {
        exact += guess == reference;
        errors += EditDistance(guess, reference);
        letters += reference.size();
    }
    void print(const char* what, std::size_t names) const {
        std::cout << what << ": exact " << 100.0 * exact / names << " %, character error rate "
                  << 100.0 * errors / letters << " %\n";
    }
};

// std::tolower is undefined for negative values other than EOF, hence the cast for bytes beyond
// ASCII.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The model and the pinyin are scored on the same held-out names, so the two printed lines compare
// directly. every is a divisor and must be at least 1.
void Evaluate(const std::vector<translation::NamePair>& pairs, std::size_t every,
              const translation::TransliterationSettings& settings, bool show) {
    std::vector<translation::NamePair> training, heldOut;
    // With every at 10 the names at positions 9, 19, 29 are held out, so the split is the same on
    // each run over the same dictionary.
    for (std::size_t i = 0; i < pairs.size(); ++i) (i % every == every - 1 ? heldOut : training).push_back(pairs[i]);
    const study::TransliterationModel model = translation::learnTransliteration(training, settings);
    Score learnt, pinyin;
    std::size_t unknown = 0;
    for (const translation::NamePair& pair : heldOut) {
        const std::string spelt = Lower(model.spell(pair.characters, pair.pinyin));
        std::string joined;
        for (const std::string& syllable : pair.pinyin) joined += syllable;
        // Counts a name once however many of its characters are unknown; it is still scored below.
        unknown += !model.knowsAll(pair.characters);
        if (show) std::cout << pair.spelling << '\t' << spelt << '\t' << joined << '\n';
        learnt.add(spelt, pair.spelling);
        pinyin.add(joined, pair.spelling);
    }
    std::cout << pairs.size() << " names, " << heldOut.size() << " held out (" << unknown
              << " with a character never learnt, spelt in pinyin)\n";
    learnt.print("model", heldOut.size());
    pinyin.print("pinyin", heldOut.size());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const translation::ToolArguments arguments(argc, argv, {"--dictionary"}, {"--out", "--evaluate", "--letter-weight", "--show"});
        std::ifstream dictionary(arguments.value("--dictionary"), std::ios::binary);
        if (!dictionary) throw std::runtime_error("cannot read " + arguments.value("--dictionary"));
        const std::vector<translation::NamePair> pairs = translation::dictionaryNamePairs(dictionary);
        translation::TransliterationSettings settings;
        settings.letterWeight = arguments.number("--letter-weight", settings.letterWeight);
        if (arguments.has("--evaluate")) {
            Evaluate(pairs, static_cast<std::size_t>(arguments.number("--evaluate", 10)), settings, arguments.has("--show"));
            return 0;
        }
        // Checked only after the evaluation branch, which returns without writing a model; given
        // both options, --evaluate wins.
        if (!arguments.has("--out")) throw std::invalid_argument("--out or --evaluate is needed");
        std::ofstream out(arguments.value("--out"), std::ios::binary);
        learnTransliteration(pairs, settings).write(out);
        // The stream keeps its failure state, so this one test covers a failed open and a failed
        // write; the flush brings out bytes still buffered.
        if (!out.flush()) throw std::runtime_error("cannot write " + arguments.value("--out"));
        std::cout << "transliteration: " << pairs.size() << " names\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "build-transliteration: " << error.what() << '\n';
        return 1;
    }
}
