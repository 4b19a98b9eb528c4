#pragma once
// The node tree: placement, drawing order, lookup, actions, schedules and input listeners.
//
// Lifetime: the tree owns its nodes. Node::make<T>() returns a plain pointer that stays good until the
// end of the current frame; a node that is not attached by then, or that is removed, is destroyed
// when the frame ends. Actions, schedules and listeners belong to their node and die with it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/input/Input.h"

namespace eng {

class Renderer;
class Scene;

/// Where a point lands when it is taken through a transform that has no inverse (a scale of 0): far
/// outside any box, so that hit tests miss instead of reading NaN.
inline constexpr float kFarAway = 1e9f;

/// A 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] Affine then(const Affine& outer) const;  // this, then outer
    /// For a degenerate transform, one that sends every point to (kFarAway, kFarAway).
    [[nodiscard]] Affine inverse() const;
    [[nodiscard]] bool invertible() const;
    [[nodiscard]] Rect applyToRect(const Rect& r) const;  // the bounding box of the transformed rectangle
};

/// Identifies a schedule of a node: scheduling the same key twice replaces the first.
using ScheduleKey = std::string;
inline constexpr int kRepeatForever = -1;

class Node : public Object {
public:
    Node();
    ~Node() override;

    /// Makes a node that the frame-end pool keeps alive until it is attached (or the frame ends).
    template <class T, class... Args>
    static T* make(Args&&... args) {
        T* node = new T(std::forward<Args>(args)...);
        node->adoptIntoFramePool();
        return node;
    }
    static Node* create() { return make<Node>(); }

    // ---- tree ----
    void addChild(Node* child, int z = 0, std::string_view name = {});
    void addChild(Node* child, int z, int tag);
    /// Removes this node from its parent. With cleanup its actions, schedules and listeners stop for
    /// good; without, they pause and come back when it is attached again. Safe inside its own callbacks.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    /// Removes every child that was added to the node; the parts that a widget is made of (its partOfSelf ones)
    /// stay.
    void removeAllChildren(bool cleanup = true);
    [[nodiscard]] Node* parent() const { return parent_; }
    [[nodiscard]] const std::vector<Ref<Node>>& children() const { return children_; }
    [[nodiscard]] std::size_t childCount() const { return children_.size(); }
    /// The direct child with this name or tag; among several, the one with the lowest z, then the first added.
    [[nodiscard]] Node* childByName(std::string_view name) const;
    [[nodiscard]] Node* childByTag(int tag) const;
    /// A path of child names separated by '/', e.g. "panel/list"; null when any step is missing.
    [[nodiscard]] Node* findPath(std::string_view path) const;
    template <class T>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findPath(path));
    }
    template <class T>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }
    /// The nearest ancestor (or this) of type T.
    template <class T>
    T* ancestor() {
        for (Node* n = this; n; n = n->parent_)
            if (auto* t = dynamic_cast<T*>(n)) return t;
        return nullptr;
    }
    [[nodiscard]] Scene* scene() const;
    /// Attached to the running scene and entered.
    [[nodiscard]] bool isRunning() const { return running_; }

    // ---- identity ----
    void setName(std::string_view name) { name_ = name; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int tag() const { return tag_; }

    // ---- placement ----
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    [[nodiscard]] Vec2 position() const { return position_; }
    /// The anchor in fractions of the content size; (0.5, 0.5) for most kinds, (0, 0) for plain nodes.
    void setAnchor(Vec2 a);
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    [[nodiscard]] Vec2 anchorInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    /// When set, the node is placed by its lower-left corner and its anchor only centres rotation and scale.
    void setPlacedByCorner(bool byCorner);
    [[nodiscard]] bool placedByCorner() const { return placedByCorner_; }
    virtual void setContentSize(Size s);
    [[nodiscard]] Size contentSize() const { return size_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    [[nodiscard]] float scaleX() const { return scaleX_; }
    [[nodiscard]] float scaleY() const { return scaleY_; }
    [[nodiscard]] float scale() const { return scaleX_; }
    /// Degrees, clockwise.
    void setRotation(float degrees);
    [[nodiscard]] float rotation() const { return rotation_; }
    void setSkew(float xDegrees, float yDegrees);
    /// Mirrors the node's own picture (a sprite's texture); its box and children stay where they are.
    void setFlip(bool x, bool y);
    [[nodiscard]] bool flippedX() const { return flipX_; }
    [[nodiscard]] bool flippedY() const { return flipY_; }

    /// Parent space <- node space.
    [[nodiscard]] Affine localTransform() const;
    /// World (design points) <- node space.
    [[nodiscard]] Affine worldTransform() const;
    [[nodiscard]] Vec2 toWorld(Vec2 local) const;
    /// A world point in node space, where the content spans (0,0)..contentSize(); widgets hit-test with
    /// Rect{{}, contentSize()}.contains(toLocal(touch.location)). Far away (kFarAway) under a scale of 0.
    [[nodiscard]] Vec2 toLocal(Vec2 world) const;
    /// The box in the parent's space, the node's own scale and rotation included.
    [[nodiscard]] Rect boundingBox() const;
    /// The box in world space.
    [[nodiscard]] Rect worldBox() const;

    // ---- drawing order ----
    void setLocalZ(int z);
    [[nodiscard]] int localZ() const { return z_; }
    void setVisible(bool v);
    [[nodiscard]] bool isVisible() const { return visible_; }
    /// Visible, and so is every ancestor.
    [[nodiscard]] bool isShown() const;

    // ---- colour ----
    void setOpacity(std::uint8_t o);
    [[nodiscard]] std::uint8_t opacity() const { return opacity_; }
    [[nodiscard]] std::uint8_t displayedOpacity() const { return displayedOpacity_; }
    void setColor(Color3 c);
    [[nodiscard]] Color3 color() const { return color_; }
    [[nodiscard]] Color3 displayedColor() const { return displayedColor_; }
    /// Whether this node passes its displayed opacity (or colour) to its direct children, which pass it
    /// further only if they cascade too. Off by default; widgets turn it on.
    void setCascadeOpacity(bool on);
    void setCascadeColor(bool on);
    [[nodiscard]] bool cascadesOpacity() const { return cascadeOpacity_; }
    [[nodiscard]] bool cascadesColor() const { return cascadeColor_; }

    // ---- actions ----
    /// Starts an action on this node at the next step of the clock; it waits while the node is not
    /// running and dies with it.
    void run(const Action& action);
    void stopActions();  // this node's only: schedules and children are left alone
    void stopActionsByTag(int tag);
    [[nodiscard]] bool hasAction(int tag) const;
    [[nodiscard]] std::size_t runningActions() const;
    /// Holds this node's actions (not its schedules) where they are.
    void pauseActions();
    void resumeActions();

    // ---- schedules ----
    /// Calls fn every interval seconds (0 = every frame), then repeat more times (or kRepeatForever).
    /// The first call comes after delay, or after one interval when delay is 0; at most one call a frame.
    /// The same key again replaces the schedule. fn gets the seconds since its last call (or since it
    /// was scheduled). A callback may unschedule itself or any other.
    void schedule(ScheduleKey key, std::function<void(float)> fn, float interval = 0, int repeat = kRepeatForever,
                  float delay = 0);
    /// Calls fn once after delay seconds; 0 means the next frame.
    void scheduleOnce(ScheduleKey key, std::function<void()> fn, float delay);
    void unschedule(const ScheduleKey& key);
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(const ScheduleKey& key) const;
    /// Calls update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // ---- input ----
    /// Registers a listener owned by this node; listeners are asked front to back in drawing order (the
    /// reverse of visit order, so children above their parent come first), those of one node in the
    /// order added. The reference stays good while the listener is registered.
    TouchListener& addTouchListener(TouchListener listener);
    KeyListener& addKeyListener(KeyListener listener);
    WheelListener& addWheelListener(WheelListener listener);
    void removeListeners();
    /// Pauses or resumes the listeners of this node and its whole subtree. While a node is paused, children
    /// added to it later hear nothing either; resuming it resumes every descendant.
    void pauseListeners(bool paused);
    [[nodiscard]] bool listenersPaused() const { return listenersPaused_; }
    [[nodiscard]] const std::vector<std::unique_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
    [[nodiscard]] const std::vector<std::unique_ptr<KeyListener>>& keyListeners() const { return keyListeners_; }
    [[nodiscard]] const std::vector<std::unique_ptr<WheelListener>>& wheelListeners() const { return wheelListeners_; }

    /// What a node shows, for tools that read the screen (the driver's tree, tap and expect): its kind
    /// ("node", "sprite", "label", "button", ...), its visible text and its picture's file name, either empty.
    struct Description {
        std::string kind, text, picture;
    };
    [[nodiscard]] virtual Description describe() const { return {"node", {}, {}}; }
    /// The part of the node's box, in node space, that its own drawing covers fully at its displayed opacity; empty
    /// when none. With clipArea, for tools that check what hides what.
    [[nodiscard]] virtual Rect opaqueArea() const { return {}; }
    /// The world rectangle outside which no descendant shows (a scroll view's frame); none when it does not clip.
    [[nodiscard]] virtual std::optional<Rect> clipArea() const { return std::nullopt; }

    /// A free-form value that screens attach to a node.
    void setUserValue(std::string v) { userValue_ = std::move(v); }
    [[nodiscard]] const std::string& userValue() const { return userValue_; }

    // ---- life cycle hooks ----
    /// Called when the node joins the running scene (and for the scene itself when it starts running);
    /// an override must call Node::onEnter(), which enters the children.
    virtual void onEnter();
    /// The reverse of onEnter; an override must call Node::onExit().
    virtual void onExit();

    // ---- drawing ----
    /// Visits this subtree unless it is hidden: applies the transform, draws this node between the
    /// children with negative z and the rest. Subclasses that clip or redirect override visit().
    /// parentDirty tells whether the parent's world transform changed since the last visit.
    virtual void visit(Renderer& r, const Affine& parentWorld, bool parentDirty);
    /// The children with negative z, then draw(), then the rest: the body of visit() for overrides.
    void visitChildrenAround(Renderer& r, const Affine& world, bool dirty);
    /// Draws this node's own content, in its node space given by world.
    virtual void draw(Renderer& r, const Affine& world) {
        (void)r;
        (void)world;
    }
    /// Children in drawing order (z, then order of insertion); children() keeps the same order.
    [[nodiscard]] std::vector<Node*> sortedChildren() const;

    /// Marks the frame as changed so that it is drawn again.
    static void markFrameDirty();

protected:
    /// Whether child is one of the node's own parts (a button's pictures, say) rather than something added to it.
    [[nodiscard]] virtual bool partOfSelf(const Node* child) const {
        (void)child;
        return false;
    }
    virtual void onOpacityChanged() {}
    virtual void onColorChanged() {}
    void updateDisplayedOpacity(std::uint8_t parentOpacity);
    void updateDisplayedColor(Color3 parentColor);

private:
    friend class Director;
    struct Timers;
    void adoptIntoFramePool();
    void cleanup();
    void transformChanged();
    void insertChild(Ref<Node> child);
    void detachChild(std::size_t index);
    void passColorTo(Node& child);
    Timers& timers();
    /// One step of the clock: actions, schedules and update(), skipping what was added during this pass.
    void stepTimers(float dt, std::uint64_t pass);
    void eraseStoppedTimers();
    static bool takeFrameDirty();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::string name_;
    int tag_ = -1;
    int z_ = 0;
    std::uint64_t arrival_ = 0;
    bool running_ = false;
    bool visible_ = true;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
    bool flipX_ = false, flipY_ = false;
    bool placedByCorner_ = false;
    mutable bool transformDirty_ = true;
    mutable Affine local_;
    bool worldMoved_ = true;  // since the last visit

    std::uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3 color_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    std::vector<std::unique_ptr<TouchListener>> touchListeners_;
    std::vector<std::unique_ptr<KeyListener>> keyListeners_;
    std::vector<std::unique_ptr<WheelListener>> wheelListeners_;
    bool listenersPaused_ = false;
    std::string userValue_;

    std::unique_ptr<Timers> timers_;  // actions and schedules, made on first use
};

}  // namespace eng
