// Work done in a child process that is killed with SIGKILL part way.
#pragma once

#include <chrono>
#include <functional>
#include <random>
#include <string>

namespace crash_safety {

struct KilledRun {
    bool finished = false;  // the work ended by itself before the kill
    std::string output;     // what it wrote to its output before it ended or died
};

// Runs the work in a child, handing it a descriptor to write to, and kills it
// `delay` after it started.
KilledRun runKilledAfter(const std::function<void(int output)>& work, std::chrono::microseconds delay);

std::chrono::microseconds timeOf(const std::function<void()>& work);

// Kill moments for work that took about `whole` when measured: every other
// round early, where a save copies or opens its files, the others anywhere up
// to well past its end. A loaded machine can make the work much slower than
// measured, so the late window widens whenever a late kill still cut the work
// short; some rounds then always see it finish.
class KillSchedule {
public:
    KillSchedule(std::chrono::microseconds whole, unsigned seed);

    // Runs the work in a child and kills it at this round's moment, counted
    // from when the child starts the work.
    void run(const std::function<void()>& work, int round);

    int finishedRounds() const { return finished_; }

private:
    std::chrono::microseconds moment(int round);

    std::chrono::microseconds late_;
    const std::chrono::microseconds early_;
    std::mt19937 random_;
    int finished_ = 0;
};

}  // namespace crash_safety
