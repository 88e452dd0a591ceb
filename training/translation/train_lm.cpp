// Trains the English trigram model data/EN.lm from the English side of the
// training pairs and the English corpora.
//
//   train-lm --pairs FILE --english DIR --out FILE [--wikipedia FILE] [--keep dictionary.txt]
//       [--min-count N] [--min-bigram N] [--min-trigram N]
//
// FILE of --pairs holds one tokenised, lower-cased sentence a line (written by
// build-translation-corpus); DIR holds brown.txt and bible-modern-english.txt.
// The --wikipedia file holds one paragraph a line (the unpacked sample).
// Every word of the renderings in the --keep file stays in the vocabulary.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "arpa_writer.h"
#include "dictionary_phrases.h"
#include "english_text.h"
#include "kneser_ney.h"
#include "lexicon/text_utils.h"
#include "lm_corpus.h"
#include "tool_arguments.h"

namespace {

using translation::LmCorpus;

// Paragraphs of fewer words are titles and headings, not running text.
constexpr std::size_t kShortestParagraph = 5;

std::ifstream openInput(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return in;
}

template <typename Tokenise>
std::size_t addFile(LmCorpus& corpus, const std::filesystem::path& path, bool keepWords, Tokenise tokenise) {
    std::ifstream in = openInput(path);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line); ++lines) corpus.addSentence(tokenise(line), keepWords);
    return lines;
}

std::size_t addParagraphs(LmCorpus& corpus, const std::filesystem::path& path) {
    std::ifstream in = openInput(path);
    std::size_t paragraphs = 0;
    for (std::string line; std::getline(in, line);) {
        const translation::Tokens words = translation::englishTokens(line);
        if (words.size() < kShortestParagraph) continue;
        for (const translation::Tokens& sentence : translation::sentencesOf(words)) corpus.addSentence(sentence, false);
        if (++paragraphs % 50000 == 0) std::cout << "  " << paragraphs << " paragraphs read" << std::endl;
    }
    return paragraphs;
}

void keepRenderingWords(LmCorpus& corpus, const std::filesystem::path& path) {
    std::ifstream in = openInput(path);
    const translation::DictionaryEvidence evidence = translation::DictionaryEvidence::read(in);
    for (const auto& entry : evidence.entries())
        for (const translation::Tokens& target : entry.targets)
            for (const std::string& word : target) corpus.keepWord(word);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto started = std::chrono::steady_clock::now();
        const translation::ToolArguments args(argc, argv, {"--pairs", "--english", "--out"},
                                              {"--wikipedia", "--keep", "--min-count", "--min-bigram", "--min-trigram"});
        LmCorpus corpus;
        const std::filesystem::path english = args.value("--english");
        addFile(corpus, args.value("--pairs"), true, [](const std::string& line) { return lexicon::splitWords(line); });
        addFile(corpus, english / "brown.txt", false, translation::brownTokens);
        addFile(corpus, english / "bible-modern-english.txt", false, translation::englishTokens);
        if (args.has("--wikipedia")) addParagraphs(corpus, args.value("--wikipedia"));
        if (args.has("--keep")) keepRenderingWords(corpus, args.value("--keep"));
        std::cout << "  " << corpus.tokenCount() << " tokens read after " << secondsSince(started) << " s" << std::endl;

        const auto text = corpus.finish(static_cast<std::uint32_t>(args.number("--min-count", 2)));
        translation::KneserNeyOptions options;
        options.minTrigramCount = static_cast<std::uint32_t>(args.number("--min-trigram", 2));
        options.minBigramCount = static_cast<std::uint32_t>(args.number("--min-bigram", 1));
        const auto model = translation::estimateKneserNey(text, options);

        const std::filesystem::path out = args.value("--out");
        const std::filesystem::path part = out.string() + ".part";
        {
            std::ofstream file(part, std::ios::binary);
            if (!file || !translation::writeArpa(file, model)) throw std::runtime_error("cannot write " + part.string());
        }
        std::filesystem::rename(part, out);
        std::cout << "language model: " << corpus.tokenCount() << " tokens, " << model.unigrams.size() << " words, "
                  << model.bigrams.size() << " bigrams, " << model.trigrams.size() << " trigrams -> " << out.string()
                  << " in " << secondsSince(started) << " s\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "train-lm: " << e.what() << '\n';
        return 1;
    }
}
