/*
 * Worker threads share one queue, with mutex_ guarding the queue, the running count and the stop
 * flag.
 */
#include "task_pool.h"

#include <algorithm>

namespace cli {

TaskPool::TaskPool(std::size_t threads) {
    // Zero threads becomes one; with none, wait() would never return once a task was queued.
    for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) threads_.emplace_back([this] { work(); });
}

TaskPool::~TaskPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    given_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void TaskPool::run(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(task));
    }
    given_.notify_one();
}

void TaskPool::wait() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return waiting_.empty() && running_ == 0; });
}

void TaskPool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        given_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        // An empty queue here means stopping_ is set, so queued tasks run before a worker leaves.
        if (waiting_.empty()) return;
        std::function<void()> task = std::move(waiting_.front());
        waiting_.pop_front();
        // Raised before unlocking, or wait() could see an empty queue and return too early.
        ++running_;
        lock.unlock();
        task();
        lock.lock();
        --running_;
        if (waiting_.empty() && running_ == 0) finished_.notify_all();
    }
}

}  // namespace cli
