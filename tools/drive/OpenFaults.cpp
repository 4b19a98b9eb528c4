#include "tools/drive/OpenFaults.h"

#include "tools/drive/IntendedFindings.h"

namespace drive {

const std::vector<OpenFault>& openFaults() {
    static const std::vector<OpenFault> faults{
        {"GAME_PLAY_SCENE", "(GAME_PLAY_SCENE/INVITE_FRIEND_LAYER/*) [*] * (GAME_PLAY_SCENE/VOICE_LAYER)",
         "the voice button and its panel lie over the rows of the invitation list"},
        {"GAME_PLAY_SCENE", "overlap: label \"*\" (GAME_PLAY_SCENE) [*] and label \"*\" (GAME_PLAY_SCENE) [*]",
         "two of the table's own figures laid on one another under changed answers"},
        {"GAME_PLAY_SCENE", "(GAME_PLAY_SCENE/VOICE_LAYER) [*]",
         "the voice recorder's panel stays over the gift store, the buy-in and the seats' portraits that open "
         "while it records"},
        {"GAME_PLAY_SCENE", "(GAME_PLAY_SCENE/USER_DETAILS_LAYER/Canvas/MessagePopups/friendRequest) [*]",
         "the friend-request message over a profile at the table leaves the profile's words showing round it"},
        {"GAME_PLAY_SCENE",
         "(GAME_PLAY_SCENE/USER_CHAT_LAYER/Canvas/MessagePanel/*) [*] and control button * "
         "(GAME_PLAY_SCENE/USER_CHAT_LAYER/PERSONAL_CHAT_LAYER/*",
         "a conversation opened from the table's messages lies over the list's buttons, which stay live"},
    };
    return faults;
}

const OpenFault* openFault(std::string_view scene, std::string_view finding) {
    for (const auto& open : openFaults()) {
        if ((open.scene == scene || open.scene == "*") && findingHolds(finding, open.finding)) return &open;
    }
    return nullptr;
}

}  // namespace drive
