/*
 * Plays the animations of a small card fixture on a SkeletonNode and checks poses, callbacks and
 * drawn quads. Most tests call update() by hand with chosen times, so no scene is needed; one lets
 * the Director's frames drive the node, and the last visits the scene with a recording renderer.
 * Time that runs past the end of an animation is held, wrapped or passed on, depending on whether
 * the animation is played once, looped or followed by a queued one.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/text/RecordingRenderer.h"

using namespace eng;

namespace {

const std::string kFixture = std::string(TAVLIN_SOURCE_DIR) + "/tests/engine/anim/fixtures/card.json";

SkeletonNode* cardSkeleton() {
    auto* node = SkeletonNode::create(kFixture);
    EXPECT_TRUE(node);
    // A failed EXPECT doesn't leave the function, and ASSERT can't be used in one that returns a
    // value, so callers check the pointer again before using it.
    return node;
}

struct Calls {
    std::vector<std::string> completed, looped;
    // The callbacks hold this object's address: it must not move, and must outlive the node's last
    // update.
    void watch(SkeletonNode* node) {
        node->onComplete([this](const std::string& name) { completed.push_back(name); });
        node->onLoop([this](const std::string& name) { looped.push_back(name); });
    }
};

}  // namespace

TEST(SkeletonNode, PlaysByNameOnceOrLooping) {
    auto* node = cardSkeleton();
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->play("missing"));
    EXPECT_TRUE(node->current().empty());
    EXPECT_FLOAT_EQ(node->duration("slide"), 1);
    EXPECT_FLOAT_EQ(node->duration("missing"), 0);

    Calls calls;
    calls.watch(node);
    ASSERT_TRUE(node->play("slide"));
    // Slide takes x from 0 to 100 in one second, so half the time gives 50.
    node->update(0.5f);
    EXPECT_FLOAT_EQ(node->pose("card")->x, 50);
    node->update(0.7f);  // past the end: holds the last pose, completes once
    EXPECT_FLOAT_EQ(node->pose("card")->x, 100);
    EXPECT_FALSE(node->isPlaying());
    node->update(1);
    node->update(1);
    EXPECT_EQ(calls.completed, (std::vector<std::string>{"slide"}));

    ASSERT_TRUE(node->play("slide", true));
    // 2.25 s over a one-second animation is two full turns, hence two loop calls, with 0.25 s left
    // that puts x at 25.
    node->update(2.25f);  // a loop wraps, carrying the time over
    EXPECT_NEAR(node->time(), 0.25f, 1e-4);
    EXPECT_NEAR(node->pose("card")->x, 25, 1e-3);
    EXPECT_TRUE(node->isPlaying());
    EXPECT_EQ(calls.looped.size(), 2u);
    EXPECT_EQ(calls.completed.size(), 1u);  // loops never complete

    // Stopping returns the bone to its set-up pose at (0, 70) and doesn't hold the last one.
    node->stop();
    EXPECT_FLOAT_EQ(node->pose("card")->x, 0);
    EXPECT_FLOAT_EQ(node->pose("card")->y, 70);
}

TEST(SkeletonNode, QueuedAnimationsFollowWithTheTimeLeftOver) {
    auto* node = cardSkeleton();
    ASSERT_TRUE(node);
    Calls calls;
    calls.watch(node);
    node->queue("flip");  // nothing plays: starts at once
    EXPECT_EQ(node->current(), "flip");
    node->queue("slide");
    // Flip uses one second and completes; the other 0.25 s goes to slide, which is then at x = 25.
    node->update(1.25f);
    EXPECT_EQ(node->current(), "slide");
    EXPECT_NEAR(node->pose("card")->x, 25, 1e-3);
    EXPECT_EQ(calls.completed, (std::vector<std::string>{"flip"}));

    // After a loop, the queued animation starts at the end of the current turn.
    node->play("pulse", true);
    node->queue("flip");
    // Pulse lasts 0.5 s, so 0.4 s is still inside its turn. The next 0.2 s passes the end by 0.1
    // s, which is where flip then stands.
    node->update(0.4f);
    EXPECT_EQ(node->current(), "pulse");
    node->update(0.2f);
    EXPECT_EQ(node->current(), "flip");
    EXPECT_NEAR(node->time(), 0.1f, 1e-4);

    // play() drops the queue.
    node->queue("slide");
    node->play("pulse");
    // Well past the end of pulse: a queue that had survived play() would have made slide current.
    node->update(5);
    EXPECT_EQ(node->current(), "pulse");
}

TEST(SkeletonNode, ACallbackMayStartAnotherOrRemoveTheNode) {
    auto& director = Director::get();
    auto* scene = Scene::create();
    director.runWithScene(scene);
    // A weak handle, so that the test can see the node go; the scene keeps it alive.
    Handle<SkeletonNode> node = cardSkeleton();
    ASSERT_TRUE(node);
    scene->addChild(node.get());
    int completions = 0;
    node->onComplete([&](const std::string& name) {
        ++completions;
        // Starts a new animation from within the completion of the old one, so the node must be
        // ready for play() before it calls back.
        if (name == "flip") node->play("blink");  // of no length: completes at the next step
        if (name == "blink") node->removeFromParent();
    });
    node->play("flip");
    // Two seconds: one for flip and ample time for blink to complete and remove the node.
    for (int i = 0; i < 120; ++i) director.frame(1.0f / 60);  // the node's own schedule drives it
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(node);
}

TEST(SkeletonNode, DrawsEachBonesRegion) {
    Image atlas;
    atlas.width = 100;
    atlas.height = 70;
    atlas.rgba.assign(std::size_t(100 * 70 * 4), 255);
    // Stored under the image name the fixture uses, before the skeleton is created, so that the
    // node finds this texture.
    Ref<Texture> texture = TextureCache::get().add("card.png", atlas);

    auto* scene = Scene::create();
    auto* node = cardSkeleton();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->contentSize(), (Size{100, 140}));
    node->setPosition(500, 200);
    scene->addChild(node);
    textpixels::RecordingRenderer renderer;
    scene->visit(renderer, Affine{}, true);
    ASSERT_EQ(renderer.quads.size(), 1u);  // the glow bone shows nothing
    EXPECT_EQ(renderer.quads[0].texture, texture.get());
    // The bone lies at (500, 200 + 70) in the scene; taking off half of 50 by 70 gives the corner
    // (475, 235).
    EXPECT_EQ(renderer.quads[0].bounds, (Rect{{475, 235}, {50, 70}}));  // centred on the bone at (0, 70)

    node->play("flip");
    node->update(0.25f);  // half as wide
    // The renderer keeps adding to its list, so the first visit's quad has to go before counting
    // again.
    renderer.quads.clear();
    scene->visit(renderer, Affine{}, true);
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_NEAR(renderer.quads[0].bounds.size.width, 25, 1e-3);
}
