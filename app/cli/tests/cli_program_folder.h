// A small program folder for running tavelin-cli: map files made with its own
// "prep en" from the characters a test needs.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/tests/temp_folder.h"
#include "lexicon/utf16_units.h"

namespace cli::testing {

// status stays -1 unless the program exited normally, so a crash cannot pass for one of its exit
// codes.
struct CliRun {
    int status = -1;
    std::string output;  // standard output only
};

// Call writeMaps before running a command that needs the character maps; until then the class has
// put no map files in the folder.
class CliProgramFolder {
public:
    const std::filesystem::path& path() const { return folder_.path(); }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return folder_ / relative; }

    // `gbk` holds the GBK codes of the characters `unicode` lists, in the same order.
    void writeMaps(const std::string& gbk, const std::vector<std::uint16_t>& unicode,
                   const std::vector<std::uint16_t>& traditional, const std::vector<std::uint16_t>& simplified) {
        // Takes its list by value, so putting the byte order mark in front leaves the caller's
        // list as it was.
        const auto marked = [](std::vector<std::uint16_t> units) {
            units.insert(units.begin(), 0xFEFF);
            return lexicon::bytesOf(units);
        };
        lexicon::testing::writeBytes(folder_ / "sample/all_ansi.txt", gbk);
        lexicon::testing::writeBytes(folder_ / "sample/all_unicode.txt", marked(unicode));
        // This list and the next pair by position: 0x570B (國) here with 0x56FD (国) there, so both
        // need the same length and order.
        lexicon::testing::writeBytes(folder_ / "sample/all_traditional_unicode.txt", marked(traditional));
        lexicon::testing::writeBytes(folder_ / "sample/all_traditional2simple_unicode.txt", marked(simplified));
        // "prep en" writes into data/, so the folder has to be there first.
        std::filesystem::create_directories(folder_ / "data");
        // Runs after all four samples are written, since these are its input. A failed ASSERT
        // leaves only writeMaps, not the test that called it, and it compiles only because
        // writeMaps returns void.
        for (const char* list : {"all_ansi.txt", "all_unicode.txt", "all_traditional_unicode.txt",
                                 "all_traditional2simple_unicode.txt"})
            ASSERT_EQ(run(std::string("prep en ") + list).status, 0) << list;
    }

    // The arguments reach the shell unquoted, so a test must quote spaces itself. TAVELIN_CLI has
    // to be a string literal, as it is joined to the literals beside it.
    CliRun run(const std::string& arguments) const {
        const std::string command =
            "cd '" + folder_.path().string() + "' && '" TAVELIN_CLI "' --data . " + arguments + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        CliRun result;
        char block[4096];
        for (std::size_t got; (got = fread(block, 1, sizeof block, pipe)) > 0;) result.output.append(block, got);
        // Waits for the program to end; the value it returns packs the exit code, which the macros
        // below take out.
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

private:
    lexicon::testing::TempFolder folder_;
};

}  // namespace cli::testing
