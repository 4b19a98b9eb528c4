#pragma once
// The gift store: a strip of categories over a strip of their gifts with prices; a gift opens its
// buy popup, whose purchase goes to the table as "sendGift". Node "GIFT_LAYER".

#include <string>

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"

struct GiftCategory;

class GiftLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "GIFT_LAYER";
    /// receiverChair: the seat a single gift goes to; firstCategoryId: the category shown first ("0": the
    /// first one).
    static GiftLayer* create(int receiverChair, bool atTable, const std::string& firstCategoryId);

    /// Sends the purchase when it can and closes the store; nothing at all off the table scene.
    void sendGift(bool forAll, const std::string& giftIconName, int itemId, int categoryId, int flipped);
    /// Removes the store, and the item popup on it.
    void removeLayer(eng::Node* sender = nullptr);
    /// Marks the category's cell and lays out its gifts.
    void selectGiftItem(eng::Node* cell);
    /// Opens the buy popup of the gift whose tag the node carries.
    void showItemDetails(eng::Node* node);
    /// A second layout of a category's gifts, with price buttons reading "BUY"; nothing opens it.
    void showGiftCatItem(int categoryId);

    [[nodiscard]] int receiverChair() const { return storedReceiverChair; }
    [[nodiscard]] bool atTable() const { return storedAtTable; }
    [[nodiscard]] const std::string& currentCategory() const { return storedCurrentCategory; }
    [[nodiscard]] eng::ScrollView* categoryStrip() const { return categories.get(); }
    [[nodiscard]] eng::ScrollView* itemStrip() const { return items.get(); }

private:
    bool init(int receiverChair, bool atTable, const std::string& firstCategoryId);
    void createComponents();
    void showGiftsStore();
    void addCategoryCell(const GiftCategory& category, float& offset);
    void addItemCell(const GiftCategory& category, std::size_t index, float& x);

    int storedReceiverChair = 0;
    bool storedAtTable = false;
    std::string storedCurrentCategory;
    eng::Handle<eng::Node> panel;
    eng::Handle<eng::ScrollView> categories;
    eng::Handle<eng::ScrollView> items;
    eng::Handle<eng::Sprite> cellTemplate;
};
