// The rate-us popup and the table's screenshot popup: what closes them and what they ask of the host.

#include <gtest/gtest.h>

#include "core/common/Modal.h"
#include "core/home/HomeScene.h"
#include "core/home/RateUsPopUpLayer.h"
#include "core/home/ScreenShotLayer.h"
#include "core/home/SettingLayer.h"
#include "core/table/GamePlay.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

// Looks only below the root, never at the root itself. A child is tested, then its whole subtree,
// before the next sibling; null when no node has the tag.
eng::Node* buttonTagged(eng::Node* root, int tag) {
    for (eng::Node* child : root->children()) {
        if (child->tag() == tag) return child;
        if (eng::Node* found = buttonTagged(child, tag)) return found;
    }
    return nullptr;
}

TEST(RateUs, OnlyTheCloseButtonAndTheBackKeyCloseIt) {
    Stage stage;
    auto* scene = showScene<HomeScene>(HomeScene::kSceneName);
    // A handle and not a plain pointer: it turns false once the popup is gone, which is how the
    // test sees that it was closed.
    eng::Handle<eng::Node> popup = RateUsPopUpLayer::create();
    scene->addChild(popup.get());
    stage.frames();
    EXPECT_TRUE(sceneShows(
        "If you enjoy using Tavlin. Would you mind taking a moment to rate us? It won't take more than a minute."));
    // Each of the three answers must leave the popup open, and the next round taps a button of the
    // same popup, so a popup that closed ends the test at once.
    for (int answer : {RateUsPopUpLayer::kNeverTag, RateUsPopUpLayer::kLaterTag, RateUsPopUpLayer::kRateTag}) {
        stage.tap(buttonTagged(popup.get(), answer));
        stage.frames();
        ASSERT_TRUE(popup) << answer;
    }
    stage.key(eng::Key::Enter);
    stage.frames();
    EXPECT_TRUE(popup);
    stage.key(eng::Key::Back);
    stage.frames();
    EXPECT_FALSE(popup);

    // The back key has closed the first popup, so the close button needs a second one to act on.
    eng::Handle<eng::Node> again = RateUsPopUpLayer::create();
    scene->addChild(again.get());
    stage.frames();
    stage.tap(buttonTagged(again.get(), RateUsPopUpLayer::kCloseTag));
    stage.frames();
    EXPECT_FALSE(again);
}

TEST(ScreenShot, NamesTheFileByTheLastPartOfItsPath) {
    struct Case {
        const char* path;
        const char* name;
    };
    // A slash at the end does not make the name empty: "/data/shots/" gives "shots". A path
    // without a slash is its own name.
    for (const Case& c : {Case{"/data/tavlin/screenshot_3.png", "screenshot_3.png"}, Case{"/data/shots/", "shots"},
                          Case{"plain.png", "plain.png"}})
        EXPECT_EQ(ScreenShotLayer::fileNameOf(c.path), c.name) << c.path;
}

TEST(ScreenShot, EachButtonSendsItsActionAndThePopupWaitsForTheHost) {
    Stage stage;
    RecordingHost host;
    auto* scene = showScene<GamePlay>(GamePlay::kSceneName);
    auto* popup = ScreenShotLayer::create();
    scene->addChild(popup);
    stage.frames();
    stage.tap(buttonTagged(popup, ScreenShotLayer::kEmailTag));
    EXPECT_TRUE(host.sent.empty()) << "nothing is sent before a picture was handed over";

    popup->showScreenShotFile("/data/tavlin/screenshot_3.png");
    stage.tap(buttonTagged(popup, ScreenShotLayer::kEmailTag));
    stage.tap(buttonTagged(popup, ScreenShotLayer::kAlbumTag));
    // The tap before the picture sent nothing, so the two commands are those of the later taps in
    // their order: 0 from the email button, 1 from the album button. The size is asserted before
    // either is read.
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[0].at("funcName"), "shareByEmail");
    EXPECT_EQ(host.sent[1].at("funcName"), "addToAlbum");
    EXPECT_EQ(host.sent[1].at("filePath"), "/data/tavlin/screenshot_3.png");
    EXPECT_EQ(host.sent[1].at("fileName"), "screenshot_3.png");
    EXPECT_EQ(scene->childByName(ScreenShotLayer::kLayerName), popup);
}

}  // namespace

TEST(Settings, TheTouchBlockerIsTheOneDimAndTakesEveryTouch) {
    Stage stage;
    auto* scene = showScene<HomeScene>(HomeScene::kSceneName);
    bool reachedBelow = false;
    auto* below = eng::Node::create();
    // The assignment is also the return value, so the listener notes the touch and claims it in
    // one step. It is added before the settings layer and so lies under it.
    below->addTouchListener({.began = [&](const eng::Touch&) { return reachedBelow = true; }});
    scene->addChild(below);
    auto* settings = SettingLayer::create(1, 0);
    ASSERT_NE(settings, nullptr);
    scene->addChild(settings);
    stage.frames();
    ASSERT_FALSE(settings->children().empty());
    // The blocker has to be the layer's first child, which puts it beneath the rest of the popup.
    // The check above guards front(), which is undefined on an empty list.
    auto* blocker = dynamic_cast<eng::ColorLayer*>(settings->children().front().get());
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->fromColor(), kModalDim) << "the screen below is dimmed as under every popup";
    EXPECT_EQ(blocker->opacity(), 255);
    stage.tap(eng::Vec2{20, 20});
    stage.frames();
    EXPECT_FALSE(reachedBelow);
}
