#pragma once
// A running scene on a fresh director, with frames and input in design points.

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace stage {

inline constexpr float kFrame = 1.0f / 60;

class Stage : public ::testing::Test {
protected:
    eng::Director& director = eng::Director::get();
    eng::Scene* scene = nullptr;

    void SetUp() override {
        director.reset();
        director.setDesignSize({2400, 1080});
        director.setWindowSize({2400, 1080});
        scene = eng::Scene::create();
        director.runWithScene(scene);
    }
    void TearDown() override { director.reset(); }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director.frame(dt);
    }
    /// A node of the given size placed by its lower-left corner, attached to parent.
    eng::Node* box(eng::Node* parent, eng::Rect r, int z = 0) {
        auto* n = eng::Node::create();
        n->setContentSize(r.size);
        n->setPosition(r.origin);
        parent->addChild(n, z);
        return n;
    }
    eng::Vec2 px(eng::Vec2 design) const { return director.designToWindow(design); }
    void press(eng::Vec2 at, int id = 1) { director.touchBegan(id, px(at)); }
    void drag(eng::Vec2 to, int id = 1) { director.touchMoved(id, px(to)); }
    void release(eng::Vec2 at, int id = 1) { director.touchEnded(id, px(at)); }
    void tap(eng::Vec2 at, int id = 1) {
        press(at, id);
        release(at, id);
    }
    void key(eng::Key k) {
        director.keyPressed(k);
        director.keyReleased(k);
    }
};

}  // namespace stage
