/*
 * Spreads the answering of lines over worker threads yet prints in input order. add() queues
 * lines, workers answer them outside the lock, and finished answers wait in a map until all
 * earlier ones are printed. One mutex guards the queue, counters, map and output.
 */
#include "ordered_answers.h"

#include <iostream>
#include <utility>

namespace cli {

namespace {

// Lines read ahead of the oldest unprinted one; many times the threads, so
// that one long line holds none of them up.
constexpr std::size_t kMostLinesAhead = 4096;

}  // namespace

OrderedAnswers::OrderedAnswers(Answer answer, unsigned threads) : answer_(std::move(answer)) {
    for (unsigned t = 0; t < threads; ++t) workers_.emplace_back([this] { work(); });
}

OrderedAnswers::~OrderedAnswers() { finish(); }

void OrderedAnswers::add(InputLine line) {
    std::unique_lock guard(lock_);
    // Taken plus queued is every line added so far; less the printed ones, it is the number
    // outstanding.
    linePrinted_.wait(guard, [&] { return taken_ + queued_.size() - printed_ < kMostLinesAhead; });
    queued_.push_back(std::move(line));
    lineQueued_.notify_one();
}

void OrderedAnswers::finish() {
    {
        const std::lock_guard guard(lock_);
        // Set under the lock, so a worker about to sleep cannot miss the wake-up.
        finishing_ = true;
    }
    lineQueued_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
}

void OrderedAnswers::work() {
    std::unique_lock guard(lock_);
    for (;;) {
        lineQueued_.wait(guard, [&] { return finishing_ || !queued_.empty(); });
        // An empty queue here means finishing, so queued lines are answered before a worker
        // leaves.
        if (queued_.empty()) return;
        const InputLine line = std::move(queued_.front());
        queued_.pop_front();
        // Numbered under the same lock as the removal, so numbers follow input order.
        const std::size_t number = taken_++;
        guard.unlock();
        std::string answer = line.text ? answer_(line.utf8, *line.text) : std::string();
        guard.lock();
        done_.emplace(number, std::move(answer));
        printReady();
    }
}

void OrderedAnswers::printReady() {
    const std::size_t before = printed_;
    // With printed_ at 3 and answers 3, 4 and 6 ready, 3 and 4 are printed and 6 waits for 5.
    for (auto next = done_.begin(); next != done_.end() && next->first == printed_; next = done_.erase(next))
        std::cout << next->second << '\n', ++printed_;
    if (printed_ != before) linePrinted_.notify_all();
}

}  // namespace cli
