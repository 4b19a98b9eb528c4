// Joining a table: a free chair at random, the table values the table scene reads, the zone for the next
// visit, and the change to the table scene.

#include <algorithm>
#include <cstdlib>

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/host/HostRecords.h"
#include "core/host/HostValues.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/table/GamePlay.h"

namespace {

/// The chairs a table may have: a five-chair room uses 1, 3, 5, 6 and 8.
std::vector<int> candidateChairs(const std::string& chairCount) {
    if (Common::checkStringMatch(chairCount, "5")) return {1, 3, 5, 6, 8};
    return {1, 2, 3, 4, 5, 6, 7, 8, 9};
}

/// Stores the chosen table in the process-wide table values and enters the table scene.
void enterTable(const std::string& zoneName, const std::string& roomName, const std::string& chairCount,
                bool isDirectSit, bool isPro) {
    Common::roomName = roomName;
    Common::zoneName = zoneName;
    Common::roomChairCount = hostValue::count(chairCount, hostValue::kMaxChairs).value_or(0);
    Common::isProTable = isPro;
    Common::setUserDefaultStringValue("currentZoneName", Common::zoneName);
    Common::isSitDirectChair = isDirectSit;
    replaceRunningScene(GamePlay::createScene());
}

}  // namespace

void GameTableSelectionScene::clickOnTableSit(eng::Node* sender) {
    Common::setUserDefaultStringValue("po_player_gift_icon", "");
    const int tableNumber = sender->tag();
    const HostEventRecords* table = tableRecords(tableNumber);
    if (!table) return;
    const std::string chairCount = hostValue::text(table->front(), "chairCount");
    Common::roomMinAmt = sender->name();
    Common::rooChiarId = getSelfChairId(tableNumber);
    const auto seated = static_cast<long long>(table->size()) - 1;
    const bool full = seated == hostValue::count(chairCount, hostValue::kMaxChairs).value_or(0);
    sendRoomCreationRequest(selectedZoneName, detailedRoomName, chairCount, !full && !isViewOnlyTable);
}

int GameTableSelectionScene::getSelfChairId(int tableNumber) {
    const HostEventRecords* table = tableRecords(tableNumber);
    if (!table) return 0;
    std::vector<int> free = candidateChairs(hostValue::text(table->front(), "chairCount"));
    for (std::size_t i = 1; i < table->size(); ++i) {
        const int chair = hostValue::chair((*table)[i], "chairId").value_or(0);
        if (auto taken = std::find(free.begin(), free.end(), chair); taken != free.end()) free.erase(taken);
    }
    if (free.empty()) return 0;
    return free[static_cast<std::size_t>(std::rand()) % free.size()];
}

void GameTableSelectionScene::sendRoomCreationRequest(const std::string& zoneName, const std::string& roomName,
                                                      const std::string& chairCount, bool isDirectSit) {
    enterTable(zoneName, roomName, chairCount, isDirectSit, isProZone);
}

void GameTableSelectionScene::enterPrivateTable(const std::string& zoneName, const std::string& chairCount) {
    // A private table is never a Pro table, whatever zone the lobby shows.
    enterTable(zoneName, "PRIVATE_ROOM", chairCount, false, false);
}
