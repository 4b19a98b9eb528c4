#pragma once
// One gift of the store: its picture and price, bought for the seat or for every seated player.

#include <cstdint>

#include "engine/render/ColorLayer.h"

class GiftItemDetailsLayer : public eng::ColorLayer {
public:
    static GiftItemDetailsLayer* create(int itemId, int categoryId, bool atTable);

    /// Buys for the store's seat (tag 1) or for all seated players (tag 2).
    void clickOnBuyBtn(eng::Node* sender);
    void removeLayer();
    /// The price for every seated player, the buyer included.
    [[nodiscard]] std::int64_t priceForAll() const;
    [[nodiscard]] std::int64_t price() const { return price_; }

private:
    bool init(int itemId, int categoryId, bool atTable);
    void createComponents();
    void buy(bool forAll);

    int itemId_ = 0;
    int categoryId_ = 0;
    bool atTable_ = false;
    std::int64_t price_ = 0;
};
