#pragma once
// One gift of the store, large, with a buy button for the store's seat and, at the table, one for every
// seated player at the price times their number.

#include <cstdint>
#include <string>

#include "engine/render/ColorLayer.h"

class GiftItemDetailsLayer : public eng::ColorLayer {
public:
    enum BuyTag { kForAllTag = 1, kForSeatTag = 2 };
    static GiftItemDetailsLayer* create(int itemId, int categoryId, bool atTable);

    /// A buy button: hands the purchase to the store that holds this popup.
    void clickOnActions(eng::Node* sender);
    void removeLayer(eng::Node* sender = nullptr);
    /// Players seated at the running table, the own seat included; 1 off the table.
    static int seatCount();

private:
    bool init(int itemId, int categoryId, bool atTable);
    void createComponents();
    void addBuyButton(eng::Node* background, const char* picture, int tag, const std::string& text, float x);

    int itemId = 0;
    int categoryId = 0;
    bool atTable = false;
    int flipped = 0;
    std::string iconName;
};
