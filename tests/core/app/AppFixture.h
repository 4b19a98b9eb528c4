#pragma once
// What the app-frame tests share: a running stage, a web server that answers each "purpose" and each
// download address as the test says (recording every request), a host that records its commands and
// answers the connection poll, and a platform that records the addresses it is asked to open.

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/host/Host.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/HttpReplies.h"
#include "tests/support/Stage.h"

namespace apptest {

constexpr const char* kApi = "http://game.test/api";
constexpr const char* kGame = "http://game.test/";

using Form = std::map<std::string, std::string>;

inline std::string decoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(text[i + 1]) && std::isxdigit(text[i + 2])) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

inline Form formOf(const std::string& body) {
    Form form;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(start, end - start);
        std::size_t equals = pair.find('=');
        form.emplace(decoded(pair.substr(0, equals)),
                     equals == std::string::npos ? "" : decoded(pair.substr(equals + 1)));
        start = end + 1;
    }
    return form;
}

/// A small PNG, as a server would send it.
inline std::string pngBytes() {
    eng::Image image;
    image.width = image.height = 4;
    image.rgba.assign(4 * 4 * 4, 200);
    std::string path = eng::Files::get().writableDir() + "sample-picture.png";
    image.save(path);
    std::string bytes = eng::Files::get().readText(path).value_or("");
    eng::Files::get().remove(path);
    return bytes;
}

/// One recorded request: its address, and its form for a web-API call.
struct Sent {
    std::string url;
    Form form;
    [[nodiscard]] std::string purpose() const {
        auto it = form.find("purpose");
        return it == form.end() ? std::string() : it->second;
    }
};

/// Answers web-API calls by "purpose" and downloads by address; anything unknown gets a 404 page.
class FakeServer final : public eng::HttpTransport {
public:
    using Answer = std::function<eng::HttpResponse(const Sent&)>;

    void onPurpose(const std::string& purpose, Answer answer) {
        std::lock_guard lock(mutex_);
        purposes_[purpose] = std::move(answer);
    }
    void onPurpose(const std::string& purpose, long code, const std::string& body) {
        onPurpose(purpose, [code, body](const Sent&) { return reply(code, body); });
    }
    void onAddress(const std::string& url, long code, const std::string& body) {
        std::lock_guard lock(mutex_);
        addresses_[url] = [code, body](const Sent&) { return reply(code, body); };
    }
    /// What answers a request that neither an address nor a purpose names; a 404 page unless set.
    void otherwise(Answer answer) {
        std::lock_guard lock(mutex_);
        fallback_ = std::move(answer);
    }

    eng::HttpResponse perform(const eng::HttpRequest& request) override {
        Sent sent{request.url, request.body ? formOf(*request.body) : Form{}};
        Answer answer;
        {
            std::lock_guard lock(mutex_);
            sent_.push_back(sent);
            if (auto it = addresses_.find(request.url); it != addresses_.end()) answer = it->second;
            if (auto it = purposes_.find(sent.purpose()); !answer && it != purposes_.end()) answer = it->second;
            if (!answer) answer = fallback_;
        }
        return answer ? answer(sent) : reply(404, "<html>not here</html>");
    }

    std::vector<Sent> sent() {
        std::lock_guard lock(mutex_);
        return sent_;
    }
    std::vector<Sent> sentWith(const std::string& purpose) {
        std::vector<Sent> found;
        for (const Sent& s : sent())
            if (s.purpose() == purpose) found.push_back(s);
        return found;
    }
    int requestsTo(const std::string& url) {
        int count = 0;
        for (const Sent& s : sent()) count += s.url == url;
        return count;
    }

private:
    std::mutex mutex_;
    std::map<std::string, Answer> purposes_;
    std::map<std::string, Answer> addresses_;
    Answer fallback_;
    std::vector<Sent> sent_;
};

/// The fake server behind the web client, with the API's address set, for as long as this lives: for tests of one
/// screen on a stage of their own. Each transfer runs as it is sent; its reply comes at the start of the next frame.
class FakeWeb {
public:
    FakeWeb() {
        // A request the test does not answer is lost, as where no server listens.
        server->otherwise([](const Sent&) { return reply(eng::HttpResponse::kNoStatus, ""); });
        eng::Settings::get().setText("po_php_api_base_url", kApi);
        eng::Http::get().setTransport(server);
        eng::Http::get().setSynchronous(true);
    }
    ~FakeWeb() {
        eng::Http::get().cancelAll();
        eng::Http::get().setTransport(nullptr);
        eng::Http::get().setSynchronous(false);
    }
    FakeWeb(const FakeWeb&) = delete;
    FakeWeb& operator=(const FakeWeb&) = delete;

    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
};

/// A host that records the commands it gets and answers the connection poll as told.
class FakeHost final : public SilentHost {
public:
    std::vector<HostCommand> commands;
    std::string connectionAnswer;
    int locationPermission = 0;
    int locationRequests = 0;
    int permissionRequests = 0;
    int placeSearches = 0;

    [[nodiscard]] std::vector<HostCommand> named(const std::string& funcName) const {
        std::vector<HostCommand> found;
        for (const HostCommand& c : commands)
            if (auto it = c.find("funcName"); it != c.end() && it->second == funcName) found.push_back(c);
        return found;
    }

    void callFromC(const HostCommand& record) override { commands.push_back(record); }
    std::string getDeviceID() override { return "device-1"; }
    std::string getDeviceTokenID() override { return "push-1"; }
    std::string checkConnectionStatus() override { return connectionAnswer; }
    int checkLocationsPermissions() override { return locationPermission; }
    void getCurrentLocation() override { ++locationRequests; }
    void requestLocationPermission() override { ++permissionRequests; }
    void getUserLocaction() override { ++placeSearches; }
};

class RecordingPlatform final : public eng::NullPlatform {
public:
    std::vector<std::string> opened;
    void openUrl(const std::string& url) override { opened.push_back(url); }
};

/// The first node of that name under node, itself included, that shows: hidden branches are skipped.
inline eng::Node* findShown(eng::Node* node, const std::string& name) {
    if (!node->isVisible()) return nullptr;
    if (node->name() == name) return node;
    for (const auto& child : node->children())
        if (eng::Node* found = findShown(child.get(), name)) return found;
    return nullptr;
}

inline const char* kNoAction = R"("response":{"type":"no_action"})";

inline std::string accountReply(const std::string& token, const std::string& extra = {}) {
    return std::string(R"({"status":1,"statusCode":200,"message":"","messageTitle":"",)") + kNoAction +
           R"(,"result":{"user_token":")" + token + R"(","name":"Guest","dob":"1990-04-02","gender":"female")" + extra +
           "}}";
}

class AppTest : public ::testing::Test {
protected:
    AppTest() {
        eng::Director::get().setPlatform(&platform);
        Host::install(&host);
        eng::Http::get().setTransport(server);
        eng::Http::get().setSynchronous(true);
    }
    ~AppTest() override {
        eng::Http::get().cancelAll();
        eng::Http::get().setTransport(nullptr);
        eng::Http::get().setSynchronous(false);
        Host::install(nullptr);
        eng::Director::get().setPlatform(nullptr);
    }

    void setAddresses() {
        auto& settings = eng::Settings::get();
        settings.setText("po_php_api_base_url", kApi);
        settings.setText("po_php_api_game_url", kGame);
    }
    /// Frames of 1/60 s, with every file write and reply delivered before the next.
    void run(float seconds) {
        int frames = int(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            eng::Files::get().waitForWrites();
            eng::Http::get().waitIdle();
            stage.frames(1);
        }
    }
    [[nodiscard]] static eng::Scene* running() { return eng::Director::get().runningScene(); }
    [[nodiscard]] static std::string setting(const char* key, const char* fallback = "") {
        return eng::Settings::get().text(key, fallback);
    }

    Stage stage;
    FakeHost host;
    RecordingPlatform platform;
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
};

}  // namespace apptest
