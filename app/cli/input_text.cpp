#include "input_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "lexicon/utf8.h"
#include "ordered_answers.h"

namespace cli {

namespace {

constexpr const char* kStandardInput = "-";

std::vector<std::string> inputNames(const Invocation& invocation) {
    if (invocation.operands.empty()) return {kStandardInput};
    return invocation.operands;
}

// Calls read with the open stream of each input in turn and a label for
// messages ("" for standard input); false when a file could not be opened.
bool forEachInput(const Invocation& invocation,
                  const std::function<void(std::istream& in, const std::string& label)>& read) {
    // An input that cannot be opened does not stop the later ones; the flag carries the failure to
    // the caller's exit status.
    bool allOpened = true;
    for (const std::string& name : inputNames(invocation)) {
        if (name == kStandardInput) {
            read(std::cin, "");
            continue;
        }
        // launchPath is needed because main may already have moved the working folder to the data
        // home.
        std::ifstream file(invocation.launchPath(name), std::ios::binary);
        if (!file) {
            std::cerr << invocation.command << ": cannot read " << name << ": " << std::strerror(errno) << '\n';
            allOpened = false;
            continue;
        }
        read(file, name + ", ");
    }
    return allOpened;
}

// Calls take with every line of the input; kBadUsage after a line that is
// not UTF-8 or a file that could not be read, else kSuccess.
int forEachLine(const Invocation& invocation, const std::function<void(InputLine line)>& take) {
    bool allValid = true;
    const bool allOpened = forEachInput(invocation, [&](std::istream& in, const std::string& label) {
        std::string line;
        for (long number = 1; std::getline(in, line); ++number) {
            if (line.ends_with('\r')) line.pop_back();
            auto text = lexicon::utf8ToUtf16(line);
            if (!text) {
                std::cerr << invocation.command << ": " << label << "line " << number << " is not valid UTF-8\n";
                allValid = false;
            }
            take({std::move(line), std::move(text)});
        }
    });
    return allOpened && allValid ? kSuccess : kBadUsage;
}

}  // namespace

int AnswerEveryLine(const Invocation& invocation,
                    const std::function<std::string(const std::string& utf8, const std::u16string& text)>& answer,
                    unsigned threads) {
    if (threads <= 1)
        return forEachLine(invocation, [&](InputLine line) {
            std::cout << (line.text ? answer(line.utf8, *line.text) : std::string()) << '\n';
        });
    OrderedAnswers answers(answer, threads);
    return forEachLine(invocation, [&](InputLine line) { answers.add(std::move(line)); });
}

std::optional<std::string> ReadWholeInput(const Invocation& invocation) {
    std::string text;
    const bool allOpened = forEachInput(invocation, [&text](std::istream& in, const std::string&) {
        text.append(std::istreambuf_iterator<char>(in), {});
    });
    // The remaining files are still read after a failure, so each unreadable one is reported, but
    // the partial text is dropped.
    if (!allOpened) return std::nullopt;
    return text;
}

}  // namespace cli
