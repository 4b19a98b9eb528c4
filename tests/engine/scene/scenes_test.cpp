/*
 * Checks how the director switches scenes and what it does in a frame. Requests to replace, push
 * or pop wait for a following frame, so each test makes its request, steps frames and then looks
 * at the running scene, the depth of the stack and a log written by the scenes as they enter and
 * leave. Other tests cover work posted from another thread, pausing, and frame times that are
 * negative or not a number.
 */
#include <cmath>
#include <thread>

#include "tests/engine/scene/Stage.h"

using namespace eng;

namespace {

/// Remembers its life cycle.
class Screen final : public Scene {
public:
    // The hooks append to the log without a null check, so it is set before the director can make
    // the scene run.
    static Screen* create(std::string* log, std::string name) {
        auto* s = make<Screen>();
        s->log_ = log;
        s->setName(name);
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        *log_ += "+" + name();
        runningWhenEntered = Director::get().runningScene();
    }
    void onExit() override {
        *log_ += "-" + name();
        Scene::onExit();
    }
    Scene* runningWhenEntered = nullptr;

private:
    std::string* log_ = nullptr;
};

class Scenes : public stage::Stage {
protected:
    // Held by the fixture rather than a test body, so it still exists if a scene writes its exit
    // while TearDown resets the director.
    std::string log;
};

TEST_F(Scenes, ReplacingTakesEffectNextFrameAndTheLastRequestWins) {
    Node* child = box(scene, {{0, 0}, {1, 1}});
    Handle<Scene> old = scene;
    auto* lobby = Screen::create(&log, "lobby");
    auto* table = Screen::create(&log, "table");
    Handle<Screen> weakLobby = lobby;
    director.replaceScene(lobby);
    // This request displaces the one for the lobby, which never enters, has no owner left and is
    // freed with the frame.
    director.replaceScene(table);
    EXPECT_EQ(director.runningScene(), scene);
    EXPECT_TRUE(child->isRunning());
    frames(1);
    EXPECT_EQ(director.runningScene(), table);
    EXPECT_EQ(log, "+table");
    EXPECT_FALSE(old);  // the replaced scene is gone at the end of the frame
    EXPECT_FALSE(weakLobby);
    EXPECT_EQ(director.sceneDepth(), 1u);
}

TEST_F(Scenes, TheOldSceneStaysRunningWhileTheNewOneIsBuilt) {
    scene->setName("old");
    Scene* seenWhileBuilding = nullptr;
    scene->run(call([&] {
        auto* next = Screen::create(&log, "next");
        director.replaceScene(next);
        auto* part = Node::create();
        next->addChild(part);
        // Null stands for a part that is not in the new scene, so the one comparison below checks
        // both the part's scene and the running scene.
        seenWhileBuilding = part->scene() == next ? director.runningScene() : nullptr;
        EXPECT_FALSE(part->isRunning());
    }));
    frames(1);
    EXPECT_EQ(seenWhileBuilding, scene);
    // The request was made inside an action of the first frame, so the switch shows in the second.
    frames(1);
    EXPECT_EQ(director.runningScene()->name(), "next");
}

TEST_F(Scenes, PushCoversAndPopUncovers) {
    auto* home = Screen::create(&log, "home");
    // Replacing the fixture's scene first leaves home alone on the stack, so the push makes the
    // depth 2 and the second pop empties it.
    director.replaceScene(home);
    frames(1);
    Node* homeChild = box(home, {{0, 0}, {1, 1}});
    int ticks = 0;
    homeChild->schedule("t", [&](float) { ++ticks; });
    auto* shop = Screen::create(&log, "shop");
    director.pushScene(shop);
    frames(1);
    EXPECT_EQ(log, "+home-home+shop");
    EXPECT_FALSE(homeChild->isRunning());
    EXPECT_EQ(director.sceneDepth(), 2u);
    // Counted after the frame that made the switch, so what is compared is just the time home
    // spends covered.
    int ticksWhileCovered = ticks;
    frames(3);
    EXPECT_EQ(ticks, ticksWhileCovered);

    Handle<Screen> weakShop = shop;
    director.popScene();
    frames(1);
    EXPECT_EQ(log, "+home-home+shop-shop+home");
    EXPECT_EQ(director.runningScene(), home);
    EXPECT_TRUE(homeChild->isRunning());
    EXPECT_FALSE(weakShop);
    // Home's schedule survived being covered and ticks already in the frame that uncovers it.
    EXPECT_GT(ticks, ticksWhileCovered);

    director.popScene();  // the last scene
    frames(1);
    EXPECT_TRUE(director.ended());
}

TEST_F(Scenes, PostedWorkRunsAtTheNextFrameOnTheFrameThread) {
    std::thread::id ranOn;
    int order = 0, postedAt = -1, actionAt = -1;
    scene->run(call([&] { actionAt = order++; }));
    std::thread worker([&] {
        director.post([&] {
            ranOn = std::this_thread::get_id();
            postedAt = order++;
        });
    });
    // Joining makes sure the work has been queued, and that reading the variables here does not
    // race with the worker. They are still unset, so post did not run the work on the calling
    // thread.
    worker.join();
    EXPECT_EQ(postedAt, -1);
    frames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(postedAt, 0);  // before actions
    EXPECT_EQ(actionAt, 1);
}

TEST_F(Scenes, PausingTheDirectorHoldsActionsAndSchedules) {
    Node* n = box(scene, {{0, 0}, {1, 1}});
    int ticks = 0;
    n->schedule("t", [&](float) { ++ticks; });
    n->run(moveBy(1, {60, 0}));
    director.setPaused(true);
    frames(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(n->position().x, 0);
    director.setPaused(false);
    frames(10);
    EXPECT_EQ(ticks, 10);
    // Ten frames at 60 points a second make 10. Catching up on the paused time would have given
    // 20.
    EXPECT_NEAR(n->position().x, 10, 1e-3);
}

}  // namespace

namespace {

class Frames : public stage::Stage {};

TEST_F(Frames, AFrameOfNegativeOrNaNTimeStandsStill) {
    Node* n = box(scene, {{0, 0}, {1, 1}});
    n->run(moveBy(1, {60, 0}));
    frames(1, -0.5f);
    // A NaN added to an action's elapsed time would spoil every later sum, so the frame must count
    // as zero; the normal frame after it then moves exactly one point, 60 / 60.
    frames(1, std::nanf(""));
    EXPECT_EQ(n->position().x, 0);
    frames(1);
    EXPECT_NEAR(n->position().x, 1, 1e-3);
}

}  // namespace

namespace {

TEST_F(Scenes, ReplacingAllScenesLeavesOnlyTheNewOneAndFreesTheCoveredOnes) {
    auto* home = Screen::create(&log, "home");
    director.replaceScene(home);
    frames(1);
    auto* lesson = Screen::create(&log, "lesson");
    director.pushScene(lesson);
    frames(1);
    ASSERT_EQ(director.sceneDepth(), 2u);
    Handle<Screen> coveredHome = home, oldLesson = lesson;
    // Clearing the log drops home's exit, written when lesson covered it, so a second exit of home
    // would show up below.
    log.clear();

    auto* fresh = Screen::create(&log, "fresh");
    director.replaceAllScenes(fresh);
    frames(2);
    EXPECT_EQ(director.sceneDepth(), 1u);
    EXPECT_EQ(director.runningScene(), fresh);
    EXPECT_EQ(log, "-lesson+fresh") << "a covered scene exited when it was covered, not again";
    EXPECT_FALSE(coveredHome);
    EXPECT_FALSE(oldLesson);
    // Going from two scenes to one must not pass for an empty stack, which is what ends the
    // director.
    EXPECT_FALSE(director.ended());
}

}  // namespace
