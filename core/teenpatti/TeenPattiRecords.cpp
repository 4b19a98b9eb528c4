#include "core/teenpatti/TeenPattiRecords.h"

#include <cstdlib>

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"

namespace TeenPattiRecord {

std::string valueOf(const HostEventRecord& record, const std::string& key) {
    auto found = record.find(key);
    return found == record.end() ? std::string(kNotFound) : found->second;
}

bool has(const HostEventRecord& record, const std::string& key) {
    return !Common::checkStringMatch(valueOf(record, key), kNotFound);
}

std::int64_t amountOf(const HostEventRecord& record, const std::string& key) {
    return std::atoll(valueOf(record, key).c_str());
}

bool matches(const HostEventRecord& record, const std::string& key, const std::string& text) {
    return Common::checkStringMatch(valueOf(record, key), text);
}

bool isRemote(const HostEventRecord& record) {
    return Common::getBoolFromString(valueOf(record, "isRemoteUser"));
}

Player* seatOf(const GamePlay& table, const HostEventRecord& record, const std::string& key) {
    return table.playerOnChair(static_cast<int>(amountOf(record, key)));
}

void applyTurnTime(const HostEventRecord& record) {
    if (!record.contains("gameTurnTime")) return;
    // An empty or broken value would make every turn end at once.
    const float seconds = std::strtof(valueOf(record, "gameTurnTime").c_str(), nullptr);
    if (seconds > 0) Common::TURN_TIME = seconds;
}

std::string bannerName(const Player& seat) {
    std::string name = seat.displayName;
    return Common::descaped(Common::getUserFirstName(name));
}

}  // namespace TeenPattiRecord
