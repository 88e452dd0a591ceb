// Work done in a child process that is killed with SIGKILL part way.
#pragma once

#include <chrono>
#include <functional>
#include <random>

namespace crash_safety {

// Starts the work in a child and kills it after `delay`, or lets it finish first.
void runKilledAfter(const std::function<void()>& work, std::chrono::microseconds delay);

std::chrono::microseconds timeOf(const std::function<void()>& work);

// When to kill in the given round, for work that takes about `whole`: every
// other round early, where a save copies or opens its files, the others
// anywhere up to well past its end.
std::chrono::microseconds killMoment(std::mt19937& random, std::chrono::microseconds whole, int round);

}  // namespace crash_safety
