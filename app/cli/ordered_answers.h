// Answers of lines worked out on several threads while later lines are still
// being read, printed in the lines' order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "input_text.h"

namespace cli {

class OrderedAnswers {
public:
    using Answer = std::function<std::string(const std::string& utf8, const std::u16string& text)>;

    // Each of the threads answers the oldest line not yet taken; a line's
    // answer is printed on standard output once all before it are. A line
    // without text is answered by an empty line.
    OrderedAnswers(Answer answer, unsigned threads);
    ~OrderedAnswers();  // as finish()
    OrderedAnswers(const OrderedAnswers&) = delete;
    OrderedAnswers& operator=(const OrderedAnswers&) = delete;

    // Queues a line; waits while too many lines are read and not yet
    // printed, so that memory stays bounded behind one slow line.
    void add(InputLine line);
    // Answers and prints every queued line and stops the threads.
    void finish();

private:
    void work();
    void printReady();  // under the lock

    Answer answer_;
    std::mutex lock_;
    std::condition_variable lineQueued_, linePrinted_;
    std::deque<InputLine> queued_;              // not yet taken, the oldest first
    std::map<std::size_t, std::string> done_;   // answers not yet printed, by line number
    std::size_t taken_ = 0, printed_ = 0;       // lines
    bool finishing_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace cli
