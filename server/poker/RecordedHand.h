#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/poker/HoldemHand.h"

namespace srv::poker {

/// One move of a recorded hand. A raise names the round total it raises to, as hand records write it.
struct RecordedMove {
    enum class Kind { Fold, CheckOrCall, RaiseTo };
    int chair = 0;
    Kind kind = Kind::Fold;
    std::int64_t raiseTo = 0;
};

/// A hand as a record of the format `{"blinds":[s,b],"stacks":[...],"actions":[...],"final_stacks":[...]}`:
/// players p1, p2, ... sit at chairs 1, 2, ...; the last chair holds the button; "d dh" deals hole cards,
/// "d db" the board, "f" folds, "cc" checks or calls, "cbr N" raises to N, "sm" shows or mucks.
struct RecordedHand {
    Blinds blinds;
    std::vector<std::int64_t> stacks;
    std::vector<std::int64_t> finalStacks;
    /// The recorded cards; the board is filled up from the cards nobody saw where the hand ended early.
    Deal deal;
    std::vector<RecordedMove> moves;
    [[nodiscard]] int button() const { return static_cast<int>(stacks.size()); }
};

/// The hand of one line, or nothing with why it cannot be read.
std::optional<RecordedHand> readRecordedHand(const std::string& line, std::string* why = nullptr);

}  // namespace srv::poker
