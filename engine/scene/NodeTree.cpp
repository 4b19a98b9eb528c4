/*
 * Builds and takes apart the node tree, keeping each child list sorted by z and then by arrival.
 * Adding sets the parent, order and inherited color before a running parent lets the child enter;
 * removing lets it exit first and detaches it afterwards. Since enter and exit callbacks may
 * change the tree, the walks that call them go over copies that hold references.
 */
#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTimers.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
// Grows with each addition, so among siblings of equal z the one added later draws later.
std::uint64_t nextArrival = 0;

bool drawsBefore(const Node& a, const Node& b, std::uint64_t arrivalA, std::uint64_t arrivalB) {
    if (a.localZ() != b.localZ()) return a.localZ() < b.localZ();
    return arrivalA < arrivalB;
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node through another reference and must not keep a dangling parent.
    for (auto& child : children_) child->parent_ = nullptr;
    if (timers_ && timers_->onClock) Director::get().removeFromClock(this);
}

void Node::adoptIntoFramePool() {
    Director::get().keep(this);
}

void Node::addChild(Node* child, int z, std::string_view name) {
    if (!child) return;
    for (Node* n = this; n; n = n->parent_)
        if (n == child) return;  // a node cannot hold its own ancestor
    if (!name.empty()) child->name_ = name;
    // The old parent may hold the last reference, so the child is kept alive while it changes
    // hands.
    Ref<Node> hold(child);
    if (child->parent_) {
        if (child->parent_ == this && child->z_ == z) return;
        // Without cleanup, so that actions, schedules and listeners survive the move.
        child->removeFromParent(false);
    }
    child->z_ = z;
    child->arrival_ = nextArrival++;
    child->parent_ = this;
    insertChild(hold);
    passColorTo(*child);
    child->worldMoved_ = true;
    markFrameDirty();
    // Comes last, so that onEnter sees the node fully placed in the tree.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, z, std::string_view{});
}

void Node::insertChild(Ref<Node> child) {
    // Finds the end of the equal run: into z values -1, 0, 0, 2 a newly added child of z 0 goes
    // just before the 2.
    auto at = std::upper_bound(children_.begin(), children_.end(), child, [](const Ref<Node>& a, const Ref<Node>& b) {
        return drawsBefore(*a, *b, a->arrival_, b->arrival_);
    });
    children_.insert(at, std::move(child));
}

void Node::setLocalZ(int z) {
    if (z == z_) return;
    z_ = z;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [this](const Ref<Node>& n) { return n.get() == this; });
        // Holds the node across the erase, which may drop the last other reference. The arrival
        // number is kept, so a node that returns to its former z also regains its place among its
        // siblings.
        Ref<Node> self = *it;
        siblings.erase(it);
        parent_->insertChild(std::move(self));
    }
    markFrameDirty();
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    Ref<Node> hold(child);
    // Exits while still attached, so the callback can still reach its parent and scene.
    if (running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may have rearranged the children, so look the child up afterwards.
    auto it =
        std::find_if(children_.begin(), children_.end(), [child](const Ref<Node>& n) { return n.get() == child; });
    // A callback has already taken the child out, and with it done the detaching.
    if (it == children_.end()) return;
    detachChild(std::size_t(it - children_.begin()));
}

void Node::detachChild(std::size_t index) {
    Ref<Node> child = children_[index];
    children_.erase(children_.begin() + std::ptrdiff_t(index));
    child->parent_ = nullptr;
    // Without a parent nothing is inherited, so the displayed values go back to the node's own.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor({255, 255, 255});
    Director::get().keep(child.get());
    markFrameDirty();
}

void Node::removeAllChildren(bool cleanup) {
    // removeChild alters children_, so the loop needs a copy. Children that partOfSelf claims stay
    // in place.
    std::vector<Ref<Node>> all = children_;
    for (auto& child : all)
        if (!partOfSelf(child.get())) removeChild(child.get(), cleanup);
}

void Node::cleanup() {
    stopActions();
    unscheduleAll();
    unscheduleUpdate();
    removeListeners();
    std::vector<Ref<Node>> all = children_;
    for (auto& child : all) child->cleanup();
}

Node* Node::childByName(std::string_view name) const {
    for (auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

Node* Node::childByTag(int tag) const {
    for (auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

Node* Node::findPath(std::string_view path) const {
    const Node* at = this;
    while (at && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "a//b" and "/a/b" both mean "a/b", and an empty path gives
        // this node itself.
        if (!step.empty()) at = at->childByName(step);
    }
    return const_cast<Node*>(at);
}

Scene* Node::scene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // Null when the topmost node is not a Scene, as in a tree that has not been attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

std::vector<Node*> Node::sortedChildren() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& child : children_) out.push_back(child.get());
    return out;
}

void Node::onEnter() {
    if (running_) return;
    // Set before the children enter, so a child added by a callback enters through addChild; a
    // repeated onEnter returns at once.
    running_ = true;
    std::vector<Ref<Node>> all = children_;
    for (auto& child : all)
        if (child->parent_ == this) child->onEnter();
}

void Node::onExit() {
    if (!running_) return;
    std::vector<Ref<Node>> all = children_;
    for (auto& child : all)
        if (child->parent_ == this) child->onExit();
    // Cleared only after the children have exited, the reverse of onEnter.
    running_ = false;
}

Scene::Scene() {
    setContentSize(Director::get().designSize());
}

}  // namespace eng
