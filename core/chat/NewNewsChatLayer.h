#pragma once
// The news tab of the chat panel: five tab buttons down the left ("App Updates", "Gifts", "Sale",
// "Tournament", "Free Chips") and the chosen tab's panel beside them; it opens on Free Chips.
// Node "NEW_NEWS_CHAT_LAYER".

#include <array>

#include "engine/render/ColorLayer.h"

class CustomButton;
class FreeChipsPanel;

class NewNewsChatLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "NEW_NEWS_CHAT_LAYER";
    static constexpr int kTabCount = 5;
    static constexpr int kGiftsTab = 1;
    static constexpr int kFreeChipsTab = 4;

    static NewNewsChatLayer* create(eng::Size size);

    /// The tab switch; a tap on the chosen tab does nothing.
    void clickOnBtn(int tab);
    /// Shows the default tab with its button at opening, without counting it as chosen: its first tap builds it anew.
    void forDefaultClick(CustomButton* button);
    [[nodiscard]] int selectedTab() const { return selected; }
    /// The area that holds the chosen tab's panel.
    [[nodiscard]] eng::Node* panelArea() const { return area.get(); }
    [[nodiscard]] FreeChipsPanel* freeChipsPanel() const;

private:
    bool init(eng::Size size);
    void showPanel(int tab);
    void markButton(int tab);

    int selected = -1;
    std::array<eng::Handle<CustomButton>, kTabCount> buttons;
    eng::Handle<eng::ColorLayer> area;
};

/// The app's updates: a fixed text and the support address. Node "SALE_PANEL", as the sale panel's.
class News_AppUpdate_panel : public eng::ColorLayer {
public:
    static News_AppUpdate_panel* create(eng::Size size);
};

/// The sales' placeholder line. Node "SALE_PANEL".
class NEWS_Sale_Panel : public eng::ColorLayer {
public:
    static NEWS_Sale_Panel* create(eng::Size size);
};

/// The tournaments' placeholder lines. Node "TOURNMANET_PANEL".
class NEWS_Tournament_Panel : public eng::ColorLayer {
public:
    static NEWS_Tournament_Panel* create(eng::Size size);
};
