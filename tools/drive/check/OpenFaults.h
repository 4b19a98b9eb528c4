#pragma once
// The faults that the layout check has found and that still wait for their mend. Unlike the intended findings,
// each of these is wrong on the screen: it is named here so that the journeys, the monkey and the hostile peer
// fail on any other finding while it is mended, and the runs count it apart. A mend takes its entry out.

#include <string>
#include <string_view>
#include <vector>

namespace drive {

struct OpenFault {
    std::string_view scene;  // the scene that shows it, by the scene's own name constant; "*" for any
    std::string finding;     // a part of the finding's line without coordinates; '*' is any text
    std::string_view fault;  // what a player sees, in a few words
};

const std::vector<OpenFault>& openFaults();
/// The entry that covers a finding met in the scene, or null.
const OpenFault* openFault(std::string_view scene, std::string_view finding);

}  // namespace drive
