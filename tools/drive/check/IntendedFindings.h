#pragma once
// The findings of the layout check that are the design, each with its reason. The list stays short: a finding
// belongs here only when a player would call what it points at right.

#include <string>
#include <string_view>
#include <vector>

namespace drive {

struct IntendedFinding {
    std::string_view sample;  // the catalogue's name of the screen
    std::string finding;  // a part of the finding's line, without coordinates, that sizes leave alone; '*' is any text
    std::string_view reason;
    /// The scene in which a journey meets it too, by the scene's own name constant ("*": any); none for the sample's
    /// alone.
    std::string_view scene = {};
};

const std::vector<IntendedFinding>& intendedFindings();
/// Whether a finding's line holds the pattern, each '*' of which stands for any text.
bool findingHolds(std::string_view finding, std::string_view pattern);
/// A finding as it stays when the boxes in it move and the amounts in it change (a seat's balance, a count): one
/// fault, however often and wherever it is met. Each box "[x,y,w,h]", size "WxH", count "N of M" and quoted text
/// holding a digit becomes "#".
std::string findingAsOneFault(std::string_view finding);
/// The entry that covers a finding of the sample, or null.
const IntendedFinding* intendedFinding(std::string_view sample, std::string_view finding);
/// The entry that covers a finding that a journey met in the scene, or null.
const IntendedFinding* intendedInScene(std::string_view scene, std::string_view finding);

}  // namespace drive
