#pragma once
// The table menu sliding in from the left: exit to the lobby, stand up, settings and hand history;
// node "RIGHT_MENU_LAYER".

#include "core/table/Player.h"
#include "engine/render/ColorLayer.h"

class RightMenuLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "RIGHT_MENU_LAYER";
    /// seated says whether the own user holds a seat; ownPlayer may be null.
    static RightMenuLayer* create(bool seated, Player* ownPlayer);

    /// The menu's buttons by tag: exit, stand up, settings, hand history.
    void menuItemClick(eng::Node* sender);
    /// The exit confirmation's buttons; nothing in the app opens that confirmation.
    void clickHandlerOfLeavePopup(eng::Node* sender);
    void disableMenuItem(int tag);
    void updateButtonEnableState();
    /// Slides the menu out and removes it.
    void removeLayer();

private:
    bool init(bool seated, Player* ownPlayer);
    void createComponents();
    void exitTable();
    void standUp();
    void openSettings();
    void openHandHistory();

    bool seated_ = false;
    bool closing_ = false;
    eng::Handle<Player> ownPlayer_;
    eng::Handle<eng::Node> panel_;
};
