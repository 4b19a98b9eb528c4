/*
 * Lays the list's items out as pages one view in size, turns them by drag, wheel or code, and
 * draws an optional row of dots over them. An animated turn is an automatic scroll of kind kPage;
 * current_ keeps the old page until autoScrollEnded() reads the new one from where the container
 * came to rest. Setters for the dots just spoil shownDots_ or shownCurrent_, and the next update()
 * sees the mismatch and rebuilds or recolours the row.
 */
#include "engine/ui/PageView.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace eng {

namespace {
/// A release faster than this (points per second) turns the page whatever the distance.
constexpr float kFlingTurnSpeed = 500;
/// A drag further than this share of a page turns it.
constexpr float kTurnShare = 0.15f;
// Height of the dots' centre above the view's bottom edge until setIndicatorPosition() is called.
constexpr float kIndicatorMargin = 20;
constexpr int kDotPixels = 20;
const char* const kDotKey = "#engine/page-dot";

// White everywhere with the shape in alpha, so the colour comes from setColor(). With r = 10, the
// pixel at (0, 10) lies 9.51 from the centre and gets alpha 124; the corner lies 13.4 away and
// gets 0.
Image discImage() {
    Image img{kDotPixels, kDotPixels, std::vector<std::uint8_t>(std::size_t(kDotPixels * kDotPixels * 4), 255)};
    float r = kDotPixels / 2.0f;
    for (int y = 0; y < kDotPixels; ++y)
        for (int x = 0; x < kDotPixels; ++x) {
            float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
            float a = std::clamp(r - d, 0.0f, 1.0f);  // one pixel of soft edge
            img.rgba[std::size_t(y * kDotPixels + x) * 4 + 3] = std::uint8_t(a * 255);
        }
    return img;
}
}  // namespace

PageView* PageView::create(Size size, Direction direction) {
    auto* p = make<PageView>();
    p->setDirection(direction);
    p->setContentSize(size);
    return p;
}

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setScrollBarEnabled(false);
    // Not added as a child: it would land in the scrolled container. visit() draws it instead.
    indicator_ = make<Node>();
    indicator_->setVisible(false);
}

void PageView::visit(Renderer& r, const Affine& parentWorld, bool parentDirty) {
    ListView::visit(r, parentWorld, parentDirty);
    // The view's own transform is passed on, so the dots stay put while the pages move.
    if (isVisible() && indicator_->isVisible()) indicator_->visit(r, localTransform().then(parentWorld), true);
}

void PageView::setContentSize(Size s) {
    ListView::setContentSize(s);
    if (!indicatorPlaced_) indicatorPos_ = {s.width / 2, kIndicatorMargin};
    markLayoutDirty();
    // A count that no real list has, which forces a rebuild at the next update.
    shownDots_ = std::size_t(-1);
}

// Vertical pages are stacked downwards while y grows upwards: three pages in a view 100 high get
// slots at y = 200, 100 and 0.
void PageView::layoutItems() {
    Size view = contentSize();
    bool horizontal = direction() != Direction::Vertical;
    float n = float(itemCount());
    setInnerContainerSize(horizontal ? Size{view.width * n, view.height} : Size{view.width, view.height * n});
    Size inner = innerContainerSize();
    for (std::size_t i = 0; i < itemCount(); ++i) {
        Node& page = *item(i);
        Size s = scaledSize(page);
        // Each page is centred in a slot one view in size.
        Vec2 slot = horizontal ? Vec2{view.width * float(i), 0} : Vec2{0, inner.height - view.height * float(i + 1)};
        placeBoxAt(page, slot + Vec2{(view.width - s.width) / 2, (view.height - s.height) / 2});
    }
    // Removing pages can leave current_ past the end; an empty view goes back to 0.
    current_ = std::clamp(current_, 0, std::max(0, int(itemCount()) - 1));
}

// The container position that shows the page. Page 2 of a view 320 wide is at x = -640; of three
// vertical pages 100 high, page 0 is at y = -200 and page 2 at 0.
Vec2 PageView::pagePosition(int index) const {
    Size view = contentSize();
    Vec2 here = innerContainerPosition();
    if (direction() != Direction::Vertical) return {-view.width * float(index), here.y};
    return {here.x, minPosition().y + view.height * float(index)};
}

void PageView::setCurrentPageIndex(int index) {
    refreshLayout();
    if (index < 0 || index >= int(itemCount())) return;
    // Drops a running turn without autoScrollEnded(), so that turn is not reported.
    stopAutoScroll();
    current_ = index;
    moveContainerTo(clampPosition(pagePosition(index)));
}

void PageView::scrollToPage(int index, float seconds) {
    refreshLayout();
    if (index < 0 || index >= int(itemCount())) return;
    // The kind kPage is what lets autoScrollEnded() recognise a turn. With zero seconds the
    // callback runs before this returns.
    startAutoScroll(clampPosition(pagePosition(index)), seconds, true, kPage);
}

void PageView::scrollByWheel(float dy) {
    // current_ changes when a turn ends, so a notch during the turn would aim from the old page.
    if (dy == 0 || isAutoScrolling()) return;
    scrollToPage(std::clamp(current_ + (dy < 0 ? 1 : -1), 0, std::max(0, int(itemCount()) - 1)));
}

// Also reached with zero velocity when a finger held a moving view and lifted without dragging. In
// a view 320 wide on page 1, a slow release at x = -380 gives offset 1.19, which is 0.19 past the
// page, so page 2 is next.
void PageView::dragReleased(Vec2 velocity) {
    if (itemCount() == 0) return;
    bool horizontal = direction() != Direction::Vertical;
    Size view = contentSize();
    Vec2 here = innerContainerPosition();
    // How many pages the view has travelled from the first, as a fraction.
    float offset = horizontal ? -here.x / view.width : (here.y - minPosition().y) / view.height;
    float speed = horizontal ? -velocity.x : velocity.y;  // positive towards later pages
    int target = current_;
    if (std::abs(speed) > kFlingTurnSpeed)
        target = current_ + (speed > 0 ? 1 : -1);
    else if (std::abs(offset - float(current_)) > kTurnShare)
        target = current_ + (offset > float(current_) ? 1 : -1);
    // Overrides both choices above: from page 0 at offset 2.6 the target is 3, not 1.
    if (std::abs(offset - float(current_)) > 1) target = int(std::lround(offset));  // dragged past a whole page
    target = std::clamp(target, 0, int(itemCount()) - 1);
    startAutoScroll(clampPosition(pagePosition(target)), kTurnTime, true, kPage);
}

void PageView::autoScrollEnded() {
    if (autoScrollKind() != kPage) return;
    Size view = contentSize();
    Vec2 here = innerContainerPosition();
    bool horizontal = direction() != Direction::Vertical;
    float offset = horizontal ? -here.x / view.width : (here.y - minPosition().y) / view.height;
    current_ = std::clamp(int(std::lround(offset)), 0, std::max(0, int(itemCount()) - 1));
    if (turned_) {
        // A copy, so the callback may replace turned_ while it runs.
        auto fn = turned_;
        fn(this);
    }
}

void PageView::update(float dt) {
    ListView::update(dt);
    // After the base update, so a turn that ended in this frame shows in the dots at once.
    refreshIndicator();
}

// ---- the indicator ----

void PageView::setIndicatorEnabled(bool on) {
    indicatorOn_ = on;
    shownDots_ = std::size_t(-1);
}

void PageView::setIndicatorPosition(Vec2 p) {
    indicatorPos_ = p;
    // From now on setContentSize() leaves the position alone.
    indicatorPlaced_ = true;
    shownDots_ = std::size_t(-1);
}

void PageView::setIndicatorColor(Color3 c) {
    dotColor_ = c;
    // Never equal to current_, so the dots are recoloured without being rebuilt.
    shownCurrent_ = -1;
}

void PageView::setIndicatorSelectedColor(Color3 c) {
    selectedColor_ = c;
    shownCurrent_ = -1;
}

void PageView::setIndicatorOpacity(std::uint8_t o) {
    dotOpacity_ = o;
    shownCurrent_ = -1;
}

void PageView::setIndicatorScale(float s) {
    dotScale_ = s;
    shownDots_ = std::size_t(-1);
}

void PageView::setIndicatorSpacing(float points) {
    dotSpacing_ = points;
    shownDots_ = std::size_t(-1);
}

void PageView::setIndicatorPicture(const std::string& file) {
    dotPicture_ = file;
    indicator_->removeAllChildren();
    shownDots_ = std::size_t(-1);
}

// Falls back to the disc when the picture fails to load; the disc is drawn once and then found in
// the cache by its key.
Ref<Texture> PageView::dotTexture() const {
    if (!dotPicture_.empty())
        if (Ref<Texture> t = TextureCache::get().load(dotPicture_)) return t;
    if (Ref<Texture> t = TextureCache::get().find(kDotKey)) return t;
    return TextureCache::get().add(kDotKey, discImage());
}

void PageView::refreshIndicator() {
    Node* row = indicator_.get();
    // Settles the item count and clamps current_ before both are compared below.
    refreshLayout();
    row->setVisible(indicatorOn_ && itemCount() > 0);
    if (!indicatorOn_) return;
    std::size_t n = itemCount();
    if (shownDots_ != n) {
        row->removeAllChildren();
        Ref<Texture> tex = dotTexture();
        float size = float(tex ? tex->width() : kDotPixels) * dotScale_;
        float step = size + dotSpacing_;
        // Centres the row on its own origin: 20-wide dots with spacing 12 step by 32, so three sit
        // at -32, 0 and 32.
        float left = -step * float(n - 1) / 2;
        for (std::size_t i = 0; i < n && tex; ++i) {
            Sprite* dot = Sprite::create(tex);
            dot->setScale(dotScale_);
            dot->setPosition(left + step * float(i), 0);
            row->addChild(dot);
        }
        row->setPosition(indicatorPos_);
        shownDots_ = n;
        // New dots have no colours yet, so the check below must fail.
        shownCurrent_ = -1;
    }
    if (shownCurrent_ == current_) return;
    const auto& dots = row->children();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        dots[i]->setColor(int(i) == current_ ? selectedColor_ : dotColor_);
        dots[i]->setOpacity(dotOpacity_);
    }
    shownCurrent_ = current_;
}

}  // namespace eng
