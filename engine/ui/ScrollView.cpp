/*
 * Scrolls content by moving one inner node inside a view that may clip it. Positions run from
 * minPosition(), which shows the top and right, up to 0, which shows the bottom and left. Drags,
 * wheel, jumps and automatic scrolls all go through moveContainerTo(), which shows the bars and
 * raises the events. A drag arrives through the view's own touch handlers or, once a child has
 * handed it over, through a DragWatcher in the scene. Its release goes to dragReleased(), which
 * may start an automatic scroll that update() advances and endAutoScroll() finishes.
 */
#include "engine/ui/ScrollView.h"

#include <climits>
#include <cmath>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
// Shared by all scroll views; it divides the duration of each automatic scroll, so 2 makes them
// twice as fast.
float gSpeedFactor = 1;

/// Seconds of touch history that the release velocity is measured over.
constexpr double kVelocityWindow = 0.1;
/// Points per second below which a release does not glide.
constexpr float kMinFlingSpeed = 200;
/// The glide after a fling covers the release speed times this many seconds, over kGlideTime.
constexpr float kGlideReach = 0.25f;
constexpr float kGlideTime = 0.8f;
constexpr float kBounceBackTime = 0.3f;
/// Beyond its ends a bouncing view follows the finger at this share of its movement.
constexpr float kOverscrollDamping = 0.5f;
constexpr float kBarIdleBeforeFade = 0.6f;
constexpr float kBarFadeTime = 0.3f;
// Slack for float rounding when deciding whether a position is at an end or past it.
constexpr float kEdgeEpsilon = 0.001f;

/// A hidden node in front of everything that passes a scroll view the touches it was handed.
class DragWatcher : public Node {
public:
    // Claims a touch as soon as it lands on the view, because a child may hand it over later and
    // the moves must already be arriving here. Until then the takeOver methods ignore them.
    explicit DragWatcher(ScrollView* view) : view_(view) {
        setVisible(false);
        TouchListener l;
        l.swallow = false;
        l.began = [this](const Touch& t) {
            ScrollView* v = view_;
            return v && v->acceptsTouchAt(t.location);
        };
        l.moved = [this](const Touch& t) {
            if (ScrollView* v = view_) v->takeOverMoved(t);
        };
        l.ended = [this](const Touch& t) {
            if (ScrollView* v = view_) v->takeOverEnded(t);
        };
        l.cancelled = [this](const Touch& t) {
            if (ScrollView* v = view_) v->takeOverCancelled(t);
        };
        addTouchListener(std::move(l));
    }

private:
    // The watcher hangs in the scene, not under the view, so each callback tests this before use.
    Handle<ScrollView> view_;
};

// With min = -200, a value of -50 gives 75. Positions past an end read as exactly 0 or 100, and
// content that fits gives 0 without a division by zero.
float percentOf(float value, float min) {
    // min is the lowest position, <= 0; value runs from min (0 %) to 0 (100 %).
    if (min >= 0) return 0;
    if (value >= 0) return 100;
    if (value <= min) return 0;
    return (value - min) / -min * 100;
}
}  // namespace

ScrollView* ScrollView::create(Size size, Direction direction) {
    auto* v = make<ScrollView>();
    v->setDirection(direction);
    v->setContentSize(size);
    return v;
}

ScrollView::ScrollView() : inner_(make<Node>()) {
    setAnchor({0, 0});
    // Calls the base version by name: this class's own addChild() would put the node into inner_
    // itself.
    Node::addChild(inner_.get(), 0);
    scheduleUpdate();
    WheelListener wheel;
    wheel.scrolled = [this](Vec2 at, float dy) {
        // A wheel turn elsewhere is reported as not handled.
        if (!acceptsTouchAt(at)) return false;
        scrollByWheel(dy);
        return true;
    };
    addWheelListener(std::move(wheel));
}

void ScrollView::setScrollSpeedFactor(float factor) {
    // Zero, negative, infinite and NaN factors become 1, which keeps the division in
    // startAutoScroll() meaningful.
    gSpeedFactor = factor > 0 && std::isfinite(factor) ? factor : 1;
}
float ScrollView::scrollSpeedFactor() {
    return gSpeedFactor;
}

// ---- sizes and positions ----

void ScrollView::setContentSize(Size s) {
    Widget::setContentSize(s);
    // The container must cover the new view and its position must be clamped again, even when its
    // own size stays the same. The base call comes first because this reads contentSize().
    setInnerContainerSize(inner_->contentSize());
}

// The container is never smaller than the view. Growing from 300 to 400 high at y = -50 keeps its
// top edge at 250, so y becomes -150 and the new space opens below what is being read.
void ScrollView::setInnerContainerSize(Size s) {
    Size view = contentSize();
    Size old = inner_->contentSize();
    Size next{std::max(s.width, view.width), std::max(s.height, view.height)};
    Vec2 p = inner_->position();
    // Must precede clampPosition(), which takes the limits from this size.
    inner_->setContentSize(next);
    // A view resting at the bottom follows it as content grows.
    if (stickToBottom_) {
        p.y = 0;
    } else {
        // Keep the same distance from the top.
        float fromTop = (old.height + p.y);
        p.y = fromTop - next.height;
    }
    // The first real size starts at the top left.
    if (old.width == 0 && old.height == 0) p = {0, view.height - next.height};
    moveContainerTo(clampPosition(p));
}

Size ScrollView::innerContainerSize() const {
    return inner_->contentSize();
}

Vec2 ScrollView::innerContainerPosition() const {
    return inner_->position();
}

void ScrollView::setInnerContainerPosition(Vec2 p) {
    // Not clamped, so a position past the ends is taken as it is.
    moveContainerTo(p);
}

// The lowest position on each axis: -200 for content 300 high in a view of 100, and 0 where the
// content fits, so no axis can scroll the wrong way.
Vec2 ScrollView::minPosition() const {
    Size view = contentSize(), in = inner_->contentSize();
    return {std::min(0.0f, view.width - in.width), std::min(0.0f, view.height - in.height)};
}

Vec2 ScrollView::clampPosition(Vec2 p) const {
    Vec2 lo = minPosition();
    return {std::clamp(p.x, lo.x, 0.0f), std::clamp(p.y, lo.y, 0.0f)};
}

// ---- children ----

void ScrollView::addChild(Node* child, int z, std::string_view name) {
    // Content lives in inner_, so that moving one node scrolls it all. The lookups and removals
    // below go there too, which hides the inner node from callers.
    inner_->addChild(child, z, name);
}
void ScrollView::addChild(Node* child, int z, int tag) {
    inner_->addChild(child, z, tag);
}
void ScrollView::removeChild(Node* child, bool cleanup) {
    inner_->removeChild(child, cleanup);
}
void ScrollView::removeAllChildren(bool cleanup) {
    inner_->removeAllChildren(cleanup);
}
const std::vector<Ref<Node>>& ScrollView::children() const {
    return inner_->children();
}
Node* ScrollView::childByName(std::string_view name) const {
    return inner_->childByName(name);
}
Node* ScrollView::childByTag(int tag) const {
    return inner_->childByTag(tag);
}

// ---- percent ----

float ScrollView::scrolledPercentVertical() const {
    return percentOf(inner_->position().y, minPosition().y);
}

float ScrollView::scrolledPercentHorizontal() const {
    // Left is 0 % at position 0; right is 100 % at the lowest position.
    float min = minPosition().x;
    // Without this, content that fits would read as 100, since percentOf() gives 0 for it.
    if (min >= 0) return 0;
    return 100 - percentOf(inner_->position().x, min);
}

namespace {
// The inverse of percentOf(): with min = -200, 25 % gives -150. A percent that is not finite
// counts as 0.
float positionForVertical(float percent, float min) {
    percent = std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
    if (percent >= 100) return 0;  // exact, so that the percent reads back as exactly 100
    return min - min * percent / 100;
}
// Runs the other way from the vertical one: with min = -200, 25 % gives -50.
float positionForHorizontal(float percent, float min) {
    percent = std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
    if (percent >= 100) return min;
    return min * percent / 100;
}
}  // namespace

// ---- jumps ----

void ScrollView::jumpToTop() {
    jumpToPercentVertical(0);
}
void ScrollView::jumpToBottom() {
    jumpToPercentVertical(100);
}
void ScrollView::jumpToLeft() {
    jumpToPercentHorizontal(0);
}
void ScrollView::jumpToRight() {
    jumpToPercentHorizontal(100);
}

void ScrollView::jumpToPercentVertical(float percent) {
    // The percent is taken of the current content height, so pending layout has to be done first.
    refreshLayout();
    stopAutoScroll();
    Vec2 p = inner_->position();
    p.y = positionForVertical(percent, minPosition().y);
    moveContainerTo(clampPosition(p));
    // A jump to the very bottom also makes the view follow later growth; a jump anywhere else ends
    // that.
    stickToBottom_ = percent >= 100;
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    refreshLayout();
    stopAutoScroll();
    Vec2 p = inner_->position();
    p.x = positionForHorizontal(percent, minPosition().x);
    moveContainerTo(clampPosition(p));
}

void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    jumpToPercentHorizontal(percent.x);
    jumpToPercentVertical(percent.y);
}

// ---- automatic scrolls ----

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollToPercentVertical(0, seconds, attenuated);
}
void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollToPercentVertical(100, seconds, attenuated);
}
void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    scrollToPercentHorizontal(0, seconds, attenuated);
}
void ScrollView::scrollToRight(float seconds, bool attenuated) {
    scrollToPercentHorizontal(100, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    refreshLayout();
    Vec2 p = inner_->position();
    p.y = positionForVertical(percent, minPosition().y);
    startAutoScroll(clampPosition(p), seconds, attenuated);
    // Set when the scroll starts, not when it arrives.
    stickToBottom_ = percent >= 100;
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    refreshLayout();
    Vec2 p = inner_->position();
    p.x = positionForHorizontal(percent, minPosition().x);
    startAutoScroll(clampPosition(p), seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated) {
    // Both axes go into one target, because a second startAutoScroll() would replace the first.
    refreshLayout();
    Vec2 lo = minPosition();
    Vec2 p{positionForHorizontal(percent.x, lo.x), positionForVertical(percent.y, lo.y)};
    startAutoScroll(clampPosition(p), seconds, attenuated);
}

void ScrollView::scrollToContainerPosition(Vec2 position, float seconds, bool attenuated) {
    refreshLayout();
    startAutoScroll(clampPosition(position), seconds, attenuated);
}

// Replaces a running scroll without reporting its end. The target is used as given, so callers
// clamp it first; kind tells autoScrollEnded() and update() what sort of scroll this is.
void ScrollView::startAutoScroll(Vec2 target, float seconds, bool attenuated, int kind) {
    auto_ = {};
    float duration = seconds / gSpeedFactor;
    // Written as a negation so that NaN also lands here.
    if (!(duration > 0)) {
        // Applies at once, and still reports its end.
        moveContainerTo(target);
        auto_.kind = kind;
        endAutoScroll();
        return;
    }
    auto_.active = true;
    auto_.attenuated = attenuated;
    auto_.kind = kind;
    auto_.from = inner_->position();
    auto_.to = target;
    auto_.duration = duration;
}

// Clears the active flag first, so the listener or autoScrollEnded() can start the next scroll. If
// one did, or a finger holds the view, the return to the ends below is skipped; a held view
// settles when the finger lifts.
void ScrollView::endAutoScroll() {
    auto_.active = false;
    raise(ScrollEvent::AutoscrollEnded);
    autoScrollEnded();
    // A view left past its ends, which may have drawn in on the way, comes back as after a drag.
    const Vec2 here = inner_->position(), inside = clampPosition(here);
    if (!auto_.active && !touchActive_ && inside != here) startAutoScroll(inside, kBounceBackTime, true, kBounce);
}

void ScrollView::stopAutoScroll() {
    // Leaves the container where it is and raises no event.
    auto_.active = false;
}

// Keeps one watcher directly under the scene the view is in now. update() calls it each time, so a
// view that has moved to another scene gets a new watcher there.
void ScrollView::keepDragWatcher() {
    Scene* here = scene();
    Node* watcher = dragWatcher_;
    if (!here || (watcher && watcher->parent() == here)) return;
    if (watcher) watcher->removeFromParent();
    auto* w = make<DragWatcher>(this);
    here->addChild(w, INT_MAX);
    dragWatcher_ = w;
}

void ScrollView::onEnter() {
    Widget::onEnter();
    keepDragWatcher();
}

void ScrollView::onExit() {
    // The watcher belongs to the scene and would otherwise stay behind after the view has left.
    if (Node* w = dragWatcher_) w->removeFromParent();
    dragWatcher_ = nullptr;
    Widget::onExit();
}

void ScrollView::update(float dt) {
    keepDragWatcher();
    if (auto_.active) {
        auto_.elapsed += dt;
        float t = std::min(1.0f, auto_.elapsed / auto_.duration);
        // Attenuated scrolls start fast and slow down: halfway through the time, 1 - 0.5 cubed =
        // 0.875 of the way is done.
        float k = auto_.attenuated ? 1 - std::pow(1 - t, 3.0f) : t;
        // The last step uses the target itself, so rounding can't leave the view just short of it.
        Vec2 p = t >= 1 ? auto_.to : auto_.from + (auto_.to - auto_.from) * k;
        moveContainerTo(p);
        // The ends may draw in while the view glides (a list that stops snapping on the way): the glide goes no
        // further past them.
        const Vec2 here = inner_->position();
        // Limited to glides, because a bounce starts past the ends and would be stopped on its
        // first step.
        if (t >= 1 || (auto_.kind == kGlide && clampPosition(here) != here)) endAutoScroll();
    }
    // Bars stay full for 0.6 seconds of rest, then fade over 0.3. A drag or an automatic scroll
    // holds the fade off.
    if (barShown_ > 0 && !dragging_ && !auto_.active && barAutoHide_) {
        barIdle_ += dt;
        if (barIdle_ > kBarIdleBeforeFade) {
            barShown_ = std::max(0.0f, barShown_ - dt / kBarFadeTime);
            markFrameDirty();
        }
    }
}

// ---- moving ----

void ScrollView::moveContainerTo(Vec2 p) {
    Vec2 before = inner_->position();
    if (p == before) return;
    inner_->setPosition(p);
    showBars();
    raiseEdgeEvents(before, p);
    raise(ScrollEvent::Scrolling);
    raise(ScrollEvent::ContainerMoved);
}

// Reports an end when a move heads towards it and stops at or past it. With lo.y = -200, going
// from -150 to -200 raises ScrollToTop and on to -210 raises BounceTop; coming back from -210 to
// -205 raises neither.
void ScrollView::raiseEdgeEvents(Vec2 before, Vec2 after) {
    Vec2 lo = minPosition();
    auto reached = [](float was, float now, float edge, bool upward) {
        return upward ? (now >= edge - kEdgeEpsilon && was < now) : (now <= edge + kEdgeEpsilon && was > now);
    };
    if (direction_ != Direction::Horizontal && after.y != before.y) {
        if (reached(before.y, after.y, 0, true))
            raise(after.y > kEdgeEpsilon ? ScrollEvent::BounceBottom : ScrollEvent::ScrollToBottom);
        if (reached(before.y, after.y, lo.y, false))
            raise(after.y < lo.y - kEdgeEpsilon ? ScrollEvent::BounceTop : ScrollEvent::ScrollToTop);
    }
    if (direction_ != Direction::Vertical && after.x != before.x) {
        if (reached(before.x, after.x, 0, true))
            raise(after.x > kEdgeEpsilon ? ScrollEvent::BounceLeft : ScrollEvent::ScrollToLeft);
        if (reached(before.x, after.x, lo.x, false))
            raise(after.x < lo.x - kEdgeEpsilon ? ScrollEvent::BounceRight : ScrollEvent::ScrollToRight);
    }
}

void ScrollView::raise(ScrollEvent e) {
    if (listener_) {
        auto fn = listener_;  // the listener may replace itself
        fn(this, e);
    }
}

Vec2 ScrollView::axisFilter(Vec2 v) const {
    switch (direction_) {
        case Direction::Vertical:
            return {0, v.y};
        case Direction::Horizontal:
            return {v.x, 0};
        case Direction::Both:
            return v;
        case Direction::None:
            break;
    }
    // Direction::None lets no movement through, so such a view never starts a drag.
    return {};
}

void ScrollView::scrollByWheel(float dy) {
    refreshLayout();
    stopAutoScroll();
    // A positive dy shows what lies above: the container moves down.
    Vec2 step = direction_ == Direction::Horizontal ? Vec2{dy * kWheelStep, 0} : Vec2{0, -dy * kWheelStep};
    Vec2 target = clampPosition(inner_->position() + step);
    // Wheeling down to the end makes the view follow the bottom again; wheeling away from it stops
    // that.
    stickToBottom_ = direction_ != Direction::Horizontal && target.y == 0;
    moveContainerTo(target);
}

// ---- touches ----

bool ScrollView::touchBegan(const Touch& touch) {
    // One finger at a time: a second touch is refused while the first is held.
    if (touchActive_) return false;
    if (!Widget::touchBegan(touch)) return false;
    handedOver_ = false;
    beginDrag(touch);
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (touchHandedOver()) {
        Widget::touchMoved(touch);  // passes it on to the view around this one
        return;
    }
    // Ignores other fingers, and a touch that comes through the watcher, which would otherwise
    // move the content twice.
    if (handedOver_ || !touchActive_ || touch.id != touchId_) return;
    Widget::touchMoved(touch);
    if (touchHandedOver()) {
        // An outer view took this drag: this one lets it go.
        touchActive_ = false;
        dragging_ = false;
        // This view may have been holding its own scroll, which still has to settle.
        letGoWithoutDrag();
        return;
    }
    moveDrag(touch);
}

void ScrollView::touchEnded(const Touch& touch) {
    // Worked out before the base call, so nothing that call changes can affect the answer.
    bool mine = !handedOver_ && touchActive_ && touch.id == touchId_;
    Widget::touchEnded(touch);
    if (mine) endDrag(touch);
}

void ScrollView::touchCancelled(const Touch& touch) {
    bool mine = !handedOver_ && touchActive_ && touch.id == touchId_;
    Widget::touchCancelled(touch);
    // A cancelled touch ends the drag just as a lifted finger does, so the view still settles.
    if (mine) endDrag(touch);
}

bool ScrollView::passesDragToScrollView(const Touch& touch) const {
    // A drag across the only way this view scrolls belongs to a view around it.
    if (dragging_) return false;
    Vec2 d = touch.location - touch.start;
    if (direction_ == Direction::Vertical) return std::abs(d.x) > std::abs(d.y);
    if (direction_ == Direction::Horizontal) return std::abs(d.y) > std::abs(d.x);
    return direction_ == Direction::None;
}

void ScrollView::takeOverBegan(const Touch& touch) {
    if (touchActive_ && touch.id == touchId_) return;  // already ours through our own listener
    // Marks the touch as coming through the watcher; the view's own handlers leave it alone while
    // this is set.
    handedOver_ = true;
    beginDrag(touch);
}

void ScrollView::takeOverMoved(const Touch& touch) {
    if (handedOver_ && touchActive_ && touch.id == touchId_) moveDrag(touch);
}

void ScrollView::takeOverEnded(const Touch& touch) {
    if (!handedOver_ || !touchActive_ || touch.id != touchId_) return;
    // Cleared before the drag ends, so the next touch can arrive by either path.
    handedOver_ = false;
    endDrag(touch);
}

void ScrollView::takeOverCancelled(const Touch& touch) {
    takeOverEnded(touch);
}

void ScrollView::beginDrag(const Touch& touch) {
    refreshLayout();
    // A finger on a view that moves by itself holds it where it is, which may be past an end or between the
    // places where it rests; it goes on from there when the finger lifts.
    heldMidScroll_ = auto_.active;
    // Has to follow the line above, since it clears the flag that is noted there.
    stopAutoScroll();
    touchActive_ = true;
    dragging_ = false;
    touchId_ = touch.id;
    lastTouch_ = touch.start;
    samples_.clear();
    samples_.push_back({Director::get().time(), toLocal(touch.start)});
}

void ScrollView::moveDrag(const Touch& touch) {
    double now = Director::get().time();
    // Samples are taken below the drag threshold too, so a short quick flick has a speed. Trimming
    // keeps at least two, which releaseVelocity() needs.
    samples_.push_back({now, toLocal(touch.location)});
    while (samples_.size() > 2 && now - samples_.front().time > kVelocityWindow) samples_.pop_front();
    // A small wobble is no drag yet: it leaves taps to the widgets and lets a view around this one
    // take a drag across it.
    if (!dragging_ && touch.location.distance(touch.start) <= kDragThreshold) return;
    // lastTouch_ stays at the touch's start until the threshold is passed, so the first step
    // covers the whole distance and the content catches up with the finger.
    Vec2 delta = axisFilter(toLocal(touch.location) - toLocal(lastTouch_));
    lastTouch_ = touch.location;
    // Movement purely across the scroll direction doesn't begin a drag.
    if (delta == Vec2{}) return;
    if (!dragging_) {
        dragging_ = true;
        // The user now decides the place, so growing content must not pull the view to the bottom.
        stickToBottom_ = false;
        raise(ScrollEvent::DragBegan);
    }
    Vec2 p = inner_->position() + delta;
    Vec2 clamped = clampPosition(p);
    if (bounce_) {
        // Past an end the content lags behind the finger.
        Vec2 was = inner_->position();
        // Damping applies when the view was already past the end, not to the step that crosses it.
        // At y = 10 above the end 0, a movement of 8 gives 14.
        if (p.x != clamped.x && was.x != clampPosition(was).x) p.x = was.x + delta.x * kOverscrollDamping;
        if (p.y != clamped.y && was.y != clampPosition(was).y) p.y = was.y + delta.y * kOverscrollDamping;
    } else {
        p = clamped;
    }
    moveContainerTo(p);
    // Needed when the clamped move changed nothing: the bars should not fade under a moving
    // finger.
    barIdle_ = 0;
}

// The average over the recent samples: 30 points in 0.1 seconds is 300 points per second. A finger
// that rested longer than the window before lifting gives zero, so the view doesn't glide off.
Vec2 ScrollView::releaseVelocity() const {
    if (samples_.size() < 2) return {};
    const Sample& a = samples_.front();
    const Sample& b = samples_.back();
    double dt = b.time - a.time;
    if (dt <= 0 || Director::get().time() - b.time > kVelocityWindow) return {};
    return axisFilter((b.position - a.position) / float(dt));
}

void ScrollView::endDrag(const Touch& touch) {
    (void)touch;
    touchActive_ = false;
    bool wasDragging = dragging_;
    dragging_ = false;
    // A tap moves nothing, but it may have stopped a running scroll.
    if (!wasDragging) return letGoWithoutDrag();
    heldMidScroll_ = false;
    raise(ScrollEvent::DragEnded);
    // Called even without inertia, because it also brings the view back inside its ends and lets
    // subclasses settle on a page.
    dragReleased(inertia_ ? releaseVelocity() : Vec2{});
}

void ScrollView::letGoWithoutDrag() {
    // Reads and clears the flag in one go, so a held scroll settles once and a plain tap does
    // nothing.
    if (!std::exchange(heldMidScroll_, false)) return;
    // A held view settles as a drag released at rest would: back inside its ends, onto its snap or its page.
    dragReleased({});
    // With nowhere to go, the held scroll ends where the finger stopped it.
    if (!auto_.active) raise(ScrollEvent::AutoscrollEnded);
}

// Coming back inside the ends goes before any fling. Otherwise 400 points per second glides 100
// points in 0.8 seconds at speed factor 1, or less where the end is nearer. Subclasses override
// this to choose their own resting place.
void ScrollView::dragReleased(Vec2 velocity) {
    Vec2 here = inner_->position();
    Vec2 inside = clampPosition(here);
    if (inside != here) {
        startAutoScroll(inside, kBounceBackTime, true, kBounce);
        return;
    }
    if (velocity.length() < kMinFlingSpeed) return;
    startAutoScroll(clampPosition(here + velocity * kGlideReach), kGlideTime, true, kGlide);
}

// ---- drawing ----

void ScrollView::showBars() {
    barShown_ = 1;
    barIdle_ = 0;
}

std::optional<Rect> ScrollView::clipArea() const {
    if (!clip_) return std::nullopt;
    return worldBox();
}

void ScrollView::visit(Renderer& r, const Affine& parentWorld, bool parentDirty) {
    if (!isVisible()) return;
    Affine world = localTransform().then(parentWorld);
    if (clip_) r.pushScissor(world.applyToRect({{}, contentSize()}));
    Node::visit(r, parentWorld, parentDirty);
    // Drawn after the children to lie on top of them, and before the scissor is popped so that
    // they stay inside the view.
    if (barEnabled_) drawScrollBars(r, world);
    if (clip_) r.popScissor();
}

void ScrollView::drawScrollBars(Renderer& r, const Affine& world) {
    float shown = barAutoHide_ ? barShown_ : 1;
    if (shown <= 0) return;
    Size view = contentSize(), in = inner_->contentSize();
    Vec2 p = inner_->position();
    // The three opacities multiply: a bar opacity of 200, half faded, in a fully opaque view gives
    // 100.
    Color4 color(barColor_, std::uint8_t(float(barOpacity_) * shown * float(displayedOpacity()) / 255));
    auto quad = [&](Rect box) {
        Vec2 corners[4] = {world.apply(box.origin), world.apply({box.maxX(), box.minY()}),
                           world.apply({box.maxX(), box.maxY()}), world.apply({box.minX(), box.maxY()})};
        r.drawQuad(nullptr, corners, {{0, 0}, {1, 1}}, color);
    };
    // No bar where the content fits, which also keeps the division for share away from zero.
    if (direction_ != Direction::Horizontal && in.height > view.height) {
        float track = view.height - 2 * barOffset_.y;
        // The bar's length is to the track as the view is to the content. A view of 100 over
        // content of 400 with offset 10 has a track of 80 and a bar of 20, but never shorter than
        // twice its width. Halfway, at p.y = -150, it starts at y = 40.
        float len = std::max(barWidth_ * 2, track * view.height / in.height);
        // Clamped so that the bar stays on its track while the content is pulled past an end.
        float share = std::clamp(-p.y / (in.height - view.height), 0.0f, 1.0f);  // 0 at the bottom
        float y = barOffset_.y + share * (track - len);
        quad({{view.width - barOffset_.x - barWidth_, y}, {barWidth_, len}});
    }
    if (direction_ != Direction::Vertical && in.width > view.width) {
        float track = view.width - 2 * barOffset_.x;
        float len = std::max(barWidth_ * 2, track * view.width / in.width);
        // 0 at the left end; the bar runs along the bottom edge.
        float share = std::clamp(-p.x / (in.width - view.width), 0.0f, 1.0f);
        float x = barOffset_.x + share * (track - len);
        quad({{x, barOffset_.y}, {len, barWidth_}});
    }
}

}  // namespace eng
