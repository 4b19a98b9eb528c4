#include "tools/drive/OpenFaults.h"

#include "tools/drive/IntendedFindings.h"

namespace drive {

const std::vector<OpenFault>& openFaults() {
    static const std::vector<OpenFault> faults{
        {"LOBBY_SCENE", "control button \"stakesSliderBg.png\" (LOBBY_SCENE) [*] lies partly under control button",
         "the information button on the stake strip reaches under the table carousel, whose tables take the taps "
         "on its top"},
        {"HOME_SCENE", "label \"Hide my distance\" (*) [*] and label \"Edit Profile\"",
         "the check takes a row scrolled under the editor's opaque title bar, which hides it, for an overlap"},
        {"HOME_SCENE", "(HOME_SCENE/USER_DETAILS_LAYER/TRANSFER_CHIPS_LAYER*",
         "the chips transfer opened from a profile keeps the design's width: off the middle, its close past the "
         "window's edge at 16:9"},
        {"GAME_PLAY_SCENE", "overlap: label \"*\" (GAME_PLAY_SCENE) [*] and label \"*\" (GAME_PLAY_SCENE) [*]",
         "a won pile laid on another figure: the piles of two results that come seconds apart on one chair, or a "
         "pile still held at a seat whose next blind already stands there"},
        {"LOBBY_SCENE", "overlap: label \"*\" (LOBBY_SCENE/*) [*] and label \"*\" (LOBBY_SCENE/*) [*]",
         "a lobby table's name and stake drawn twice on one another after a second list reply"},
        {"*", "modal: layer (*_SCENE) [*] takes every touch but dims nothing behind it",
         "a clear layer of a scene's own holds every touch over its controls; whether it should dim is not decided"},
        {"LOBBY_SCENE", "modal: layer (LOBBY_SCENE/ADD_REFERRAL_LAYER) takes every touch but covers",
         "the referral code entry over the lobby leaves part of the window uncovered at 21:9"},
        // The recorder's place, 90 points from the right edge and a tenth of the table's height up, puts it over the
        // action bar, the foot of the seat at the lower right and the edge of the table's microphone.
        {"GAME_PLAY_SCENE",
         "(GAME_PLAY_SCENE) [*] lies under sprite \"audio_chat_bg.png\" (GAME_PLAY_SCENE/VOICE_LAYER)",
         "for the seconds it records, the voice panel hides the lower right seat's balance and the call amount"},
        {"GAME_PLAY_SCENE",
         "control button \"gameplayIcon/mic.png\" (GAME_PLAY_SCENE) [*] and control button \"mic_icn.png\" "
         "(GAME_PLAY_SCENE/VOICE_LAYER)",
         "the voice panel's record button lies over the left edge of the table's microphone, which closes the panel"},
        {"HOME_SCENE", "label \"*\" (HOME_SCENE/FREE_CHIPS_POPUP/*) [*] runs off its picture",
         "a free-chips amount of many digits runs off its plate instead of shrinking"},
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
