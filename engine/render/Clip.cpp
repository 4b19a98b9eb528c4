/*
 * Draws a node's children through a mask that another node, the stencil, paints. The stencil is
 * held by reference and is not a child, so this code passes enter, exit and visit on to it by
 * hand. Each visit pushes the stencil as a clip, draws the children as usual and pops it again.
 */
#include "engine/render/Clip.h"

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

Clip::Clip() {
    setPlacedByCorner(true);
}

Clip::~Clip() = default;

Clip* Clip::create(Node* stencil) {
    auto* clip = make<Clip>();
    clip->setStencil(stencil);
    return clip;
}

void Clip::setStencil(Node* stencil) {
    // The old stencil must exit before the assignment, which drops the reference and may destroy
    // it. Enter and exit are sent only while the clip runs; otherwise onEnter passes it on later.
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
    markFrameDirty();
}

void Clip::setAlphaThreshold(float threshold) {
    threshold_ = threshold;
    markFrameDirty();
}

void Clip::setInverted(bool inverted) {
    inverted_ = inverted;
    markFrameDirty();
}

void Clip::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void Clip::onExit() {
    // The reverse of onEnter: the stencil leaves before the clip itself does.
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

std::optional<Rect> Clip::clipArea() const {
    // An inverted clip shows what lies outside the stencil, which no single rectangle can bound.
    if (!stencil_ || inverted_) return std::nullopt;
    // A picture lets its children through only where its pixels pass the threshold, which may be less than its box.
    const auto* picture = dynamic_cast<const Sprite*>(stencil_.get());
    const Rect area = picture ? picture->areaAbove(threshold_) : Rect{{}, stencil_->contentSize()};
    // Stencil space goes first through its own transform and then through the clip's, as in visit,
    // where the stencil is drawn under the clip's world transform.
    return stencil_->localTransform().then(worldTransform()).applyToRect(area);
}

void Clip::visit(Renderer& r, const Affine& parentWorld, bool parentDirty) {
    if (!isVisible()) return;
    if (!stencil_) {
        Node::visit(r, parentWorld, parentDirty);
        return;
    }
    const Affine world = localTransform().then(parentWorld);
    // Passing true makes the stencil treat its parent's transform as changed on every visit, since
    // it is drawn outside the child tree.
    r.pushClip([&] { stencil_->visit(r, world, true); }, threshold_, inverted_);
    Node::visit(r, parentWorld, parentDirty);
    // Each push needs its pop, or the clip would go on masking whatever is drawn next.
    r.popClip();
}

}  // namespace eng
