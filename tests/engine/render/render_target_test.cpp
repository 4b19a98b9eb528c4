/*
 * Renders small scenes into a RenderTarget and checks its pixels, its saved files and its use as a
 * sprite's texture. Most tests use halves(), whose three flat colours make a flipped row order or
 * a wrong blend show up at a single pixel. Node space runs up from the bottom while image rows run
 * down from the top, so the two kinds of probe count y in opposite directions. The later tests
 * draw the target's texture in a window frame, also after it changes in mid-frame or the context
 * is lost.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"

using namespace eng;
using namespace render_test;

namespace {

// A 40 x 30 scene: red in its left half, green in its right half, half-transparent blue on top.
Node* halves() {
    auto* root = Node::create();
    root->addChild(ColorLayer::create(kRed, {20, 30}));
    auto* right = ColorLayer::create(kGreen, {20, 30});
    right->setPosition(20, 0);
    root->addChild(right);
    // Added last, so it is painted over both halves. At y 20 to 30 it fills image rows 0 to 9.
    auto* top = ColorLayer::create({0, 0, 255, 128}, {40, 10});
    top->setPosition(0, 20);
    root->addChild(top);
    return root;
}

std::string tempFile(const std::string& name) {
    // The process id keeps test runs going on at the same time from writing to the same file.
    return (std::filesystem::temp_directory_path() / ("render_target_" + std::to_string(::getpid()) + name)).string();
}

}  // namespace

using Targets = PixelTest;

TEST_F(Targets, ANodeRendersIntoATargetWithRowsFromTheTop) {
    Ref<RenderTarget> target = RenderTarget::create(40, 30);
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->render(renderer(), *halves(), {{0, 0}, {40, 30}}, {0, 0, 0, 0}));
    const Image& image = target->image();
    ASSERT_EQ(image.width, 40);
    auto px = [&](int x, int y) {
        const std::uint8_t* p = image.pixel(x, y);
        return Color4(p[0], p[1], p[2], p[3]);
    };
    EXPECT_TRUE(near(px(5, 25), kRed));  // bottom rows
    EXPECT_TRUE(near(px(35, 25), kGreen));
    // Blue at alpha 128 over red gives 255 - 128 = 127 red and 128 blue; the result is opaque
    // because the red below is.
    EXPECT_TRUE(near(px(5, 5), {127, 0, 128, 255}));  // the top row, blue half over red
}

TEST_F(Targets, TransparentPartsStayTransparentWithStraightAlpha) {
    Ref<RenderTarget> target = RenderTarget::create(40, 30);
    auto* root = Node::create();
    root->addChild(ColorLayer::create({255, 0, 0, 128}, {20, 30}));
    target->render(renderer(), *root, {{0, 0}, {40, 30}}, {0, 0, 0, 0});
    const std::uint8_t* faint = target->image().pixel(5, 5);
    // Red stays at 255 beside an alpha of 128; colour multiplied by alpha would read about 128
    // here.
    EXPECT_TRUE(near({faint[0], faint[1], faint[2], faint[3]}, {255, 0, 0, 128}, 2));
    // Nothing is drawn in the right half, so it keeps the clear colour's alpha of 0.
    EXPECT_EQ(target->image().pixel(35, 5)[3], 0);
}

TEST_F(Targets, ASavedTargetReadsBackAsPngAndAsJpeg) {
    Ref<RenderTarget> target = RenderTarget::create(40, 30);
    target->render(renderer(), *halves(), {{0, 0}, {40, 30}}, {0, 0, 0, 255});
    // The capital letters check that the ending is matched whatever its case.
    for (const char* ending : {".png", ".JPG"}) {
        const std::string path = tempFile(ending);
        ASSERT_TRUE(target->save(path)) << ending;
        std::optional<Image> back = Image::load(path);
        ASSERT_TRUE(back) << ending;
        EXPECT_EQ(back->width, 40);
        EXPECT_EQ(back->height, 30);
        // PNG is lossless, so it must match exactly; JPEG is not and gets some room.
        const int tolerance = ending == std::string(".png") ? 0 : 12;
        for (auto [x, y] : {std::pair{5, 25}, std::pair{35, 25}, std::pair{5, 5}}) {
            const std::uint8_t* a = target->image().pixel(x, y);
            const std::uint8_t* b = back->pixel(x, y);
            // Alpha is left out, as JPEG does not store it.
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], tolerance) << ending << " at " << x << ", " << y;
        }
        std::filesystem::remove(path);
    }
    // An ending that is not supported must be reported as a failure.
    EXPECT_FALSE(target->save(tempFile(".bmp")));
}

TEST_F(Targets, ATargetIsASpritesTextureAndCanBeDrawnAgainMidFrame) {
    Ref<RenderTarget> target = RenderTarget::create(40, 30);
    target->render(renderer(), *halves(), {{0, 0}, {40, 30}}, {0, 0, 0, 255});

    // A node that renders the target while the frame around it is being drawn.
    struct Redraw : Node {
        Ref<RenderTarget> target;
        void visit(eng::Renderer& r, const Affine& parent, bool dirty) override {
            auto* green = ColorLayer::create(kGreen, {40, 30});
            // This happens after `first` has been visited but before the frame ends, so what is
            // already queued with the old contents must be drawn before the target is overwritten.
            target->render(r, *green, {{0, 0}, {40, 30}}, {0, 0, 0, 255});
            // The children come after the rendering, so `second` shows the green contents.
            Node::visit(r, parent, dirty);
        }
    };
    auto* root = Node::create();
    auto* first = Sprite::create(target->texture());
    first->setPosition(30, 30);
    root->addChild(first);
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 15, 20), kRed));
    EXPECT_TRUE(near(at(frame, 45, 20), kGreen));

    auto* redraw = Node::make<Redraw>();
    redraw->target = target;
    root->addChild(redraw);
    auto* second = Sprite::create(target->texture());
    second->setPosition(130, 30);
    redraw->addChild(second);
    frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 115, 20), kGreen));
    EXPECT_TRUE(near(at(frame, 15, 20), kRed));      // drawn before the target changed
    EXPECT_TRUE(near(at(frame, 180, 100), kBlack));  // the window's frame is untouched around it
}

TEST_F(Targets, ATargetOutlivesALostContext) {
    Ref<RenderTarget> target = RenderTarget::create(40, 30);
    target->render(renderer(), *halves(), {{0, 0}, {40, 30}}, {0, 0, 0, 255});
    ASSERT_TRUE(gl->recreateContext());

    auto* root = Node::create();
    auto* shown = Sprite::create(target->texture());
    shown->setPosition(30, 30);
    root->addChild(shown);
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 15, 20), kRed));  // uploaded again from the pixels it kept

    // The target must also accept a new rendering in the new context, and the sprite shows it
    // without being given the texture again.
    target->render(renderer(), *ColorLayer::create(kBlue, {40, 30}), {{0, 0}, {40, 30}}, {0, 0, 0, 255});
    EXPECT_TRUE(near(at(draw(*root), 15, 20), kBlue));
}

TEST(RenderTargetSize, IsRefusedOutsideTheLimits) {
    EXPECT_FALSE(RenderTarget::create(0, 10));
    EXPECT_FALSE(RenderTarget::create(10, Image::kMaxSide + 1));
    EXPECT_TRUE(RenderTarget::create(10, 10));
}
