// Trains the English trigram model data/EN.lm from the English side of the
// training pairs and the English corpora.
//
//   train-lm --pairs FILE --english DIR --out FILE [--min-count N] [--min-trigram N]
//
// FILE of --pairs holds one tokenised, lower-cased sentence a line (written by
// build-translation-corpus); DIR holds brown.txt and bible-modern-english.txt.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "arpa_writer.h"
#include "english_text.h"
#include "kneser_ney.h"
#include "lexicon/text_utils.h"
#include "lm_corpus.h"
#include "tool_arguments.h"

namespace {

using translation::LmCorpus;

template <typename Tokenise>
std::size_t addFile(LmCorpus& corpus, const std::filesystem::path& path, bool keepWords, Tokenise tokenise) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line); ++lines) corpus.addSentence(tokenise(line), keepWords);
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto started = std::chrono::steady_clock::now();
        const translation::ToolArguments args(argc, argv, {"--pairs", "--english", "--out"},
                                              {"--min-count", "--min-trigram"});
        LmCorpus corpus;
        const std::filesystem::path english = args.value("--english");
        addFile(corpus, args.value("--pairs"), true, [](const std::string& line) { return lexicon::splitWords(line); });
        addFile(corpus, english / "brown.txt", false, translation::brownTokens);
        addFile(corpus, english / "bible-modern-english.txt", false, translation::englishTokens);

        const auto text = corpus.finish(static_cast<std::uint32_t>(args.number("--min-count", 2)));
        translation::KneserNeyOptions options;
        options.minTrigramCount = static_cast<std::uint32_t>(args.number("--min-trigram", 2));
        const auto model = translation::estimateKneserNey(text, options);

        const std::filesystem::path out = args.value("--out");
        const std::filesystem::path part = out.string() + ".part";
        {
            std::ofstream file(part, std::ios::binary);
            if (!file || !translation::writeArpa(file, model)) throw std::runtime_error("cannot write " + part.string());
        }
        std::filesystem::rename(part, out);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::cout << "language model: " << corpus.tokenCount() << " tokens, " << model.unigrams.size()
                  << " words, " << model.bigrams.size() << " bigrams, " << model.trigrams.size() << " trigrams -> "
                  << out.string() << " in " << took.count() << " s\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "train-lm: " << e.what() << '\n';
        return 1;
    }
}
