/*
 * Runs queued tasks on one thread that starts with the first run() and drains the queue before
 * stop() joins it; a later run() starts a new one. The mutex guards the queue and flags.
 */
#include "engine/io/Worker.h"

#include <utility>

namespace eng {

void Worker::run(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread([this] { serve(); });
    }
    wake_.notify_one();
}

void Worker::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void Worker::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        wake_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
}

void Worker::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;  // stopping, and nothing left to do
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        lock.unlock();
        // Runs unlocked, so a task may call run(), but waitIdle() inside a task would never
        // return, since busy_ stays set.
        task();
        task = nullptr;  // captures die off the lock, too
        lock.lock();
        busy_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
}

}  // namespace eng
