/*
 * Draws scenes through a GL context, where one can be made, and reads pixels back to check
 * placement, cropping and colour. The fixture resets the shared director, gives it a 2400x1080
 * design and starts an empty scene; a test that needs pixels then gets a context, adds nodes and
 * takes a shot or renders into a target. The last two tests need no context: they step frames and
 * check how a timer and particles advance.
 */
#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "engine/action/Action.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Particles.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace eng;
using namespace render_test;

namespace {

constexpr float kFrame = 1.0f / 60;

class SceneDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        director.reset();
        director.setDesignSize({2400, 1080});
        scene = Scene::create();
        director.runWithScene(scene);
    }
    void TearDown() override {
        gl.reset();
        director.reset();
    }
    /// A context of width x height pixels that the director draws into; skips without GL.
    bool attach(int width, int height) {
        std::string why;
        gl = testContext(width, height, &why);
        // GTEST_SKIP returns from the function it stands in, so the helper reports false and the
        // test body does the skipping.
        if (!gl) return false;
        gl->attachToDirector();
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director.frame(kFrame);
    }

    Director& director = Director::get();
    Scene* scene = nullptr;
    std::unique_ptr<OffscreenContext> gl;
};

}  // namespace

TEST_F(SceneDrawing, AShotOfTheRunningSceneShowsTheDesignScaledToTheWindow) {
    if (!attach(240, 108)) GTEST_SKIP() << "no GL context can be made here";
    scene->addChild(ColorLayer::create(kBlue));
    auto* s = Sprite::create(Texture::fromImage(solid(10, 10, kRed)));
    // The window is a tenth of the design, so 400x200 points centred on (1200, 540) cover pixels
    // 100 to 140 across and 44 to 64 down. Pixel 139 is just inside and 141 just outside.
    s->setContentSize({400, 200});
    s->setPosition(1200, 540);
    scene->addChild(s);
    frames(1);
    Image shot = gl->drawScene();
    ASSERT_EQ(shot.width, 240);
    ASSERT_EQ(shot.height, 108);
    EXPECT_TRUE(near(at(shot, 120, 54), kRed));
    EXPECT_TRUE(near(at(shot, 139, 63), kRed));
    EXPECT_TRUE(near(at(shot, 141, 54), kBlue));
    EXPECT_TRUE(near(at(shot, 2, 2), kBlue));
}

TEST_F(SceneDrawing, AWindowOfAnotherShapeCropsTheDesignAndLayersStillFillIt) {
    if (!attach(200, 120)) GTEST_SKIP() << "no GL context can be made here";
    // At 200x120 the full height of 1080 stays visible and the width becomes 1080 * 200 / 120 =
    // 1800, so (2400 - 1800) / 2 = 300 points go from each side.
    ASSERT_GT(director.visibleOrigin().x, 0);  // the sides of the design are cut off
    auto* layer = ColorLayer::create(kGreen);
    layer->setPosition(director.visibleOrigin());
    scene->addChild(layer);
    frames(1);
    Image shot = gl->drawScene();
    EXPECT_TRUE(near(at(shot, 0, 0), kGreen));
    EXPECT_TRUE(near(at(shot, 199, 119), kGreen));
}

TEST_F(SceneDrawing, AShotLeavesTheDirectorAsItFoundIt) {
    std::string why;
    gl = testContext(240, 108, &why);
    if (!gl) GTEST_SKIP() << "no GL context can be made here";
    // The context is not attached here, and the window size differs from its 240x108 on purpose:
    // the shot must use the context's size, then put back the director's size and its null
    // renderer.
    director.setWindowSize({480, 216});
    scene->addChild(ColorLayer::create(kGreen));
    Image shot = gl->drawScene();
    EXPECT_EQ(shot.width, 240);
    EXPECT_TRUE(near(at(shot, 10, 10), kGreen));
    EXPECT_EQ(director.renderer(), nullptr);
    EXPECT_EQ(director.windowSize(), (Size{480, 216}));
    frames(2);
    EXPECT_FALSE(director.lastFrameDrew());
}

TEST_F(SceneDrawing, TheRunningSceneRendersIntoATargetOfTheWindowsSize) {
    if (!attach(240, 108)) GTEST_SKIP() << "no GL context can be made here";
    scene->addChild(ColorLayer::create(kBlue));
    auto* s = Sprite::create(Texture::fromImage(solid(10, 10, kRed)));
    // Centred on x 600, a width of 1200 spans 0 to 1200, which is pixels 0 to 120 of the target.
    // The samples at 60 and 180 sit in the middle of each half.
    s->setContentSize({1200, 1080});
    s->setPosition(600, 540);  // the left half
    scene->addChild(s);
    Ref<RenderTarget> target = RenderTarget::create(240, 108);
    ASSERT_TRUE(target->renderScene());
    const std::uint8_t* left = target->image().pixel(60, 54);
    const std::uint8_t* right = target->image().pixel(180, 54);
    EXPECT_TRUE(near({left[0], left[1], left[2], left[3]}, kRed));
    EXPECT_TRUE(near({right[0], right[1], right[2], right[3]}, kBlue));
}

TEST_F(SceneDrawing, ProgressActionsDriveATimer) {
    auto* timer = ProgressTimer::create(Sprite::create(Texture::fromImage(solid(4, 4, kRed))));
    scene->addChild(timer);
    timer->run(progressTo(1, 80));
    frames(30);
    // 30 frames are half of the one second, so half of 80; the margin of 3 allows about two frames
    // of 1.33 each.
    EXPECT_NEAR(timer->percent(), 40, 3);
    frames(40);
    EXPECT_FLOAT_EQ(timer->percent(), 80);
    // With no duration the timer must land on the end value, 0, not stay at the start value, 100.
    timer->run(progressFromTo(0, 100, 0));
    frames(2);
    EXPECT_FLOAT_EQ(timer->percent(), 0);
}

TEST_F(SceneDrawing, ParticlesMoveOnlyWhileTheirNodeRuns) {
    auto* held = Particles::sun();
    // Without this reference the unattached node would be destroyed at the end of the first frame.
    Ref<Node> keep(held);
    frames(5);
    EXPECT_EQ(held->liveParticles(), 0u);
    scene->addChild(held);
    frames(30);
    EXPECT_GT(held->liveParticles(), 0u);
}
