#include "tools/drive/OpenFaults.h"

#include "tools/drive/IntendedFindings.h"

namespace drive {

const std::vector<OpenFault>& openFaults() {
    // Each popup's own dim, until every popup lays the one dim.
    static const std::vector<OpenFault> faults{
        {"*", "modal: layer (*/SearchPanel/nearByPanel) [*] dims the screen behind it only to",
         "the people search's sort panel dims the search to three fifths"},
        // Lists that reach past the border drawn in their panel.
        {"HOME_SCENE",
         "(HOME_SCENE/SELF_DETAILS_LAYER) [*] scrolls past the border of the panel sprite "
         "\"selfProfile/lowerBg.png\"",
         "the older own profile's content runs past its panel's border"},
        {"HOME_SCENE",
         "(HOME_SCENE/EDIT_SELF_DETAILS_LAYER) [*] scrolls past the border of the panel sprite "
         "\"EditProfileImg/main-bg.png\"",
         "the older profile editor's rows run past its panel's border"},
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
