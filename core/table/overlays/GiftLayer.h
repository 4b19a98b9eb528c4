#pragma once
// The gift store: category tabs and a grid of gifts with prices; a gift opens its buy popup.
// Node "GIFT_LAYER".

#include <string>

#include "engine/render/ColorLayer.h"
#include "engine/ui/ScrollView.h"

struct GiftCategory;

class GiftLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "GIFT_LAYER";
    /// receiverChair: the seat whose gift icon was tapped; firstCategoryId: the category it shows
    /// ("" or "0" opens the first category).
    static GiftLayer* create(int receiverChair, bool atTable, const std::string& firstCategoryId);

    /// Shows the category's gifts and marks its tab.
    void showGiftCatItem(int categoryId);
    /// Opens the buy popup of one gift of the current category.
    void showItemDetails(int itemId);
    void removeLayer();

    [[nodiscard]] int receiverChair() const { return receiverChair_; }
    [[nodiscard]] bool atTable() const { return atTable_; }
    [[nodiscard]] int currentCategory() const { return currentCategory_; }
    [[nodiscard]] eng::ScrollView* grid() const { return grid_.get(); }

private:
    bool init(int receiverChair, bool atTable, const std::string& firstCategoryId);
    void createComponents();
    void addTabs(eng::Node* panel);
    void addItemCell(const GiftCategory& category, std::size_t index);

    int receiverChair_ = 0;
    bool atTable_ = false;
    int currentCategory_ = 1;
    eng::Handle<eng::ScrollView> tabs_;
    eng::Handle<eng::ScrollView> grid_;
    eng::Handle<eng::Node> panel_;
};

/// Sends "sendGift" for a gift of the catalogue to a chair, or to everyone with "-1".
void sendGiftToChair(int categoryId, int itemId, const std::string& receiverChair);
