#include "killed_work.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace crash_safety {
namespace {

// True when the work ended by itself before the kill.
bool runKilledAfter(const std::function<void()>& work, std::chrono::microseconds delay) {
    int started[2];
    if (pipe(started) != 0) {
        ADD_FAILURE() << "pipe failed";
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(started[0]);
        close(started[1]);
        ADD_FAILURE() << "fork failed";
        return false;
    }
    if (child == 0) {
        close(started[0]);
        const char go = 1;
        if (write(started[1], &go, 1) != 1) _exit(1);
        work();
        _exit(0);
    }
    close(started[1]);
    char go = 0;
    const bool childStarted = read(started[0], &go, 1) == 1;
    close(started[0]);
    if (childStarted) std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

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
    const bool finished = runKilledAfter(work, moment(round));
    if (finished) {
        ++finished_;
    } else if (round % 2 == 0) {
        late_ = late_ * 5 / 4 + std::chrono::microseconds(1);
    }
}

}  // namespace crash_safety
