/*
 * Turns a node's position, anchor, scale, rotation and skew into an affine transform, and converts
 * points and boxes between local and world space. Setters only mark the transform stale;
 * localTransform rebuilds and caches it when next asked, and worldTransform chains the cached ones
 * up to the root.
 */
#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace eng {

namespace {
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
// Below this determinant a transform is treated as flat: its inverse would overflow.
constexpr float kSmallestDeterminant = 1e-12f;

Affine translation(Vec2 by) {
    return {1, 0, 0, 1, by.x, by.y};
}
}  // namespace

// Applies this transform first and o second. Moving by (1, 2) and then scaling by 2 gives an
// offset of (2, 4); the other order would keep (1, 2).
Affine Affine::then(const Affine& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

bool Affine::invertible() const {
    float det = a * d - b * c;
    return std::isfinite(det) && std::fabs(det) >= kSmallestDeterminant;
}

Affine Affine::inverse() const {
    // A flat transform has no inverse, so the result sends any finite point to kFarAway on both
    // axes instead of dividing by nearly zero.
    if (!invertible()) return {0, 0, 0, 0, kFarAway, kFarAway};
    float det = a * d - b * c;
    Affine r{d / det, -b / det, -c / det, a / det, 0, 0};
    // The offset has to be undone in the inverted axes: scale 2 with tx 10 inverts to scale 0.5
    // with tx -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Rect Affine::applyToRect(const Rect& r) const {
    // All four corners are needed because rotation, skew or negative scale can make any of them
    // the extreme one. A 10 by 4 box at the origin turned 90 degrees clockwise spans x 0 to 4 and
    // y -10 to 0.
    Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.maxX(), r.maxY()}),
                       apply({r.minX(), r.maxY()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

void Node::transformChanged() {
    transformDirty_ = true;
    // Separate from transformDirty_, which localTransform clears: this one lasts until visit has
    // told the subtree.
    worldMoved_ = true;
    markFrameDirty();
}

void Node::setPosition(Vec2 p) {
    if (p == position_) return;
    position_ = p;
    transformChanged();
}

void Node::setAnchor(Vec2 a) {
    if (a == anchor_) return;
    anchor_ = a;
    transformChanged();
}

void Node::setPlacedByCorner(bool byCorner) {
    if (byCorner == placedByCorner_) return;
    placedByCorner_ = byCorner;
    transformChanged();
}

void Node::setContentSize(Size s) {
    if (s == size_) return;
    size_ = s;
    transformChanged();
}

void Node::setScale(float sx, float sy) {
    if (sx == scaleX_ && sy == scaleY_) return;
    scaleX_ = sx;
    scaleY_ = sy;
    transformChanged();
}

void Node::setRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    transformChanged();
}

void Node::setSkew(float xDegrees, float yDegrees) {
    skewX_ = xDegrees;
    skewY_ = yDegrees;
    transformChanged();
}

void Node::setFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
    // Flipping takes no part in localTransform, so the cached matrix stays valid and a redraw is
    // enough.
    markFrameDirty();
}

// position <- rotation <- skew <- scale, all about the anchor. Placed by its corner, the node's
// unscaled lower-left corner sits at position instead of its anchor.
Affine Node::localTransform() const {
    if (!transformDirty_) return local_;
    Vec2 pivot = anchorInPoints();
    float rad = rotation_ * kRadiansPerDegree;
    float cosR = std::cos(rad), sinR = std::sin(rad);
    float kx = std::tan(skewX_ * kRadiansPerDegree), ky = std::tan(skewY_ * kRadiansPerDegree);
    Affine scale{scaleX_, 0, 0, scaleY_, 0, 0};
    Affine skew{1, ky, kx, 1, 0, 0};
    Affine rotate{cosR, -sinR, sinR, cosR, 0, 0};  // clockwise with y up
    // This is where the pivot lands. With pivot (50, 25) and position (10, 10), corner placement
    // puts it at (60, 35); at scale 2 the scaled corner then lies at (-40, -15).
    Vec2 at = placedByCorner_ ? position_ + pivot : position_;
    local_ = translation(-pivot).then(scale).then(skew).then(rotate).then(translation(at));
    transformDirty_ = false;
    return local_;
}

Affine Node::worldTransform() const {
    Affine world = localTransform();
    for (const Node* n = parent_; n; n = n->parent_) world = world.then(n->localTransform());
    return world;
}

Vec2 Node::toWorld(Vec2 local) const {
    return worldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    return worldTransform().inverse().apply(world);
}

Rect Node::boundingBox() const {
    return localTransform().applyToRect({{}, size_});
}

Rect Node::worldBox() const {
    return worldTransform().applyToRect({{}, size_});
}

}  // namespace eng
