/*
 * Exercises a button that shows a picture from an address, with PictureServer standing in for the
 * network. A test registers replies, creates the button, and then settles: transfers finish first
 * and frames run after, which is when the button takes in the result. Holding the server keeps a
 * transfer open so that another load can overtake it. The texture cache is shared between buttons,
 * and an address found there needs no request. The remaining tests cover fitting, tab mode, press
 * fading and badges.
 */
#include <thread>

#include <gtest/gtest.h>

#include "core/common/PictureDownload.h"
#include "core/common/widgets/CustomButton.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/core/common/PictureServer.h"
#include "tests/support/Stage.h"

namespace {

constexpr const char* kPhoto = "http://pictures.test/thumbs/a.png";

struct Deliveries {
    Stage& stage;
    // Waits for the transfers before running frames, since a reply has to exist before a frame can
    // deliver it. If the server is held, call release() first: a held perform() does not return.
    void settle() {
        eng::Http::get().waitIdle();
        stage.frames(2);
    }
};

// The same file serves all three button states. The default is one of the placeholder names, which
// a packaged address does not replace; pass another name to test that replacement.
CustomButton* userButton(Stage& stage, const std::string& address,
                         const std::string& normal = "home-default-user.png") {
    auto* button = CustomButton::create(normal, normal, normal, address, nullptr, "", false);
    button->setPosition(600, 500);
    stage.scene()->addChild(button);
    return button;
}

}  // namespace

TEST(ImageButton, AnEmptyAddressGivesAPlainButton) {
    Stage stage;
    auto server = PictureServer::install();
    auto* button = CustomButton::create("SGreen-btn.png", "", "", "", nullptr, "", false);
    button->setName("mine");
    stage.scene()->addChild(button);
    stage.frames();
    EXPECT_EQ(button->name(), "mine");
    EXPECT_FALSE(button->isDownloading());
    // Zero stands for no request having been made.
    EXPECT_EQ(button->pictureRequest(), 0u);
    EXPECT_TRUE(server->asked().empty());
}

TEST(ImageButton, ADownloadShowsTheLoaderThenFlashesInThePicture) {
    Stage stage;
    Deliveries deliveries{stage};
    auto server = PictureServer::install();
    server->answer(kPhoto, 200, PictureServer::png(150, 150));
    auto* button = userButton(stage, kPhoto);
    EXPECT_TRUE(button->isDownloading());
    EXPECT_FALSE(button->isImageShown());
    // rfind() with position 0 matches only at the start, so this asks whether the name begins with
    // the address and four dots; what follows is left open.
    EXPECT_EQ(button->name().rfind(std::string(kPhoto) + "....", 0), 0u);
    deliveries.settle();
    EXPECT_FALSE(button->isDownloading());
    ASSERT_TRUE(button->pictureSprite());
    EXPECT_TRUE(button->isImageShown());
    EXPECT_FALSE(button->hasImageFailed());
    EXPECT_TRUE(button->childByName(CustomButton::kFlashName));
    EXPECT_TRUE(eng::TextureCache::get().find(kPhoto));

    // A second button with the same address is served from the cache: no loader, no request, no flash.
    auto* again = userButton(stage, kPhoto);
    EXPECT_FALSE(again->isDownloading());
    EXPECT_TRUE(again->pictureSprite());
    EXPECT_TRUE(again->isImageShown());
    EXPECT_FALSE(again->childByName(CustomButton::kFlashName));
    // Counts both buttons' transfers together: the one request belongs to the first.
    EXPECT_EQ(server->asked().size(), 1u);
}

TEST(ImageButton, ARefusedUndecodableOrOversizedReplyKeepsThePlaceholderAndFails) {
    struct Case {
        const char* what;
        std::string address;
        long code;
        std::string body;
        // Whether the flash child is expected. Among these cases only the reply that passes the
        // code and size checks and then fails to decode has one.
        bool flash;
    };
    // An oversized body is refused before decoding, whatever it holds.
    std::string huge = PictureServer::png(10, 10);
    // Exactly one byte over the limit, and it still begins as a valid PNG, so the size is the
    // reason for the refusal.
    huge.resize(kMaxPictureBytes + 1, '\0');
    const std::vector<Case> cases = {
        {"refused", kPhoto, 404, PictureServer::png(10, 10), false},
        {"not a picture", kPhoto, 200, "not a picture", true},
        {"too large", kPhoto, 200, huge, false},
        {"not a web address", "file:///etc/hosts", 200, PictureServer::png(10, 10), false},
        {"lost", "http://pictures.test/none.png", 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage;
        Deliveries deliveries{stage};
        auto server = PictureServer::install();
        // Code 0 marks the case without a registered reply, for which the server returns a failed
        // response.
        if (c.code != 0) server->answer(c.address, c.code, c.body);
        auto* button = userButton(stage, c.address);
        deliveries.settle();
        EXPECT_FALSE(button->isDownloading());
        EXPECT_FALSE(button->pictureSprite());
        EXPECT_FALSE(button->isImageShown());
        EXPECT_TRUE(button->hasImageFailed());
        EXPECT_EQ(button->normalFile(), "home-default-user.png");
        EXPECT_EQ(bool(button->childByName(CustomButton::kFlashName)), c.flash);
        EXPECT_FALSE(eng::TextureCache::get().find(c.address));
        if (c.address.starts_with("file:")) {
            // A reply was registered for this address, so the empty list shows that the transport
            // was not even asked.
            EXPECT_TRUE(server->asked().empty());
        }
        // The cache is shared and most cases use the same address, so each pass must start without
        // what an earlier one left.
        eng::TextureCache::get().clear();
    }
}

TEST(ImageButton, ALaterLoadOfACachedPictureIsNotOverwrittenByTheEarlierReply) {
    Stage stage;
    Deliveries deliveries{stage};
    auto server = PictureServer::install();
    const std::string cached = "http://pictures.test/thumbs/new.png";
    std::string small = PictureServer::png(40, 40);
    // Puts the picture straight into the cache, so that loading it needs no transfer.
    eng::TextureCache::get().add(cached, *eng::Image::decode(small.data(), small.size()));
    server->answer(kPhoto, 200, PictureServer::png(150, 150));
    // perform() records the address before it waits, so asked() can show that the transfer has
    // begun while its reply is still held back.
    server->hold();
    auto* button = userButton(stage, kPhoto);
    while (server->asked().empty()) std::this_thread::yield();  // under way: too late to cancel
    // Served from the cache at once, which ends the downloading state although the first transfer
    // is still open. The first reply arrives after release() and must then be ignored.
    button->loadImage(cached);
    EXPECT_FALSE(button->isDownloading());
    server->release();
    deliveries.settle();
    ASSERT_TRUE(button->pictureSprite());
    // Compares texture pointers, so an equal-looking picture from elsewhere would not pass.
    EXPECT_EQ(button->pictureSprite()->texture(), eng::TextureCache::get().find(cached).get());
    EXPECT_FALSE(button->childByName(CustomButton::kFlashName));
}

TEST(ImageButton, TwoQuickLoadsShowOneLoaderAndOnlyTheSecondPicture) {
    Stage stage;
    Deliveries deliveries{stage};
    auto server = PictureServer::install();
    const std::string second = "http://pictures.test/thumbs/b.png";
    server->answer(kPhoto, 200, PictureServer::png(150, 150));
    server->answer(second, 200, PictureServer::png(30, 60));
    server->hold();
    auto* button = userButton(stage, kPhoto);
    // Nothing waits for the first transfer to start here, so it may or may not have reached the
    // server by now. The outcome has to be the same either way.
    button->loadImage(second);
    int loaders = 0;
    // Each comparison adds 0 or 1, which counts the loader children.
    for (const auto& child : button->children()) loaders += child->name() == "LOADER_LAYER";
    EXPECT_EQ(loaders, 1);
    server->release();
    deliveries.settle();
    ASSERT_TRUE(button->pictureSprite());
    // The replies differ in size, 150 by 150 against 30 by 60, so the size tells which one is
    // shown.
    EXPECT_EQ(button->pictureSprite()->texture()->size(), (eng::Size{30, 60}));
}

TEST(ImageButton, AServerAddressIsNeverOpenedAsALocalFile) {
    Stage stage;
    auto server = PictureServer::install();
    for (const std::string address : {"/etc/passwd", "../../settings.db", "file:///etc/hosts"}) {
        // The normal image is deliberately not a placeholder: a packaged address would replace it,
        // so an unchanged file shows that this address was not taken as one.
        auto* button = userButton(stage, address, "SGreen-btn.png");
        EXPECT_EQ(button->normalFile(), "SGreen-btn.png") << address;
        EXPECT_FALSE(button->pictureSprite()) << address;
        EXPECT_FALSE(eng::TextureCache::get().wasMissing(address)) << address;
    }
    // Lets a transfer that was wrongly started reach the server's list before the list is checked.
    eng::Http::get().waitIdle();
    // Only http and https are fetched: the transport never saw the others.
    EXPECT_TRUE(server->asked().empty());
}

TEST(ImageButton, APackagedAddressNamesItsPictureUnlessTheNormalImageIsAPlaceholder) {
    Stage stage;
    PictureServer::install();
    // Letter case does not matter for the placeholder names; the ending does.
    auto* placeholder = userButton(stage, "SOrange-btn.png", "HOME-default-user.PNG");
    EXPECT_EQ(placeholder->normalFile(), "HOME-default-user.PNG");
    // Differs from the placeholder name in its ending alone, so it counts as an ordinary image and
    // gives way to the address.
    auto* other = userButton(stage, "SOrange-btn.png", "home-default-user.jpg");
    EXPECT_EQ(other->normalFile(), "SOrange-btn.png");
    EXPECT_TRUE(other->pictureSprite());  // the cache also finds a packaged picture
}

TEST(ImageButton, PicturesAreScaledToFitAndCentred) {
    struct Case {
        eng::Size picture, button;
        float scale;
    };
    // 300 by 200 in a 100 by 100 button gives min(100/300, 100/200) = 1/3, and 100 by 100 in 200
    // by 150 grows by min(2, 1.5) = 1.5. Not every small picture grows: 60 by 40 would fit at
    // 100/60, yet a scale of 1 is expected.
    for (const Case& c : {Case{{100, 100}, {200, 150}, 1.5f}, Case{{60, 40}, {100, 100}, 1.0f},
                          Case{{300, 200}, {100, 100}, 1.0f / 3}, Case{{40, 300}, {100, 100}, 1.0f / 3}}) {
        Stage stage;
        auto* button = CustomButton::create("SGreen-btn.png", "", "", "", nullptr, "", false);
        // Set before showImage(), which needs the button's final size to scale and centre the
        // picture.
        button->setContentSize(c.button);
        // Four bytes for each pixel; these sizes are small enough for the float product to be
        // exact.
        std::vector<std::uint8_t> pixels(std::size_t(c.picture.width * c.picture.height * 4), 255);
        button->showImage(eng::Texture::fromImage({int(c.picture.width), int(c.picture.height), pixels}));
        eng::Sprite* picture = button->pictureSprite();
        ASSERT_TRUE(picture);
        EXPECT_FLOAT_EQ(picture->scale(), c.scale);
        EXPECT_NEAR(picture->boundingBox().center().x, c.button.width / 2, 0.01f);
        EXPECT_NEAR(picture->boundingBox().center().y, c.button.height / 2, 0.01f);
    }
}

TEST(ImageButton, TabModeKeepsTheHighlightAndStillTicks) {
    Stage stage;
    int taps = 0;
    auto* button = CustomButton::create(
        "SGreen-btn.png", "SOrange-btn.png", "", "", [&taps](eng::Node*) { ++taps; }, "", false);
    button->setPosition(500, 500);
    button->setTabButton(true);
    stage.scene()->addChild(button);
    stage.tap(button);
    EXPECT_EQ(taps, 1);
    // The highlight outlasts the finished tap, and the opacity stays at 255 where a pressed plain
    // button fades to 180.
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->opacity(), 255);
}

TEST(ImageButton, APressFadesAndTheReleaseRestores) {
    Stage stage;
    auto* button = CustomButton::create("SGreen-btn.png", "", "", "", nullptr, "", false);
    button->setPosition(500, 500);
    stage.scene()->addChild(button);
    auto& director = eng::Director::get();
    eng::Vec2 at = director.designToWindow({500, 500});
    director.touchBegan(0, at);
    // Gives the fade time to finish; the opacity is checked at the end of it, not on the way.
    stage.wait(0.3f);
    EXPECT_EQ(button->opacity(), 180);
    director.touchEnded(0, at);
    stage.wait(0.3f);
    EXPECT_EQ(button->opacity(), 255);
}

TEST(ImageButton, ABadgeReplacesTheLastAndFramelessCallsDoNothing) {
    Stage stage;
    auto* button = CustomButton::create("SGreen-btn.png", "", "", "", nullptr, "", false);
    stage.scene()->addChild(button);
    button->addUpdateBottomLabelWithBg("3");
    button->addUpdateBottomLabelWithBg("4");
    stage.frames();
    int badges = 0;
    // Badges are recognised by their background picture, so two calls that both left one would
    // count 2.
    for (const auto& child : button->children()) badges += child->describe().picture == "bgTextSeat.png";
    EXPECT_EQ(badges, 1);
    // No border was set up on this button, so both calls must simply return.
    button->playBorderAnimtion();
    button->stopBorderAnimation();
    EXPECT_EQ(button->getLabelSize(), (eng::Size{}));
}
