/*
 * Checks which part of its sprite a ProgressTimer shows for a given kind, percentage, midpoint and
 * direction. timer() places a red 100 x 100 timer at a fixed spot on the black frame, a test
 * adjusts it through the returned pointer, and expectShown() reads the drawn frame at points just
 * inside or outside the expected edge. The last test needs no drawing and covers the limits of the
 * percentage and a missing sprite.
 */
#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "engine/render/ProgressTimer.h"

using namespace eng;
using namespace render_test;

namespace {

// A 100 x 100 timer centred at (100, 60), so it spans x 50..150 and y 10..110.
ProgressTimer* timer(Node* root, ProgressTimer::Kind kind, float percent) {
    auto* sprite = Sprite::create(Texture::fromImage(solid(100, 100, kRed)));
    auto* t = ProgressTimer::create(sprite);
    t->setKind(kind);
    t->setPercent(percent);
    t->setPosition(100, 60);
    root->addChild(t);
    return t;
}

struct Probe {
    int x, y;
    bool shown;
};

// A shown point must be red and a hidden one black; `what` names the case in the failure message.
void expectShown(const Image& frame, std::initializer_list<Probe> probes, const std::string& what) {
    for (Probe p : probes)
        EXPECT_TRUE(near(at(frame, p.x, p.y), p.shown ? kRed : kBlack)) << what << " at " << p.x << ", " << p.y;
}

// Points a little inside each quadrant of the timer: upper right, lower right, lower left, upper left.
constexpr int kRight = 130, kLeft = 70, kUpper = 90, kLower = 30;

}  // namespace

using Progress = PixelTest;

TEST_F(Progress, ARadialTimerSweepsClockwiseFromTwelve) {
    struct Case {
        float percent;
        bool upperRight, lowerRight, lowerLeft, upperLeft;
    };
    // Each quarter adds one quadrant: 25 shows the upper right, 50 adds the lower right, 75 the
    // lower left and 100 the upper left.
    for (Case c :
         {Case{0, false, false, false, false}, Case{25, true, false, false, false}, Case{50, true, true, false, false},
          Case{75, true, true, true, false}, Case{100, true, true, true, true}}) {
        auto* root = Node::create();
        timer(root, ProgressTimer::Kind::Radial, c.percent);
        expectShown(draw(*root),
                    {{kRight, kUpper, c.upperRight},
                     {kRight, kLower, c.lowerRight},
                     {kLeft, kLower, c.lowerLeft},
                     {kLeft, kUpper, c.upperLeft}},
                    std::to_string(c.percent) + "%");
    }
}

TEST_F(Progress, ARadialTimerTurnsAboutAnOffCentreMidpoint) {
    auto* root = Node::create();
    auto* t = timer(root, ProgressTimer::Kind::Radial, 25);
    // The probes at y 65 and 55 lie just above and below the midpoint's height, so they catch a
    // sweep that stops too early or too late.
    t->setMidpoint({0.2f, 0.5f});  // x = 70 in the world
    // A quarter turn about (70, 60) covers everything right of it and above it.
    expectShown(draw(*root), {{75, 100, true}, {145, 65, true}, {145, 55, false}, {65, 100, false}}, "25%");
}

TEST_F(Progress, ANegativeScaleMirrorsTheSweep) {
    auto* root = Node::create();
    auto* t = timer(root, ProgressTimer::Kind::Radial, 25);
    // The timer is centred on x 100, so mirroring swaps the left and right probes while the
    // heights stay.
    t->setScaleX(-1);
    expectShown(draw(*root), {{kLeft, kUpper, true}, {kRight, kUpper, false}, {kRight, kLower, false}}, "mirrored");
}

TEST_F(Progress, AReversedRadialTimerSweepsCounterClockwise) {
    auto* root = Node::create();
    auto* t = timer(root, ProgressTimer::Kind::Radial, 25);
    t->setReverseDirection(true);
    expectShown(draw(*root), {{kLeft, kUpper, true}, {kRight, kUpper, false}, {kLeft, kLower, false}}, "reversed");
}

TEST_F(Progress, ABarGrowsFromItsMidpointAlongItsChangeRate) {
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        // The list does not own its elements: they live as long as the array of cases below, so a
        // Case copied out of this test would be left dangling.
        std::initializer_list<Probe> probes;
        const char* what;
    };
    // The timer starts at x 50, so 30 percent from the left ends at 80, between the probes at 75
    // and 85. From the centre, 40 percent reaches 20 each way, x 80 to 120. Upwards, 50 percent
    // ends at y 60. A rate of 0 on an axis keeps the full extent there, which the probe at y 105
    // checks.
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, 30, {{55, 60, true}, {75, 60, true}, {85, 60, false}, {55, 105, true}}, "from the left"},
        {{1, 0.5f}, {1, 0}, 30, {{145, 60, true}, {125, 60, true}, {115, 60, false}}, "from the right"},
        {{0.5f, 0.5f},
         {1, 0},
         40,
         {{100, 60, true}, {115, 60, true}, {125, 60, false}, {75, 60, false}},
         "from the centre"},
        {{0.5f, 0}, {0, 1}, 50, {{100, 15, true}, {100, 55, true}, {100, 65, false}}, "upwards"},
        {{0, 0.5f}, {1, 0}, 0, {{55, 60, false}}, "empty"},
    };
    for (const Case& c : cases) {
        auto* root = Node::create();
        auto* t = timer(root, ProgressTimer::Kind::Bar, c.percent);
        t->setMidpoint(c.midpoint);
        t->setBarChangeRate(c.rate);
        expectShown(draw(*root), c.probes, c.what);
    }
}

TEST_F(Progress, TintingTheTimerOrItsSpriteColoursTheRing) {
    auto* root = Node::create();
    auto* white = Sprite::create(Texture::fromImage(solid(100, 100, kWhite)));
    auto* t = ProgressTimer::create(white);
    t->setPercent(100);
    t->setPosition(100, 60);
    root->addChild(t);
    // The two tints multiply: yellow times cyan leaves just the green channel.
    t->setColor({255, 255, 0});
    white->setColor({0, 255, 255});
    EXPECT_TRUE(near(at(draw(*root), 100, 60), kGreen));
}

TEST(ProgressPercent, StaysWithinZeroAndAHundred) {
    auto* t = ProgressTimer::create(Sprite::create(Texture::fromImage(solid(4, 4, kRed))));
    t->setPercent(140);
    EXPECT_EQ(t->percent(), 100);
    t->setPercent(-3);
    EXPECT_EQ(t->percent(), 0);
    // NaN compares false with everything, so a clamp made of plain comparisons could let it
    // through.
    t->setPercent(std::nanf(""));
    EXPECT_EQ(t->percent(), 0);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}
