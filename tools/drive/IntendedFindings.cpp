#include "tools/drive/IntendedFindings.h"

namespace drive {

const std::vector<IntendedFinding>& intendedFindings() {
    static const std::vector<IntendedFinding> findings{
        {"splash", "shows instead of the sample's own",
         "the splash gives way to the connecting scene at once, and that one to sign-in, as on a phone"},
    };
    return findings;
}

const IntendedFinding* intendedFinding(std::string_view sample, std::string_view finding) {
    for (const auto& intended : intendedFindings()) {
        if (intended.sample == sample && finding.find(intended.finding) != std::string_view::npos) return &intended;
    }
    return nullptr;
}

}  // namespace drive
