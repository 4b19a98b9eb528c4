#include "tools/drive/IntendedFindings.h"

namespace drive {

const std::vector<IntendedFinding>& intendedFindings() {
    static const std::vector<IntendedFinding> findings{};
    return findings;
}

const IntendedFinding* intendedFinding(std::string_view sample, std::string_view finding) {
    for (const auto& intended : intendedFindings()) {
        if (intended.sample == sample && finding.find(intended.finding) != std::string_view::npos) return &intended;
    }
    return nullptr;
}

}  // namespace drive
