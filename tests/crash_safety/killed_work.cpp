/*
 * Forks a child to do the work, kills it after a delay and tells whether it had already ended by
 * itself. KillSchedule draws each delay from the measured time of the work and widens its window
 * by the outcome.
 */
#include "killed_work.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace crash_safety {

KilledRun runKilledAfter(const std::function<void(int output)>& work, std::chrono::microseconds delay) {
    int channel[2];
    if (pipe(channel) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        ADD_FAILURE() << "fork failed";
        return {};
    }
    if (child == 0) {
        close(channel[0]);
        const char go = 1;
        // This byte starts the parent's clock, so the time fork takes is not counted.
        if (write(channel[1], &go, 1) != 1) _exit(1);
        work(channel[1]);
        _exit(0);
    }
    // While the parent held this end open, the read loop below would never reach the end of the
    // output.
    close(channel[1]);
    char go = 0;
    const bool childStarted = read(channel[0], &go, 1) == 1;
    if (childStarted) std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    KilledRun run;
    run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    char block[4096];
    for (ssize_t got; (got = read(channel[0], block, sizeof block)) > 0;) run.output.append(block, got);
    close(channel[0]);
    return run;
}

std::chrono::microseconds timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

KillSchedule::KillSchedule(std::chrono::microseconds whole, unsigned seed)
    : late_(2 * whole), early_(whole / 4), random_(seed) {}

std::chrono::microseconds KillSchedule::moment(int round) {
    const long limit = round % 2 == 1 ? early_.count() : late_.count();
    return std::chrono::microseconds(std::uniform_int_distribution<long>(0, limit)(random_));
}

void KillSchedule::run(const std::function<void()>& work, int round) {
    const bool finished = runKilledAfter([&work](int) { work(); }, moment(round)).finished;
    if (finished) {
        ++finished_;
    } else if (round % 2 == 0) {
        // Starting from 1000 microseconds, the late window goes from 2000 to 2501. The added 1
        // lets it grow even from zero.
        late_ = late_ * 5 / 4 + std::chrono::microseconds(1);
    }
}

}  // namespace crash_safety
