#pragma once
// A stand-in for the HTTP transport in widget tests: answers each address with a canned reply, and
// can hold a transfer until the test lets it go, so that a reply arrives when the test chooses.

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/io/Http.h"
#include "engine/render/Image.h"

class PictureServer : public eng::HttpTransport {
public:
    static std::shared_ptr<PictureServer> install() {
        auto server = std::make_shared<PictureServer>();
        eng::Http::get().setTransport(server);
        return server;
    }

    /// A PNG of the given size, as a server would send it.
    static std::string png(int width, int height) {
        eng::Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 200)};
        // Test processes run side by side, so each writes a file of its own.
        const char* temporary = std::getenv("TMPDIR");
        std::string path = std::string(temporary ? temporary : "/tmp") + "/picture-" + std::to_string(::getpid()) +
                           "-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        image.save(path);
        FILE* f = std::fopen(path.c_str(), "rb");
        std::string body;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) body.append(buffer, n);
        std::fclose(f);
        std::remove(path.c_str());
        return body;
    }

    void answer(const std::string& url, long code, std::string body) {
        std::lock_guard lock(mutex_);
        replies_[url] = {code, std::move(body)};
    }
    /// Transfers wait until release().
    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        wake_.notify_all();
    }
    [[nodiscard]] std::vector<std::string> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }
    [[nodiscard]] std::vector<eng::HttpRequest> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    eng::HttpResponse perform(const eng::HttpRequest& request) override {
        std::unique_lock lock(mutex_);
        asked_.push_back(request.url);
        requests_.push_back(request);
        wake_.wait(lock, [this] { return !held_; });
        eng::HttpResponse reply;
        auto found = replies_.find(request.url);
        if (found == replies_.end()) return eng::HttpResponse::failed("no such address");
        reply.code = found->second.first;
        reply.success = true;
        reply.body = found->second.second;
        return reply;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool held_ = false;
    std::map<std::string, std::pair<long, std::string>> replies_;
    std::vector<std::string> asked_;
    std::vector<eng::HttpRequest> requests_;
};
