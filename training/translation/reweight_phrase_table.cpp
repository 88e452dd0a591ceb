// Folds tuned decoder weights into a text phrase table.
//
//   reweight-phrase-table --weights FILE --in TABLE --out TABLE
//
// FILE holds the weights (tuned-weights.txt); TABLE is the text table that
// train-phrase-table writes, whose scores act with the decoder's own weights.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "table_weights.h"
#include "tool_arguments.h"

int main(int argc, char** argv) {
    using namespace translation;
    try {
        const ToolArguments args(argc, argv, {"--weights", "--in", "--out"}, {});
        std::ifstream weightsFile(args.value("--weights")), in(args.value("--in"), std::ios::binary);
        if (!weightsFile || !in) throw std::runtime_error("cannot read " + args.value("--weights") + " or " + args.value("--in"));
        const TableWeights weights = readTableWeights(weightsFile);
        const std::filesystem::path out = args.value("--out"), part = out.string() + ".part";
        {
            std::ofstream file(part, std::ios::binary);
            for (std::string line; std::getline(in, line);) file << reweightedLine(line, weights) << '\n';
            if (!file) throw std::runtime_error("cannot write " + part.string());
        }
        std::filesystem::rename(part, out);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "reweight-phrase-table: " << e.what() << '\n';
        return 1;
    }
}
