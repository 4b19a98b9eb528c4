#pragma once
// Touches, keys and their listeners. Listeners belong to a node (Node::addTouchListener) and are
// called front to back in drawing order, children before their parent.

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {

struct Touch {
    int id = 0;
    Vec2 location;  // now, in design points
    Vec2 previous;  // at the last move
    Vec2 start;     // where it began
    [[nodiscard]] Vec2 delta() const { return location - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A single-touch listener. began() claims the touch by returning true; a claimer gets the later
/// phases. With swallow on, a claim also hides the touch from every listener behind this one.
/// A plain listener does no hit test of its own and fires even when its node is hidden.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallow = false;
    bool enabled = true;
};

enum class Key { Unknown, Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab, Menu };

/// A key event; a listener may consume it so that listeners behind it never see it.
struct KeyEvent {
    Key key = Key::Unknown;
    bool consumed = false;
    void consume() { consumed = true; }
};

struct KeyListener {
    std::function<void(KeyEvent&)> pressed;
    std::function<void(KeyEvent&)> released;  // Back acts here
    bool enabled = true;
};

}  // namespace eng
