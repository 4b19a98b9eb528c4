#include "engine/ui/Widget.h"

namespace eng {

Widget::Widget() {
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
    setCascadeColor(true);
    TouchListener l;
    l.swallow = true;
    l.began = [this](const Touch& t) { return touchBegan(t); };
    l.moved = [this](const Touch& t) { touchMoved(t); };
    l.ended = [this](const Touch& t) { touchEnded(t); };
    l.cancelled = [this](const Touch& t) { touchCancelled(t); };
    listener_ = &addTouchListener(std::move(l));
}

Widget::~Widget() = default;

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    onLookChanged();
}

void Widget::setSwallowTouches(bool swallow) {
    listener_->swallow = swallow;
}

bool Widget::swallowsTouches() const {
    return listener_->swallow;
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onLookChanged();
}

void Widget::onTap(std::function<void()> fn) {
    if (!fn) {
        tapHandler_ = nullptr;
        return;
    }
    tapHandler_ = [fn = std::move(fn)](Widget*) { fn(); };
}

namespace {
bool insideRect(const Node& node, Vec2 world, const Rect& r) {
    Affine w = node.worldTransform();
    // A zero scale anywhere above leaves no area to touch.
    float det = w.a * w.d - w.b * w.c;
    if (det == 0 || !std::isfinite(det)) return false;
    if (r.size.width <= 0 || r.size.height <= 0) return false;
    return r.contains(w.inverse().apply(world));
}

bool insideBox(const Node& node, Vec2 world) {
    return insideRect(node, world, {{}, node.contentSize()});
}
}  // namespace

bool Widget::hitLocalRect(Vec2 world, const Rect& local) const {
    return insideRect(*this, world, local);
}

bool Widget::hitTest(Vec2 world) const {
    return hitRect_ ? hitLocalRect(world, *hitRect_) : insideBox(*this, world);
}

bool Widget::acceptsTouchAt(Vec2 world) const {
    if (!enabled_ || !touchEnabled_ || !isShown()) return false;
    return hitTest(world) && !clippedAway(*this, world);
}

bool Widget::clippedAway(const Node& node, Vec2 world) {
    for (Node* n = node.parent(); n; n = n->parent()) {
        auto* w = dynamic_cast<Widget*>(n);
        if (w && w->clipsChildren() && !insideBox(*w, world)) return true;
    }
    return false;
}

bool Widget::onBox(const Node& node, Vec2 world) {
    return insideBox(node, world);
}

bool Widget::touchBegan(const Touch& touch) {
    if (touching_ || !acceptsTouchAt(touch.location)) return false;
    touching_ = true;
    handOver_.drop();
    lastTouch_ = touch;
    setHighlighted(true);
    report(TouchPhase::Began);
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    if (!touching_) return;
    lastTouch_ = touch;
    const bool handed = handOver_.moved(*this, touch, passesDragToScrollView(touch), [this] {
        setHighlighted(false);
        report(TouchPhase::Cancelled);
    });
    if (handed) return;
    setHighlighted(enabled_ && hitTest(touch.location));
    report(TouchPhase::Moved);
}

void Widget::touchEnded(const Touch& touch) {
    if (!touching_) return;
    touching_ = false;
    if (handOver_.ended(touch)) return;
    setHighlighted(false);
    if (enabled_ && touchEnabled_ && hitTest(touch.location)) {
        report(TouchPhase::Ended);
        reportTap();
    } else {
        report(TouchPhase::Cancelled);
    }
}

void Widget::touchCancelled(const Touch& touch) {
    if (!touching_) return;
    touching_ = false;
    if (handOver_.cancelled(touch)) return;
    setHighlighted(false);
    report(TouchPhase::Cancelled);
}

void Widget::onExit() {
    // A widget taken off the stage mid-touch lets go of it. A drag it handed to a scroll view goes
    // on there: the view hears the rest of the touch by itself.
    if (touching_ && handOver_.active()) {
        touching_ = false;
        handOver_.drop();
    } else if (touching_) {
        touchCancelled(lastTouch_);
    }
    Node::onExit();
}

void Widget::report(TouchPhase phase) {
    if (touchHandler_) {
        auto handler = touchHandler_;  // the handler may replace itself
        handler(this, phase);
    }
}

void Widget::reportTap() {
    if (tapHandler_) {
        auto handler = tapHandler_;
        handler(this);
    }
}

}  // namespace eng
