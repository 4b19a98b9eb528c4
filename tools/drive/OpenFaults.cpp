#include "tools/drive/OpenFaults.h"

#include "tools/drive/IntendedFindings.h"

namespace drive {

const std::vector<OpenFault>& openFaults() {
    static const std::vector<OpenFault> faults{
        {"GAME_PLAY_SCENE", "overlap: label \"*\" (GAME_PLAY_SCENE) [*] and label \"*\" (GAME_PLAY_SCENE) [*]",
         "a won pile laid on another figure: the piles of two results that come seconds apart on one chair, or a "
         "pile still held at a seat whose next blind already stands there"},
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
