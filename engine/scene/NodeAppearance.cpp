/*
 * Works out the opacity and color a node is drawn with, from its own values and those its parent
 * hands down. A setter stores the node's own value, then the update methods multiply it by the
 * parent's displayed one, call the change hook and go on into the children while the cascade flag
 * is on. Changes raise one frame-dirty flag shared by all nodes, which takeFrameDirty reads and
 * clears in one go.
 */
#include "engine/scene/Node.h"

namespace eng {

namespace {
bool frameDirty = true;

// Treats 255 as one and rounds to nearest: 128 by 128 gives (16384 + 127) / 255 = 64, and 255
// leaves the other factor unchanged.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return std::uint8_t((int(a) * int(b) + 127) / 255);
}
}  // namespace

void Node::markFrameDirty() {
    frameDirty = true;
}

bool Node::takeFrameDirty() {
    return std::exchange(frameDirty, false);
}

void Node::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    markFrameDirty();
}

bool Node::isShown() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::setOpacity(std::uint8_t o) {
    opacity_ = o;
    // 255 is the neutral factor, for a node with no parent or with one that does not cascade.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::setColor(Color3 c) {
    color_ = c;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3{});
}

void Node::setCascadeOpacity(bool on) {
    cascadeOpacity_ = on;
    // Runs for switching off as well, so that the children drop the factor they were given before.
    for (auto& child : children_) passColorTo(*child);
}

void Node::setCascadeColor(bool on) {
    cascadeColor_ = on;
    for (auto& child : children_) passColorTo(*child);
}

// Only a cascading node passes its displayed values on; a child that does not cascade stops them there.
void Node::passColorTo(Node& child) {
    child.updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child.updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3{});
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    displayedOpacity_ = multiply(opacity_, parentOpacity);
    markFrameDirty();
    onOpacityChanged();
    if (cascadeOpacity_)
        for (auto& child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::updateDisplayedColor(Color3 parentColor) {
    displayedColor_ = {multiply(color_.r, parentColor.r), multiply(color_.g, parentColor.g),
                       multiply(color_.b, parentColor.b)};
    markFrameDirty();
    onColorChanged();
    if (cascadeColor_)
        for (auto& child : children_) child->updateDisplayedColor(displayedColor_);
}

}  // namespace eng
