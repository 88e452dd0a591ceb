/*
 * Feeds a subcommand's input to its answer function and prints what comes back. forEachInput opens
 * the inputs one after another and passes each stream to a callback, which either gathers lines
 * into batches for AnswerLineBatches or appends all bytes for ReadWholeInput. AnswerEveryLine sits
 * on top of AnswerLineBatches and answers each batch through AnswerBatch. Threads exist only
 * inside AnswerBatch, so reading, printing and error messages stay on the calling thread.
 */
#include "input_text.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>
#include <vector>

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

// The answers of a batch of lines; each thread takes the next line not yet
// taken, as lines differ much in length.
std::vector<std::string> AnswerBatch(
    const std::vector<InputLine>& lines,
    const std::function<std::string(const std::string& utf8, const std::u16string& text)>& answer, unsigned threads) {
    // Sized before any thread starts, so each thread writes only to its own elements and no lock
    // is needed. A line without valid text keeps its empty string.
    std::vector<std::string> answers(lines.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment gives each index to one thread only. With 3 lines and 2 threads, 0,
        // 1 and 2 are answered, and drawing 3 and 4 ends the two loops.
        for (std::size_t k = next++; k < lines.size(); k = next++)
            if (lines[k].text) answers[k] = answer(lines[k].utf8, *lines[k].text);
    };
    std::vector<std::thread> workers;
    // Counts from 1 because the calling thread works too; with one thread none is started.
    for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    // The workers use this function's locals by reference, so all must end before it returns.
    for (std::thread& worker : workers) worker.join();
    return answers;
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
        // Numbering restarts with each input, as this callback runs once per stream.
        for (long number = 1; std::getline(in, line); ++number) {
            if (line.ends_with('\r')) line.pop_back();
            auto text = lexicon::utf8ToUtf16(line);
            if (!text) {
                std::cerr << invocation.command << ": " << label << "line " << number << " is not valid UTF-8\n";
                allValid = false;
            }
            // Invalid lines are queued as well, to hold their place in the output. The conversion
            // above has to come before this move empties the line.
            batch.push_back({std::move(line), std::move(text)});
            if (batch.size() >= batchSize) answerBatch();
        }
    });
    // A batch may span several files, so the incomplete last one is answered only after all inputs
    // are read.
    if (!batch.empty()) answerBatch();
    return allOpened && allValid ? kSuccess : kBadUsage;
}

int AnswerEveryLine(const Invocation& invocation,
                    const std::function<std::string(const std::string& utf8, const std::u16string& text)>& answer,
                    unsigned threads) {
    // Enough lines that starting the threads costs little beside answering them.
    constexpr std::size_t kBatchLines = 2048;
    threads = std::max(threads, 1u);
    // A single thread gets batches of one, so each answer is written before the next line is read.
    return AnswerLineBatches(invocation, threads == 1 ? 1 : kBatchLines, [&](const std::vector<InputLine>& lines) {
        return AnswerBatch(lines, answer, threads);
    });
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
