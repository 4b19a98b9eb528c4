#pragma once
// One seated player at the table: avatar, balance, turn timer and the turn action.

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"

class Player : public eng::Node {
public:
    /// The chips this seat has on the table.
    [[nodiscard]] std::int64_t tableChips() const { return tableChips_; }
    void updatePlayerTableBalance(std::int64_t chips) { tableChips_ = chips; }
    /// The own player leaves ("leaveRoom") or stands up ("standUp"), freeing the own seat at once.
    void removePlayer(const std::string& funcName);

private:
    std::int64_t tableChips_ = 0;
};
