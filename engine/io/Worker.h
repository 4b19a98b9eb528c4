#pragma once
// A thread that runs tasks one at a time, in the order they were given.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Runs what is still queued, then joins the thread.
    ~Worker() { stop(); }

    /// Queues a task; the thread starts on first use.
    void run(std::function<void()> task);
    /// Blocks until every task given so far has finished.
    void waitIdle();
    void stop();

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
