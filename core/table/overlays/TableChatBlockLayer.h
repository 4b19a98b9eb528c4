#pragma once
// Muting the table chat: one photo per seated player, a tap mutes or unmutes that player, a switch
// mutes everyone, another the dealer's lines; node "BLOCK_CHAT_LAYER".

#include <vector>

#include "core/table/Player.h"
#include "engine/render/ColorLayer.h"

class TableChatBlockLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "BLOCK_CHAT_LAYER";
    static TableChatBlockLayer* create();

    /// Mutes or unmutes the player bound to the photo; nothing when that player has left.
    void togglePlayer(Player* player);
    /// Mutes everyone when anyone is unmuted, else unmutes everyone.
    void toggleAll();
    void toggleDealerChat();
    void removeLayer();

private:
    bool init();
    void createComponents();
    void addPhotos(eng::Node* panel);
    void refreshMarks();
    [[nodiscard]] std::vector<Player*> livePlayers() const;

    struct Photo {
        eng::Handle<Player> player;
        eng::Handle<eng::Node> mark;
    };
    std::vector<Photo> photos_;
    eng::Handle<eng::Node> allMark_;
    eng::Handle<eng::Node> dealerMark_;
};
