// The start-up against the local server in this process: what a new device and a returning one meet.

#include <atomic>
#include <filesystem>

#include "core/app/ConnectionScene.h"
#include "core/app/ConnectionStatus.h"
#include "core/common/widgets/CustomResponsePopup.h"
#include "core/net/ApiFunctions.h"
#include "core/net/CustomHttpRequest.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "server/Backend.h"
#include "server/Clock.h"
#include "server/Config.h"
#include "server/Random.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

// Joins the app's HTTP client to a srv::Backend object in this process, so the requests of the
// scenes under test reach the server's own code. googletest builds a new fixture for each test, so
// no test sees accounts or tokens that another one made the backend issue.
class AgainstTheServer : public AppTest {
protected:
    // The members are already built when this body runs, so transport is ready to hand over. Both
    // addresses start from config.publicBase, the same base that BackendTransport and serverKnows
    // pass on to the backend.
    AgainstTheServer() {
        eng::Http::get().setTransport(transport);
        eng::Settings::get().setText("po_php_api_base_url", config.publicBase + "api");
        eng::Settings::get().setText("po_php_api_game_url", config.publicBase);
    }
    // Writes the flag before the scene is created, so the scene can read it from its first moment.
    // The returned pointer is good for looking into the scene until a retry replaces it; after
    // that it serves for comparing addresses.
    ConnectionScene* start(bool firstOfProcess) {
        eng::Settings::get().setText("start_from_app", firstOfProcess ? "true" : "false");
        auto* scene = ConnectionScene::createScene();
        eng::Director::get().replaceScene(scene);
        stage.frames(1);
        return scene;
    }
    /// Whether the server takes this login token.
    bool serverKnows(const std::string& token) {
        // Asks the backend directly, past the transport, so neither `down` nor the app's own
        // request handling affects the answer. A body that does not parse counts as "not known"
        // through the `body &&` guard.
        std::string form = "purpose=userDetails&request_user_token=" + token + "&user_token=" + token;
        auto answer = backend.answer("POST", config.publicBase + "api", form);
        auto body = eng::Json::parse(answer.body);
        return body && (*body)["status"].integer() == 1;
    }
    static bool saved(const std::string& name) {
        return std::filesystem::exists(eng::Files::get().writableDir() + name);
    }

    /// The server, or, while it is down, a transfer that fails before any reply.
    class BackendTransport final : public eng::HttpTransport {
    public:
        explicit BackendTransport(srv::Backend& backend) : backend_(backend) {}
        eng::HttpResponse perform(const eng::HttpRequest& request) override {
            // Returns before the backend is touched, so a request lost this way leaves no trace in
            // the server's data.
            if (down) return eng::HttpResponse::failed("connection refused");
            srv::HttpAnswer answer = backend_.answer("POST", request.url, request.body.value_or(""));
            return reply(answer.status, answer.body);
        }
        // Atomic, so that a test may flip it even while perform runs on another thread.
        std::atomic<bool> down = false;

    private:
        srv::Backend& backend_;
    };

    // Called while the members are being initialised, hence static: it can't lean on members that
    // don't exist yet.
    static srv::ServerConfig withPictures() {
        srv::ServerConfig config;
        config.assetDir = std::filesystem::path(TAVLIN_ASSET_DIR) / "server";
        return config;
    }

    // The order of these members matters: backend is built from config, clock and random, and
    // transport from backend. Moving one below its user would hand over an object that isn't
    // constructed yet.
    srv::ServerConfig config = withPictures();
    srv::ManualClock clock;
    srv::SeededRandom random{5};
    srv::Backend backend{config, clock, random};
    std::shared_ptr<BackendTransport> transport = std::make_shared<BackendTransport>(backend);
};

TEST_F(AgainstTheServer, ANewDeviceGetsTheTableArtAndAGuestAccountTheServerKnows) {
    start(true);
    run(13);
    for (const char* name : {"theme_1table.png", "theme_1mainBg.jpg", "theme_1chair-9.png", "pro-tabletable.png",
                             "boy_icon-1.png", "girl_icon-1.png"})
        EXPECT_TRUE(saved(name)) << name;
    EXPECT_TRUE(eng::Settings::get().boolean("All_Images_Download"));
    std::string token = setting("po_guest_token");
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(serverKnows(token));
    // An ASSERT, not an EXPECT, because back() on an empty list is undefined behaviour.
    ASSERT_FALSE(host.named("setPref").empty());
    EXPECT_EQ(host.named("setPref").back().at("value"), token);
}

// The server keeps only hashes of its tokens, so after its data is gone it cannot take a stored one.
TEST_F(AgainstTheServer, AStoredTokenTheServerNoLongerKnowsLeadsToAFreshGuestAccount) {
    // Parentheses pick the constructor that repeats 'a' 64 times; braces would make a string of
    // two characters. This backend never issued the token, so it is as unknown as one whose hash
    // was lost.
    const std::string stale(64, 'a');
    ApiFunctions::saveUserDetails(R"({"user_token":")" + stale + R"(","name":"Asha"})");
    eng::Settings::get().setText("po_is_user_logged_in", "true");
    eng::Settings::get().setText("pd_is_show_signup_layer", "true");
    auto* scene = start(false);
    run(2);
    // Takes the child that was added last. The cast gives null for a node of another type, which
    // the ASSERT below turns into a plain failure.
    auto* popup = dynamic_cast<CustomResponsePopup*>(scene->children().back().get());
    ASSERT_NE(popup, nullptr);
    auto* ok = popup->find<eng::Button>("Canvas/MessagePopups/ExitPopup/yesBtn");
    ASSERT_NE(ok, nullptr);
    // Nothing reaches the host before the player confirms: the new token comes from the tap below.
    EXPECT_TRUE(host.named("setPref").empty());

    stage.tap(ok);
    run(2);
    std::string token = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    EXPECT_NE(token, stale);
    EXPECT_TRUE(serverKnows(token));
    ASSERT_FALSE(host.named("setPref").empty());
    EXPECT_EQ(host.named("setPref").back().at("value"), token);
    EXPECT_EQ(setting("pd_is_show_signup_layer"), "false");
}

TEST_F(AgainstTheServer, WithTheServerDownOneUnableToConnectShowsAndItsRetryStartsOverOnceItIsBack) {
    transport->down = true;
    auto* scene = start(false);
    run(2);
    // A child that matches both by name and by tag adds one, not two. A total of 1 therefore means
    // that the two kinds of popup weren't put up side by side for the same outage.
    int popups = 0;
    for (const auto& child : scene->children())
        popups +=
            child->name() == CustomHttpRequest::kLostConnectionPopup || child->tag() == ConnectionScene::kRetryPopupTag;
    EXPECT_EQ(popups, 1);
    auto* lost = scene->childByName(CustomHttpRequest::kLostConnectionPopup);
    ASSERT_NE(lost, nullptr);

    // The server must be back before the tap, since the tap sends the requests again.
    transport->down = false;
    stage.tap(lost->find<eng::Node>("Canvas/MessagePopups/ExitPopup/yesBtn"));
    run(2);
    // The retry runs in a new scene object with the same routing name, so the pointer differs
    // while the name does not.
    EXPECT_NE(running(), scene);
    EXPECT_EQ(running()->name(), ConnectionScene::kSceneName);
    std::string token = setting("po_guest_token");
    EXPECT_TRUE(serverKnows(token));
    EXPECT_EQ(host.named("setPref").back().at("value"), token);
}

}  // namespace
}  // namespace apptest
