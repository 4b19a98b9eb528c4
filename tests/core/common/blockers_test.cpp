/*
 * Places loader and blocker layers over or under a tap-counting button and checks which of them
 * receives a touch, then checks how much of the window the layers cover. Touches go through the
 * Director in window coordinates, so they meet the scene's real stacking order. The coverage tests
 * resize the window within one stage and remove their nodes after each pass.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/common/Modal.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/support/Stage.h"

namespace {

// The tap handler keeps a reference to taps, so the caller's counter must live as long as the
// button can be tapped. The position is also the point that the direct touches in the blocker test
// aim at.
eng::Button* buttonCounting(Stage& stage, int& taps) {
    auto* button = eng::Button::create("SGreen-btn.png");
    button->setPosition(1200, 540);
    button->onTap([&taps] { ++taps; });
    stage.scene()->addChild(button);
    return button;
}

}  // namespace

TEST(Loader, BlocksTouchesEverywhereOnlyWhenAsked) {
    for (bool blocking : {false, true}) {
        Stage stage;
        int taps = 0;
        auto* below = buttonCounting(stage, taps);
        auto* loader = LoaderLayer::create({100, 100}, blocking, "");  // far smaller than the screen
        // Order 10 puts the loader above the button, which keeps its default order. The blocking
        // flag is then the one thing that differs between the two passes.
        stage.scene()->addChild(loader, 10);
        EXPECT_EQ(stage.scene()->childByName("LOADER_LAYER"), loader);
        stage.tap(below);
        EXPECT_EQ(taps, blocking ? 0 : 1) << blocking;
    }
}

TEST(Loader, TextCanBeFilledLaterAndHidden) {
    Stage stage;
    auto* loader = LoaderLayer::create({600, 600}, true, "");
    stage.scene()->addChild(loader);
    // Takes the first direct child that is a label. The null result is caught by the ASSERT below,
    // before the pointer is used.
    auto* text = [&]() -> eng::Label* {
        for (const auto& child : loader->children())
            if (auto* label = dynamic_cast<eng::Label*>(child.get())) return label;
        return nullptr;
    }();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "");
    loader->setLoaderText("Connecting...");
    EXPECT_EQ(text->text(), "Connecting...");
    loader->hideLoaderText();
    EXPECT_FALSE(text->isVisible());
}

TEST(Loader, PausedTouchesPassThrough) {
    Stage stage;
    int taps = 0;
    auto* below = buttonCounting(stage, taps);
    // Created as blocking, so a tap that reaches the button can be put down to pauseTouchEvent().
    auto* loader = LoaderLayer::create({2400, 1080}, true, "");
    stage.scene()->addChild(loader, 10);
    loader->pauseTouchEvent();
    stage.tap(below);
    EXPECT_EQ(taps, 1);
}

TEST(Blocker, ReportsEachCompletedTouchOneStepLaterWithItselfAsSender) {
    Stage stage;
    int taps = 0;
    buttonCounting(stage, taps);
    std::vector<eng::Node*> senders;
    auto* blocker = DisableLayer::create({2400, 1080}, true, [&senders](eng::Node* s) { senders.push_back(s); });
    stage.scene()->addChild(blocker, 10);
    auto& director = eng::Director::get();
    // The touch is sent as two direct calls with no frame in between, so the empty list shows that
    // the report waits for the next step. stage.frames() then lets it through.
    director.touchBegan(0, director.designToWindow({1200, 540}));
    director.touchEnded(0, director.designToWindow({1200, 540}));
    EXPECT_TRUE(senders.empty());  // never inside the touch handler
    stage.frames();
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], blocker);
    EXPECT_EQ(taps, 0);
}

TEST(Blocker, AButtonAboveItStillGetsItsTap) {
    Stage stage;
    int reports = 0, taps = 0;
    stage.scene()->addChild(DisableLayer::create({2400, 1080}, true, [&reports](eng::Node*) { ++reports; }));
    auto* above = buttonCounting(stage, taps);
    // Lifts the button above the blocker, which was added at the default order.
    above->setLocalZ(5);
    stage.tap(above);
    // A report comes a step after its touch, so without this frame a count of zero would prove
    // nothing.
    stage.frames();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(reports, 0);
}

// The covered area has to come out the same in world coordinates whatever the parent's transform.
// Under the parent scaled by 0.5, for example, the loader must be twice the visible size in the
// parent's own units.
TEST(Modal, CoveringTheVisibleAreaHoldsWhereverTheParentStands) {
    Stage stage;
    for (eng::Size window : {eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}}) {
        eng::Director::get().setWindowSize(window);
        const eng::Vec2 origin = eng::Director::get().visibleOrigin();
        const eng::Size visible = eng::Director::get().visibleSize();
        struct Parent {
            const char* kind;
            eng::Vec2 at;
            float scale;
        };
        for (Parent p : {Parent{"at the world origin", {0, 0}, 1}, Parent{"at the visible origin", origin, 1},
                         Parent{"moved and scaled", {300, -40}, 0.5f}}) {
            SCOPED_TRACE(std::string(p.kind) + " at " + std::to_string(int(window.width)));
            auto* parent = eng::Node::create();
            parent->setPosition(p.at);
            parent->setScale(p.scale);
            stage.scene()->addChild(parent);
            auto* loader = LoaderLayer::create(eng::Director::get().designSize(), true, "");
            parent->addChild(loader);
            // Called once the loader is under its parent, because the result depends on the
            // parent's position and scale.
            coverVisibleArea(loader);
            const eng::Rect box = loader->worldBox();
            EXPECT_NEAR(box.minX(), origin.x, 0.01f);
            EXPECT_NEAR(box.minY(), origin.y, 0.01f);
            EXPECT_NEAR(box.size.width, visible.width, 0.01f);
            EXPECT_NEAR(box.size.height, visible.height, 0.01f);
            // Takes the loader away with its parent, so layers from earlier passes don't pile up
            // in the shared stage.
            parent->removeFromParent();
        }
    }
}

TEST(Blocker, AFullScreenOneDimsAllTheWindowShowsWhileItsContentStaysWhereItsLayoutPutIt) {
    Stage stage;
    for (eng::Size window : {eng::Size{1920, 1080}, eng::Size{2520, 1080}}) {
        SCOPED_TRACE(window.width);
        eng::Director::get().setWindowSize(window);
        const eng::Rect visible{eng::Director::get().visibleOrigin(), eng::Director::get().visibleSize()};
        auto* blocker = DisableLayer::create(eng::Director::get().designSize(), false, nullptr);
        auto* content = eng::Node::create();
        content->setPosition(300, 200);
        blocker->addChild(content);
        stage.scene()->addChild(blocker);
        stage.frames();
        const eng::Rect dim = blocker->worldTransform().applyToRect(blocker->drawnRect());
        // The comparisons are one-sided: the dimmed area may reach beyond the visible one but must
        // not fall short of it by more than the rounding margin.
        EXPECT_LE(dim.minX(), visible.minX() + 0.01f);
        EXPECT_GE(dim.maxX(), visible.maxX() - 0.01f);
        EXPECT_LE(dim.minY(), visible.minY() + 0.01f);
        EXPECT_GE(dim.maxY(), visible.maxY() - 0.01f);
        // The content's local position equals its world position, so widening the dimmed area must
        // not shift or scale the blocker's own coordinates.
        EXPECT_EQ(content->toWorld({}), (eng::Vec2{300, 200}));
        blocker->removeFromParent();
    }
}
