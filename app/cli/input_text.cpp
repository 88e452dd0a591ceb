#include "input_text.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "lexicon/utf8.h"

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
    bool allOpened = true;
    for (const std::string& name : inputNames(invocation)) {
        if (name == kStandardInput) {
            read(std::cin, "");
            continue;
        }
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

}  // namespace

int AnswerLineBatches(const Invocation& invocation, std::size_t batchSize,
                      const std::function<std::vector<std::string>(const std::vector<InputLine>& lines)>& answer) {
    bool allValid = true;
    std::vector<InputLine> batch;
    const auto answerBatch = [&] {
        for (const std::string& english : answer(batch)) std::cout << english << '\n';
        batch.clear();
    };
    const bool allOpened = forEachInput(invocation, [&](std::istream& in, const std::string& label) {
        std::string line;
        for (long number = 1; std::getline(in, line); ++number) {
            if (line.ends_with('\r')) line.pop_back();
            auto text = lexicon::utf8ToUtf16(line);
            if (!text) {
                std::cerr << invocation.command << ": " << label << "line " << number << " is not valid UTF-8\n";
                allValid = false;
            }
            batch.push_back({std::move(line), std::move(text)});
            if (batch.size() >= batchSize) answerBatch();
        }
    });
    if (!batch.empty()) answerBatch();
    return allOpened && allValid ? kSuccess : kBadUsage;
}

int AnswerEveryLine(const Invocation& invocation,
                    const std::function<std::string(const std::string& utf8, const std::u16string& text)>& answer) {
    return AnswerLineBatches(invocation, 1, [&](const std::vector<InputLine>& lines) {
        std::vector<std::string> answers;
        for (const InputLine& line : lines) answers.push_back(line.text ? answer(line.utf8, *line.text) : "");
        return answers;
    });
}

std::optional<std::string> ReadWholeInput(const Invocation& invocation) {
    std::string text;
    const bool allOpened = forEachInput(invocation, [&text](std::istream& in, const std::string&) {
        text.append(std::istreambuf_iterator<char>(in), {});
    });
    if (!allOpened) return std::nullopt;
    return text;
}

}  // namespace cli
