/*
 * Tells a tap from a scroll with one flag that a touch's beginning, moves and end share: the
 * beginning sets it, drifting clears it, and the end reads and resets it.
 */
#include "core/common/RowTap.h"

#include <memory>

#include "engine/scene/Node.h"

namespace {

bool inside(const eng::Node& node, eng::Vec2 world) {
    return eng::Rect{{}, node.contentSize()}.contains(node.toLocal(world));
}

}  // namespace

void addRowTap(eng::Node* row, eng::Node* view, std::function<void(eng::Node* row)> onTap) {
    auto tapping = std::make_shared<bool>(false);
    eng::Handle<eng::Node> window(view);
    eng::TouchListener listener;
    // hasView tells a null view from one that has gone since: after the latter the row takes no
    // touch.
    listener.began = [row, tapping, window, hasView = view != nullptr](const eng::Touch& touch) {
        // A row scrolled out of the window is still in the tree: it must not take the touch.
        const bool onRow =
            row->isShown() && inside(*row, touch.location) && (!hasView || (window && inside(*window, touch.location)));
        *tapping = onRow;
        return onRow;
    };
    listener.moved = [tapping](const eng::Touch& touch) {
        // Once cleared the flag stays so, even if the finger returns to its starting point.
        if (touch.location.distance(touch.start) > kRowTapTolerance) *tapping = false;
    };
    listener.ended = [row, tapping, onTap = std::move(onTap)](const eng::Touch& touch) {
        if (touch.location.distance(touch.start) > kRowTapTolerance) *tapping = false;
        if (*tapping && onTap) onTap(row);
        *tapping = false;
    };
    row->addTouchListener(std::move(listener));
}
