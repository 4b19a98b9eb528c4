#pragma once
// Touches, keys, the wheel and text input. Listeners belong to a node (Node::addTouchListener) and are
// called front to back in drawing order, children before their parent. The order is taken from the
// tree when a touch begins (or a key or the wheel arrives); nodes outside the running scene and
// subtrees whose listeners are paused hear nothing.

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

/// A single-touch listener. began() claims the touch by returning true; every claimer gets the later
/// phases, in the order they claimed, while its node runs. With swallow on, a claim also hides the
/// touch from every listener behind this one. A plain listener does no hit test of its own and fires
/// even when its node is hidden: a widget tests Rect{{}, contentSize()}.contains(toLocal(t.location))
/// and isShown() in began(). A touch still held when the scene changes is cancelled.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallow = false;
    bool enabled = true;
    /// Set by claimingEverything: the listener takes every touch, wherever it lands (a modal layer).
    bool everywhere = false;
    /// With everywhere: the touch closes the layer (a panel tapped away), so what it covers is one tap from live.
    bool dismisses = false;

    /// A swallowing listener that claims every touch with no hit test, as a modal layer does.
    static TouchListener claimingEverything() {
        TouchListener listener;
        listener.began = [](const Touch&) { return true; };
        listener.swallow = true;
        listener.everywhere = true;
        return listener;
    }
};

/// The host sends Escape as Back, and the paste shortcut as Paste.
enum class Key { Unknown, Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab, Menu, Paste };

/// The keys that go to the text focus (see TextInputTarget) instead of the key listeners.
constexpr bool isEditingKey(Key k) {
    switch (k) {
        case Key::Enter:
        case Key::Backspace:
        case Key::Delete:
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
        case Key::Home:
        case Key::End:
        case Key::Tab:
        case Key::Paste:
            return true;
        default:
            return false;
    }
}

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

/// The mouse wheel over a point (design points). Listeners are asked front to back until one returns
/// true; like touch listeners they do their own hit test. Positive dy scrolls content up.
struct WheelListener {
    std::function<bool(Vec2 location, float dy)> scrolled;
    bool enabled = true;
};

/// What an edit box implements to receive typing while it holds the director's text focus
/// (Director::setTextFocus). Every call comes on the frame thread, outside any other callback.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    /// Committed text: typed characters, or an input method's result.
    virtual void insertText(const std::string& utf8) = 0;
    /// The text an input method is still composing; empty when the composition ends or is dropped.
    virtual void setComposition(const std::string& utf8) { (void)utf8; }
    /// Backspace, Delete, Left, Right, Up, Down, Home, End or Tab was pressed (repeats included).
    virtual void editKey(Key key) = 0;
    /// Enter was pressed.
    virtual void enter() = 0;
    /// Key::Paste was pressed; utf8 is the clipboard's text.
    virtual void paste(const std::string& utf8) { insertText(utf8); }
    /// The focus came (true) or went (false: another target, null, or the node left the stage).
    virtual void focusChanged(bool focused) { (void)focused; }
};

}  // namespace eng
