#pragma once
// The table's chat: the chat panel with its log, the bubbles at the seats, the quick-chat texts and the voice
// chat. The table scene owns it and hands it out as chat().

#include "core/host/HostRecords.h"
#include "engine/base/Object.h"

class GamePlay;
class GamePlayChatLayer;

class TableChat {
public:
    explicit TableChat(GamePlay& table) : scene(table) {}

    /// Builds the hidden chat panel once; it is never cleared afterwards, so the chat log outlives snapshots.
    void openChatLayer();
    /// The chat panel, centred in view; "Not a player" while watching.
    void showChatLayer();
    /// The table chat panel, made hidden on the frame after the layout; null before.
    [[nodiscard]] GamePlayChatLayer* panel() const;
    /// "get-table-chat-msg": a bubble at the sender's seat and a line in the chat log, unless blocked.
    void callBackShowChatMessage(HostEventRecord record);
    /// Asks for the quick-chat texts while the process has none.
    void getShortMessages();
    /// Toggles the voice chat; "Not a player" while watching.
    void showAudioLayer();

private:
    GamePlay& scene;
    eng::Handle<GamePlayChatLayer> chatLayer;
};
