// Builds the example corpus, data/population.dat ... data/car.dat, from the
// Tatoeba sentence pairs, cutting the Chinese side with sirvan and its models.
//
//   build-examples [--corpora DIR]
//
// Runs in its own folder, the program folder, like the program: libsirvan.so
// and data/ are found there. The corpus folder defaults to $TAVELIN_CORPORA,
// else ../shared/corpora seen from the starting folder.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "example_generation.h"
#include "sirvan_words.h"

namespace {

std::filesystem::path pairsFile(int argc, char** argv) {
    const char* corpora = std::getenv("TAVELIN_CORPORA");
    std::filesystem::path folder = corpora && *corpora ? corpora : "../shared/corpora";
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--corpora" && k + 1 < argc) folder = argv[++k];
        else throw std::invalid_argument("usage: build-examples [--corpora DIR]");
    }
    return std::filesystem::absolute(folder / "tatoeba-cmn-eng" / "cmn.txt");
}

void printCounts(const examples::GenerationCounts& counts, const lexicon::ExampleCorpusBuilder& builder) {
    std::cout << "pairs read: " << counts.lines << "\nsentences kept: " << counts.kept
              << "\nleft out, Chinese character without GBK code: " << counts.chineseWithoutGbk
              << "\nleft out, English character without GBK code: " << counts.englishWithoutGbk
              << "\nleft out, malformed line: " << counts.malformed
              << "\nleft out, no words: " << counts.withoutWords << "\nvocabulary: " << builder.vocabularySize()
              << " tokens\n";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto started = std::chrono::steady_clock::now();
        const std::filesystem::path pairs = pairsFile(argc, argv);
        const std::filesystem::path programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
        std::filesystem::current_path(programFolder);

        std::ifstream in(pairs);
        if (!in) throw std::runtime_error("cannot read " + pairs.string());
        examples::SirvanWords sirvan(programFolder / "libsirvan.so");
        lexicon::ExampleCorpusBuilder builder;
        const auto counts = examples::addPairs(in, [&](const std::string& gbk) { return sirvan.words(gbk); }, builder);
        printCounts(counts, builder);
        if (!builder.write("data")) throw std::runtime_error("the corpus files could not be written");
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::cout << "wrote data/population.dat, passenger.dat, ticket.dat, train.dat, car.dat in " << took.count()
                  << " s\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "build-examples: " << error.what() << '\n';
        return 1;
    }
}
