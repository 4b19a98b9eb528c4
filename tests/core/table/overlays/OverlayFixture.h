#pragma once
// What the table overlay tests share: a running table scene whose own seat a test sets, a host that
// records every command, and lookups of the overlays' nodes.

#include <string>

#include "core/table/GamePlay.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace overlaytest {

/// The table scene, running, with a seat for the own user when asked.
inline GamePlay* showTable() {
    return showScene<GamePlay>(GamePlay::kSceneName);
}

inline Player* seatOwnPlayer(GamePlay* table, int chairId, std::int64_t tableChips,
                             const std::string& name = "Own player") {
    // The table was never laid out: the seat lies on the scene itself.
    return table->seats().seatOnBareTable(chairId,
                                          {{"userDisplayName", name}, {"userMoney", std::to_string(tableChips)}}, true);
}

inline Player* seatOther(GamePlay* table, int chairId, const std::string& name) {
    return table->seats().seatOnBareTable(chairId, {{"userDisplayName", name}, {"userMoney", "1000"}}, false);
}

inline std::string labelText(const eng::Node* root, const std::string& path) {
    auto* label = root ? root->find<eng::Label>(path) : nullptr;
    return label ? std::string(label->text()) : "<no label " + path + ">";
}

inline eng::Button* buttonAt(const eng::Node* root, const std::string& path) {
    return root ? root->find<eng::Button>(path) : nullptr;
}

}  // namespace overlaytest
