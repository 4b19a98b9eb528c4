#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/DirectorInternals.h"
#include "engine/scene/Scene.h"

namespace eng {

// Never destroyed: at process exit the nodes still on stage would otherwise die during static
// destruction, after services (the texture cache, the GPU release queue) that their destructors reach.
// A host that wants an orderly end calls reset() before returning from main.
Director& Director::get() {
    static Director* const director = new Director();
    return *director;
}

Director::Director() : in_(std::make_unique<Internals>()) {}

Director::~Director() = default;

Platform& Director::platform() const {
    return platform_ ? *platform_ : in_->nullPlatform;
}

// ---- the design resolution ----

void Director::setWindowSize(Size pixels) {
    window_ = pixels;
    Node::markFrameDirty();
}

void Director::setDesignSize(Size points) {
    design_ = points;
    Node::markFrameDirty();
}

// The design's whole height always shows, so nothing is ever cut at the top or bottom; the visible width
// follows the window's shape: narrower than the design at 16:9 (its sides are cut off), wider at 21:9
// (the sides show beyond it, where screens anchored to the visible area reach).
float Director::contentScale() const {
    if (window_.width <= 0 || window_.height <= 0 || design_.width <= 0 || design_.height <= 0) return 1;
    return window_.height / design_.height;
}

Size Director::visibleSize() const {
    float scale = contentScale();
    return {window_.width / scale, window_.height / scale};
}

Vec2 Director::visibleOrigin() const {
    Size visible = visibleSize();
    return {(design_.width - visible.width) / 2, (design_.height - visible.height) / 2};
}

Vec2 Director::windowToDesign(Vec2 px) const {
    float scale = contentScale();
    Vec2 origin = visibleOrigin();
    return {origin.x + px.x / scale, origin.y + (window_.height - px.y) / scale};
}

Vec2 Director::designToWindow(Vec2 point) const {
    float scale = contentScale();
    Vec2 origin = visibleOrigin();
    return {(point.x - origin.x) * scale, window_.height - (point.y - origin.y) * scale};
}

void Director::setRenderer(Renderer* renderer) {
    renderer_ = renderer;
    Node::markFrameDirty();
}

void Director::setClearColor(Color4 c) {
    clear_ = c;
    Node::markFrameDirty();
}

// ---- the frame ----

void Director::frame(float dt) {
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;  // a clock that jumped back, or garbage from the host
    runPosted();
    applyPendingScene();
    dropLostFocus();
    if (!paused_) stepClock(dt);
    time_ += dt;
    ++frames_;
    drewLastFrame_ = false;
    if (renderer_ && Node::takeFrameDirty()) drawNow();
    drainPool();
}

void Director::drawNow() {
    if (!renderer_) return;
    renderer_->beginFrame({visibleOrigin(), visibleSize()}, window_, clear_);
    if (Scene* scene = runningScene()) scene->visit(*renderer_, Affine{}, false);
    renderer_->endFrame();
    Node::takeFrameDirty();
    drewLastFrame_ = true;
}

void Director::post(std::function<void()> fn) {
    std::lock_guard lock(in_->postLock);
    in_->posted.push_back(std::move(fn));
}

void Director::runPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(in_->postLock);
        work.swap(in_->posted);
    }
    for (auto& fn : work) fn();
}

void Director::keep(Node* node) {
    pool_.emplace_back(node);
}

void Director::drainPool() {
    while (!pool_.empty()) {
        std::vector<Ref<Node>> dying;
        dying.swap(pool_);
    }
}

// ---- the clock ----

void Director::addToClock(Node* node) {
    in_->clock.push_back(node);
}

void Director::removeFromClock(Node* node) {
    auto& clock = get().in_->clock;
    std::replace(clock.begin(), clock.end(), node, static_cast<Node*>(nullptr));
}

// One pass over every node with timers. The list may grow during the pass (what is added waits for
// the next one) and destroyed nodes leave nulls, so it is walked by index and compacted at the end.
void Director::stepClock(float dt) {
    ++pass_;
    auto& clock = in_->clock;
    std::size_t count = clock.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = clock[i];
        if (!node || !node->isRunning()) continue;
        Ref<Node> hold(node);
        node->stepTimers(dt, pass_);
    }
    std::erase(clock, nullptr);
}

// ---- named events ----

void Director::listen(Node* owner, std::string name, std::function<void()> fn) {
    in_->subscriptions.push_back({Handle<Node>(owner), std::move(name), std::move(fn)});
}

void Director::dispatch(const std::string& name) {
    auto& subs = in_->subscriptions;
    std::erase_if(subs, [](const Internals::Subscription& s) { return !s.owner; });
    std::vector<Internals::Subscription> matching;
    for (auto& s : subs)
        if (s.name == name) matching.push_back(s);
    for (auto& s : matching)
        if (s.owner) s.fn();
}

void Director::end() {
    ended_ = true;
    platform().quit();
}

void Director::reset() {
    in_->touches.clear();
    in_->focus.reset();
    in_->focusHeld = false;
    in_->subscriptions.clear();
    {
        std::lock_guard lock(in_->postLock);
        in_->posted.clear();
    }
    pending_ = nullptr;
    request_ = SceneRequest::None;
    std::vector<Ref<Scene>> stack;
    stack.swap(stack_);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) exitScene(*it, true);
    stack.clear();
    drainPool();
    time_ = 0;
    frames_ = 0;
    paused_ = false;
    ended_ = false;
    drewLastFrame_ = false;
}

}  // namespace eng
