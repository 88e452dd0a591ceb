// Writes the training and held-out sides of the translation models from the
// Tatoeba pairs: the Chinese side simplified with OpenCC and turned into the
// gloss lines the engine receives, the English side lower-cased and tokenised.
//
//   build-translation-corpus --pairs cmn.txt --held-out heldout-lines.txt --dictionary sample/cedict.txt --out DIR
//
// Runs in the program folder (libsirvan.so and data/ are found there). Writes
// to DIR: train.zh (GBK, clauses separated by tabs), train.en, train.cmn
// (the simplified UTF-8 text of train.zh, for measuring choices on a part of
// the training pairs), heldout.zh
// (simplified UTF-8, the text to translate), heldout.en (the references as
// they stand), heldout.gloss (GBK, as train.zh) and dictionary.txt (the
// renderings of every dictionary word under the tokens the gloss line gives
// it: the word itself when the segmenter keeps it, its hyphenated gloss when
// the analysis joins it from several segmenter words). A training pair whose
// Chinese or English sentence equals a held-out one is left out as well.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/study/dictionary_gloss.h"
#include "dictionary_phrases.h"
#include "english_text.h"
#include "held_out.h"
#include "pair_line.h"
#include "simplifier.h"
#include "study_glosser.h"
#include "tool_arguments.h"

namespace {

using namespace translation;

struct Pair {
    std::size_t line;
    std::string chinese;  // simplified
    std::string english;
    Tokens tokens;
};

std::vector<Pair> readPairs(const std::filesystem::path& path, examples::Simplifier& simplifier, std::size_t& malformed) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<Pair> pairs;
    std::size_t number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        auto pair = examples::parsePairLine(line);
        if (!pair) {
            ++malformed;
            continue;
        }
        pairs.push_back({number, simplifier.simplify(pair->chinese), pair->english, englishTokens(pair->english)});
    }
    return pairs;
}

std::string glossText(const std::vector<GlossClause>& clauses) {
    std::string text;
    for (const GlossClause& clause : clauses) {
        if (!text.empty()) text += '\t';
        text += joinTokens(clause);
    }
    return text;
}

DictionaryEvidence engineFormsOf(const std::filesystem::path& dictionary, study::CLexicon& lexicon) {
    std::ifstream in(dictionary, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + dictionary.string());
    const DictionaryEvidence words = readDictionaryTranslations(in);
    DictionaryEvidence evidence;
    for (const DictionaryTranslations& entry : words.entries()) {
        evidence.add(entry.word, entry.targets);
        std::string gloss, tag;
        if (study::HyphenatedGlossOf(lexicon, entry.word, gloss, tag) && gloss != entry.word &&
            gloss.find_first_of(" \t") == std::string::npos)
            evidence.add(gloss, entry.targets);
    }
    return evidence;
}

std::ofstream openOutput(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const ToolArguments args(argc, argv, {"--pairs", "--held-out", "--dictionary", "--out"}, {});
        const std::filesystem::path pairsPath = std::filesystem::absolute(args.value("--pairs"));
        const std::filesystem::path dictionary = std::filesystem::absolute(args.value("--dictionary"));
        const std::filesystem::path out = std::filesystem::absolute(args.value("--out"));
        const auto heldOutLines = readHeldOutLines(std::filesystem::absolute(args.value("--held-out")));
        const std::filesystem::path programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
        std::filesystem::current_path(programFolder);
        std::filesystem::create_directories(out);

        examples::Simplifier simplifier;
        std::size_t malformed = 0;
        const std::vector<Pair> pairs = readPairs(pairsPath, simplifier, malformed);
        std::set<std::string> heldOutChinese, heldOutEnglish;
        for (const Pair& pair : pairs)
            if (heldOutLines.count(pair.line)) {
                heldOutChinese.insert(pair.chinese);
                heldOutEnglish.insert(joinTokens(pair.tokens));
            }

        StudyGlosser glosser(programFolder);
        std::ofstream trainZh = openOutput(out / "train.zh"), trainEn = openOutput(out / "train.en"),
                      trainText = openOutput(out / "train.cmn");
        std::ofstream testZh = openOutput(out / "heldout.zh"), testEn = openOutput(out / "heldout.en"),
                      testGloss = openOutput(out / "heldout.gloss");
        std::size_t trained = 0, heldOut = 0, overlapping = 0, notAscii = 0, noGloss = 0;
        for (const Pair& pair : pairs) {
            const std::string gloss = glossText(glosser.clauses(pair.chinese));
            if (heldOutLines.count(pair.line)) {
                testZh << pair.chinese << '\n';
                testEn << pair.english << '\n';
                testGloss << gloss << '\n';
                ++heldOut;
            } else if (heldOutChinese.count(pair.chinese) || heldOutEnglish.count(joinTokens(pair.tokens))) {
                ++overlapping;
            } else if (!isPlainAscii(pair.tokens)) {
                ++notAscii;
            } else if (gloss.empty() || pair.tokens.empty()) {
                ++noGloss;
            } else {
                trainZh << gloss << '\n';
                trainEn << joinTokens(pair.tokens) << '\n';
                trainText << pair.chinese << '\n';
                ++trained;
            }
        }
        std::ofstream evidence = openOutput(out / "dictionary.txt");
        const DictionaryEvidence forms = engineFormsOf(dictionary, glosser.lexicon());
        if (!forms.write(evidence) || !trainZh || !trainEn || !trainText || !testZh || !testEn || !testGloss)
            throw std::runtime_error("writing to " + out.string() + " failed");
        std::cout << "pairs: " << pairs.size() << " (" << malformed << " malformed lines), held out: " << heldOut
                  << ", training: " << trained << "; left out: " << overlapping << " repeating a held-out sentence, "
                  << notAscii << " with English beyond ASCII, " << noGloss << " without words; dictionary tokens: "
                  << forms.entries().size() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "build-translation-corpus: " << e.what() << '\n';
        return 1;
    }
}
