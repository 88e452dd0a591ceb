#include "killed_work.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace crash_safety {

void runKilledAfter(const std::function<void()>& work, std::chrono::microseconds delay) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        _exit(0);
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
}

std::chrono::microseconds timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

std::chrono::microseconds killMoment(std::mt19937& random, std::chrono::microseconds whole, int round) {
    const long limit = round % 2 == 1 ? whole.count() / 4 : 2 * whole.count();
    return std::chrono::microseconds(std::uniform_int_distribution<long>(0, limit)(random));
}

}  // namespace crash_safety
