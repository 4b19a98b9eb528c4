/*
 * Checks where a ColorLayer puts its colour and which colour each pixel gets. The placement tests
 * only compare rectangles, while the others draw offscreen and read pixels back. Tests about
 * covering the window set the Director's design size and window size first, because its visible
 * origin and size follow from them. The Director is shared and keeps those sizes, so a test that
 * depends on them has to set both itself.
 */
#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"

using namespace eng;
using namespace render_test;

using Layers = PixelTest;

TEST(ColorLayerPlacement, AtTheOriginItCoversWhatACroppedWindowShows) {
    Director::get().setDesignSize({2400, 1080});
    Director::get().setWindowSize({1920, 1080});  // shows x 240 to 2160 of the design
    // Created without a size, the layer takes the design size, 2400 x 1080.
    auto* layer = ColorLayer::create(kRed);
    // Placed by its corner, a layer at (0, 0) spans x 0 to 2400 and so contains the visible 240 to
    // 2160. Placed by its centre, it would leave most of the window bare.
    EXPECT_TRUE(layer->placedByCorner());
    Rect visible{Director::get().visibleOrigin(), Director::get().visibleSize()};
    Rect covered = layer->boundingBox();
    EXPECT_LE(covered.minX(), visible.minX());
    EXPECT_GE(covered.maxX(), visible.maxX());
    EXPECT_LE(covered.minY(), visible.minY());
    EXPECT_GE(covered.maxY(), visible.maxY());
}

TEST(ColorLayerPlacement, AFullScreenLayerThatCoversTheWindowKeepsItsBoxWhereverItsParentStands) {
    Director::get().setDesignSize({2400, 1080});
    // The first window is narrower than the design and crops it; the second is wider and shows a
    // strip of 60 points on either side.
    for (Size window : {Size{1920, 1080}, Size{2520, 1080}}) {
        Director::get().setWindowSize(window);
        const Rect visible{Director::get().visibleOrigin(), Director::get().visibleSize()};
        auto* parent = Node::create();
        parent->setPosition(Director::get().visibleOrigin());
        // Scaled, the layer's box is 1920 x 864. That leaves part of the 1080 points of height
        // bare, and in the wider window part of the width too, so the colour has to reach past the
        // box.
        parent->setScale(0.8f);  // an opener that shrinks a design-sized screen to fit
        auto* layer = ColorLayer::create(kRed);
        auto* child = Node::create();
        child->setPosition(100, 50);
        layer->addChild(child);
        parent->addChild(layer);
        layer->setCoverVisibleArea(true);
        // The drawn rectangle is in the layer's own coordinates and must go through the world
        // transform before it can be compared with the window. The small margin below allows for
        // float rounding.
        const Rect drawn = layer->worldTransform().applyToRect(layer->drawnRect());
        EXPECT_LE(drawn.minX(), visible.minX() + 0.01f) << window.width;
        EXPECT_GE(drawn.maxX(), visible.maxX() - 0.01f) << window.width;
        EXPECT_LE(drawn.minY(), visible.minY() + 0.01f) << window.width;
        EXPECT_GE(drawn.maxY(), visible.maxY() - 0.01f) << window.width;
        // Only the painted area grows. The box and the child's position stay as they were, so a
        // layout that relies on them does not shift.
        EXPECT_EQ(layer->boundingBox(), (Rect{{0, 0}, {2400, 1080}}));
        EXPECT_EQ(child->position(), (Vec2{100, 50}));
        EXPECT_EQ(layer->opaqueArea(), layer->drawnRect());
    }
}

TEST_F(Layers, OnlyALayerOfTheDesignsSizeDrawsPastItsBoxToCoverTheWindow) {
    Director::get().setDesignSize({2400, 1080});
    Director::get().setWindowSize({2520, 1080});  // shows x -60 to 2460 of the design
    auto* root = Node::create();
    auto* layer = ColorLayer::create(kBlue);
    layer->setCoverVisibleArea(true);
    root->addChild(layer);
    const Rect window{Director::get().visibleOrigin(), Director::get().visibleSize()};
    Image frame = gl->draw(*root, window, kBlack);
    // The frame squeezes 2520 points into 200 pixels, 12.6 points each, so pixel 1 lies near x
    // -41, in the strip left of the design.
    EXPECT_TRUE(near(at(frame, 1, 60), kBlue));
    EXPECT_TRUE(near(at(frame, kWidth - 2, 60), kBlue));

    // Made smaller, it is a panel: its colour stays in its box.
    layer->setContentSize({1920, 1080});
    frame = gl->draw(*root, window, kBlack);
    // The cover setting is still on, but a box that is not of the design's size keeps its colour
    // inside, here x 0 to 1920.
    EXPECT_TRUE(near(at(frame, 1, 60), kBlack));
    EXPECT_TRUE(near(at(frame, kWidth / 2, 60), kBlue));
}

TEST_F(Layers, AFullScreenLayerSlidOutOfViewTakesItsColourWithItAndOneNudgedStillCoversTheWindow) {
    Director::get().setDesignSize({2400, 1080});
    for (Size window : {Size{1920, 1080}, Size{2520, 1080}}) {
        Director::get().setWindowSize(window);
        auto* root = Node::create();
        auto* layer = ColorLayer::create(kBlue);
        layer->setCoverVisibleArea(true);
        root->addChild(layer);
        const Rect view{Director::get().visibleOrigin(), Director::get().visibleSize()};
        // Nudged up by a little, as a screen over the keyboard is, the colour still covers the whole window.
        layer->setPosition(0, 40);
        Image nudged = gl->draw(*root, view, kBlack);
        // One row is 9 points, so a shift of 40 would bare about four rows at the bottom. Row 2
        // would turn black if the colour simply moved with the box.
        for (int y : {2, kHeight - 3}) {
            EXPECT_TRUE(near(at(nudged, 1, y), kBlue)) << window.width << " row " << y;
            EXPECT_TRUE(near(at(nudged, kWidth - 2, y), kBlue)) << window.width << " row " << y;
        }
        // Half-way up, the colour covers the window's upper half only, strips beside the design included.
        layer->setPosition(0, 540);
        Image frame = gl->draw(*root, view, kBlack);
        // Looks near the bottom and near the top of the frame. Exactly one of the two rows must be
        // blue, and the side strips are then checked in that row.
        const bool firstRows = near(at(frame, kWidth / 2, 2), kBlue);
        const int covered = firstRows ? 2 : kHeight - 3;
        EXPECT_NE(firstRows, near(at(frame, kWidth / 2, kHeight - 3), kBlue)) << window.width;
        EXPECT_TRUE(near(at(frame, 1, covered), kBlue)) << window.width;
        EXPECT_TRUE(near(at(frame, kWidth - 2, covered), kBlue)) << window.width;
        // Above the window, as a panel slid away during the own turn: nothing of it shows.
        layer->setPosition(0, 2052);
        frame = gl->draw(*root, view, kBlack);
        EXPECT_TRUE(near(at(frame, 1, 60), kBlack)) << window.width;
        EXPECT_TRUE(near(at(frame, kWidth / 2, kHeight / 2), kBlack)) << window.width;
        EXPECT_TRUE(near(at(frame, kWidth - 2, kHeight - 2), kBlack)) << window.width;
    }
}

TEST_F(Layers, ASolidLayerFillsItsBoxFromItsCorner) {
    auto* root = Node::create();
    auto* layer = ColorLayer::create({0, 0, 255, 255}, {50, 40});
    layer->setPosition(20, 10);
    root->addChild(layer);
    Image frame = draw(*root);
    // The box spans x 20 to 70 and y 10 to 50; the four probes sit a pixel or two to either side
    // of its edges.
    EXPECT_TRUE(near(at(frame, 21, 11), kBlue));
    EXPECT_TRUE(near(at(frame, 68, 48), kBlue));
    EXPECT_TRUE(near(at(frame, 72, 30), kBlack));
    EXPECT_TRUE(near(at(frame, 18, 30), kBlack));
}

TEST_F(Layers, ALayerToldToUseItsAnchorIsPlacedByIt) {
    auto* root = Node::create();
    auto* layer = ColorLayer::create({0, 0, 255, 255}, {50, 40});
    // The position now means the centre: x 75 to 125, y 40 to 80. Placed by its corner the layer
    // would start at x 100, and the probes at 76 and 126 would both be wrong.
    layer->setPlacedByCorner(false);
    layer->setPosition(100, 60);
    root->addChild(layer);
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 76, 41), kBlue));
    EXPECT_TRUE(near(at(frame, 124, 79), kBlue));
    EXPECT_TRUE(near(at(frame, 126, 60), kBlack));
    EXPECT_TRUE(near(at(frame, 100, 81), kBlack));
}

TEST_F(Layers, AHalfOpaqueLayerDarkensWhatIsBelow) {
    auto* root = Node::create();
    root->addChild(ColorLayer::create(kWhite, {200, 120}));
    root->addChild(ColorLayer::create({0, 0, 0, 128}, {100, 120}));
    Image frame = draw(*root);
    // Black at alpha 128 leaves 255 * (1 - 128 / 255) = 127 of the white below.
    EXPECT_TRUE(near(at(frame, 50, 60), {127, 127, 127, 255}));
    EXPECT_TRUE(near(at(frame, 150, 60), kWhite));
}

TEST_F(Layers, ALinearGradientRunsAlongItsDirection) {
    auto* root = Node::create();
    root->addChild(ColorLayer::linear(kRed, kBlue, {0, -1}, {200, 120}));  // red at the top
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 100, 119), kRed, 4));
    EXPECT_TRUE(near(at(frame, 100, 0), kBlue, 4));
    // Half-way up, the two colours mix evenly. The probe is away from the middle in x to show that
    // only the height matters.
    EXPECT_TRUE(near(at(frame, 30, 60), {128, 0, 128, 255}, 4));
}

TEST_F(Layers, TheBackdropIsARadialGradientFromItsCentreToTheCorners) {
    const Color4 inner = colorFromHex("#34286b"), outer = colorFromHex("#0c0a1d");
    auto* root = Node::create();
    // With a radius of 0 the gradient reaches its outer colour at the corners of the box.
    root->addChild(ColorLayer::radial(inner, outer, {0.5f, 0.5f}, 0, {200, 120}));
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 100, 60), inner, 3));
    EXPECT_TRUE(near(at(frame, 0, 0), outer, 3));
    EXPECT_TRUE(near(at(frame, 199, 119), outer, 3));
    // Halfway out it is about halfway between.
    const Color4 halfway = at(frame, 150, 90);
    EXPECT_NEAR(halfway.r, (inner.r + outer.r) / 2.0, 4);
    EXPECT_NEAR(halfway.b, (inner.b + outer.b) / 2.0, 4);
}

TEST_F(Layers, ARadialGradientWithARadiusKeepsTheOuterColourBeyondIt) {
    auto* root = Node::create();
    // The centre is given as a fraction of the size: 0.25 * 200 and 0.5 * 120 give (50, 60). The
    // two black probes are 35 points from it, just past the radius of 30.
    root->addChild(ColorLayer::radial(kWhite, kBlack, {0.25f, 0.5f}, 30, {200, 120}));
    Image frame = draw(*root);
    // The wider tolerance is needed because the pixel's middle is about 0.7 points from the
    // centre, which already costs about 6 levels of 255 over a radius of 30.
    EXPECT_TRUE(near(at(frame, 50, 60), kWhite, 8));
    EXPECT_TRUE(near(at(frame, 85, 60), kBlack, 2));
    EXPECT_TRUE(near(at(frame, 50, 95), kBlack, 2));
}

TEST_F(Layers, AWhollyTransparentLayerCostsNoDrawUnlessItsBlendOverwrites) {
    auto* root = Node::create();
    auto* below = ColorLayer::create({0, 0, 255, 255}, {50, 40});
    auto* clear = ColorLayer::create({255, 0, 0, 0}, {200, 120});
    root->addChild(below);
    root->addChild(clear);
    Image frame = draw(*root);
    // Two layers are in the tree but one draw is counted, so the transparent one was skipped and
    // not merely invisible.
    EXPECT_EQ(renderer().drawCalls(), 1u);
    EXPECT_TRUE(near(at(frame, 20, 20), kBlue));

    // An opaque blend writes what it is given, alpha 0 included: it still draws, and covers the blue.
    clear->setBlend(Blend::Opaque);
    frame = draw(*root);
    // The clear layer covers the whole frame and lies on top, so the blue must be gone once it
    // really draws.
    EXPECT_FALSE(near(at(frame, 20, 20), kBlue));
}
