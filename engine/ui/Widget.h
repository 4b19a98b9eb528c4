#pragma once
// The base of every widget: cascading opacity, a hit test against its own box, and the touch rules
// that screens rely on (enabled, touch enabled, swallowing, highlight, four phases and a tap).

#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/ui/DragHandOver.h"

namespace eng {

class Widget : public Node {
public:
    Widget();
    ~Widget() override;

    using TouchHandler = std::function<void(Widget* sender, TouchPhase phase)>;

    /// A disabled widget takes no touch and shows its disabled look.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    /// A swallowing widget hides the touches it claims from everything behind it.
    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool swallowsTouches() const;
    /// The pressed look, shown while a touch is on the widget or forced by a screen.
    void setHighlighted(bool highlighted);
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }

    /// Every phase of a touch that this widget claimed. A touch that ends off the widget, or that an
    /// ancestor scroll view took over, ends as Cancelled.
    void onTouch(TouchHandler handler) { touchHandler_ = std::move(handler); }
    /// A touch that began and ended on this widget.
    void onTap(std::function<void()> fn);
    void onTap(std::function<void(Widget* sender)> fn) { tapHandler_ = std::move(fn); }

    /// Whether a world point lies on the widget's box, through its inverse world transform (so rotated,
    /// mirrored and scaled widgets test right). Hidden, disabled and clipped-away widgets still answer here.
    [[nodiscard]] virtual bool hitTest(Vec2 world) const;
    /// Where, in the widget's own space, a touch may land on it: its box unless set, say to take in a
    /// caption that stands beside it.
    void setHitRect(std::optional<Rect> local) { hitRect_ = local; }
    /// Whether this widget would take a touch that begins at a world point: shown, enabled, touch enabled,
    /// on its box and inside every clipping ancestor.
    [[nodiscard]] bool acceptsTouchAt(Vec2 world) const;
    /// Whether a world point lies outside the box of a clipping widget above node (a scroll view).
    [[nodiscard]] static bool clippedAway(const Node& node, Vec2 world);
    /// Whether a world point lies on a node's box through its inverse world transform.
    [[nodiscard]] static bool onBox(const Node& node, Vec2 world);
    /// Whether this widget clips its children to its box (scroll views do); clipped-away children take no touch.
    void setClippingEnabled(bool on) { clipping_ = on; }
    [[nodiscard]] virtual bool clipsChildren() const { return clipping_; }

    /// Whether the touch under way on this widget was handed to an ancestor scroll view.
    [[nodiscard]] bool touchHandedOver() const { return handOver_.active(); }

    /// How far (design points) a touch may move before an ancestor scroll view takes it over.
    static constexpr float kDragThreshold = 12;

    void onExit() override;

protected:
    /// The widget's own reaction to its touches; the base handles highlight, phases and the tap.
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    /// Called when enabled or highlighted changes, for widgets that show another picture then.
    virtual void onLookChanged() {}
    /// Whether a moving touch should go to the scroll view around this widget (sliders keep theirs).
    [[nodiscard]] virtual bool passesDragToScrollView(const Touch& touch) const {
        (void)touch;
        return true;
    }

    /// Whether a world point lies in a rectangle of this widget's own space.
    [[nodiscard]] bool hitLocalRect(Vec2 world, const Rect& local) const;
    void report(TouchPhase phase);
    void reportTap();

private:
    [[nodiscard]] TouchListener* ownListener() const;

    TouchListener* listener_ = nullptr;
    TouchHandler touchHandler_;
    std::function<void(Widget*)> tapHandler_;
    bool enabled_ = true, touchEnabled_ = true, highlighted_ = false, clipping_ = false;
    bool touching_ = false, swallow_ = true;
    DragHandOver handOver_;
    std::optional<Rect> hitRect_;
    Touch lastTouch_;
};

}  // namespace eng
