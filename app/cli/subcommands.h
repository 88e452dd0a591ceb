// The subcommands of tavelin-cli; each lives in its own file and is listed in
// the table in main.cpp.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// The exit status of every subcommand.
enum ExitCode : int {
    kSuccess = 0,
    kNothingFound = 1,  // with a message
    kBadUsage = 2,      // bad usage or bad input, with a message
    kBadData = 3,       // bad or missing data files, with a message
};

// An option given as --name, or as --name VALUE when it has a value name.
struct Flag {
    const char* name;
    const char* help;
    const char* valueName = nullptr;
};

// A subcommand's command line once its flags are parsed.
struct Invocation {
    const char* command = "";              // "tavelin-cli NAME", for messages
    std::vector<std::string> operands;
    std::vector<std::string> flags;        // the names of the flags given
    std::vector<std::pair<std::string, std::string>> values;  // flags with a value: name, value
    std::filesystem::path launchFolder;    // relative FILE operands are relative to it

    bool has(std::string_view flag) const;
    // The value of the last --flag VALUE given, if any.
    std::optional<std::string> value(std::string_view flag) const;
    // A FILE or DIR operand as the user meant it: relative to the folder tavelin-cli was started in.
    std::filesystem::path launchPath(const std::string& given) const;
};

inline constexpr std::size_t kAnyNumber = static_cast<std::size_t>(-1);

struct Subcommand {
    const char* name;
    const char* operands;  // after the name and the flags
    const char* summary;
    std::span<const Flag> flags;
    std::size_t fewestOperands;
    std::size_t mostOperands;
    bool readsData;  // runs in the folder holding data/; otherwise in the current folder
    int (*run)(const Invocation& invocation);
};

// data/ of the working folder as messages name it, by its whole path.
std::string DataFolderName();

int runPrep(const Invocation& invocation);
int runLookup(const Invocation& invocation);
int runSearch(const Invocation& invocation);
int runExamples(const Invocation& invocation);
int runStudy(const Invocation& invocation);
int runTranslate(const Invocation& invocation);
int runDecode(const Invocation& invocation);
int runExport(const Invocation& invocation);
int runImport(const Invocation& invocation);
int runSegment(const Invocation& invocation);

}  // namespace cli
