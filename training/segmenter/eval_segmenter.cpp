// Scores the segmenter on the held-out days of the People's Daily corpus and,
// out of domain, on UD Chinese GSDSimp, through its command-line driver.
//
//   eval-segmenter [--corpora DIR] [--held-out-from DAY] [--segmenter "PROGRAM ARGS"]
//                  [--errors FILE] [--error-types N]
//
// Run it in the program folder (the driver reads data/). The corpus folder
// defaults to $TAVELIN_CORPORA, else ../shared/corpora.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "evaluation.h"

namespace {

std::string Value(int& k, int argc, char** argv) {
    if (k + 1 >= argc) throw std::invalid_argument(std::string("missing value after ") + argv[k]);
    return argv[++k];
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::stringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        segtrain::EvaluationOptions options;
        const char* corpora = std::getenv("TAVELIN_CORPORA");
        options.corpora = corpora && *corpora ? corpora : "../shared/corpora";
        for (int k = 1; k < argc; ++k) {
            std::string arg = argv[k];
            if (arg == "--corpora") options.corpora = Value(k, argc, argv);
            else if (arg == "--held-out-from") options.heldOutFrom = std::stoi(Value(k, argc, argv));
            else if (arg == "--segmenter") options.segmenter = Words(Value(k, argc, argv));
            else if (arg == "--errors") options.errors = Value(k, argc, argv);
            else if (arg == "--error-types") options.errorTypes = std::stoul(Value(k, argc, argv));
            else throw std::invalid_argument("unknown option " + arg);
        }
        segtrain::Evaluate(options, std::cout);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "eval-segmenter: " << error.what() << '\n';
        return 1;
    }
}
