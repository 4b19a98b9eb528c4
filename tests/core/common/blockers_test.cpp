#include <gtest/gtest.h>

#include "core/common/widgets/DisableLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/support/Stage.h"

namespace {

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
    above->setLocalZ(5);
    stage.tap(above);
    stage.frames();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(reports, 0);
}
