/*
 * Routes touches, keys, the wheel and text from the host into the running scene. Pointer positions
 * become design points first. Each event takes a front-to-back snapshot of the listeners and
 * checks every entry again just before its call, since an earlier callback may have changed the
 * tree. A touch is offered around only when it begins; whoever claims it is remembered in
 * in_->touches and gets the rest. Typed text, and the presses of editing keys, go to the one
 * focused node instead.
 */
#include <algorithm>

#include "engine/scene/DirectorInternals.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

template <class L>
struct Entry {
    // The handle goes null with its node, but the listener is a bare pointer that may dangle: look
    // it up in the node's list before reading it.
    Handle<Node> node;
    L* listener;
};

// The Node getter for one kind of listener, so that the same walk serves touches, keys and the
// wheel.
template <class L>
using ListOf = const std::vector<std::unique_ptr<L>>& (Node::*)() const;

// Visit order: children with negative z, the node, the rest. A node's own listeners go in reverse
// so that, once the whole list is reversed into front-to-back order, they come in the order added.
template <class L>
void collectInVisitOrder(Node& node, ListOf<L> list, std::vector<std::pair<Node*, L*>>& out) {
    // A paused node hides its whole subtree from the walk. Visibility is not looked at here.
    if (node.listenersPaused()) return;
    const auto& children = node.children();
    std::size_t i = 0;
    // Relies on children() being sorted by z. Children at z -1, 0 and 2 give the visit order -1,
    // node, 0, 2, which frontToBack() turns into 2, 0, node, -1.
    for (; i < children.size() && children[i]->localZ() < 0; ++i) collectInVisitOrder(*children[i], list, out);
    const auto& own = (node.*list)();
    for (auto it = own.rbegin(); it != own.rend(); ++it) out.emplace_back(&node, it->get());
    for (; i < children.size(); ++i) collectInVisitOrder(*children[i], list, out);
}

template <class L>
std::vector<Entry<L>> frontToBack(Scene* scene, ListOf<L> list) {
    std::vector<std::pair<Node*, L*>> visitOrder;
    if (scene) collectInVisitOrder(*scene, list, visitOrder);
    std::vector<Entry<L>> out;
    out.reserve(visitOrder.size());
    for (auto it = visitOrder.rbegin(); it != visitOrder.rend(); ++it) out.push_back({Handle(it->first), it->second});
    return out;
}

bool pausedFromAbove(const Node& node) {
    // The flag may sit on an ancestor only, as when a node is added under one that is already
    // paused.
    for (const Node* n = &node; n; n = n->parent())
        if (n->listenersPaused()) return true;
    return false;
}

// The listener, if it is still registered and may hear events now; earlier callbacks may have
// removed it, its node, or paused it.
template <class L>
L* stillListening(const Handle<Node>& node, L* listener, ListOf<L> list) {
    if (!node || !node->isRunning() || pausedFromAbove(*node)) return nullptr;
    const auto& own = (node.get()->*list)();
    // Compares addresses only; enabled is read after the listener is known to exist.
    bool registered = std::any_of(own.begin(), own.end(), [listener](const auto& l) { return l.get() == listener; });
    return registered && listener->enabled ? listener : nullptr;
}

// A claimer whose listeners were paused while it held the touch (a popup over it, say): it hears no moves, but it
// is told the touch is gone, so that it lets go of it (a list dragged past its end springs back, and takes the
// next touch) instead of holding it for ever.
TouchListener* pausedClaimer(const Handle<Node>& node, TouchListener* listener) {
    if (!node || !node->isRunning() || !pausedFromAbove(*node)) return nullptr;
    const auto& own = node->touchListeners();
    bool registered = std::any_of(own.begin(), own.end(), [listener](const auto& l) { return l.get() == listener; });
    return registered && listener->enabled ? listener : nullptr;
}

}  // namespace

// ---- touches ----

void Director::touchBegan(int id, Vec2 pixels) {
    // An id that begins again without having ended: its old claimers hear a cancel before the new
    // touch is offered.
    if (in_->touches.count(id)) touchCancelled(id);
    Vec2 at = windowToDesign(pixels);
    Internals::ActiveTouch active{{id, at, at, at}, {}};
    for (auto& [node, listener] : frontToBack(runningScene(), &Node::touchListeners)) {
        TouchListener* l = stillListening(node, listener, &Node::touchListeners);
        if (!l || !l->began) continue;
        auto began = l->began;  // the callback may remove its own listener
        // Read before the call, because the listener may be gone after it. If it survives, the
        // value is read again below, so a callback can change its mind.
        bool swallow = l->swallow;
        if (!began(active.touch)) continue;
        active.claims.push_back({node, listener});
        if (TouchListener* after = stillListening(node, listener, &Node::touchListeners)) swallow = after->swallow;
        if (swallow) break;
    }
    // A touch that nobody claimed is not stored, so its later moves and its end find no entry and
    // do nothing.
    if (!active.claims.empty()) in_->touches[id] = std::move(active);
}

void Director::touchMoved(int id, Vec2 pixels) {
    continueTouch(TouchPhase::Moved, id, windowToDesign(pixels));
}

void Director::touchEnded(int id, Vec2 pixels) {
    continueTouch(TouchPhase::Ended, id, windowToDesign(pixels));
}

void Director::touchCancelled(int id) {
    auto it = in_->touches.find(id);
    // A cancel brings no position, so the last known one is used.
    if (it != in_->touches.end()) continueTouch(TouchPhase::Cancelled, id, it->second.touch.location);
}

void Director::continueTouch(TouchPhase phase, int id, Vec2 design) {
    auto it = in_->touches.find(id);
    if (it == in_->touches.end()) return;
    Touch& touch = it->second.touch;
    touch.previous = touch.location;
    touch.location = design;
    // Copies, because a callback may begin or cancel touches and so change the map under these
    // references.
    Touch copy = touch;
    std::vector<Internals::Claim> claims = it->second.claims;
    // Erased before the callbacks run, so that one which cancels this id again finds nothing and
    // no claimer is told twice.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) in_->touches.erase(it);
    for (auto& claim : claims) {
        if (TouchListener* l = stillListening(claim.node, claim.listener, &Node::touchListeners)) {
            auto fn = phase == TouchPhase::Moved ? l->moved : phase == TouchPhase::Ended ? l->ended : l->cancelled;
            if (fn) fn(copy);
        } else if (phase != TouchPhase::Moved) {
            // Even a normal end reaches a paused claimer as a cancel.
            if (TouchListener* held = pausedClaimer(claim.node, claim.listener); held && held->cancelled) {
                auto fn = held->cancelled;
                fn(copy);
            }
        }
    }
}

void Director::cancelAllTouches() {
    // Collected first, since each cancel erases its entry from the map being walked.
    std::vector<int> ids;
    for (auto& [id, active] : in_->touches) ids.push_back(id);
    for (int id : ids) touchCancelled(id);
}

// ---- keys ----

void Director::keyPressed(Key key) {
    if (!sendToFocus(key)) dispatchKey(key, true);
}

void Director::keyReleased(Key key) {
    // The press went to the focused node, so listeners must not see a release without it.
    if (isEditingKey(key) && textFocus()) return;
    dispatchKey(key, false);
}

void Director::dispatchKey(Key key, bool pressed) {
    // One event is shared by the whole round; the first listener to set consumed keeps it from
    // those behind.
    KeyEvent event{key};
    for (auto& [node, listener] : frontToBack(runningScene(), &Node::keyListeners)) {
        KeyListener* l = stillListening(node, listener, &Node::keyListeners);
        if (!l) continue;
        auto fn = pressed ? l->pressed : l->released;
        if (fn) fn(event);
        if (event.consumed) break;
    }
}

// ---- the wheel ----

void Director::wheel(Vec2 pixels, float dy) {
    Vec2 at = windowToDesign(pixels);
    for (auto& [node, listener] : frontToBack(runningScene(), &Node::wheelListeners)) {
        WheelListener* l = stillListening(node, listener, &Node::wheelListeners);
        if (!l || !l->scrolled) continue;
        auto fn = l->scrolled;
        if (fn(at, dy)) break;
    }
}

// ---- text input ----

namespace {
TextInputTarget* asTarget(Node* node) {
    return dynamic_cast<TextInputTarget*>(node);
}
}  // namespace

Node* Director::textFocus() const {
    // A focused node that has left the stage counts as no focus, even before dropLostFocus()
    // clears it.
    Node* node = in_->focus.get();
    return node && node->isRunning() ? node : nullptr;
}

void Director::setTextFocus(Node* target) {
    // A node that cannot take text is treated like null: it takes the focus away from the present
    // holder.
    if (!asTarget(target)) target = nullptr;
    Node* old = in_->focus.get();
    if (old == target) return;
    in_->focus = target;
    if (TextInputTarget* t = asTarget(old)) t->focusChanged(false);
    bool focused = in_->focus.get() == target && target;
    if (focused) asTarget(target)->focusChanged(true);
    // The host hears of changes only. Moving from one edit box to another leaves focusHeld true
    // and makes no call here.
    if (focused != in_->focusHeld) {
        in_->focusHeld = focused;
        platform().setTextInputActive(focused);
    }
}

void Director::dropLostFocus() {
    if (in_->focusHeld && !textFocus()) {
        // Null if the node was destroyed; then only the host is told. The state is cleared before
        // either is called.
        Node* stale = in_->focus.get();
        in_->focus.reset();
        in_->focusHeld = false;
        platform().setTextInputActive(false);
        if (TextInputTarget* t = asTarget(stale)) t->focusChanged(false);
    }
}

bool Director::sendToFocus(Key key) {
    // Other keys, Back among them, fall through to the key listeners.
    if (!isEditingKey(key)) return false;
    dropLostFocus();
    TextInputTarget* target = asTarget(textFocus());
    if (!target) return false;
    if (key == Key::Enter)
        target->enter();
    else if (key == Key::Paste)
        target->paste(platform().clipboardText());
    else
        target->editKey(key);
    return true;
}

void Director::textInput(const std::string& utf8) {
    dropLostFocus();
    if (TextInputTarget* target = asTarget(textFocus())) target->insertText(utf8);
}

void Director::textEditing(const std::string& utf8Composition) {
    dropLostFocus();
    if (TextInputTarget* target = asTarget(textFocus())) target->setComposition(utf8Composition);
}

}  // namespace eng
