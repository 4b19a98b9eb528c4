/*
 * Checks the arithmetic between a node's own space, the design and the window. Nodes are placed by
 * corner or by anchor, then scaled, rotated or mirrored, and their bounding boxes and converted
 * points are compared with values worked out by hand. The last test resizes the window and checks
 * which part of the design it shows. No frame is stepped, so each change must show in the very
 * next query.
 */
#include <cmath>

#include "tests/engine/scene/Stage.h"

using namespace eng;

namespace {

class Geometry : public stage::Stage {
protected:
    // Unlike the stage's box, the position given here is where the middle of the node goes.
    Node* centred(Vec2 at, Size size) {
        auto* n = Node::create();
        n->setAnchor({0.5f, 0.5f});
        n->setContentSize(size);
        n->setPosition(at);
        scene->addChild(n);
        return n;
    }
};

// Compares within a thousandth of a point, since rotation and scale leave rounding errors.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3);
    EXPECT_NEAR(r.origin.y, y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

TEST_F(Geometry, APlainNodeSitsByItsLowerLeftCornerWithTheOriginAtTheBottom) {
    Node* n = box(scene, {{100, 50}, {40, 20}});
    expectRect(n->boundingBox(), 100, 50, 40, 20);
    Node* child = box(n, {{10, 5}, {1, 1}});
    // The child's corner is the sum of both positions, (100 + 10, 50 + 5); toLocal on the parent
    // takes the parent's share off again.
    EXPECT_EQ(child->toWorld({}), (Vec2{110, 55}));
    EXPECT_EQ(n->toLocal({110, 55}), (Vec2{10, 5}));
}

TEST_F(Geometry, ACentredNodeSitsByItsAnchorAndTheBoxIncludesItsScaleAndRotation) {
    Node* n = centred({500, 500}, {100, 40});
    expectRect(n->boundingBox(), 450, 480, 100, 40);
    // The anchor point stays at (500, 500), so doubling 100x40 to 200x80 moves the lower-left
    // corner to (400, 460).
    n->setScale(2);
    expectRect(n->boundingBox(), 400, 460, 200, 80);
    n->setScale(1);
    n->setRotation(90);
    expectRect(n->boundingBox(), 480, 450, 40, 100);
    // Clockwise: the right edge of the box turns to face down.
    Vec2 rightMiddle = n->toWorld({100, 20});
    EXPECT_NEAR(rightMiddle.x, 500, 1e-3);
    EXPECT_NEAR(rightMiddle.y, 450, 1e-3);
}

TEST_F(Geometry, PlacedByCornerTheAnchorOnlyCentresRotationAndScale) {
    Node* n = box(scene, {{100, 100}, {200, 100}});
    n->setAnchor({0.5f, 0.5f});
    n->setPlacedByCorner(true);
    expectRect(n->boundingBox(), 100, 100, 200, 100);
    // The centre stays at (200, 150), so a 100x50 box starts at (150, 125). Scaling about the
    // corner would have left it at (100, 100).
    n->setScale(0.5f);
    expectRect(n->boundingBox(), 150, 125, 100, 50);  // shrinks about its centre
}

TEST_F(Geometry, ZeroAndNegativeScalesGiveNoNaNAndHitTestsMiss) {
    Node* n = centred({500, 500}, {100, 100});
    // A scale of zero cannot be inverted, so toLocal must still return finite numbers, and ones
    // outside the content so that a hit test misses.
    n->setScale(0);
    Rect r = n->boundingBox();
    EXPECT_FALSE(std::isnan(r.origin.x) || std::isnan(r.size.width));
    EXPECT_FLOAT_EQ(r.size.width, 0);
    Vec2 local = n->toLocal({500, 500});
    EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y));
    EXPECT_FALSE((Rect{{}, n->contentSize()}.contains(local)));

    n->setScale(-1, 1);  // mirrored: same box, hit tests still work
    expectRect(n->boundingBox(), 450, 450, 100, 100);
    // World x 460 is 40 left of the centre; mirrored, that is 40 right of the content's middle, 50
    // + 40 = 90.
    Vec2 nearLeft = n->toLocal({460, 500});
    EXPECT_NEAR(nearLeft.x, 90, 1e-3);  // the mirrored content's right side is on the left
}

TEST_F(Geometry, TheWindowShowsTheDesignsWholeHeightAndAWidthOfItsShape) {
    struct Case {
        Size window;
        Size visible;
        Vec2 origin;
    };
    // The visible width is 1080 * window width / window height, and the origin is half of what is
    // left of 2400. A 1600x900 window shows 1920, so x starts at 240; 2520x1080 shows more than
    // the design, so x starts at -60.
    for (const Case& c : {Case{{2400, 1080}, {2400, 1080}, {0, 0}}, Case{{1600, 900}, {1920, 1080}, {240, 0}},
                          Case{{2520, 1080}, {2520, 1080}, {-60, 0}}, Case{{5040, 2160}, {2520, 1080}, {-60, 0}},
                          Case{{1200, 540}, {2400, 1080}, {0, 0}}}) {
        director.setWindowSize(c.window);
        EXPECT_EQ(director.visibleSize(), c.visible);
        EXPECT_EQ(director.visibleOrigin(), c.origin);
        // The window's top-left pixel is the visible area's upper-left corner.
        Vec2 topLeft = director.windowToDesign({0, 0});
        EXPECT_NEAR(topLeft.x, c.origin.x, 1e-3);
        EXPECT_NEAR(topLeft.y, c.origin.y + c.visible.height, 1e-3);
        // Window y grows downwards and design y upwards, so the round trip also checks that both
        // directions flip it the same way.
        Vec2 back = director.designToWindow(director.windowToDesign({123, 45}));
        EXPECT_NEAR(back.x, 123, 1e-2);
        EXPECT_NEAR(back.y, 45, 1e-2);
    }
}

}  // namespace
