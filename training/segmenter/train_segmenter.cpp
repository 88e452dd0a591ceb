// Builds the seven segmenter models from the People's Daily corpus, keeping
// the held-out days out of every count.
//
//   train-segmenter [--corpora DIR] [--out DIR] [--held-out-from DAY]
//                   [--names keep|surnames|drop] [--folds K]
//                   [--lexicon FILE | --no-lexicon] [--lexicon-frequency N]
//
// The corpus folder defaults to $TAVELIN_CORPORA, else ../shared/corpora; the
// lexicon to sample/cedict.txt when the lexicon set-up has made it.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "training_run.h"

namespace {

constexpr const char* kDefaultLexicon = "sample/cedict.txt";

std::string Value(int& k, int argc, char** argv) {
    if (k + 1 >= argc) throw std::invalid_argument(std::string("missing value after ") + argv[k]);
    return argv[++k];
}

segtrain::NamePolicy PolicyNamed(const std::string& name) {
    if (name == "keep") return segtrain::NamePolicy::kKeepNames;
    if (name == "surnames") return segtrain::NamePolicy::kKeepSurnames;
    if (name == "drop") return segtrain::NamePolicy::kDropNames;
    throw std::invalid_argument("--names takes keep, surnames or drop");
}

segtrain::TrainingOptions ParseOptions(int argc, char** argv) {
    segtrain::TrainingOptions options;
    const char* corpora = std::getenv("TAVELIN_CORPORA");
    options.corpora = corpora && *corpora ? corpora : "../shared/corpora";
    if (std::filesystem::exists(kDefaultLexicon)) options.lexicon = kDefaultLexicon;
    for (int k = 1; k < argc; ++k) {
        std::string arg = argv[k];
        if (arg == "--corpora") options.corpora = Value(k, argc, argv);
        else if (arg == "--out") options.out = Value(k, argc, argv);
        else if (arg == "--held-out-from") options.heldOutFrom = std::stoi(Value(k, argc, argv));
        else if (arg == "--names") options.names = PolicyNamed(Value(k, argc, argv));
        else if (arg == "--folds") options.folds = std::stoi(Value(k, argc, argv));
        else if (arg == "--lexicon") options.lexicon = Value(k, argc, argv);
        else if (arg == "--no-lexicon") options.lexicon.clear();
        else if (arg == "--lexicon-frequency") options.lexiconFrequency = std::stoll(Value(k, argc, argv));
        else throw std::invalid_argument("unknown option " + arg);
    }
    if (options.folds < 2) throw std::invalid_argument("--folds must be at least 2");
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        segtrain::TrainingOptions options = ParseOptions(argc, argv);
        segtrain::TrainModels(options, std::cout);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "train-segmenter: " << error.what() << '\n';
        return 1;
    }
}
