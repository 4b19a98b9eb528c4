/*
 * Draws the tree depth first, handing each world transform down; children with negative z come
 * before the node itself, which relies on children_ being sorted by z.
 */
#include "engine/scene/Node.h"

namespace eng {

void Node::visit(Renderer& r, const Affine& parentWorld, bool parentDirty) {
    if (!visible_) return;
    bool dirty = parentDirty || worldMoved_;
    // A hidden node returns before this, so a move made while hidden is still reported once it
    // shows.
    worldMoved_ = false;
    visitChildrenAround(r, localTransform().then(parentWorld), dirty);
}

void Node::visitChildrenAround(Renderer& r, const Affine& world, bool dirty) {
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(r, world, dirty);
    draw(r, world);
    for (; i < children_.size(); ++i) children_[i]->visit(r, world, dirty);
}

}  // namespace eng
