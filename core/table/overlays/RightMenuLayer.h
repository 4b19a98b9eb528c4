#pragma once
// The table menu sliding in from the right: exit to the lobby, stand up, hand history, settings and a
// button that only closes it; node "RIGHT_MENU_LAYER".

#include "core/table/Player.h"
#include "engine/render/ColorLayer.h"

class RightMenuLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "RIGHT_MENU_LAYER";
    enum ItemTag { kOptionTag = 1, kExitTag = 2, kStandUpTag = 3, kHandHistoryTag = 4, kSettingsTag = 5 };
    static constexpr float kSlideSeconds = 0.5f;

    /// seated: the table's own-seated flag; ownPlayer may be null. Both are taken once.
    static RightMenuLayer* create(bool seated, Player* ownPlayer);

    /// Slides the menu out by the right edge; with remove it then removes itself.
    void closeRightMenuLayer(int remove);
    /// The five buttons, by tag.
    void clickOnRightMenuItems(eng::Node* sender);
    /// Leaves the table for the lobby at once.
    void showGameLeavePopup();
    /// The leave confirmation's buttons: tag 2 leaves for the home scene, any other closes it.
    void clickHandlerOfLeavePopup(eng::Node* sender);
    /// Dims an item and disables it.
    void disableMenuItem(eng::Node* item);
    /// Disables stand-up while not seated.
    void updateButtonEnableState();

    /// The item of a tag, or null.
    [[nodiscard]] eng::Node* item(int tag) const;

private:
    bool init(bool seated, Player* ownPlayer);
    void createComponents();
    void standUp();
    void openSettings();
    void leaveTable();
    void addAboveTable(eng::Node* node);

    bool seated = false;
    bool closing = false;
    int ownChairId = 0;
    eng::Handle<Player> ownPlayer;
    eng::Handle<eng::Node> menu;
};
