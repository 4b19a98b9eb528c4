#pragma once
// Reading the Teen Patti host events: a missing key reads "NOT_FOUND", numbers are decimal with the leading
// digits counting (anything else reads 0), and seats are found by the record's chair number.

#include <cstdint>
#include <string>

#include "core/app/bridge/HostRecords.h"

class GamePlay;
class Player;

namespace TeenPattiRecord {

std::string valueOf(const HostEventRecord& record, const std::string& key);
bool has(const HostEventRecord& record, const std::string& key);
std::int64_t amountOf(const HostEventRecord& record, const std::string& key);
/// The value compared with the text without regard to case.
bool matches(const HostEventRecord& record, const std::string& key, const std::string& text);
/// "isRemoteUser": another player only when exactly "true".
bool isRemote(const HostEventRecord& record);
/// The seat of the record's chair number at the table, or null (a missing key gives chair 0, which no seat has).
Player* seatOf(const GamePlay& table, const HostEventRecord& record, const std::string& key);
/// "gameTurnTime" replaces the turn length only when it is a number above 0.
void applyTurnTime(const HostEventRecord& record);
/// The seat's first name for a banner: cut at the first blank, at most ten characters, no backslashes.
std::string bannerName(const Player& seat);

}  // namespace TeenPattiRecord
