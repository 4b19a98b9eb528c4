// What part of a picture hides what lies under it, for tools that check the layout.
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
