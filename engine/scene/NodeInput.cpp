/*
 * Keeps a node's touch, key and wheel listeners, which the node owns until removeListeners drops
 * them all.
 */
#include "engine/scene/Node.h"

namespace eng {

TouchListener& Node::addTouchListener(TouchListener listener) {
    // Each listener has its own heap block, so the returned reference stays good when the vector
    // grows; it ends with removeListeners.
    touchListeners_.push_back(std::make_unique<TouchListener>(std::move(listener)));
    return *touchListeners_.back();
}

KeyListener& Node::addKeyListener(KeyListener listener) {
    keyListeners_.push_back(std::make_unique<KeyListener>(std::move(listener)));
    return *keyListeners_.back();
}

WheelListener& Node::addWheelListener(WheelListener listener) {
    wheelListeners_.push_back(std::make_unique<WheelListener>(std::move(listener)));
    return *wheelListeners_.back();
}

void Node::removeListeners() {
    touchListeners_.clear();
    keyListeners_.clear();
    wheelListeners_.clear();
}

void Node::pauseListeners(bool paused) {
    // Overwrites the flag throughout the subtree, so resuming a parent also resumes a child that
    // was paused by itself.
    listenersPaused_ = paused;
    for (auto& child : children_) child->pauseListeners(paused);
}

}  // namespace eng
