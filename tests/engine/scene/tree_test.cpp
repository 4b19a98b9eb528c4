/*
 * Runs a small scene through the director and checks what reaches the renderer. Nodes that push
 * their own names, drawn through a renderer that keeps those names and the view of each frame,
 * turn drawing order into a list of strings to compare. The fixture attaches that renderer to the
 * director on set-up and detaches it on tear-down. The tests build nodes under the scene, advance
 * a number of frames, then read the names, the views or the director's answer on whether the last
 * frame drew.
 */
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "tests/engine/scene/Stage.h"

using namespace eng;

namespace {

/// Records the frames it is asked to draw and the names of the nodes that draw into it.
class RecordingRenderer final : public Renderer {
public:
    std::vector<std::string> drawn;
    std::vector<Rect> frames;
    int ended = 0;

    void beginFrame(const Rect& worldView, Size, Color4) override {
        // Views pile up over the whole test, while the names start afresh, so drawn holds just the
        // latest frame's nodes in drawing order.
        frames.push_back(worldView);
        drawn.clear();
    }
    void endFrame() override { ++ended; }
    void drawTriangles(Texture*, std::span<const Vertex>, std::span<const std::uint16_t>, Blend, Shader*) override {}
    void pushClip(const std::function<void()>&, float, bool) override {}
    void popClip() override {}
    void pushScissor(const Rect&) override {}
    void popScissor() override {}
    void beginTarget(RenderTarget&, const Rect&, Color4) override {}
    void endTarget(RenderTarget&) override {}
    Image readPixels() override { return {}; }
    // Before the first frame there is no last element to return, hence the empty rectangle.
    [[nodiscard]] Rect view() const override { return frames.empty() ? Rect{} : frames.back(); }
    [[nodiscard]] std::size_t drawCalls() const override { return drawn.size(); }
};

/// Draws its name into a RecordingRenderer.
class Named final : public Node {
public:
    static Named* create(std::string name) {
        auto* n = make<Named>();
        n->setName(name);
        return n;
    }
    // The cast is unchecked, so a Named may only be visited with a RecordingRenderer.
    void draw(Renderer& r, const Affine&) override { static_cast<RecordingRenderer&>(r).drawn.push_back(name()); }
};

class Tree : public stage::Stage {
protected:
    RecordingRenderer renderer;
    void SetUp() override {
        Stage::SetUp();
        // The base set-up comes first, and tear-down runs in the reverse order.
        director.setRenderer(&renderer);
    }
    void TearDown() override {
        // The renderer is a member of the fixture and dies with it, so the director must let go of
        // the pointer before that.
        director.setRenderer(nullptr);
        Stage::TearDown();
    }
};

TEST_F(Tree, DrawingOrderFollowsZThenInsertionAndNegativeZDrawsBehindTheParent) {
    auto* parent = Named::create("parent");
    scene->addChild(parent);
    parent->addChild(Named::create("front"), 2);
    parent->addChild(Named::create("a"), 0);
    parent->addChild(Named::create("behind"), -1);
    parent->addChild(Named::create("b"), 0);
    auto* hidden = Named::create("hidden");
    parent->addChild(hidden, 1);
    hidden->addChild(Named::create("under hidden"));
    hidden->setVisible(false);
    frames(1);
    // Sorted by z: behind (-1), the parent itself, a and b (both 0, in the order added), then
    // front (2), although front was added first. The invisible node takes its child out of the
    // drawing too.
    EXPECT_EQ(renderer.drawn, (std::vector<std::string>{"behind", "parent", "a", "b", "front"}));

    parent->childByName("a")->setLocalZ(3);  // keeps its place among equals, moves past "front"
    frames(1);
    EXPECT_EQ(renderer.drawn, (std::vector<std::string>{"behind", "parent", "b", "front", "a"}));
}

TEST_F(Tree, LookupCoversDirectChildrenLowestZFirst) {
    auto* first = Named::create("twin");
    auto* second = Named::create("twin");
    auto* lowest = Named::create("twin");
    scene->addChild(first, 5);
    scene->addChild(second, 5);
    // With equal z the child added first wins; the -2 below then beats both although it comes
    // last.
    EXPECT_EQ(scene->childByName("twin"), first);
    scene->addChild(lowest, -2);
    EXPECT_EQ(scene->childByName("twin"), lowest);

    auto* grandchild = Named::create("deep");
    second->addChild(grandchild, 0, 42);
    // The name and the tag 42 belong to a grandchild of the scene, and neither lookup goes below
    // the direct children.
    EXPECT_EQ(scene->childByName("deep"), nullptr);
    EXPECT_EQ(scene->childByTag(42), nullptr);
    EXPECT_EQ(second->childByTag(42), grandchild);

    auto* panel = Named::create("panel");
    scene->addChild(panel);
    auto* list = Named::create("list");
    panel->addChild(list);
    EXPECT_EQ(scene->findPath("panel/list"), list);
    EXPECT_EQ(scene->find<Named>("panel/list"), list);
    // A path fails as a whole when its last or its first part is missing; no partial match comes
    // back.
    EXPECT_EQ(scene->findPath("panel/missing"), nullptr);
    EXPECT_EQ(scene->findPath("missing/list"), nullptr);
}

TEST_F(Tree, AFrameInWhichNothingChangedIsNotDrawnAgain) {
    auto* n = Named::create("n");
    scene->addChild(n);
    frames(1);
    EXPECT_TRUE(director.lastFrameDrew());
    frames(1);
    EXPECT_FALSE(director.lastFrameDrew());

    n->setPosition(1, 1);
    frames(1);
    EXPECT_TRUE(director.lastFrameDrew());
    frames(1);
    EXPECT_FALSE(director.lastFrameDrew());

    n->run(delay(0.5f));  // a running action keeps the frames coming
    // Two frames, so that the second shows the running action itself at work and not just its
    // start.
    frames(2);
    EXPECT_TRUE(director.lastFrameDrew());
    // A skipped frame must neither begin nor end, so the two counts stay equal.
    EXPECT_EQ(renderer.ended, int(renderer.frames.size()));
}

TEST_F(Tree, LogicRunsWithoutARenderer) {
    director.setRenderer(nullptr);
    int steps = 0;
    scene->run(repeat(call([&] { ++steps; }), 3));
    frames(2);
    // Three calls in two frames: instant actions can repeat more than once within one frame.
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(director.lastFrameDrew());
    EXPECT_TRUE(renderer.frames.empty());
}

TEST_F(Tree, TheFrameShowsTheCroppedPartOfTheDesign) {
    // A window taller than the design's 20:9 crops left and right.
    director.setWindowSize({1600, 900});
    frames(1);
    ASSERT_FALSE(renderer.frames.empty());
    Rect view = renderer.frames.back();
    EXPECT_FLOAT_EQ(view.size.height, 1080);
    // The full height stays, so the width is 1080 * 1600 / 900 = 1920. The 2400 - 1920 = 480
    // points lost are split evenly, which puts the left edge at 240.
    EXPECT_FLOAT_EQ(view.size.width, 1920);
    EXPECT_FLOAT_EQ(view.origin.x, 240);
    EXPECT_FLOAT_EQ(view.origin.y, 0);
    EXPECT_EQ(view.origin, director.visibleOrigin());
}

TEST_F(Tree, OpacityPassesOnlyToDirectChildrenOfACascadingNode) {
    auto* widget = Named::create("widget");
    auto* plain = Named::create("plain");
    auto* grandchild = Named::create("grandchild");
    scene->addChild(widget);
    widget->addChild(plain);
    plain->addChild(grandchild);
    widget->setOpacity(128);
    EXPECT_EQ(plain->displayedOpacity(), 255);  // cascading is off by default

    widget->setCascadeOpacity(true);
    EXPECT_EQ(plain->displayedOpacity(), 128);
    EXPECT_EQ(plain->opacity(), 255);
    EXPECT_EQ(grandchild->displayedOpacity(), 255);  // plain does not cascade

    plain->setOpacity(128);
    // The two opacities multiply: 128 * 128 / 255 is about 64.
    EXPECT_EQ(plain->displayedOpacity(), 64);
    auto* late = Named::create("late");
    widget->addChild(late);
    // A child added after the opacity was set still takes it on, and drops it again on leaving the
    // parent.
    EXPECT_EQ(late->displayedOpacity(), 128);
    late->removeFromParent(false);
    EXPECT_EQ(late->displayedOpacity(), 255);

    widget->setCascadeColor(true);
    widget->setColor({255, 0, 0});
    // Red times the child's own white gives red; its own colour stays white.
    EXPECT_EQ(plain->displayedColor(), (Color3{255, 0, 0}));
    EXPECT_EQ(plain->color(), (Color3{255, 255, 255}));
}

}  // namespace
