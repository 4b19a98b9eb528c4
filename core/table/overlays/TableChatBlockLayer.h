#pragma once
// Muting the table chat on this device: one photo per other seated player, a tap mutes or unmutes that
// player, the All switch everyone and the dealer; node "BLOCK_CHAT_LAYER".

#include <vector>

#include "core/common/widgets/CustomButton.h"
#include "core/table/Player.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/Button.h"

class GamePlay;

class TableChatBlockLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "BLOCK_CHAT_LAYER";
    enum SwitchTag { kAllTag = 101, kSpectatorTag = 102, kFriendsTag = 103 };
    static constexpr int kFrames = 9;
    static TableChatBlockLayer* create();

    void removePopUp(eng::Node* sender = nullptr);
    /// A tap on a photo: mutes or unmutes the player it shows; nothing when that player has left.
    void updateBlockChatStatus(eng::Node* photo);
    /// A tap on the All switch: mutes everyone when anyone can still be heard, else unmutes everyone.
    void toggleChatBlockStatus(eng::Node* sender);
    /// The Spectator and Friends switches only flip their picture.
    void cutomeToggleChatBlockStatus(eng::Node* sender);
    /// The All picture from the real mute states.
    void updateToggleStatus();
    /// Whether the dealer and every other seated player are muted.
    [[nodiscard]] bool everyoneMuted() const;

private:
    bool init();
    void createComponents(GamePlay* table);
    void addPhoto(Player* player, int number);
    void closeUpFrames();
    void showLock(eng::Node* frame, bool muted);
    void setAll(bool muted);

    struct Photo {
        eng::Handle<Player> player;
        eng::Handle<eng::Node> frame;
    };
    std::vector<Photo> photos;
    eng::Handle<GamePlay> table;
    eng::Handle<eng::Node> root;
    eng::Handle<eng::Button> allSwitch;
    bool spectatorState = true;
    bool friendsState = true;
};
