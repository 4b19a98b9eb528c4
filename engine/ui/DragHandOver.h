#pragma once
// A touch that a widget or a menu hands to the scroll view around it once the touch has moved far enough:
// from then on the view hears the rest of it, and the one that handed it over only lets go.

#include <functional>

#include "engine/base/Object.h"
#include "engine/input/Input.h"

namespace eng {

class Node;
class ScrollView;
class Widget;

class DragHandOver {
public:
    /// A moving touch: passed on to the view that has it, or handed to the nearest scroll view above `from` once
    /// it has gone beyond Widget::kDragThreshold and `allowed` says so; `letGo` runs as the view takes it. True
    /// when the view has the touch.
    bool moved(const Node& from, const Touch& touch, bool allowed, const std::function<void()>& letGo);
    /// The end of a touch: true when the view had it and has now heard its end.
    bool ended(const Touch& touch);
    bool cancelled(const Touch& touch);
    /// Forgets the view: it hears the rest of the touch by itself.
    void drop() { view_ = nullptr; }
    [[nodiscard]] bool active() const;

    /// The nearest scroll view above node that takes touches.
    [[nodiscard]] static ScrollView* scrollViewAround(const Node& node);

private:
    Handle<Widget> view_;  // a ScrollView
};

}  // namespace eng
