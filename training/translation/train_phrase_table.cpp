// Trains the engine's text phrase table from the gloss-line corpus written by
// build-translation-corpus, with CC-CEDICT's renderings (its dictionary.txt)
// as extra evidence.
//
//   train-phrase-table --source FILE --target FILE --out FILE
//       [--dictionary dictionary.txt] [--dictionary-use none|unseen|all] [--dictionary-weight W]
//       [--penalty P] [--discount D] [--max-source N] [--max-target N] [--final-and 0|1]
//       [--empty-probability P] [--candidates N] [--deletions MIN-SIGHTINGS (0: none)] [--deletion-share S]
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "phrase_table_writer.h"
#include "phrase_training.h"
#include "punctuation.h"
#include "tool_arguments.h"
#include "word_alignment.h"

namespace {

using namespace translation;

// Chosen by compare-settings.sh on pairs set aside from the training pairs.
constexpr double kPhrasePenalty = 0.02;
constexpr double kDiscount = 0.5;
// Chosen on newstest2017 (2 and 8 did as well within 0.1 BLEU).
constexpr double kDictionaryWeight = 4;

// Any other spelling throws, which main turns into an error message and exit code 1. It is called
// only when --dictionary is given, so without that option the name goes unchecked.
DictionaryUse dictionaryUse(const std::string& name) {
    if (name == "none") return DictionaryUse::None;
    if (name == "unseen") return DictionaryUse::UnseenWords;
    if (name == "all") return DictionaryUse::AllWords;
    throw std::invalid_argument("--dictionary-use is none, unseen or all");
}

// Binary mode hands over the bytes unchanged. A file that cannot be opened throws here, so callers
// need no check of their own.
std::ifstream openInput(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return in;
}

// The steady clock is never set back, so a change of the system time during a long run does not
// distort the figures.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto started = std::chrono::steady_clock::now();
        const ToolArguments args(argc, argv, {"--source", "--target", "--out"},
                                 {"--dictionary", "--dictionary-use", "--dictionary-weight", "--penalty", "--discount",
                                  "--max-source", "--max-target", "--final-and", "--empty-probability", "--candidates", "--deletions", "--deletion-share"});
        std::ifstream source = openInput(args.value("--source")), target = openInput(args.value("--target"));
        ParallelCorpus corpus = readParallelCorpus(source, target);

        AlignmentOptions alignment;
        alignment.symmetrise.finalAnd = args.number("--final-and", 1) != 0;
        // The field's present value is the fallback, so the default stays defined in one place,
        // with the options type; the limits below are handled likewise.
        alignment.hmm.emptyProbability = args.number("--empty-probability", alignment.hmm.emptyProbability);
        std::vector<Alignment> alignments = alignCorpus(corpus, alignment);
        // alignCorpus returns one alignment per pair in corpus order, so k fits both lists. They
        // are replaced before anything is counted, so lexical weights, extracted phrases and
        // deletions all rest on the same links.
        for (std::size_t k = 0; k < alignments.size(); ++k)
            alignments[k] = punctuationKeptApart(corpus.pairs[k], alignments[k], corpus);
        std::cout << corpus.pairs.size() << " pairs aligned after " << secondsSince(started) << " s\n";

        ExtractionLimits limits;
        limits.maxSourceLength = static_cast<int>(args.number("--max-source", limits.maxSourceLength));
        limits.maxTargetLength = static_cast<int>(args.number("--max-target", limits.maxTargetLength));
        // Taken once from the corpus alignments and shared by every step that adds phrases, the
        // dictionary's included.
        const LexicalWeights weights = lexicalWeightsOf(corpus, alignments);
        PhraseCounts counts;
        addCorpusPhrases(counts, corpus, alignments, weights, limits);
        DeletionLimits deletions;
        deletions.minSightings = args.number("--deletions", deletions.minSightings);
        deletions.minShare = args.number("--deletion-share", deletions.minShare);
        if (deletions.minSightings > 0) addDeletionPhrases(counts, corpus, alignments, weights, deletions);
        // Taken after the deletions and before the dictionary: the closing message counts deletion
        // phrases as corpus pairs, and only the growth from here on as the dictionary's.
        const std::size_t corpusPairs = counts.pairCount();
        if (args.has("--dictionary")) {
            std::ifstream dictionary = openInput(args.value("--dictionary"));
            addDictionaryPhrases(counts, corpus, DictionaryEvidence::read(dictionary).entries(), weights,
                                 dictionaryUse(args.has("--dictionary-use") ? args.value("--dictionary-use") : "all"),
                                 args.number("--dictionary-weight", kDictionaryWeight));
        }

        const std::filesystem::path out = args.value("--out");
        // The part file lies in the same folder as the final one, so the rename stays within that
        // folder, and an existing table remains in place until the new one is written.
        const std::filesystem::path part = out.string() + ".part";
        {
            std::ofstream file(part, std::ios::binary);
            ScoreOptions scoring;
            scoring.phrasePenalty = args.number("--penalty", kPhrasePenalty);
            scoring.discount = args.number("--discount", kDiscount);
            scoring.maxCandidates = static_cast<std::size_t>(args.number("--candidates", double(scoring.maxCandidates)));
            auto table = counts.score(scoring);
            // The stream is tested first because a failed open does not throw by itself. Throwing
            // here skips the rename, so an old table survives. The enclosing block closes the
            // stream before the rename, since buffered bytes may be written only then.
            if (!file || !writePhraseTable(file, std::move(table), counts, corpus.source, corpus.target))
                throw std::runtime_error("cannot write " + part.string());
        }
        std::filesystem::rename(part, out);
        std::cout << "phrase pairs: " << corpusPairs << " from the corpus, " << counts.pairCount() - corpusPairs
                  << " from the dictionary -> " << out.string() << " after " << secondsSince(started) << " s\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "train-phrase-table: " << e.what() << '\n';
        return 1;
    }
}
