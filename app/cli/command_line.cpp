/*
 * Parses the command line in two getopt_long passes and prints the help texts.
 * ParseGlobalOptions() reads what stands before the command and stores the command's index;
 * ParseInvocation() then reads that command's flags and operands into an Invocation, which has()
 * and value() query. Both return an exit status when the program should end, or nothing to go on.
 * getopt keeps its position in global variables, so each pass resets it first.
 */
#include "command_line.h"

#include <getopt.h>

#include <algorithm>
#include <iomanip>
#include <iostream>

namespace cli {

namespace {

constexpr int kHelp = 'h';
constexpr int kVersion = 'V';
constexpr int kData = 'd';
// Lies above every character code, so a flag's index can travel in getopt's return value: flag 2
// is returned as 258 and cannot be mistaken for 'h' or '?'.
constexpr int kFirstFlag = 256;

const option kGlobalOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"data", required_argument, nullptr, kData},
    {nullptr, 0, nullptr, 0},
};

constexpr int kOptionWidth = 22;

void printOption(std::ostream& out, const std::string& option, const char* help) {
    out << "  " << std::left << std::setw(kOptionWidth) << option;
    // An option of 22 characters or more would leave no gap before its help, so the help moves to
    // the next line, indented by 24 to stay in the same column.
    if (option.size() >= kOptionWidth) out << '\n' << std::string(kOptionWidth + 2, ' ');
    out << help << '\n';
}

void printSubcommandHelp(const Subcommand& subcommand) {
    std::cout << "Usage: tavelin-cli [--data DIR] " << subcommand.name << (subcommand.flags.empty() ? "" : " [OPTIONS]")
              << ' ' << subcommand.operands << "\n" << subcommand.summary << "\n\nOptions:\n";
    for (const Flag& flag : subcommand.flags)
        printOption(std::cout, std::string("--") + flag.name + (flag.valueName ? std::string(" ") + flag.valueName : ""),
                    flag.help);
    printOption(std::cout, "--data DIR", "read data/ in DIR (see tavelin-cli --help)");
    printOption(std::cout, "-h, --help", "show this help and exit");
    std::cout << "\nExit status: 0 success, 1 nothing found, 2 bad usage or input, 3 bad or missing data files.\n";
}

// getopt_long has already printed what was wrong, so only the hint is added.
int badUsage(const std::string& command) {
    std::cerr << "Try '" << command << " --help' for more information.\n";
    return kBadUsage;
}

}  // namespace

void PrintOverview(std::ostream& out, std::span<const Subcommand> subcommands) {
    out << "Usage: tavelin-cli [--data DIR] COMMAND [OPTIONS] [ARGUMENTS]\n"
           "Tavelin's dictionary, engines and data tools without the window.\n\nCommands:\n";
    for (const Subcommand& subcommand : subcommands)
        printOption(out, std::string(subcommand.name) + ' ' + subcommand.operands, subcommand.summary);
    out << "\nOptions:\n";
    printOption(out, "--data DIR", "read data/ in DIR (also TAVELIN_DATA); else the first of: beside the");
    printOption(out, "", "program, ../share/tavelin from it, the XDG data folders");
    printOption(out, "-h, --help", "show this help and exit");
    printOption(out, "-V, --version", "show the version and exit");
    out << "\nRun 'tavelin-cli COMMAND --help' for a command's options. FILE arguments are read in turn;\n"
           "without them, or for '-', standard input is read.\n"
           "Exit status: 0 success, 1 nothing found, 2 bad usage or input, 3 bad or missing data files.\n";
}

std::optional<int> ParseGlobalOptions(int argc, char** argv, std::span<const Subcommand> subcommands,
                                      GlobalOptions& options) {
    // With glibc, 0 instead of 1 makes getopt start afresh, dropping any state left from an
    // earlier scan of another argument list.
    optind = 0;
    // The leading "+" stops the scan at the first word that is not an option, so flags after the
    // command are left for ParseInvocation(). With "--data DIR COMMAND --help" the scan ends with
    // optind 3, the command's index.
    for (int got; (got = getopt_long(argc, argv, "+hV", kGlobalOptions, nullptr)) != -1;) {
        if (got == kHelp) {
            PrintOverview(std::cout, subcommands);
            return kSuccess;
        }
        if (got == kVersion) {
            std::cout << "tavelin-cli " TAVELIN_VERSION "\n";
            return kSuccess;
        }
        if (got == kData) {
            options.dataFolder = optarg;
            continue;
        }
        return badUsage("tavelin-cli");
    }
    // Nothing follows the options, so there is no command; the overview goes to the error stream
    // because this is bad usage, not a request for help.
    if (optind == argc) {
        PrintOverview(std::cerr, subcommands);
        return kBadUsage;
    }
    options.first = optind;
    return std::nullopt;
}

std::optional<int> ParseInvocation(const Subcommand& subcommand, int argc, char** argv, Invocation& invocation,
                                   GlobalOptions& global) {
    std::vector<option> options{{"help", no_argument, nullptr, kHelp}, {"data", required_argument, nullptr, kData}};
    for (std::size_t i = 0; i < subcommand.flags.size(); ++i)
        options.push_back({subcommand.flags[i].name, subcommand.flags[i].valueName ? required_argument : no_argument,
                           nullptr, kFirstFlag + static_cast<int>(i)});
    // getopt_long finds the end of the table by this zero entry.
    options.push_back({nullptr, 0, nullptr, 0});
    // getopt names the program by argv[0] in its messages.
    std::vector<char*> arguments(argv, argv + argc);
    // The caller must have set invocation.command already. Only the copied pointer array is
    // changed, so the caller's argv keeps its order.
    arguments[0] = const_cast<char*>(invocation.command);
    optind = 0;
    // Without a leading "+", glibc lets flags and operands mix and moves the operands to the end
    // of the array.
    for (int got; (got = getopt_long(argc, arguments.data(), "h", options.data(), nullptr)) != -1;) {
        if (got == kHelp) {
            printSubcommandHelp(subcommand);
            return kSuccess;
        }
        if (got == kData) {
            // Replaces a folder given before the command; the last --data wins.
            global.dataFolder = optarg;
            continue;
        }
        // An unknown flag or a missing value returns '?', which is below 256.
        if (got < kFirstFlag) return badUsage(invocation.command);
        const Flag& flag = subcommand.flags[got - kFirstFlag];
        invocation.flags.push_back(flag.name);
        // A flag with a value is recorded in both lists, one without only in flags.
        if (flag.valueName) invocation.values.emplace_back(flag.name, optarg);
    }
    // Taken from the copied array and not from argv, because the reordering happened there.
    invocation.operands.assign(arguments.begin() + optind, arguments.end());
    return std::nullopt;
}

// Depends on the working directory at the time of the call.
std::string DataFolderName() { return (std::filesystem::current_path() / "data").string(); }

bool Invocation::has(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<std::string> Invocation::value(std::string_view flag) const {
    // Searches from the end, so a repeated flag yields its last value: after "1" and then "2" the
    // result is "2".
    for (auto given = values.rbegin(); given != values.rend(); ++given)
        if (given->first == flag) return given->second;
    return std::nullopt;
}

// A relative path is resolved against launchFolder, whatever the working directory is now; an
// absolute one replaces it entirely.
std::filesystem::path Invocation::launchPath(const std::string& given) const { return launchFolder / given; }

}  // namespace cli
