#pragma once
// What the Teen Patti host events share: tests on a record's values, and seats found by the record's chair number.

#include <cstdint>
#include <string>

#include "core/host/HostValues.h"

class GamePlay;
class Player;

namespace TeenPattiRecord {

bool has(const HostEventRecord& record, const std::string& key);
/// The value compared with the text without regard to case.
bool matches(const HostEventRecord& record, const std::string& key, const std::string& text);
/// "isRemoteUser": another player only when exactly "true".
bool isRemote(const HostEventRecord& record);
/// Teen Patti hand types run from 1, High Card, to 6, Trail; 0 is none.
inline constexpr int kHandTypes = 6;

/// The seat of the record's chair number at the table, or null when the key is missing or names no chair.
Player* seatOf(const GamePlay& table, const HostEventRecord& record, const std::string& key);
/// "gameTurnTime" replaces the turn length only when it is one (above 0 and at most hostValue::kMaxTurnSeconds).
void applyTurnTime(const HostEventRecord& record);
/// The seat's first name for a banner: cut at the first blank, at most ten characters, no backslashes.
std::string bannerName(const Player& seat);

}  // namespace TeenPattiRecord
