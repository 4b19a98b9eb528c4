/*
 * Checks the renderer through whole frames: where sprites land, how they blend, and how many draw
 * calls, uploads and how much memory the frames cost. Most tests fill a tree with square(), draw
 * it and read single pixels or the renderer's counters. The tests about released uploads, driver
 * memory and bad indices call the renderer directly instead, with each drawing call between
 * beginFrame and endFrame. Expected counts follow from one rule: neighbouring draws share a call
 * until the texture or blend changes or the batch is full.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "PixelFixture.h"
#include "engine/render/Sprite.h"

using namespace eng;
using namespace render_test;

namespace {

// Works on Linux, where the second number in statm is the resident size in pages; multiplying by
// the page size and dividing by 1024 twice gives megabytes.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The parent gets the sprite; the returned pointer lets a test change it before drawing.
Sprite* square(Node* parent, Ref<Texture> t, Vec2 centre) {
    auto* s = Sprite::create(std::move(t));
    s->setPosition(centre);
    parent->addChild(s);
    return s;
}

}  // namespace

using Drawing = PixelTest;

TEST_F(Drawing, SpritesSitByTheirCentreAndStretchToTheirContentSize) {
    auto* root = Node::create();
    auto* s = square(root, Texture::fromImage(solid(10, 10, kRed)), {50, 40});
    // Stretched from 10 x 10 about its centre, it spans x 30 to 70 and y 30 to 50; the probes lie
    // one or two pixels from those edges.
    s->setContentSize({40, 20});
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 31, 31), kRed));
    EXPECT_TRUE(near(at(frame, 68, 48), kRed));
    EXPECT_TRUE(near(at(frame, 28, 40), kBlack));
    EXPECT_TRUE(near(at(frame, 50, 52), kBlack));
}

// Columns one pixel wide, black and white by turns: drawn at a tenth of its size, a picture sampled from its
// own pixels shows whichever column each screen pixel falls on; one sampled from its smaller copies shows grey.
TEST_F(Drawing, ADownloadedPictureDrawnFarBelowItsSizeShowsTheAverageOfItsPixels) {
    Image stripes = solid(128, 128, kBlack);
    for (int y = 0; y < 128; ++y)
        for (int x = 1; x < 128; x += 2) paint(stripes, x, y, kWhite);
    auto* root = Node::create();
    auto* handed = square(root, TextureCache::get().add("remote://stripes", stripes), {50, 50});
    // 128 pixels squeezed into 13 put nearly ten columns under each screen pixel.
    handed->setContentSize({13, 13});
    auto* built = square(root, Texture::fromImage(stripes), {150, 50});
    built->setContentSize({13, 13});
    Image frame = draw(*root);
    int builtFar = 0;
    // Eleven probes stay within the 13 pixels of width, clear of the blended border.
    for (int x = -5; x <= 5; ++x) {
        EXPECT_TRUE(near(at(frame, 50 + x, 50), {128, 128, 128, 255}, 24)) << "at x " << 50 + x;
        const Color4 c = at(frame, 150 + x, 50);
        if (std::abs(int(c.r) - 128) > 24) ++builtFar;
    }
    // A control: unless the other picture misses grey somewhere, the grey of the first proves
    // nothing.
    EXPECT_GT(builtFar, 0) << "the picture drawn from its own pixels was grey too: the test shows nothing";
    // The cache is reached through a global accessor, so the entry is taken out again rather than
    // left for later tests.
    TextureCache::get().remove("remote://stripes");
}

TEST_F(Drawing, HalfTransparentPicturesBlendOverWhatIsBelow) {
    auto* root = Node::create();
    square(root, Texture::fromImage(solid(20, 20, kBlue)), {50, 50});
    square(root, Texture::fromImage(solid(20, 20, {255, 0, 0, 128})), {50, 50});
    auto* faded = square(root, Texture::fromImage(solid(20, 20, kWhite)), {100, 50});
    faded->setOpacity(64);
    Image frame = draw(*root);
    // Red at alpha 128 keeps 255 - 128 = 127 of the blue below.
    EXPECT_TRUE(near(at(frame, 50, 50), {128, 0, 127, 255}));
    EXPECT_TRUE(near(at(frame, 100, 50), {64, 64, 64, 255}));
}

TEST_F(Drawing, FlipsMirrorThePicture) {
    Image picture = solid(2, 1, kRed);
    paint(picture, 1, 0, kGreen);
    auto* root = Node::create();
    auto* plain = square(root, Texture::fromImage(picture), {50, 50});
    plain->setContentSize({40, 20});
    auto* flipped = square(root, Texture::fromImage(picture), {150, 50});
    flipped->setContentSize({40, 20});
    flipped->setFlip(true, false);
    // Two pixels stretched over 40 would otherwise fade into each other instead of meeting at the
    // centre.
    for (auto* s : {plain, flipped}) s->texture()->linearFilter = false;
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 35, 50), kRed));
    EXPECT_TRUE(near(at(frame, 65, 50), kGreen));
    EXPECT_TRUE(near(at(frame, 135, 50), kGreen));
    EXPECT_TRUE(near(at(frame, 165, 50), kRed));
}

TEST_F(Drawing, ATextureRectShowsOnlyThatPartOfThePicture) {
    Image atlas = solid(4, 2, kRed);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) paint(atlas, x, y, kGreen);
    Ref<Texture> t = Texture::fromImage(atlas);
    t->linearFilter = false;
    auto* root = Node::create();
    // The rectangle is in picture pixels and also sets the sprite's first size, 2 x 2 rather than
    // 4 x 2.
    auto* s = Sprite::create(t, {{2, 0}, {2, 2}});
    EXPECT_EQ(s->contentSize(), (Size{2, 2}));
    s->setContentSize({40, 40});
    s->setPosition(50, 50);
    root->addChild(s);
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 32, 32), kGreen));
    EXPECT_TRUE(near(at(frame, 68, 68), kGreen));
}

TEST_F(Drawing, PicturesSharingATextureAndBlendDrawInOneCall) {
    auto* root = Node::create();
    Ref<Texture> red = Texture::fromImage(solid(4, 4, kRed)), green = Texture::fromImage(solid(4, 4, kGreen));
    // The remainder is taken before 2 is added, so x runs from 2 to 198 and y from 10 to 59. All
    // 50 stay in view and none is skipped.
    for (int i = 0; i < 50; ++i) square(root, red, {float(2 + i * 4 % 200), float(10 + i)});
    draw(*root);
    EXPECT_EQ(renderer().drawCalls(), 1u);

    // Green comes first and red last, so each of the ten differs from the one before it.
    for (int i = 0; i < 10; ++i) square(root, i % 2 ? red : green, {100, 100});
    draw(*root);
    EXPECT_EQ(renderer().drawCalls(), 11u);  // the 50 in one call, then one for each switch

    // Its texture is the same as the last square's, so the extra call comes from the blend alone.
    auto* additive = square(root, red, {20, 20});
    additive->setBlend(Blend::Additive);
    draw(*root);
    EXPECT_EQ(renderer().drawCalls(), 12u);
}

TEST_F(Drawing, NodesOutOfViewAreSkipped) {
    auto* root = Node::create();
    square(root, Texture::fromImage(solid(10, 10, kRed)), {-40, 50});
    square(root, Texture::fromImage(solid(10, 10, kRed)), {100, 400});
    // 100 wide about x -30, it spans -80 to 20. Its centre is out of view, so a test of the centre
    // alone would wrongly skip it.
    square(root, Texture::fromImage(solid(100, 4, kRed)), {-30, 60});
    draw(*root);
    EXPECT_EQ(renderer().drawCalls(), 1u);  // only the long one reaches into the view
}

TEST_F(Drawing, PicturesUploadOnceAndAgainWhenTheirPixelsOrTheContextChange) {
    auto* root = Node::create();
    auto* s = square(root, Texture::fromImage(solid(10, 10, kRed)), {50, 50});
    // The counter keeps running, so the checks count from here.
    const std::size_t before = renderer().uploads();
    draw(*root);
    draw(*root);
    EXPECT_EQ(renderer().uploads(), before + 1);

    // The Texture object stays the same and just its pixels change, so the sprite needs no new
    // texture.
    s->texture()->replace(solid(10, 10, kGreen));
    EXPECT_TRUE(near(at(draw(*root), 50, 50), kGreen));
    EXPECT_EQ(renderer().uploads(), before + 2);

    // Uploads die with the old context, so the picture has to go up a third time from the pixels
    // it kept.
    ASSERT_TRUE(gl->recreateContext());
    EXPECT_TRUE(near(at(draw(*root), 50, 50), kGreen));
    EXPECT_EQ(renderer().uploads(), before + 3);
}

TEST_F(Drawing, AScissorLimitsDrawingAndNestedOnesIntersect) {
    struct Scissored : Node {
        Rect outer, inner;
        void visit(eng::Renderer& r, const Affine& parent, bool dirty) override {
            r.pushScissor(outer);
            r.pushScissor(inner);
            Node::visit(r, parent, dirty);
            // One pop for each push, or later drawing would stay clipped.
            r.popScissor();
            r.popScissor();
        }
    };
    auto* root = Node::make<Scissored>();
    // The two overlap in x 50 to 100 and y 0 to 60. The probe at x 25 lies in the outer one alone
    // and the one at x 125 in the inner one alone, so both must be dark.
    root->outer = {{0, 0}, {100, 120}};
    root->inner = {{50, 0}, {150, 60}};
    auto* s = square(root, Texture::fromImage(solid(10, 10, kRed)), {100, 60});
    s->setContentSize({200, 120});
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 75, 30), kRed));
    EXPECT_TRUE(near(at(frame, 25, 30), kBlack));
    EXPECT_TRUE(near(at(frame, 125, 30), kBlack));
    EXPECT_TRUE(near(at(frame, 75, 90), kBlack));
}

TEST_F(Drawing, ASpriteDrawsWithItsOwnFragmentShader) {
    auto* root = Node::create();
    auto* s = square(root, Texture::fromImage(solid(20, 20, kWhite)), {50, 50});
    // The source uses fragColor, u_texture and v_uv without declaring them; the engine has to
    // supply them.
    auto tint =
        Shader::fromSource("uniform vec4 u_tint;\nvoid main() { fragColor = u_tint * texture(u_texture, v_uv).a; }");
    tint->setUniform("u_tint", 0, 0, 1, 1);
    s->setShader(tint);
    EXPECT_TRUE(near(at(draw(*root), 50, 50), kBlue));

    // Set on the shader that the sprite already holds; the next frame must pick up the new value.
    tint->setUniform("u_tint", 0, 1, 0, 1);
    EXPECT_TRUE(near(at(draw(*root), 50, 50), kGreen));
}

TEST_F(Drawing, AShaderThatDoesNotBuildDrawsThePlainPicture) {
    auto* root = Node::create();
    auto* s = square(root, Texture::fromImage(solid(20, 20, kRed)), {50, 50});
    // Bad source still gives something that setShader takes; the fallback to the plain picture
    // shows when it is drawn.
    s->setShader(Shader::fromSource("void main() { this is not glsl }"));
    EXPECT_TRUE(near(at(draw(*root), 50, 50), kRed));
}

TEST_F(Drawing, TheBlurShaderSoftensAnEdge) {
    Image halves = solid(40, 40, kBlack);
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x) paint(halves, x, y, kWhite);
    auto* root = Node::create();
    auto* sharp = square(root, Texture::fromImage(halves), {50, 60});
    auto* blurred = square(root, Texture::fromImage(halves), {150, 60});
    // The black and white meet at x 150 here and at x 50 in the sharp copy, so 148 and 152 are two
    // pixels either side of the edge.
    blurred->setShader(Shader::blur(6));
    (void)sharp;
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 48, 60), kBlack, 2));
    const Color4 justLeft = at(frame, 148, 60), justRight = at(frame, 152, 60);
    EXPECT_GT(justLeft.r, 30);
    EXPECT_LT(justRight.r, 225);
    EXPECT_LT(justLeft.r, justRight.r);
    EXPECT_TRUE(near(at(frame, 132, 60), kBlack, 2));  // far from the edge nothing changes
}

TEST_F(Drawing, TheUploadOfAPictureThatDiedIsFreedAtTheNextFrame) {
    Ref<Texture> t = Texture::fromImage(solid(4, 4, kRed));
    const Vec2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Rect view{{0, 0}, {float(kWidth), float(kHeight)}};
    renderer().beginFrame(view, {float(kWidth), float(kHeight)}, kBlack);
    renderer().drawQuad(t.get(), corners, {{0, 0}, {1, 1}}, kWhite);
    renderer().endFrame();
    // The upload must exist before the reference is dropped, or there would be nothing to release.
    ASSERT_NE(t->gpuHandle, 0u);
    // Dropping the last reference does not free the upload at once; its handle waits in the queue
    // until the renderer runs again.
    t = nullptr;
    EXPECT_EQ(gpuReleaseQueue().size(), 1u);
    renderer().beginFrame(view, {float(kWidth), float(kHeight)}, kBlack);
    renderer().endFrame();
    EXPECT_TRUE(gpuReleaseQueue().empty());
}

TEST_F(Drawing, FramesDrawnAndNeverReadDoNotPileUpInTheDriver) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory aside, so the resident size tells nothing here";
#endif
    // Each frame shows a new picture, as new labels do, and nothing reads or shows the frames.
    const Vec2 corners[4] = {{0, 0}, {float(kWidth), 0}, {float(kWidth), float(kHeight)}, {0, float(kHeight)}};
    const Rect view{{0, 0}, {float(kWidth), float(kHeight)}};
    auto drawFrames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The picture dies at the end of each round, so its upload is due for release in the
            // next frame.
            Ref<Texture> t = Texture::fromImage(solid(512, 512, {std::uint8_t(i), 0, 0, 255}));
            renderer().beginFrame(view, {float(kWidth), float(kHeight)}, kBlack);
            renderer().drawQuad(t.get(), corners, {{0, 0}, {1, 1}}, kWhite);
            renderer().endFrame();
        }
    };
    // A warm-up, so that memory the driver takes once and keeps is not counted as growth.
    drawFrames(20);
    const double before = residentMegabytes();
    drawFrames(120);  // a megabyte of pixels each
    // 512 x 512 pixels of 4 bytes make 1 MB, so keeping all 120 pictures would add about 120 MB,
    // three times the limit.
    EXPECT_LT(residentMegabytes() - before, 40);
}

TEST(DrawingOnThreads, FramesThatNothingWaitsForAreNotHeldByTheDriver) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory aside, so the resident size tells nothing here";
#endif
    // A window-sized context that draws on the driver's own threads, as the app's does; each frame lays many
    // window-sized pictures over each other, as a table does, and nothing swaps or reads the frames.
    constexpr int kWide = 1600, kHigh = 720, kLayers = 30;
    std::string why;
    auto gl = OffscreenContext::create(kWide, kHigh, &why);
    // A machine without a usable context skips the test instead of failing it.
    if (!gl) GTEST_SKIP() << "no GL context can be made here: " << why;
    GlRenderer& r = gl->renderer();
    const Vec2 corners[4] = {{0, 0}, {float(kWide), 0}, {float(kWide), float(kHigh)}, {0, float(kHigh)}};
    const Rect view{{0, 0}, {float(kWide), float(kHigh)}};
    auto drawFrames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Two pictures in turn, so that every layer is a draw of its own.
            Ref<Texture> pictures[2] = {Texture::fromImage(solid(256, 256, {std::uint8_t(i), 0, 0, 128})),
                                        Texture::fromImage(solid(256, 256, {0, std::uint8_t(i), 0, 128}))};
            r.beginFrame(view, view.size, kBlack);
            for (int layer = 0; layer < kLayers; ++layer)
                r.drawQuad(pictures[layer % 2].get(), corners, {{0, 0}, {1, 1}}, kWhite);
            r.endFrame();
        }
    };
    drawFrames(20);
    const double before = residentMegabytes();
    drawFrames(100);
    // Two pictures of 256 x 256 take half a megabyte a frame, so 100 frames held back would add
    // about 50 MB from the pictures alone.
    EXPECT_LT(residentMegabytes() - before, 10);
}

TEST_F(Drawing, MoreTrianglesThanOneBatchHoldsAreSplitIntoSeveralCalls) {
    // Each square covers one pixel, its centre set on the pixel's own by the added 0.5, so
    // together they fill the frame row by row from the bottom.
    auto* root = Node::create();
    Ref<Texture> red = Texture::fromImage(solid(1, 1, kRed));
    // NOLINTNEXTLINE(bugprone-integer-division): i / kWidth is the row
    for (int i = 0; i < 20000; ++i) square(root, red, {float(i % kWidth) + 0.5f, float(i / kWidth) + 0.5f});
    Image frame = draw(*root);
    EXPECT_EQ(renderer().drawCalls(), 2u);  // 80000 corners, 65535 at most in one
    // The last square, number 19999, lands here in a frame 200 wide. It belongs to the second
    // call, so this shows that the part after the split is drawn too.
    EXPECT_TRUE(near(at(frame, 199, 99), kRed));
}

TEST_F(Drawing, ATriangleNamingAMissingCornerIsLeftOutAndTheOthersStillDraw) {
    const Vertex corners[4] = {{10, 10, 0, 0, kRed}, {60, 10, 0, 0, kRed}, {60, 60, 0, 0, kRed}, {10, 60, 0, 0, kRed}};
    // There is no corner 9 among the four. Without its first triangle the square keeps the half
    // above the diagonal from (10, 10) to (60, 60).
    const std::uint16_t indices[6] = {0, 1, 9, 0, 2, 3};
    const Rect view{{0, 0}, {float(kWidth), float(kHeight)}};
    renderer().beginFrame(view, {float(kWidth), float(kHeight)}, kBlack);
    // Drawn without a texture, the corners' own red must show.
    renderer().drawTriangles(nullptr, corners, indices);
    renderer().endFrame();
    Image frame = renderer().readPixels();
    EXPECT_TRUE(near(at(frame, 15, 50), kRed));    // in the second triangle
    EXPECT_TRUE(near(at(frame, 50, 15), kBlack));  // where only the first would have drawn
}
