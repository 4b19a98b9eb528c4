#pragma once
// Pages side by side (or stacked), one view wide, turned by a drag or from code, with an optional row
// of indicator dots. Every page scroll that ends reports a page turn.

#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"

namespace eng {

class PageView : public ListView {
public:
    static PageView* create(Size size = {}, Direction direction = Direction::Horizontal);
    PageView();

    void addPage(Node* page) { pushBackItem(page); }
    void insertPage(Node* page, std::size_t index) { insertItem(page, index); }
    void removePage(std::size_t index) { removeItem(index); }
    void removeAllPages() { removeAllItems(); }
    [[nodiscard]] std::size_t pageCount() const { return itemCount(); }
    [[nodiscard]] Node* page(std::size_t index) const { return item(index); }

    [[nodiscard]] int currentPageIndex() const { return current_; }
    /// Shows the page at once, with no event; a bad index does nothing.
    void setCurrentPageIndex(int index);
    /// Turns to the page over the seconds; the turn is reported when it ends.
    void scrollToPage(int index, float seconds = kTurnTime);
    void onPageTurned(std::function<void(PageView* sender)> fn) { turned_ = std::move(fn); }

    static constexpr float kTurnTime = 0.3f;

    // ---- the indicator ----
    void setIndicatorEnabled(bool on);
    [[nodiscard]] bool indicatorEnabled() const { return indicatorOn_; }
    /// The centre of the row of dots, in the view's own space; under the pages' bottom centre by default.
    void setIndicatorPosition(Vec2 p);
    [[nodiscard]] Vec2 indicatorPosition() const { return indicatorPos_; }
    void setIndicatorColor(Color3 c);
    void setIndicatorSelectedColor(Color3 c);
    void setIndicatorOpacity(std::uint8_t o);
    void setIndicatorScale(float s);
    /// Points between neighbouring dots' edges.
    void setIndicatorSpacing(float points);
    /// A picture for the dots; a plain disc without one.
    void setIndicatorPicture(const std::string& file);
    [[nodiscard]] Node* indicator() const { return indicator_.get(); }

    /// A notch of the wheel turns one page.
    void scrollByWheel(float dy) override;
    void setContentSize(Size s) override;
    void update(float dt) override;
    void visit(Renderer& r, const Affine& parentWorld, bool parentDirty) override;
    [[nodiscard]] Description describe() const override { return {"pageview", {}, {}}; }

protected:
    void layoutItems() override;
    void dragReleased(Vec2 velocity) override;
    void autoScrollEnded() override;

private:
    [[nodiscard]] Vec2 pagePosition(int index) const;
    void refreshIndicator();
    [[nodiscard]] Ref<Texture> dotTexture() const;

    int current_ = 0;
    bool indicatorOn_ = false, indicatorPlaced_ = false;
    Ref<Node> indicator_;  // drawn after the pages, outside their clip
    Vec2 indicatorPos_;
    Color3 dotColor_{185, 178, 240}, selectedColor_{255, 209, 102};
    std::uint8_t dotOpacity_ = 255;
    float dotScale_ = 1, dotSpacing_ = 12;
    std::string dotPicture_;
    std::size_t shownDots_ = 0;
    int shownCurrent_ = -1;
    std::function<void(PageView*)> turned_;
};

}  // namespace eng
