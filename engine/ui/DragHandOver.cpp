/*
 * Passes a drag from the node that first got it to a scroll view above it, keeping that view in
 * view_ until the touch ends, is cancelled or is dropped.
 */
#include "engine/ui/DragHandOver.h"

#include "engine/ui/ScrollView.h"

namespace eng {

bool DragHandOver::moved(const Node& from, const Touch& touch, bool allowed, const std::function<void()>& letGo) {
    if (auto* view = static_cast<ScrollView*>(view_.get())) {
        view->takeOverMoved(touch);
        return true;
    }
    // A touch exactly at the threshold stays where it is; it has to go further from its start.
    if (!allowed || touch.location.distance(touch.start) <= Widget::kDragThreshold) return false;
    ScrollView* view = scrollViewAround(from);
    if (!view) return false;
    // Taken before letGo runs, so that what it reports already reads as handed over.
    view_ = view;
    letGo();
    view->takeOverBegan(touch);
    view->takeOverMoved(touch);
    return true;
}

bool DragHandOver::ended(const Touch& touch) {
    auto* view = static_cast<ScrollView*>(view_.get());
    if (!view) return false;
    // Cleared first, so that active() is already false while the view handles the end.
    view_ = nullptr;
    view->takeOverEnded(touch);
    return true;
}

bool DragHandOver::cancelled(const Touch& touch) {
    auto* view = static_cast<ScrollView*>(view_.get());
    if (!view) return false;
    view_ = nullptr;
    view->takeOverCancelled(touch);
    return true;
}

bool DragHandOver::active() const {
    return view_.get() != nullptr;
}

ScrollView* DragHandOver::scrollViewAround(const Node& node) {
    // Disabled views are passed over and the search goes on upwards.
    for (Node* n = node.parent(); n; n = n->parent())
        if (auto* s = dynamic_cast<ScrollView*>(n); s && s->isEnabled() && s->isTouchEnabled()) return s;
    return nullptr;
}

}  // namespace eng
