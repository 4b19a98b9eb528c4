#include "core/teenpatti/TeenPattiRecords.h"

#include <cstdlib>

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"

namespace TeenPattiRecord {

bool has(const HostEventRecord& record, const std::string& key) {
    return !Common::checkStringMatch(hostValue::text(record, key), kNotFound);
}

bool matches(const HostEventRecord& record, const std::string& key, const std::string& text) {
    return Common::checkStringMatch(hostValue::text(record, key), text);
}

bool isRemote(const HostEventRecord& record) {
    return Common::getBoolFromString(hostValue::text(record, "isRemoteUser"));
}

Player* seatOf(const GamePlay& table, const HostEventRecord& record, const std::string& key) {
    return table.playerOnChair(hostValue::chair(record, key).value_or(0));
}

void applyTurnTime(const HostEventRecord& record) {
    if (!record.contains("gameTurnTime")) return;
    // An empty or broken value would make every turn end at once.
    const float seconds = std::strtof(hostValue::text(record, "gameTurnTime").c_str(), nullptr);
    if (seconds > 0) Common::TURN_TIME = seconds;
}

std::string bannerName(const Player& seat) {
    std::string name = seat.displayName;
    return Common::descaped(Common::getUserFirstName(name));
}

}  // namespace TeenPattiRecord
