#pragma once
// A list: a scroll view whose items are laid out one after another with a margin, aligned by a
// gravity. It can snap the item nearest its centre to the centre when a scroll ends, and reports the
// end of every automatic scroll (one of no length too).

#include <vector>

#include "engine/ui/ScrollView.h"

namespace eng {

class ListView : public ScrollView {
public:
    /// Across the list: Left/Right/CenterHorizontal for vertical lists, Top/Bottom/CenterVertical for
    /// horizontal ones.
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

    static ListView* create(Size size = {}, Direction direction = Direction::Vertical);
    ListView();

    void pushBackItem(Node* item);
    /// An index past the end appends.
    void insertItem(Node* item, std::size_t index);
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    [[nodiscard]] Node* item(std::size_t index) const;
    [[nodiscard]] const std::vector<Ref<Node>>& items() const { return items_; }
    [[nodiscard]] std::size_t itemCount() const { return items_.size(); }
    /// -1 when it is not an item of this list.
    [[nodiscard]] int indexOf(const Node* item) const;

    void setItemsMargin(float margin);
    [[nodiscard]] float itemsMargin() const { return margin_; }
    void setGravity(Gravity g);
    /// Lays the items out now (it also happens by itself before drawing, measuring and scrolling);
    /// call it after changing an item's size.
    void doLayout();

    /// Whether the item nearest the centre snaps to the centre when a drag or a glide ends. A snapping
    /// list also lets its first and last items come to the centre.
    void setSnapToCenter(bool on) { snap_ = on; }
    [[nodiscard]] bool snapsToCenter() const { return snap_; }
    /// The item nearest to a point of the view given as a share of its size; (0.5, 0.5) is the centre.
    [[nodiscard]] Node* closestItemTo(Vec2 ratioInView);
    [[nodiscard]] Node* centerItem() { return closestItemTo({0.5f, 0.5f}); }
    [[nodiscard]] int centerItemIndex() { return indexOf(centerItem()); }

    /// Puts the item's anchor point (a share of its size) at a point of the view (a share of the
    /// view's size). A bad index does nothing.
    void jumpToItem(int index, Vec2 ratioInView = {0.5f, 0.5f}, Vec2 itemAnchor = {0.5f, 0.5f});
    void scrollToItem(int index, Vec2 ratioInView = {0.5f, 0.5f}, Vec2 itemAnchor = {0.5f, 0.5f},
                      float seconds = kItemScrollTime);

    static constexpr float kItemScrollTime = 0.5f;
    static constexpr float kSnapTime = 0.35f;

    void update(float dt) override;
    void visit(Renderer& r, const Affine& parentWorld, bool parentDirty) override;
    [[nodiscard]] Description describe() const override { return {"listview", {}, {}}; }

protected:
    void dragReleased(Vec2 velocity) override;
    void autoScrollEnded() override;
    void refreshLayout() override;
    [[nodiscard]] Vec2 clampPosition(Vec2 p) const override;
    /// Places every item and sizes the inner container.
    virtual void layoutItems();
    /// The container position that puts an item's anchor at a point of the view; unclamped.
    [[nodiscard]] Vec2 containerPositionFor(const Node& item, Vec2 ratioInView, Vec2 itemAnchor) const;
    void snapToCenter();
    void markLayoutDirty() { layoutDirty_ = true; }

private:
    std::vector<Ref<Node>> items_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::CenterHorizontal;
    bool snap_ = false, layoutDirty_ = true;
};

/// Places a node so that its box (scale included) has its lower-left corner at a point of its parent.
void placeBoxAt(Node& node, Vec2 lowerLeft);
/// The node's box size in its parent's space, scale included (rotation ignored).
Size scaledSize(const Node& node);

}  // namespace eng
