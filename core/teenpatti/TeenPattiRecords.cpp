/*
 * Small readers over a host record: each fetches a value by key through hostValue and turns it
 * into a test, a seat, the shared turn length or a banner name.
 */
#include "core/teenpatti/TeenPattiRecords.h"

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"

namespace TeenPattiRecord {

// Counts as present whatever text differs from kNotFound, so the value itself is not checked.
bool has(const HostEventRecord& record, const std::string& key) {
    return !Common::checkStringMatch(hostValue::text(record, key), kNotFound);
}

bool matches(const HostEventRecord& record, const std::string& key, const std::string& text) {
    return Common::checkStringMatch(hostValue::text(record, key), text);
}

bool isRemote(const HostEventRecord& record) {
    return Common::getBoolFromString(hostValue::text(record, "isRemoteUser"));
}

// A missing chair is looked up as chair 0.
Player* seatOf(const GamePlay& table, const HostEventRecord& record, const std::string& key) {
    return table.seats().playerOnChair(hostValue::chair(record, key).value_or(0));
}

void applyTurnTime(const HostEventRecord& record) {
    if (auto length = hostValue::turnLength(record, "gameTurnTime")) Common::TURN_TIME = *length;
}

std::string bannerName(const Player& seat) {
    std::string name = seat.shortName();
    return Common::descaped(Common::getUserFirstName(name));
}

}  // namespace TeenPattiRecord
