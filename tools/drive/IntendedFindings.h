#pragma once
// The findings of the layout check that are the design, each with its reason. The list stays short: a finding
// belongs here only when a player would call what it points at right.

#include <string_view>
#include <vector>

namespace drive {

struct IntendedFinding {
    std::string_view sample;   // the catalogue's name of the screen, or the scene's name where a journey meets it
    std::string_view finding;  // a part of the finding's line, without coordinates, that sizes leave alone
    std::string_view reason;
};

const std::vector<IntendedFinding>& intendedFindings();
/// The entry that covers a finding of the sample (or of the scene), or null.
const IntendedFinding* intendedFinding(std::string_view sample, std::string_view finding);

}  // namespace drive
