#pragma once
// The settings screen: Accounts (the own id, sign-out or sign-in), General (switches, sound level,
// money-text style, blocked users, rules and policies) and Support; node "SETTING_LAYER".

#include <vector>

#include "engine/render/ColorLayer.h"

namespace eng {
class Button;
class Node;
struct HttpResponse;
struct KeyEvent;
}  // namespace eng

class SettingLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "SETTING_LAYER";

    /// origin 0: opened from home, whose content it restores on closing; any other: from the table.
    /// second has no effect.
    static SettingLayer* create(int origin, int second);
    SettingLayer();

    bool init(int origin, int second);
    void setCurrentTab(int tab);
    void showGeneralSettings();
    void showAccountDetails();
    void showGuestLimit();
    /// The page of what a guest account cannot do, in place of the tabs.
    void openGuestLimit();
    void removeLayer(eng::Node* sender);
    [[nodiscard]] int currentTab() const { return currentTabTag; }

private:
    void createComponents();
    void fitLayout();
    void toggleBtnGeneralChanged(eng::Node* sender);
    void updateCurencyButton();
    /// screen is null when the settings screen closed before the reply came.
    /// After a sign-out that held: the social sign-out too, and the login screen while this screen lives.
    static void onSignedOut(SettingLayer* screen);
    void openLogin();

    int origin = 0;
    int currentTabTag = 0;
    eng::Handle<eng::Node> blocker;
    eng::Handle<eng::Node> mainPanel;
    eng::Handle<eng::Node> guestLimitPanel;
    eng::Handle<eng::Node> hints;
    eng::Handle<eng::Node> canvas;
    eng::Handle<eng::Node> currencyList;
    std::vector<eng::Handle<eng::Button>> switches;
};
