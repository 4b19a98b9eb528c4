#pragma once
// The chips shop: the own balance, a scrolling row of a free-chips card and seven packs sold through the
// device's store, and an invitation strip. Opened over home, the lobby and the table; node "CHIPS_SHOP_LAYER".

#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"

struct OfferDetailInfo;

class ChipsShopLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "CHIPS_SHOP_LAYER";
    static constexpr int kPackCount = 7;
    static constexpr int kFreeChipsTag = 450;
    static constexpr int kPackTagBase = 400;
    static constexpr int kInfoButtonTag = 1;
    static constexpr int kInviteButtonTag = 2;

    /// value is kept and read by nothing; the caller adds the shop to its scene.
    static ChipsShopLayer* create(long long value);
    ~ChipsShopLayer() override;

    /// Set while a shop exists.
    static inline bool isLayerOpen = false;

    /// The balance label, which a verified purchase or a video reward refreshes.
    [[nodiscard]] eng::Label* balanceLabel() const { return storedBalanceLabel.get(); }
    /// The own balance as the shop shows it: the short amount with the currency sign.
    static std::string balanceText();
    /// The first offer of type "offer" still running, which multiplies the packs' chips; none without one.
    static const OfferDetailInfo* activeOffer();
    /// The amount text of a pack card while an offer multiplies it: 3000000 at factor 2 reads "6.0M".
    static std::string offerAmountText(long long amount, double factor);

    void removeLayer(eng::Node* sender);
    void showChipsItemDetails(eng::Node* sender);
    void clickOnUserInvite(eng::Node* sender);

private:
    void intializeVariables();
    void createComponents();
    void drowUpperPanal();
    void drawBottomPannel();
    void drawChipsShop();
    void addCard(eng::Node* row, float x, int card, const OfferDetailInfo* offer);
    void loadOffer();
    void onOffersFetched();

    long long openingAmount = 0;
    int tapCounter = 1;
    std::vector<std::string> priceTexts;
    eng::Handle<eng::Node> blocker;
    eng::Handle<eng::Node> shopBackground;
    eng::Handle<eng::ColorLayer> upperPanel, bottomPanel, packPanel;
    eng::Handle<eng::Label> storedBalanceLabel;
};
