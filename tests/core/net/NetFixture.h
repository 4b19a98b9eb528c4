#pragma once
// What the web-API client tests share: a running scene, a transport that records every request and
// answers as told (or hands it to the local server), and a host with a device id and push token.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/ConnectionScene.h"
#include "core/common/Common.h"
#include "core/host/Host.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "server/Backend.h"
#include "server/Form.h"
#include "tests/support/HttpReplies.h"
#include "tests/support/Stage.h"

namespace nettest {

constexpr const char* kBase = "http://127.0.0.1:47800/api";
constexpr const char* kDeviceId = "device-7";
constexpr const char* kPushToken = "push-7";

using Pairs = std::vector<std::pair<std::string, std::string>>;

/// The pairs of a form body in their order, decoded.
inline Pairs pairsOf(const std::string& body) {
    Pairs pairs;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(start, end - start);
        std::size_t equals = pair.find('=');
        pairs.emplace_back(srv::decodeComponent(pair.substr(0, equals)).value_or("?"),
                           srv::decodeComponent(pair.substr(equals + 1)).value_or("?"));
        start = end + 1;
    }
    return pairs;
}

/// Records each request; answers with answer(request), by default {"status":1}.
class RecordingTransport final : public eng::HttpTransport {
public:
    std::function<eng::HttpResponse(const eng::HttpRequest&)> answer;

    eng::HttpResponse perform(const eng::HttpRequest& request) override {
        std::function<eng::HttpResponse(const eng::HttpRequest&)> how;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            how = answer;
        }
        return how ? how(request) : reply(200, R"({"status":1,"result":{}})");
    }
    std::vector<eng::HttpRequest> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<eng::HttpRequest> requests_;
};

/// A host that only knows its device and records the commands it is sent.
class TestHost final : public SilentHost {
public:
    std::vector<HostCommand> commands;

    void callFromC(const HostCommand& record) override { commands.push_back(record); }
    std::string getDeviceID() override { return kDeviceId; }
    std::string getDeviceTokenID() override { return kPushToken; }
};

class NetTest : public ::testing::Test {
protected:
    NetTest() {
        eng::Http::get().setTransport(transport);
        eng::Http::get().setSynchronous(true);
        Host::install(&host);
        Common::setUserDefaultStringValue("po_php_api_base_url", kBase);
    }
    ~NetTest() override {
        Host::install(nullptr);
        eng::Http::get().shutdown();
        eng::Http::get().setSynchronous(false);
        eng::Http::get().setTransport(nullptr);
    }

    /// A stored own profile record with this token.
    static void signIn(const std::string& token) {
        ApiFunctions::saveUserDetails(R"({"user_token":")" + token + R"(","user_referral_id":"ref-1"})");
    }
    /// Delivers every completion that is due.
    void deliver() { stage.frames(); }
    std::vector<eng::HttpRequest> sent() { return transport->requests(); }
    Pairs lastPairs() {
        auto all = sent();
        return all.empty() || !all.back().body ? Pairs{} : pairsOf(*all.back().body);
    }
    eng::Node* sceneChild(const char* name) { return stage.scene()->childByName(name); }
    /// Names the running scene as the connecting scene's.
    void beOnConnectingScene() { stage.scene()->setName(ConnectionScene::kSceneName); }

    Stage stage;
    std::shared_ptr<RecordingTransport> transport = std::make_shared<RecordingTransport>();
    TestHost host;
};

/// The local server in this process, behind the transport.
class ServerTest : public NetTest {
protected:
    ServerTest() {
        transport->answer = [this](const eng::HttpRequest& request) {
            srv::HttpAnswer answer = backend.answer("POST", request.url, request.body.value_or(""));
            return reply(answer.status, answer.body);
        };
    }

    srv::ManualClock clock;
    srv::SeededRandom random{11};
    srv::Backend backend{srv::ServerConfig{}, clock, random};
};

}  // namespace nettest
