// The text a subcommand reads: its FILE operands in turn, or standard input
// when there are none ("-" also names standard input).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "subcommands.h"

namespace cli {

// Prints answer(line) for every valid UTF-8 line of the input, without its
// line end. A line that is not UTF-8 is reported and gives an empty line, so
// output lines stay beside their input lines; a file that cannot be read is
// reported and skipped. kBadUsage after any of these, else kSuccess.
//
// With more than one thread, that many threads answer lines at once while
// later ones are read, which `answer` must allow; the output keeps the
// input's order.
int AnswerEveryLine(const Invocation& invocation,
                    const std::function<std::string(const std::string& utf8, const std::u16string& text)>& answer,
                    unsigned threads = 1);

// A line of input: its UTF-8 bytes and, when they are valid, its text.
struct InputLine {
    std::string utf8;
    std::optional<std::u16string> text;
};

// The whole input as one text; nothing (after a message) when a file cannot be read.
std::optional<std::string> ReadWholeInput(const Invocation& invocation);

}  // namespace cli
