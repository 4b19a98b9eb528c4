#include "tools/drive/OpenFaults.h"

#include "tools/drive/IntendedFindings.h"

namespace drive {

const std::vector<OpenFault>& openFaults() {
    static const std::vector<OpenFault> faults{
        {"GAME_PLAY_SCENE", "overlap: label \"*\" (GAME_PLAY_SCENE) [*] and label \"*\" (GAME_PLAY_SCENE) [*]",
         "a won pile laid on another figure: the piles of two results that come seconds apart on one chair, or a "
         "pile still held at a seat whose next blind already stands there"},
        // The recorder's place, 90 points from the right edge and a tenth of the table's height up, puts it over the
        // action bar, the foot of the seat at the lower right and the edge of the table's microphone.
        {"GAME_PLAY_SCENE",
         "(GAME_PLAY_SCENE) [*] lies under sprite \"audio_chat_bg.png\" (GAME_PLAY_SCENE/VOICE_LAYER)",
         "for the seconds it records, the voice panel hides the lower right seat's balance and the call amount"},
        {"GAME_PLAY_SCENE",
         "control button \"gameplayIcon/mic.png\" (GAME_PLAY_SCENE) [*] and control button \"mic_icn.png\" "
         "(GAME_PLAY_SCENE/VOICE_LAYER)",
         "the voice panel's record button lies over the left edge of the table's microphone, which closes the panel"},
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
