/*
 * Matches a layout finding against the listed open faults by scene and pattern; the list is empty
 * at present, so every lookup returns null.
 */
#include "tools/drive/check/OpenFaults.h"

#include "tools/drive/check/IntendedFindings.h"

namespace drive {

// Built once and never changed, so pointers handed out by openFault stay valid.
const std::vector<OpenFault>& openFaults() {
    static const std::vector<OpenFault> faults{};
    return faults;
}

const OpenFault* openFault(std::string_view scene, std::string_view finding) {
    for (const auto& open : openFaults()) {
        if ((open.scene == scene || open.scene == "*") && findingHolds(finding, open.finding)) return &open;
    }
    return nullptr;
}

}  // namespace drive
