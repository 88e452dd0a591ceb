// tavelin-cli's command line: global options, then a subcommand with its own
// flags and --help, parsed with getopt_long.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "subcommands.h"

namespace cli {

struct GlobalOptions {
    std::string dataFolder;  // --data DIR; empty when not given
    int first = 0;           // argv index of the subcommand's name
};

// The options before the subcommand. Answers --help and --version itself and
// reports bad usage: an exit status is returned then.
std::optional<int> ParseGlobalOptions(int argc, char** argv, std::span<const Subcommand> subcommands,
                                      GlobalOptions& options);

// The subcommand's flags and operands (argv from its name on); --data may
// stand here too. Answers --help itself and reports unknown flags: an exit
// status is returned then.
std::optional<int> ParseInvocation(const Subcommand& subcommand, int argc, char** argv, Invocation& invocation,
                                   GlobalOptions& options);

// Usage and the list of subcommands, on the given stream.
void PrintOverview(std::ostream& out, std::span<const Subcommand> subcommands);

}  // namespace cli
