// The monkey over the whole app: seeded random input with the phone's interruptions, the app started again
// when it quits, and a screen that nothing leaves found out.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/home/HomeScene.h"
#include "core/host/Host.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "server/Backend.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::DriverError;

std::string failureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const DriverError& e) {
        return e.what();
    }
    return {};
}

// A scene covered by a layer that swallows every touch, with a button under it that would leave. It stands in
// for the lobby (unbuilt), which a return from the background keeps, so that only taps and Back could leave it.
constexpr const char* kDeadEnd = GameTableSelectionScene::kSceneName;
eng::Scene* deadEnd() {
    eng::Scene* scene = eng::Node::make<GameTableSelectionScene>();
    scene->setName(kDeadEnd);
    auto* leave = eng::Button::create("SGreen-btn.png");
    leave->setPosition({1200, 540});
    leave->onClick([](eng::Node*) { eng::Director::get().replaceScene(eng::Scene::create()); });
    scene->addChild(leave);
    auto* cover = eng::ColorLayer::create({0, 0, 0, 128});
    eng::TouchListener swallow;
    swallow.began = [](const eng::Touch&) { return true; };
    swallow.swallow = true;
    cover->addTouchListener(std::move(swallow));
    scene->addChild(cover, 1);
    return scene;
}

}  // namespace

// Short runs of the long form, on a seed drawn anew each time: from a first launch (sign-up and all) and from a
// signed-up player's home.
TEST(Monkey, RandomInputWithInterruptionsNeverBreaksTheApp) {
    constexpr int kInputs = 150;
    const std::uint64_t seed = drive::freshSeed();
    SCOPED_TRACE(fmt::format("seed {}: TAVLIN_SEED={} repeats it", seed, seed));
    for (bool home : {false, true}) {
        Driver app({.seed = seed, .home = home});
        Driver::MonkeyResult result;
        EXPECT_NO_THROW(result = app.monkey(kInputs)) << (home ? "from home" : "from a first launch");
        EXPECT_EQ(result.inputs, kInputs);
        EXPECT_GT(result.backgrounds + result.drops, 0) << "the interruptions are part of the run";
    }
}

TEST(Monkey, TheAppThatQuitsIsStartedAgainOnTheSameData) {
    Driver app({.home = true});
    eng::Director::get().end();
    auto result = app.monkey(1);
    EXPECT_EQ(result.restarts, 1);
    EXPECT_FALSE(eng::Director::get().ended());
    app.expectScene(HomeScene::kSceneName, 60);
}

TEST(Monkey, AScreenThatNothingLeavesFailsAndNamesTheSeed) {
    Driver app({.seed = 7, .home = true});
    eng::Director::get().replaceScene(deadEnd());
    app.wait(0.1);
    std::string failure = failureOf([&] { app.monkey(Driver::kMonkeyPatience * 3); });
    EXPECT_NE(failure.find("seed 7"), std::string::npos) << failure;
    EXPECT_NE(failure.find(fmt::format("stuck on \"{}\"", kDeadEnd)), std::string::npos) << failure;
}

TEST(Monkey, AScreenThatBackLeavesIsNotStuck) {
    Driver app({.seed = 7, .home = true});
    auto* scene = deadEnd();
    eng::KeyListener back;
    back.released = [](eng::KeyEvent& event) {
        if (event.key == eng::Key::Back) eng::Director::get().replaceScene(HomeScene::createScene());
    };
    scene->addKeyListener(std::move(back));
    eng::Director::get().replaceScene(scene);
    app.wait(0.1);
    EXPECT_EQ(failureOf([&] { app.monkey(Driver::kMonkeyPatience * 3); }), "");
}

TEST(Monkey, ALostNetworkDropsTheLinkAndItsReturnSignsInAgain) {
    Driver app({.home = true});
    auto& hub = app.server().hub();
    ASSERT_EQ(hub.connectedCount(), 1);
    app.setOnline(false);
    EXPECT_EQ(hub.connectedCount(), 0);
    EXPECT_EQ(Host::current().checkConnectionStatus(), "connectionLost");
    app.setOnline(true);
    EXPECT_EQ(hub.connectedCount(), 1) << "signed in again with the last login token";
    EXPECT_EQ(Host::current().checkConnectionStatus(), "connection");
}
