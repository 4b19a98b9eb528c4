#pragma once
// A running scene for tests of single screens and widgets: the built assets, a fresh data folder, a
// 2400 by 1080 window and virtual time. Input goes through the director's real hit testing.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/input/Input.h"
#include "tests/support/TempData.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

class Stage {
public:
    Stage();
    ~Stage();

    [[nodiscard]] eng::Scene* scene() const;
    /// Runs whole frames of 1/60 s.
    void frames(int count = 1);
    void wait(float seconds);
    /// A tap at a design point, or at the centre of a node's world box; a frame runs after it.
    void tap(eng::Vec2 point);
    void tap(eng::Node* node);
    /// A drag from one design point to another in steps, a frame after each.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps = 10);
    void key(eng::Key key);
    /// Draws the running scene on an offscreen context and writes it as a PNG; false, with a line on
    /// standard error, where no context can be made.
    bool shot(const std::string& path, int width = 2400, int height = 1080);
    [[nodiscard]] const TempData& data() const { return data_; }

private:
    TempData data_;
};
