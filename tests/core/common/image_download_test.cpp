/*
 * Checks a menu item that shows a packaged picture until a downloaded one replaces it. A local
 * picture server supplies the reply; each download test waits for the HTTP queue to empty and then
 * runs frames before it looks at the item.
 */
#include <gtest/gtest.h>

#include "core/common/widgets/ImageDownload.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "tests/core/common/PictureServer.h"
#include "tests/support/Stage.h"

namespace {
constexpr const char* kAddress = "http://pictures.test/banner.png";

// The callback keeps a reference to taps, so the vector must outlive the item. The item sits in a
// menu, whose position decides where a tap hits it.
ImageDownload* item(Stage& stage, std::vector<eng::Node*>& taps) {
    auto* download = ImageDownload::create("Ad_reward_1.png", kAddress, [&taps](eng::Node* n) { taps.push_back(n); });
    auto* menu = eng::Menu::create({download});
    menu->setPosition(1200, 540);
    stage.scene()->addChild(menu);
    return download;
}
}  // namespace

TEST(ImageDownloadItem, ThePictureReplacesThePackagedOneAtATenthOfTheScreen) {
    Stage stage;
    auto server = PictureServer::install();
    // The answer is set before the item is created, so it is ready when the item asks.
    server->answer(kAddress, 200, PictureServer::png(64, 32));
    std::vector<eng::Node*> taps;
    auto* download = item(stage, taps);
    EXPECT_EQ(download->contentSize(), (eng::Size{460, 540}));
    eng::Http::get().waitIdle();
    stage.frames(2);
    EXPECT_TRUE(download->pictureArrived());
    eng::Size visible = eng::Director::get().visibleSize();
    // The new size comes from the screen, not from the 64 by 32 picture.
    EXPECT_FLOAT_EQ(download->contentSize().width, visible.width * 0.1f);
    EXPECT_FLOAT_EQ(download->contentSize().height, visible.height * 0.1f);
    EXPECT_EQ(download->describe().picture, kAddress);
}

TEST(ImageDownloadItem, ARefusedReplyLeavesThePackagedPicture) {
    Stage stage;
    auto server = PictureServer::install();
    server->answer(kAddress, 404, "<html>gone</html>");
    std::vector<eng::Node*> taps;
    auto* download = item(stage, taps);
    eng::Http::get().waitIdle();
    stage.frames(2);
    EXPECT_FALSE(download->pictureArrived());
    // A 404 leaves the item describing its packaged picture, although the reply had a body.
    EXPECT_EQ(download->describe().picture, "Ad_reward_1.png");
}

TEST(ImageDownloadItem, ATapCallsBackOnceOnTheNextStep) {
    Stage stage;
    PictureServer::install();
    std::vector<eng::Node*> taps;
    auto* download = item(stage, taps);
    auto& director = eng::Director::get();
    eng::Vec2 at = director.designToWindow({1200, 540});
    director.touchBegan(0, at);
    director.touchEnded(0, at);
    EXPECT_TRUE(taps.empty());
    stage.frames(2);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], download);
}
