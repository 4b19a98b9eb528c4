#pragma once
// The amount popup with a slider: chips transfer to another user (1), top-up (2) or first buy-in (3)
// at the table; node "TRANSFER_CHIPS_LAYER".

#include <cstdint>
#include <string>

#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"

class TransferChipsPopUpLayer : public eng::ColorLayer {
public:
    static constexpr int kTransfer = 1, kRepeatBuyIn = 2, kFirstBuyIn = 3;
    static constexpr const char* kNodeName = "TRANSFER_CHIPS_LAYER";
    /// The info popup shown after PLAY; it gives way at the own turn.
    static constexpr const char* kInfoName = "BUY_IN_INFO_LAYER";

    /// Amounts are decimal texts; balance is the user's chips (plus the seat's table chips at the table).
    static TransferChipsPopUpLayer* create(const std::string& minAmount, const std::string& maxAmount, bool atTable,
                                           const std::string& receiverToken, const std::string& zoneName,
                                           const std::string& balance, int popupType);
    /// An unbuilt popup of the type; create builds the whole one.
    explicit TransferChipsPopUpLayer(int popupType) : storedPopupType(popupType) {}

    [[nodiscard]] int popupType() const { return storedPopupType; }
    /// The table overwrites the type of an open popup when the server asks again.
    void setPopupType(int type) { storedPopupType = type; }
    /// The amount the confirm button sends.
    [[nodiscard]] std::int64_t amount() const { return storedAmount; }
    [[nodiscard]] int percent() const;

    void updateSlider();
    /// Minus (tag 1) and plus (tag 2) move the slider by one percent.
    void clickOnIncreaseDecreaseBtn(eng::Node* sender);
    /// Auto re-buy (tag 1) and buy max (tag 2); the two exclude each other.
    void onClickCheckBox(eng::Node* sender);
    void clickOnSendOrPlayBtn(eng::Node* sender);
    void onTransferChipsRequestCompleted(const eng::Json& result);
    /// Closes the popup as its close button does; sender may be null.
    void clickOnCloseBtn(eng::Node* sender);
    /// The receiver's ids from the profile that opened a transfer; the push after the transfer names them.
    void setReceiverIds(const std::string& referralId, const std::string& sessionId);
    /// Clears the table's buy-in flags and removes the popup; never stands the user up.
    void closePopup();
    void onEnter() override;

private:
    bool init(const std::string& minAmount, const std::string& maxAmount, bool atTable,
              const std::string& receiverToken, const std::string& zoneName, const std::string& balance);
    bool createComponents();
    [[nodiscard]] eng::Node* half() const;
    void showAtTableHalf(eng::Node* panel);
    void showTransferHalf(eng::Node* panel);
    void buildCentreBox(eng::Node* centreBox);
    void makeSlider(eng::Node* centreBox);
    void refreshCheckBoxes();
    void confirmBuyIn();
    void confirmTransfer();
    void notifyReceiver(std::int64_t amount);
    void clearTableBuyInFlags();

    bool atTable = false;
    std::int64_t minimum = 0;
    std::int64_t balance = 0;
    std::int64_t top = 0;
    std::int64_t storedAmount = 0;
    std::string zoneName;
    std::string receiverToken;
    int storedPopupType;
    std::string receiverReferralId;
    std::string receiverSessionId;
    eng::Handle<eng::Label> amountLabel;
    eng::Handle<eng::Slider> slider;
    eng::Handle<eng::Node> autoBuyBox;
    eng::Handle<eng::Node> buyMaxBox;
    eng::Handle<eng::Node> panel;
};
