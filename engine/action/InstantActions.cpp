/*
 * Wraps a function or a single node change in instant(), so that it happens at a step and not when
 * the action is described.
 */
#include "engine/action/ActionKinds.h"
#include "engine/scene/Node.h"

namespace eng {

Action call(std::function<void()> fn) {
    return instant([fn = std::move(fn)](Node&) {
        // An empty function is accepted; the action then completes without doing anything.
        if (fn) fn();
    });
}

Action callOn(std::function<void(Node&)> fn) {
    return instant([fn = std::move(fn)](Node& n) {
        if (fn) fn(n);
    });
}

Action removeSelf() {
    return instant([](Node& n) { n.removeFromParent(true); });
}

Action show() {
    return instant([](Node& n) { n.setVisible(true); });
}

Action hide() {
    return instant([](Node& n) { n.setVisible(false); });
}

Action place(Vec2 at) {
    return instant([at](Node& n) { n.setPosition(at); });
}

}  // namespace eng
