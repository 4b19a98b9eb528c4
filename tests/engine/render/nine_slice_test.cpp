/*
 * Draws a NineSlice built from a patch whose corners, edges and middle have different colours, so
 * that one pixel read from the frame tells which part landed there. The first two pixel tests
 * build a node tree, draw it and compare colours on both sides of the expected borders. The last
 * two check plain numbers: the content size after a change of picture, and the insets worked out
 * from a centre rectangle.
 */
#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "engine/render/NineSlice.h"

using namespace eng;
using namespace render_test;

namespace {

constexpr int kSide = 30;
constexpr float kCap = 10;

// Corners red, edges green, middle blue, each a third of the picture.
Ref<Texture> patch() {
    Image image = solid(kSide, kSide, kGreen);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // With a side of 30 and a cap of 10, pixels 10 to 19 are the middle third.
            const bool midX = x >= kCap && x < kSide - kCap, midY = y >= kCap && y < kSide - kCap;
            if (midX && midY)
                paint(image, x, y, kBlue);
            else if (!midX && !midY)
                paint(image, x, y, kRed);
        }
    }
    Ref<Texture> t = Texture::fromImage(image);
    // Smoothing would mix the colours at the borders, where the probes sit.
    t->linearFilter = false;
    return t;
}

}  // namespace

using NinePatch = PixelTest;

TEST_F(NinePatch, CornersKeepTheirSizeWhileTheRestStretches) {
    auto* root = Node::create();
    auto* n = NineSlice::create(patch(), {kCap, kCap, kCap, kCap});
    n->setContentSize({180, 100});
    n->setPosition(100, 60);  // spans x 10..190, y 10..110
    root->addChild(n);
    Image frame = draw(*root);
    struct Probe {
        int x, y;
        Color4 expected;
    };
    // Caps of 10 put the borders at x 20 and 180 and at y 20 and 100, so 19 and 21 lie on either
    // side of one.
    for (Probe p :
         {Probe{11, 11, kRed}, Probe{19, 19, kRed}, Probe{21, 15, kGreen}, Probe{15, 21, kGreen}, Probe{188, 108, kRed},
          Probe{180, 100, kRed}, Probe{178, 108, kGreen}, Probe{11, 108, kRed}, Probe{188, 11, kRed},
          Probe{100, 60, kBlue}, Probe{100, 15, kGreen}, Probe{185, 60, kGreen}, Probe{5, 5, kBlack}})
        EXPECT_TRUE(near(at(frame, p.x, p.y), p.expected)) << "at " << p.x << ", " << p.y;
}

TEST_F(NinePatch, ABoxSmallerThanItsCornersShrinksThemEvenly) {
    auto* root = Node::create();
    auto* n = NineSlice::create(patch(), {kCap, kCap, kCap, kCap});
    n->setContentSize({10, 40});  // half the corners' width, so each corner is 5 wide
    n->setPosition(50, 50);       // spans x 45..55, y 30..70
    root->addChild(n);
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 46, 31), kRed));
    EXPECT_TRUE(near(at(frame, 54, 31), kRed));
    EXPECT_TRUE(near(at(frame, 46, 50), kGreen));
    EXPECT_TRUE(near(at(frame, 43, 50), kBlack));
}

TEST_F(NinePatch, ChangingThePictureResetsTheSizeToThePictures) {
    auto* n = NineSlice::create(patch(), {kCap, kCap, kCap, kCap});
    n->setContentSize({300, 200});
    n->setTexture(Texture::fromImage(solid(64, 48, kWhite)));
    EXPECT_EQ(n->contentSize(), (Size{64, 48}));
}

TEST(NineSliceInsets, AreReadFromTheCentreRectangle) {
    // The right inset is 100 - 12 - 70 = 18 and the last one 60 - 8 - 40 = 12.
    const Insets caps = NineSlice::insetsFromCentre({100, 60}, {{12, 8}, {70, 40}});
    EXPECT_EQ(caps, (Insets{12, 8, 18, 12}));
}
