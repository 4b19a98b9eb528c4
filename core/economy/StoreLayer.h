#pragma once
// The older store: a Chips tab with nothing in it and a Terms tab with the terms of service, over a dimmed
// screen; it also carries the free-chips ladder and a VIP page that none of its controls shows.
// Node "STORE_LAYER".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/economy/FreeChipsLadder.h"
#include "engine/render/ColorLayer.h"

class CustomButton;

class StoreLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "STORE_LAYER";
    static constexpr int kChipsTab = 0;
    static constexpr int kTermsTab = 1;

    /// Mode 0 shows the store's title; any other dims the layer. The value is kept and not used.
    static StoreLayer* create(int mode, std::int64_t value);

    void callBackForRewardCompleted();
    /// Closes the store.
    void removeLayer(eng::Node* sender);
    void clickOnTab(eng::Node* sender);
    void showChipsStore() {}
    void showTermsStore();
    void showVIPStore();
    /// Builds the ladder into ladderPanel; no control of the store calls it.
    void openFreeChipsPanel(eng::Node* ladderPanel);
    void clickOnGetChips(eng::Node* sender);
    [[nodiscard]] int selectedTab() const { return storedSelectedTab; }

private:
    void intializeVariables();
    void createComponents();
    void loadOffer();

    int mode = 0;
    std::int64_t value = 0;
    std::vector<std::string> priceTexts;
    int storedSelectedTab = kChipsTab;
    eng::Handle<CustomButton> chipsTab, termsTab;
    eng::Handle<eng::Node> content;
    std::unique_ptr<FreeChipsLadder> ladder;
};
