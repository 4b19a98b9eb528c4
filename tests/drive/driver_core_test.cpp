// The driver's commands that reach the core and the server: the server in the process, the screen
// catalogue, the gallery and the monkey.
#include <filesystem>
#include <set>
#include <sstream>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "core/app/ConnectionScene.h"
#include "core/common/Common.h"
#include "core/host/Host.h"
#include "engine/io/Http.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "server/Backend.h"
#include "tests/support/TempData.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;

// A node that calls itself a button and counts the taps that land on it.
struct CountingButton : eng::Node {
    int* taps = nullptr;
    [[nodiscard]] Description describe() const override { return {"button", {}, {}}; }
};

// Button i adds to (*taps)[i]. The listeners keep pointers into the vector, so it must outlive the
// scene and must not grow or shrink meanwhile.
eng::Scene* sceneOfButtons(std::vector<int>* taps) {
    auto* scene = eng::Scene::create();
    taps->assign(5, 0);
    for (int i = 0; i < 5; ++i) {
        auto* button = eng::Node::make<CountingButton>();
        button->setContentSize({200, 100});
        // The buttons start at x 100, 500, 900, 1300 and 1700, with 200 free points between
        // neighbours, so an input can miss them.
        button->setPosition({100.0f + 400 * i, 500});
        int* counter = &(*taps)[i];
        eng::TouchListener listener;
        // The place is tested where the touch begins; the count at its end does not look at where
        // it ended.
        listener.began = [button](const eng::Touch& t) { return button->worldBox().contains(t.location); };
        listener.ended = [counter](const eng::Touch&) { ++*counter; };
        button->addTouchListener(std::move(listener));
        scene->addChild(button);
    }
    return scene;
}

// Returns how many taps each button got from 60 inputs. The vector is declared before the driver
// and so outlives it, as the listeners write into it.
std::vector<int> monkeyRun(std::uint64_t seed) {
    std::vector<int> taps;
    Driver app({.seed = seed}, sceneOfButtons(&taps));
    app.monkey(60);
    return taps;
}

// Each sample shows its own screen, whatever was opened before it: none may leave the next one a token the server
// does not know, which would cover it with the server's sign-out.
void expectEachShowsItsScreen(Driver& app, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        app.open(name);
        EXPECT_FALSE(app.showsText("Your session has ended")) << name;
        // rfind with position 0 gives 0 just when the finding starts with "sample:". Findings of
        // other kinds are let through here.
        for (const std::string& finding : app.check())
            EXPECT_NE(finding.rfind("sample:", 0), 0U) << name << ": " << finding;
    }
}

}  // namespace

TEST(DriverServer, WebRequestsReachTheServerInTheProcessWithoutSockets) {
    Driver app({}, eng::Scene::create());
    eng::HttpResponse reply;
    eng::Http::get().send(
        nullptr, eng::HttpRequest::post("http://127.0.0.1:47800/api", {{"purpose", "signUp"}, {"user_token", ""}}),
        [&](const eng::HttpResponse& r) { reply = r; });
    // The reply is read after one frame has run, not straight after send.
    app.frame();
    ASSERT_EQ(reply.code, 200);
    auto body = boost::json::parse(reply.body).as_object();
    EXPECT_EQ(body.at("status").as_int64(), 1);
    const std::string token(body.at("result").at("user_token").as_string());
    auto known = boost::json::parse(app.server().api().handleBody("purpose=userDetails&user_token=" + token));
    EXPECT_EQ(known.at("status").as_int64(), 1) << "the account is in this process's server";

    // Signing up connects nobody by itself: the count goes from 0 to 1 when the loginToken
    // preference is set.
    EXPECT_EQ(app.server().hub().connectedCount(), 0);
    Host::current().callFromC({{"funcName", "setPref"}, {"key", "loginToken"}, {"value", token}});
    EXPECT_EQ(app.server().hub().connectedCount(), 1) << "the host's link reaches the hub in the process";
    EXPECT_EQ(Host::current().checkConnectionStatus(), "connection");
}

TEST(DriverServer, TheServerKeepsItsPlayersInTheDataFolder) {
    TempData data;
    std::string token;
    {
        // The block ends the first driver before the second opens the same folder, so the account
        // can only come from what was kept there.
        Driver app({.dataDir = data.dir()}, eng::Scene::create());
        token = std::string(boost::json::parse(app.server().api().handleBody("purpose=signUp&user_token="))
                                .at("result")
                                .at("user_token")
                                .as_string());
    }
    Driver again({.dataDir = data.dir()}, eng::Scene::create());
    auto details = boost::json::parse(again.server().api().handleBody("purpose=userDetails&user_token=" + token));
    EXPECT_EQ(details.at("status").as_int64(), 1);
}

TEST(DriverScreens, ListsAndOpensTheCatalogueAndRefusesWhatIsNotBuilt) {
    Driver app({}, eng::Scene::create());
    auto lines = app.screens();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "unable-to-connect: the one-button message popup"), lines.end());

    app.open("unable-to-connect");
    app.expect(drive::Target::text("Unable To connect"), 0);
    app.expect(drive::Target::text("Retry"), 0);
    app.open("confirm");
    app.expect(drive::Target::text("Stay"), 0);
    // With 0 seconds the screen is judged at once. The first sample's text must be gone, so
    // opening a sample replaces the one before it.
    EXPECT_THROW(app.expect(drive::Target::text("Unable To connect"), 0), drive::DriverError);
}

TEST(DriverScreens, ABannerSampleOpenedAfterAnotherScreenStillShowsItsBanner) {
    Driver app({}, eng::Scene::create());
    // Signed up by the first sample, the player's next requests are answered before the next scene runs.
    app.open("chat-list");
    app.open("chat-reply-banner");
    app.expect(drive::Target::text("Ha, nice one! See you at the tables?"), 0);
}

TEST(DriverScreens, SamplesOpenedOneAfterAnotherEachShowTheirScreen) {
    // One run, as the driver's own: the install bonus is opened first, between others and last but one.
    Driver app({}, eng::Scene::create());
    // "install-bonus" stands first, fourth and seventh, and is followed by a different screen each
    // time.
    expectEachShowsItsScreen(app, {"install-bonus", "home", "profile-own", "install-bonus", "chips-shop", "home",
                                   "install-bonus", "profile-own"});
}

TEST(DriverScreens, SamplesInAKeptDataFolderShowTheirScreen) {
    // The first run leaves the server's address and the sample's record in the folder.
    TempData data;
    {
        // This driver has to end before the next one opens the folder, hence the block.
        Driver first({.dataDir = data.dir()}, eng::Scene::create());
        first.open("install-bonus");
    }
    Driver again({.dataDir = data.dir()}, eng::Scene::create());
    expectEachShowsItsScreen(again, {"home", "profile-own"});
}

TEST(DriverScreens, EachNameOpensOneScreen) {
    Driver app({}, eng::Scene::create());
    std::set<std::string> names;
    for (const auto& line : app.screens()) {
        // A catalogue line reads "name: description"; the name ends at the first colon.
        std::string name = line.substr(0, line.find(':'));
        // insert gives false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(name).second) << name << " is in the catalogue twice";
        // The name is typed as a word after `open` and becomes a .png file name in the gallery, so
        // blanks, quotes and slashes would break one or the other.
        EXPECT_EQ(name.find_first_of(" \t\"/"), std::string::npos) << name << " must be one word, and a file name";
    }
}

TEST(DriverScreens, TheGalleryShootsEveryBuiltScreenAndNamesTheOthers) {
    // Small shots: what is checked here is that every screen is built and shot, not how it looks.
    Driver app({.size = {800, 360}}, eng::Scene::create());
    TempData out;
    std::ostringstream said;
    app.gallery(out.dir() + "/shots", said);
    for (const auto& line : app.screens()) {
        std::string name = line.substr(0, line.find(':'));
        bool shot = std::filesystem::exists(out.dir() + "/shots/" + name + ".png");
        bool named = said.str().find(name + ": not built yet\n") != std::string::npos;
        // Just one of the two must hold. A screen with neither a picture nor a line was dropped
        // silently; one with both was reported wrongly.
        EXPECT_NE(shot, named) << name;
    }
    // Samples that stand for the own player use the signed-in player's token, which the server knows.
    EXPECT_EQ(said.str().find("signed the player out"), std::string::npos) << said.str();
}

TEST(DriverMonkey, TheSameSeedGivesTheSameInputsAndMostLandOnButtons) {
    auto first = monkeyRun(3);
    // What is compared is the count on each button, not the order or the places of the inputs.
    EXPECT_EQ(monkeyRun(3), first);
    EXPECT_NE(monkeyRun(4), first);
    int landed = 0;
    for (int n : first) landed += n;
    // The five buttons cover 5 x 200 x 100 = 100,000 square points. On a design area of 2400 by
    // 1080 that is about 4 %, so inputs spread evenly would land some two times in 60. More than
    // 30 needs inputs that aim at buttons.
    EXPECT_GT(landed, 30) << "of 60 inputs";
}

TEST(DriverEvents, AnEventReachesTheCoresDispatcher) {
    Driver app({}, eng::Scene::create());
    std::ostringstream out;
    // The event is given as one raw line of JSON in which even numbers and truth values are texts.
    app.runCommand(R"(event {"cmd":"get-direct-chair","canSit":"true","gameType":"TP_HUKUM",)"
                   R"("zoneName":"Pro_hukum","roomName":"Room 7","chairCount":"5","chairID":"3"})",
                   out);
    EXPECT_EQ(Common::zoneName, "Pro_hukum");
    EXPECT_EQ(Common::roomName, "Room 7");
    // The game type is sent as the text "TP_HUKUM" and kept as the number 2. isProTable below is
    // set although the event has no field of that name.
    EXPECT_EQ(Common::gameType, 2);
    EXPECT_TRUE(Common::isProTable);
}

TEST(DriverEvents, AcceptsEveryShapeOfTheLink) {
    Driver app({}, eng::Scene::create());
    std::ostringstream out;
    // An empty object, a list with and without entries, tables of unequal length, and a snapshot
    // with an empty part. Not throwing is all that is asked of them.
    for (const char* line : {
             R"(event {})",
             R"(event {"list":[{"cmd":"getLobbies","zone":"250"}]})",
             R"(event {"list":[]})",
             R"(event {"tables":[[{"roomName":"a"}],[{"roomName":"b"},{"chairId":"1"}]]})",
             R"(event {"snapshot":{"users":[{"chairId":"2"}],"extras":[]}})",
         }) {
        EXPECT_NO_THROW(app.runCommand(line, out)) << line;
    }
}

TEST(DriverHost, TheAddressesReachTheCoreOnceTheConnectingSceneRuns) {
    auto* waiting = eng::Scene::create();
    Driver app({}, waiting);
    app.wait(0.5);
    // "NOT_SET" is the fallback handed in for a missing value. Half a second in a plain scene must
    // leave the address unset; it comes after the connecting scene has started.
    EXPECT_EQ(Common::getUserDefaultStringValue("po_php_api_base_url", "NOT_SET"), "NOT_SET");

    auto* connecting = eng::Node::make<ConnectionScene>();
    connecting->setName(ConnectionScene::kSceneName);
    eng::Director::get().replaceScene(connecting);
    app.wait(0.1);
    EXPECT_EQ(Common::getUserDefaultStringValue("po_php_api_base_url", "NOT_SET"), "http://127.0.0.1:47800/api");
    EXPECT_EQ(Common::getUserDefaultStringValue("po_php_api_game_url", "NOT_SET"), "http://127.0.0.1:47800/");
}

TEST(DriverHost, TheDevicesPlaceReachesTheCoreOnALaterFrame) {
    Driver app({.seed = 9}, eng::Scene::create());
    // Common's fields are static and outlast a driver, so a country left by an earlier test would
    // spoil the check right after the call.
    Common::selfUserCountry.clear();
    Host::current().getCurrentLocation();
    EXPECT_EQ(Common::selfUserCountry, "") << "never inside the call";
    // The answer must have come by the second frame; the test does not say on which of the two.
    app.frame();
    app.frame();
    EXPECT_FALSE(Common::selfUserCountry.empty());
    EXPECT_FALSE(Common::selfUserLongitude.empty());
}
