#pragma once
// A scroll view: a clipped window onto an inner container that a drag, a fling, the mouse wheel or
// the code moves. Child operations act on the inner container. The vertical percent runs from 0 at
// the top to exactly 100 at the bottom; the horizontal one from 0 at the left to 100 at the right.

#include <deque>
#include <functional>
#include <string_view>

#include "engine/ui/Widget.h"

namespace eng {

enum class ScrollEvent {
    ScrollToTop,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    Scrolling,
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
    ContainerMoved,
    DragBegan,
    DragEnded,
    AutoscrollEnded,
};

class ScrollView : public Widget {
public:
    enum class Direction { None, Vertical, Horizontal, Both };

    static ScrollView* create(Size size = {}, Direction direction = Direction::Vertical);
    ScrollView();

    void setDirection(Direction d) { direction_ = d; }
    [[nodiscard]] Direction direction() const { return direction_; }
    /// The size of the window; the inner container never gets smaller than it.
    void setContentSize(Size s) override;
    /// Raised to at least the view's size. Keeps the top in view, or the bottom when the view keeps
    /// its bottom in view (below).
    void setInnerContainerSize(Size s);
    /// Whether a growing content keeps its bottom in view (a log whose newest line is at the bottom).
    /// Jumping or scrolling to the bottom turns it on; any other jump, and a drag, turn it off.
    void setKeepsBottomInView(bool on) { stickToBottom_ = on; }
    [[nodiscard]] bool keepsBottomInView() const { return stickToBottom_; }
    [[nodiscard]] Size innerContainerSize() const;
    [[nodiscard]] Node* innerContainer() const { return inner_.get(); }
    /// The inner container's lower-left corner in the view; 0 at the bottom, negative above it.
    [[nodiscard]] Vec2 innerContainerPosition() const;
    void setInnerContainerPosition(Vec2 p);

    // ---- children live in the inner container ----
    void addChild(Node* child, int z = 0, std::string_view name = {});
    void addChild(Node* child, int z, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    [[nodiscard]] const std::vector<Ref<Node>>& children() const;
    [[nodiscard]] std::size_t childCount() const { return children().size(); }
    [[nodiscard]] Node* childByName(std::string_view name) const;
    [[nodiscard]] Node* childByTag(int tag) const;
    template <class T>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }

    // ---- behaviour ----
    void setBounceEnabled(bool on) { bounce_ = on; }
    [[nodiscard]] bool bounceEnabled() const { return bounce_; }
    void setInertiaEnabled(bool on) { inertia_ = on; }
    [[nodiscard]] bool inertiaEnabled() const { return inertia_; }

    // ---- where it is ----
    /// 0 at the top, exactly 100 at the bottom; 0 when the content fits. Never NaN.
    [[nodiscard]] float scrolledPercentVertical() const;
    /// 0 at the left, exactly 100 at the right; 0 when the content fits.
    [[nodiscard]] float scrolledPercentHorizontal() const;

    // ---- jumps (at once, clamped; they work before the view is on stage) ----
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(Vec2 percent);

    // ---- automatic scrolls (seconds divided by the speed factor; 0 or less applies at once) ----
    void scrollToTop(float seconds, bool attenuated = true);
    void scrollToBottom(float seconds, bool attenuated = true);
    void scrollToLeft(float seconds, bool attenuated = true);
    void scrollToRight(float seconds, bool attenuated = true);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated = true);
    /// Moves the inner container to a position (clamped) over the seconds.
    void scrollToContainerPosition(Vec2 position, float seconds, bool attenuated = true);
    void stopAutoScroll();
    /// Whether the view scrolls by itself. A finger that lands on it meanwhile holds it; lifted without a drag, it
    /// lets the view go on as a drag released at rest would (back inside its ends, onto its snap or its page), and
    /// a view with nowhere to go reports the end of the held scroll where it stopped.
    [[nodiscard]] bool isAutoScrolling() const { return auto_.active; }
    [[nodiscard]] bool isDragging() const { return dragging_; }

    /// The mouse wheel: positive dy shows what lies further up (as a finger dragging down would).
    virtual void scrollByWheel(float dy);
    /// Design points per wheel notch.
    static constexpr float kWheelStep = 60;

    /// One process-wide factor that divides the duration of every automatic scroll (the glide after a
    /// fling, bounce-backs, list snaps and page turns); 1 at start.
    static void setScrollSpeedFactor(float factor);
    [[nodiscard]] static float scrollSpeedFactor();

    /// Every event of the view; a new listener replaces the old.
    void onScroll(std::function<void(ScrollView* sender, ScrollEvent event)> fn) { listener_ = std::move(fn); }

    // ---- the scroll bar ----
    void setScrollBarEnabled(bool on) { barEnabled_ = on; }
    void setScrollBarColor(Color3 c) { barColor_ = c; }
    void setScrollBarOpacity(std::uint8_t o) { barOpacity_ = o; }
    void setScrollBarWidth(float w) { barWidth_ = w; }
    /// When on, the bar fades out a moment after scrolling stops.
    void setScrollBarAutoHide(bool on) { barAutoHide_ = on; }
    /// The bar's distance from the view's right (vertical bar) and bottom (horizontal bar) edges.
    void setScrollBarPositionFromCorner(Vec2 offset) { barOffset_ = offset; }

    // ---- a touch handed over by a widget inside the view that was dragged ----
    void takeOverBegan(const Touch& touch);
    void takeOverMoved(const Touch& touch);
    void takeOverEnded(const Touch& touch);
    void takeOverCancelled(const Touch& touch);

    [[nodiscard]] bool clipsChildren() const override { return clip_; }
    void onEnter() override;
    void onExit() override;
    void setClippingEnabled(bool on) { clip_ = on; }
    void update(float dt) override;
    void visit(Renderer& r, const Affine& parentWorld, bool parentDirty) override;
    [[nodiscard]] Description describe() const override { return {"scrollview", {}, {}}; }
    [[nodiscard]] std::optional<Rect> clipArea() const override;

protected:
    /// What started an automatic scroll.
    enum ScrollKind { kCode = 0, kGlide = 1, kBounce = 2, kSnap = 3, kPage = 4 };
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    [[nodiscard]] bool passesDragToScrollView(const Touch& touch) const override;

    /// What happens when a finger lets go: the glide, a bounce back, or (in lists and pages) a snap.
    virtual void dragReleased(Vec2 velocity);
    /// An automatic scroll has ended (after the event was raised).
    virtual void autoScrollEnded() {}
    /// The lowest and highest positions of the inner container.
    [[nodiscard]] Vec2 minPosition() const;
    [[nodiscard]] Vec2 maxPosition() const { return {0, 0}; }
    /// The position nearest p that the container may take; lists may reach past the ends.
    [[nodiscard]] virtual Vec2 clampPosition(Vec2 p) const;
    /// Starts an automatic scroll to a position; kind tells autoScrollEnded what it was.
    void startAutoScroll(Vec2 target, float seconds, bool attenuated, int kind = 0);
    /// Reports the end of the automatic scroll, and brings a view left past its ends back inside them.
    void endAutoScroll();
    [[nodiscard]] int autoScrollKind() const { return auto_.kind; }
    void raise(ScrollEvent e);
    /// Moves the container and raises the events of the move.
    void moveContainerTo(Vec2 p);
    /// Lays the inner children out before any measuring; lists override it.
    virtual void refreshLayout() {}

    bool clip_ = true;

private:
    void beginDrag(const Touch& touch);
    void moveDrag(const Touch& touch);
    void endDrag(const Touch& touch);
    void letGoWithoutDrag();
    [[nodiscard]] Vec2 releaseVelocity() const;
    [[nodiscard]] Vec2 axisFilter(Vec2 v) const;
    void raiseEdgeEvents(Vec2 before, Vec2 after);
    void drawScrollBars(Renderer& r, const Affine& world);
    void showBars();
    void keepDragWatcher();

    Ref<Node> inner_;
    // Hears every touch that begins on the view, from in front of everything, so that a drag handed
    // over by a widget goes on even when a handler removes that widget.
    Handle<Node> dragWatcher_;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false, inertia_ = true;
    bool stickToBottom_ = false;

    // the touch that drags the view
    bool touchActive_ = false, handedOver_ = false, dragging_ = false;
    // The touch stopped an automatic scroll when it began.
    bool heldMidScroll_ = false;
    int touchId_ = -1;
    Vec2 lastTouch_;
    struct Sample {
        double time;
        Vec2 position;
    };
    std::deque<Sample> samples_;

    struct AutoScroll {
        bool active = false, attenuated = true;
        int kind = 0;
        Vec2 from, to;
        float elapsed = 0, duration = 0;
    } auto_;

    std::function<void(ScrollView*, ScrollEvent)> listener_;

    bool barEnabled_ = true, barAutoHide_ = true;
    Color3 barColor_{185, 178, 240};
    std::uint8_t barOpacity_ = 150;
    float barWidth_ = 8, barShown_ = 0, barIdle_ = 0;
    Vec2 barOffset_{10, 10};
};

}  // namespace eng
