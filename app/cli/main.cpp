// tavelin-cli: Tavelin's lexicon, engines and data tools from the command line.
// Tools that read data/ run in the program folder.
#include <array>
#include <iostream>
#include <string_view>

#include "subcommands.h"

namespace {

constexpr std::array kSubcommands{
    cli::Subcommand{"prep", "gbk-gen|tra-gen|tra2sim|en NAME|dict2phrase|pk BASE|up BASE", cli::runPrep},
    cli::Subcommand{"lookup", "WORD", cli::runLookup},
    cli::Subcommand{"segment", "[--tags] < TEXT", cli::runSegment},
    cli::Subcommand{"examples", "WORD", cli::runExamples},
    cli::Subcommand{"study", "[--gloss] < TEXT", cli::runStudy},
    cli::Subcommand{"translate", "< TEXT", cli::runTranslate},
    cli::Subcommand{"decode", "< TOKENS", cli::runDecode},
    cli::Subcommand{"export", "[--known] [--lists DIR] [--format tsv|pleco]", cli::runExport},
    cli::Subcommand{"import", "FILE [--lists DIR]", cli::runImport},
};

int usage() {
    std::cerr << "usage:\n";
    for (const cli::Subcommand& subcommand : kSubcommands)
        std::cerr << "  tavelin-cli " << subcommand.name << ' ' << subcommand.usage << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    for (const cli::Subcommand& subcommand : kSubcommands)
        if (std::string_view(argv[1]) == subcommand.name) return subcommand.run(cli::Arguments(argv + 2, argv + argc));
    return usage();
}
