#pragma once
// A running scene for tests of single screens and widgets: the built assets, a fresh data folder, a
// 2400 by 1080 window and virtual time. Input goes through the director's real hit testing.

#include <string>
#include <string_view>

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
    /// A tap on what find names; a test failure when nothing does.
    void tap(std::string_view label, std::string_view beside = {});
    /// What a player would call label (a visible text, node name or picture), as the driver finds it; with beside,
    /// the one in the row of what beside names. Null when nothing visible is called so.
    [[nodiscard]] eng::Node* find(std::string_view label, std::string_view beside = {}) const;
    [[nodiscard]] bool shows(std::string_view label, std::string_view beside = {}) const {
        return find(label, beside) != nullptr;
    }
    /// Whether within, or a node below it, shows what a player would call label: a seat's or a row's own text.
    [[nodiscard]] bool showsIn(const eng::Node* within, std::string_view label) const;
    /// A drag from one design point to another in steps, a frame after each.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps = 10);
    void key(eng::Key key);
    /// Draws the running scene on an offscreen context and writes it as a PNG; false, with a line on
    /// standard error, where no context can be made.
    bool shot(const std::string& path, int width = 2400, int height = 1080);
    [[nodiscard]] const TempData& data() const { return data_; }

private:
    TempData data_;
    /// The director's shape as the stage found it, and gives back.
    eng::Size designBefore_, windowBefore_;
};
