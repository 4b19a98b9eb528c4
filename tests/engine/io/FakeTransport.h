/*
 * Stands in for the network so that tests can steer requests running on other threads. A call to
 * perform logs the request, wakes waiting tests, sleeps while its address is held, then returns or
 * throws the scripted outcome. One mutex guards the shared state, and one condition variable
 * serves both the held requests and the tests waiting for progress. A test calls hold before the
 * request is made, waits for the start, and then releases it.
 */
#pragma once
// A transport for tests: records what it is asked, answers "reply to URL" with 200 (or what it was told),
// and keeps a held address waiting until it is released.

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Http.h"

class FakeTransport final : public eng::HttpTransport {
public:
    eng::HttpResponse perform(const eng::HttpRequest& request) override {
        std::unique_lock lock(mutex_);
        started_.push_back(request.url);
        requests_.push_back(request);
        // The count goes up before the wait, so held requests count as running and the peak shows
        // how many the caller had in flight together.
        maxConcurrent_ = std::max(maxConcurrent_, ++concurrent_);
        changed_.notify_all();
        // Waiting gives up the mutex, so other requests can enter and the test can call release.
        // An address that is not held passes straight through.
        changed_.wait(lock, [&] { return !held_.count(request.url); });
        --concurrent_;
        finished_.push_back(request.url);
        changed_.notify_all();
        // Looked up after the wait, so an answer set while the request is held still applies. It
        // stays in the map and serves later requests for the same address too.
        auto scripted = answers_.find(request.url);
        if (scripted != answers_.end()) {
            // An error text of exactly "throw" makes the call throw instead of returning a failed
            // response.
            if (scripted->second.error == "throw") throw std::runtime_error("transport broke");
            return scripted->second;
        }
        eng::HttpResponse reply;
        reply.code = 200;
        reply.success = true;
        reply.body = "reply to " + request.url;
        return reply;
    }

    void hold(const std::string& url) {
        std::lock_guard lock(mutex_);
        held_.insert(url);
    }
    void release(const std::string& url) {
        std::lock_guard lock(mutex_);
        held_.erase(url);
        changed_.notify_all();
    }
    void answer(const std::string& url, eng::HttpResponse reply) {
        std::lock_guard lock(mutex_);
        answers_[url] = std::move(reply);
    }
    void waitStarted(const std::string& url) {
        // Looks at the whole history, so it returns at once if the address was ever requested
        // before, and otherwise blocks until it is.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return std::count(started_.begin(), started_.end(), url) > 0; });
    }
    void waitFinished(const std::string& url) {
        std::unique_lock lock(mutex_);
        // True also for a request that ends by throwing. The caller may not yet have handled the
        // result when this returns.
        changed_.wait(lock, [&] { return std::count(finished_.begin(), finished_.end(), url) > 0; });
    }
    std::vector<std::string> started() {
        // Hands out a copy made under the lock, so a test can inspect it while other threads keep
        // adding requests.
        std::lock_guard lock(mutex_);
        return started_;
    }
    std::vector<eng::HttpRequest> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int maxConcurrent() {
        std::lock_guard lock(mutex_);
        return maxConcurrent_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> started_, finished_;
    std::vector<eng::HttpRequest> requests_;
    std::set<std::string> held_;
    std::map<std::string, eng::HttpResponse> answers_;
    int concurrent_ = 0, maxConcurrent_ = 0;
};
