/*
 * Keeps an ordered list of items in a scroll view's inner container and lays them out lazily.
 * Changes to the items, margin or gravity only set layoutDirty_; refreshLayout() does the placing,
 * and runs before updates, drawing and the searches and scrolls that read item boxes. Jumps and
 * scrolls turn an item into a container position and pass it through clampPosition(). With
 * snapping on, a release that leaves no scroll running, or the end of a glide or bounce, starts
 * one more scroll to centre the nearest item.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

Size scaledSize(const Node& node) {
    Size s = node.contentSize();
    return {s.width * std::abs(node.scaleX()), s.height * std::abs(node.scaleY())};
}

// Works out how far the anchor lies from the scaled box's lower-left corner, then puts the anchor
// there. A negative scale mirrors the box, so the distance is measured from the opposite edge:
// width 100, anchor 30 and scale -2 give 2 * 70 = 140.
void placeBoxAt(Node& node, Vec2 lowerLeft) {
    Size s = node.contentSize();
    Vec2 a = node.anchorInPoints();
    auto offset = [](float scale, float anchor, float size) {
        return scale >= 0 ? scale * anchor : -scale * (size - anchor);
    };
    Vec2 p{lowerLeft.x + offset(node.scaleX(), a.x, s.width), lowerLeft.y + offset(node.scaleY(), a.y, s.height)};
    // Such a node's position names its corner, not its anchor, so the unscaled anchor offset comes
    // off again.
    if (node.placedByCorner()) p -= a;
    node.setPosition(p);
}

ListView* ListView::create(Size size, Direction direction) {
    auto* l = make<ListView>();
    l->setDirection(direction);
    if (direction == Direction::Horizontal) l->gravity_ = Gravity::CenterVertical;
    l->setContentSize(size);
    return l;
}

ListView::ListView() = default;

void ListView::pushBackItem(Node* item) {
    insertItem(item, items_.size());
}

void ListView::insertItem(Node* item, std::size_t index) {
    if (!item) return;
    index = std::min(index, items_.size());
    // The list takes its reference before the item leaves its old parent, which may have held the
    // only other one.
    items_.insert(items_.begin() + std::ptrdiff_t(index), Ref<Node>(item));
    if (item->parent() != innerContainer()) {
        if (item->parent()) item->removeFromParent(false);
        addChild(item);
    }
    layoutDirty_ = true;
}

void ListView::removeItem(std::size_t index) {
    if (index >= items_.size()) return;
    // This reference keeps the item alive between the erase and removeFromParent().
    Ref<Node> item = items_[index];
    items_.erase(items_.begin() + std::ptrdiff_t(index));
    item->removeFromParent();
    layoutDirty_ = true;
}

void ListView::removeLastItem() {
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    // The items are moved out first, so the list is already empty while they are being detached.
    auto old = std::move(items_);
    items_.clear();
    for (auto& item : old) item->removeFromParent();
    layoutDirty_ = true;
}

Node* ListView::item(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

int ListView::indexOf(const Node* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return int(i);
    return -1;
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    layoutDirty_ = true;
}

void ListView::setGravity(Gravity g) {
    gravity_ = g;
    layoutDirty_ = true;
}

void ListView::doLayout() {
    layoutDirty_ = true;
    refreshLayout();
}

void ListView::refreshLayout() {
    // Items removed from the tree behind the list's back are no longer items.
    if (std::erase_if(items_, [&](const Ref<Node>& n) { return n->parent() != innerContainer(); }) > 0)
        layoutDirty_ = true;
    if (!layoutDirty_) return;
    // Cleared before placing, so a request raised while layoutItems() runs is kept for the next
    // refresh.
    layoutDirty_ = false;
    layoutItems();
}

void ListView::layoutItems() {
    Size view = contentSize();
    bool vertical = direction() != Direction::Horizontal;
    float total = 0;
    for (auto& item : items_) total += vertical ? scaledSize(*item).height : scaledSize(*item).width;
    // Margins go only between items: three of 50 with a margin of 10 total 170. The check also
    // stops size() - 1 from wrapping on an empty list.
    if (!items_.empty()) total += margin_ * float(items_.size() - 1);
    // The container is never asked to be smaller than the view, so a short vertical list still
    // starts at the top edge.
    Size inner =
        vertical ? Size{view.width, std::max(total, view.height)} : Size{std::max(total, view.width), view.height};
    setInnerContainerSize(inner);
    inner = innerContainerSize();

    // Vertical lists fill downwards from the top because y grows upwards. With an inner height of
    // 200, items of 50 and a margin of 10, the lower edges land at 150 and 90.
    float cursor = vertical ? inner.height : 0;
    for (auto& item : items_) {
        Size s = scaledSize(*item);
        Vec2 ll;
        if (vertical) {
            cursor -= s.height;
            // A gravity meant for the other direction falls through to centred.
            float x = gravity_ == Gravity::Left    ? 0
                      : gravity_ == Gravity::Right ? inner.width - s.width
                                                   : (inner.width - s.width) / 2;
            ll = {x, cursor};
            cursor -= margin_;
        } else {
            float y = gravity_ == Gravity::Bottom ? 0
                      : gravity_ == Gravity::Top  ? inner.height - s.height
                                                  : (inner.height - s.height) / 2;
            ll = {cursor, y};
            cursor += s.width + margin_;
        }
        placeBoxAt(*item, ll);
    }
}

// Subtracts the wanted point on the item from the wanted point in the view. In a view 300 wide,
// centring an item that spans 400 to 500 gives 150 - 450 = -300.
Vec2 ListView::containerPositionFor(const Node& item, Vec2 ratioInView, Vec2 itemAnchor) const {
    Rect box = item.boundingBox();
    Vec2 pointOnItem{box.minX() + box.size.width * itemAnchor.x, box.minY() + box.size.height * itemAnchor.y};
    Size view = contentSize();
    Vec2 pointInView{view.width * ratioInView.x, view.height * ratioInView.y};
    Vec2 p = pointInView - pointOnItem;
    Vec2 here = innerContainerPosition();
    // A list that scrolls one way keeps its current position on the other axis.
    if (direction() == Direction::Vertical) p.x = here.x;
    if (direction() == Direction::Horizontal) p.y = here.y;
    return p;
}

Vec2 ListView::clampPosition(Vec2 p) const {
    if (!snap_ || items_.empty()) return ScrollView::clampPosition(p);
    Vec2 lo = minPosition(), hi{0, 0};
    const Size view = contentSize();
    const Size first = scaledSize(*items_.front()), last = scaledSize(*items_.back());
    // Room for an end item's centre to reach the view's centre.
    if (direction() == Direction::Horizontal) {
        // In a view 300 wide, a first item of 100 may move 100 further right. The max keeps an
        // item larger than the view from narrowing the range.
        hi.x += std::max(0.0f, (view.width - first.width) / 2);
        lo.x -= std::max(0.0f, (view.width - last.width) / 2);
    } else if (direction() == Direction::Vertical) {
        // The first item is at the top, so it extends the lower limit; the last one extends the
        // upper limit.
        lo.y -= std::max(0.0f, (view.height - first.height) / 2);
        hi.y += std::max(0.0f, (view.height - last.height) / 2);
    }
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

Node* ListView::closestItemTo(Vec2 ratioInView) {
    refreshLayout();
    Size view = contentSize();
    // Brings the view point into the container's space, where the item boxes are: a point at 200
    // with the container at -300 becomes 500.
    Vec2 target = Vec2{view.width * ratioInView.x, view.height * ratioInView.y} - innerContainerPosition();
    Node* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto& item : items_) {
        Vec2 c = item->boundingBox().center();
        float d = direction() == Direction::Vertical     ? std::abs(c.y - target.y)
                  : direction() == Direction::Horizontal ? std::abs(c.x - target.x)
                                                         : c.distance(target);
        // The strict comparison lets the earlier item win a tie; an empty list gives null.
        if (d < bestDistance) {
            bestDistance = d;
            best = item.get();
        }
    }
    return best;
}

void ListView::jumpToItem(int index, Vec2 ratioInView, Vec2 itemAnchor) {
    refreshLayout();
    Node* it = index >= 0 ? item(std::size_t(index)) : nullptr;
    if (!it) return;
    // A scroll still running would otherwise carry the container away from the item just jumped
    // to.
    stopAutoScroll();
    moveContainerTo(clampPosition(containerPositionFor(*it, ratioInView, itemAnchor)));
}

void ListView::scrollToItem(int index, Vec2 ratioInView, Vec2 itemAnchor, float seconds) {
    refreshLayout();
    Node* it = index >= 0 ? item(std::size_t(index)) : nullptr;
    if (!it) return;
    startAutoScroll(clampPosition(containerPositionFor(*it, ratioInView, itemAnchor)), seconds, true, kCode);
}

void ListView::snapToCenter() {
    Node* c = centerItem();
    if (!c) return;
    // The kSnap kind matters: autoScrollEnded() does not react to it, so a finished snap does not
    // start another.
    startAutoScroll(clampPosition(containerPositionFor(*c, {0.5f, 0.5f}, {0.5f, 0.5f})), kSnapTime, true, kSnap);
}

void ListView::dragReleased(Vec2 velocity) {
    ScrollView::dragReleased(velocity);
    // If the base class has started a scroll, snapping waits for autoScrollEnded().
    if (snap_ && !isAutoScrolling()) snapToCenter();
}

void ListView::autoScrollEnded() {
    int kind = autoScrollKind();
    if (snap_ && (kind == kGlide || kind == kBounce)) snapToCenter();
}

void ListView::update(float dt) {
    refreshLayout();
    ScrollView::update(dt);
}

void ListView::visit(Renderer& r, const Affine& parentWorld, bool parentDirty) {
    // Catches changes made since the last update, so they are in place before drawing.
    refreshLayout();
    ScrollView::visit(r, parentWorld, parentDirty);
}

}  // namespace eng
