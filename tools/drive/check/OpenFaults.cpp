#include "tools/drive/check/OpenFaults.h"

#include <fmt/format.h>

#include "core/home/HomeScene.h"
#include "tools/drive/check/IntendedFindings.h"

namespace drive {

const std::vector<OpenFault>& openFaults() {
    static const std::vector<OpenFault> faults{
        // Lists that reach past the border drawn in their panel.
        {HomeScene::kSceneName,
         fmt::format("({}/SELF_DETAILS_LAYER) [*] scrolls past the border of the panel sprite "
                     "\"selfProfile/lowerBg.png\"",
                     HomeScene::kSceneName),
         "the older own profile's content runs past its panel's border"},
        {HomeScene::kSceneName,
         fmt::format("({}/EDIT_SELF_DETAILS_LAYER) [*] scrolls past the border of the panel sprite "
                     "\"EditProfileImg/main-bg.png\"",
                     HomeScene::kSceneName),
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
