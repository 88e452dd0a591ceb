// tavelin-cli: Tavelin's lexicon, engines and data tools from the command line.
// Subcommands that read data/ run in the folder that holds it, found as the
// program finds it; relative FILE arguments stay relative to the folder the
// tool was started in.
#include <array>
#include <iostream>
#include <string_view>
#include <system_error>

#include "command_line.h"
#include "platform/program_folders.h"
#include "subcommands.h"

namespace {

// A third string names the value a flag takes, so threads needs a number while tags is a plain
// switch.
constexpr cli::Flag kSegmentFlags[] = {{"tags", "give every word its part-of-speech tag (word/tag)"},
                                       {"threads", "segment on N threads (default: one per core, at most 8)", "N"}};
constexpr cli::Flag kTranslateFlags[] = {{"threads", "translate on N threads (default: one per core)", "N"}};
constexpr cli::Flag kStudyFlags[] = {{"gloss", "add each clause's gloss line"}};
// One object shared by the export and import tables, so both commands describe the flag alike.
constexpr cli::Flag kListsFlag{"lists", "the folder of ToLearn.txt and known.txt (default: the learner's folder)", "DIR"};
constexpr cli::Flag kExportFlags[] = {{"known", "the known words instead of the to-learn words"},
                                      {"format", "tsv (Anki's text import, the default) or pleco", "FORMAT"},
                                      kListsFlag};
constexpr cli::Flag kImportFlags[] = {kListsFlag};

// Each row gives name, operand synopsis, summary, flags, fewest and most operands, whether data/
// is read, and the handler. The array's size is deduced, so a new row needs no count. The prep row
// passes false because its tools work on the current folder, which must then stay the working
// folder.
constexpr std::array kSubcommands{
    cli::Subcommand{"lookup", "WORD...", "print the dictionary entries of each word", {}, 1, cli::kAnyNumber,
                    true, cli::runLookup},
    cli::Subcommand{"search", "QUERY", "search the dictionary by hanzi, pinyin (tone marks, numbers or none) or English",
                    {}, 1, 1, true, cli::runSearch},
    cli::Subcommand{"segment", "[FILE...]", "cut every line into words", kSegmentFlags, 0, cli::kAnyNumber, true,
                    cli::runSegment},
    cli::Subcommand{"study", "[FILE...]", "print the study analysis: one line per clause", kStudyFlags, 0,
                    cli::kAnyNumber, true, cli::runStudy},
    cli::Subcommand{"translate", "[FILE...]", "translate every line into English", kTranslateFlags, 0, cli::kAnyNumber, true,
                    cli::runTranslate},
    cli::Subcommand{"decode", "[FILE...]", "send every line of tokens to the translation engine as it stands", {}, 0,
                    cli::kAnyNumber, true, cli::runDecode},
    cli::Subcommand{"examples", "WORD", "print the example sentences of a word", {}, 1, 1, true, cli::runExamples},
    cli::Subcommand{"prep", "TOOL [ARGUMENT]",
                    "run a data-preparation tool on sample/ and data/ of the current folder: gbk-gen, tra-gen, "
                    "tra2sim, en NAME, dict2phrase, pk BASE, up BASE",
                    {}, 1, 2, false, cli::runPrep},
    cli::Subcommand{"export", "", "print the to-learn (or known) words as flashcards for Anki or Pleco", kExportFlags, 0,
                    0, true, cli::runExport},
    cli::Subcommand{"import", "FILE", "add the words of a flashcard file to the to-learn list", kImportFlags, 1, 1,
                    true, cli::runImport},
};

// Matches the whole name exactly, with no abbreviations. The pointer leads into the static table,
// so it stays valid for the whole run.
const cli::Subcommand* findSubcommand(std::string_view name) {
    for (const cli::Subcommand& subcommand : kSubcommands)
        if (name == subcommand.name) return &subcommand;
    return nullptr;
}

// Both bounds are inclusive: prep with 1 and 2 takes one or two operands, export with 0 and 0
// refuses even one. Handlers such as runExamples and runImport read their first operand unchecked,
// so this test must pass before they run.
bool operandCountFits(const cli::Subcommand& subcommand, const cli::Invocation& invocation) {
    const std::size_t count = invocation.operands.size();
    if (count >= subcommand.fewestOperands && count <= subcommand.mostOperands) return true;
    std::cerr << "usage: " << invocation.command << ' ' << subcommand.operands << "\nTry '" << invocation.command
              << " --help' for more information.\n";
    return false;
}

// Makes the folder holding data/ the working folder, since data files are
// opened by relative paths; false, after a message, when there is none.
bool enterDataHome(const std::string& chosen) {
    const auto home = platform::FindDataHome(platform::ProgramFolder(), chosen);
    // With an error code, a folder that cannot be entered is reported below instead of throwing.
    // The code also stays clear when no home was found, hence the test of both.
    std::error_code error;
    if (home) std::filesystem::current_path(*home, error);
    if (home && !error) return true;
    std::cerr << "tavelin-cli: no data folder found";
    // A home that was found but not entered gives the system's reason; otherwise the folders tried
    // are listed.
    if (home) std::cerr << " in " << home->string() << ": " << error.message();
    else
        for (const auto& candidate : platform::DataHomeCandidates(platform::ProgramFolder()))
            std::cerr << "\n  looked in " << (candidate / "data").string();
    std::cerr << "\nGive one with --data DIR or TAVELIN_DATA.\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    cli::GlobalOptions options;
    // A status here ends the program at once; without one, options.first is the subcommand's index
    // in argv.
    if (auto status = cli::ParseGlobalOptions(argc, argv, kSubcommands, options)) return *status;
    const cli::Subcommand* subcommand = findSubcommand(argv[options.first]);
    if (!subcommand) {
        std::cerr << "tavelin-cli: unknown command '" << argv[options.first] << "'\n";
        cli::PrintOverview(std::cerr, kSubcommands);
        return cli::kBadUsage;
    }
    const std::string command = std::string("tavelin-cli ") + subcommand->name;
    // The current folder is recorded before enterDataHome changes it; taken later, relative FILE
    // operands would be looked up in the data home.
    cli::Invocation invocation{command.c_str(), {}, {}, {}, std::filesystem::current_path()};
    // The subcommand's name takes the place of argv[0]: with 5 arguments and first at 3, the
    // parser gets 2, the name and one more.
    if (auto status = cli::ParseInvocation(*subcommand, argc - options.first, argv + options.first, invocation, options))
        return *status;
    if (!operandCountFits(*subcommand, invocation)) return cli::kBadUsage;
    // A data folder given explicitly moves even prep there. This is read after both parsers, since
    // each receives the options.
    const bool needsDataHome = subcommand->readsData || !options.dataFolder.empty();
    // Changing folder comes last, so usage mistakes are reported even where no data folder exists.
    if (needsDataHome && !enterDataHome(options.dataFolder)) return cli::kBadData;
    return subcommand->run(invocation);
}
