#pragma once
// The amount popup: chips transfer (1), repeat buy-in (2) or first buy-in (3); node "TRANSFER_CHIPS_LAYER".

#include "engine/scene/Node.h"

class TransferChipsPopUpLayer : public eng::Node {
public:
    static constexpr int kTransfer = 1, kRepeatBuyIn = 2, kFirstBuyIn = 3;
    explicit TransferChipsPopUpLayer(int popupType) : popupType_(popupType) {}
    [[nodiscard]] int popupType() const { return popupType_; }
    /// Closes the popup as its close button does; sender may be null.
    void clickOnCloseBtn(eng::Node* sender);

private:
    int popupType_;
};
