// What part of a picture hides what lies under it, for tools that check the layout.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "engine/render/Clip.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

using namespace eng;
using namespace render_test;

namespace {

// 20 x 10: a clear band of four columns on the left and one clear pixel in the top right corner.
Ref<Texture> bandedPicture() {
    Image image = solid(20, 10, kRed);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 4; ++x) paint(image, x, y, {0, 0, 0, 0});
    paint(image, 19, 0, {0, 0, 0, 0});
    return Texture::fromImage(image);
}

}  // namespace

TEST(OpaqueArea, APictureLosesItsClearBandsThenItsClearCornersAndASpriteMapsWhatIsLeft) {
    Ref<Texture> picture = bandedPicture();
    // Pixels from the top left: the band goes whole, the corner costs one row and one column.
    EXPECT_EQ(picture->opaqueRect(), (Rect{{4, 1}, {15, 9}}));

    auto* sprite = Sprite::create(picture);
    EXPECT_EQ(sprite->opaqueArea(), (Rect{{4, 0}, {15, 9}}));  // node space runs up from the lower left
    sprite->setFlip(true, false);
    EXPECT_EQ(sprite->opaqueArea(), (Rect{{1, 0}, {15, 9}}));
    sprite->setOpacity(128);
    EXPECT_EQ(sprite->opaqueArea(), Rect{});

    EXPECT_EQ(ColorLayer::create({0, 0, 0, 255}, {50, 40})->opaqueArea(), (Rect{{}, {50, 40}}));
    EXPECT_EQ(ColorLayer::create({0, 0, 0, 160}, {50, 40})->opaqueArea(), Rect{});
}

TEST(OpaqueArea, ABarSpanningTheVisibleWidthIsDrawnAcrossItWithItsHeightAndBoxKept) {
    Director::get().setDesignSize({2400, 1080});
    Director::get().setWindowSize({2520, 1080});  // shows x -60 to 2460 of the design
    auto* bar = Sprite::create(Texture::fromImage(solid(240, 11, kRed)));
    bar->setScale(10);
    bar->setPosition(1200, 1025);
    EXPECT_EQ(bar->worldTransform().applyToRect(bar->opaqueArea()), (Rect{{0, 970}, {2400, 110}}));
    bar->setSpanVisibleWidth(true);
    const Rect drawn = bar->worldTransform().applyToRect(bar->opaqueArea());
    EXPECT_NEAR(drawn.minX(), -60, 0.01f);
    EXPECT_NEAR(drawn.maxX(), 2460, 0.01f);
    EXPECT_NEAR(drawn.minY(), 970, 0.01f);
    EXPECT_NEAR(drawn.maxY(), 1080, 0.01f);
    EXPECT_EQ(bar->boundingBox(), (Rect{{0, 970}, {2400, 110}}));
}

TEST(OpaqueArea, ABackdropCoversTheWindowFromItsPlaceAndOneSlidAwayTakesItsPictureWithIt) {
    Director::get().setDesignSize({2400, 1080});
    for (Size window : {Size{1920, 1080}, Size{2520, 1080}}) {
        Director::get().setWindowSize(window);
        const Rect view{Director::get().visibleOrigin(), Director::get().visibleSize()};
        const auto covers = [&](const Rect& drawn, float from) {
            return drawn.minX() <= view.minX() + 0.01f && drawn.maxX() >= view.maxX() - 0.01f &&
                   drawn.minY() <= from + 0.01f && drawn.maxY() >= view.maxY() - 0.01f;
        };
        // Of the design's size and of a smaller one stretched by the window's shape, as the art comes.
        for (Size picture : {Size{240, 108}, Size{192, 108}}) {
            auto* panel = Node::create();
            auto* backdrop = Sprite::create(Texture::fromImage(solid(int(picture.width), int(picture.height), kRed)));
            backdrop->setScale(10);
            backdrop->setPosition(1200, 540);
            backdrop->setCoverVisibleArea(true);
            panel->addChild(backdrop);
            const auto drawn = [&] { return backdrop->worldTransform().applyToRect(backdrop->opaqueArea()); };
            const std::string shape = std::to_string(int(window.width)) + " " + std::to_string(int(picture.width));
            EXPECT_TRUE(covers(drawn(), view.minY())) << shape;
            // Nudged up a little, as a screen over the keyboard is, it still covers the whole window.
            panel->setPosition(0, 40);
            EXPECT_TRUE(covers(drawn(), view.minY())) << shape;
            // Half-way up, the window's upper half, its strips included, and no more than covering that takes.
            panel->setPosition(0, 540);
            EXPECT_TRUE(covers(drawn(), 540)) << shape;
            EXPECT_GT(drawn().minY(), view.minY()) << shape;
            EXPECT_LE(drawn().size.width, std::max(view.size.width, picture.width * 10) + 0.01f) << shape;
            // Slid above the window, as a panel at the table is during the own turn: none of it is left in view,
            // where it had grown from up there to the whole window and hidden the table.
            panel->setPosition(0, 2052);
            EXPECT_GE(drawn().minY(), view.maxY()) << shape;
            EXPECT_EQ(drawn(), panel->worldTransform().applyToRect(backdrop->boundingBox())) << shape;
        }
    }
}

TEST(OpaqueArea, AClipOverAPictureStencilLetsItsChildrenThroughOnlyWhereThePicturesPixelsPassItsThreshold) {
    Ref<Texture> picture = bandedPicture();
    // The clear band drops out; a single clear corner pixel does not narrow a bounding rectangle.
    EXPECT_EQ(picture->boundsAbove(0), (Rect{{4, 0}, {16, 10}}));
    EXPECT_EQ(Texture::fromImage(solid(4, 4, {0, 0, 0, 0}))->boundsAbove(0), Rect{});

    auto* stencil = Sprite::create(picture);
    stencil->setPosition(10, 5);  // its centre, in the clip's space
    auto* clip = Clip::create(stencil);
    clip->setPosition(100, 200);
    clip->setAlphaThreshold(0.05f);
    EXPECT_EQ(clip->clipArea(), (Rect{{104, 200}, {16, 10}}));
    clip->setInverted(true);
    EXPECT_EQ(clip->clipArea(), std::nullopt);

    // A stencil that is no picture clips to its box.
    auto* empty = Node::create();
    empty->setContentSize({30, 20});
    EXPECT_EQ(Clip::create(empty)->clipArea(), (Rect{{}, {30, 20}}));
}
