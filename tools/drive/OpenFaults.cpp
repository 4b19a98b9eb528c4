#include "tools/drive/OpenFaults.h"

#include "tools/drive/IntendedFindings.h"

namespace drive {

const std::vector<OpenFault>& openFaults() {
    static const std::vector<OpenFault> faults{
        // Lists that reach past the border drawn in their panel.
        {"HOME_SCENE",
         "(HOME_SCENE/SELF_DETAILS_LAYER) [*] scrolls past the border of the panel sprite "
         "\"selfProfile/lowerBg.png\"",
         "the older own profile's content runs past its panel's border"},
        {"HOME_SCENE",
         "(HOME_SCENE/EDIT_SELF_DETAILS_LAYER) [*] scrolls past the border of the panel sprite "
         "\"EditProfileImg/main-bg.png\"",
         "the older profile editor's rows run past its panel's border"},
        {"*", "outside: picture sprite \"referral/panel.png\" (*/CHIPS_SHOP_LAYER/ADD_REFERRAL_LAYER/*) [*] is cut by",
         "the referral screen opened from the chips shop stands off the middle, cut by the window's side at 16:9"},
        // Met by the long monkey and hostile runs on fresh seeds.
        {"LOBBY_SCENE", "overlap: label \"$*/$*\" (LOBBY_SCENE) [*] and label \"$*\" (LOBBY_SCENE/*)",
         "after a drag of the carousel the stakes' title lies over a table's minimum buy-in"},
        {"LOBBY_SCENE", "overlap: control button \"stakesSliderBg.png\" (LOBBY_SCENE) [*] lies partly under control",
         "the stakes slider's knob lies under a table of the carousel"},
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
