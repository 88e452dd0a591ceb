// A fixed set of threads that run the tasks given to it, earliest first.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace cli {

class TaskPool {
public:
    explicit TaskPool(std::size_t threads);
    // Runs the tasks still waiting, then joins the threads.
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    void run(std::function<void()> task);
    // Returns once every task given so far has finished.
    void wait();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable given_, finished_;
    std::deque<std::function<void()>> waiting_;
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace cli
