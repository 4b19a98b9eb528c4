#pragma once
// A shown amount that counts toward its target once a frame, by Common::getCounterAnimationFactorVal of
// the remaining difference, and never overshoots: the pot, seat balances and bet piles count with it.

#include <cstdint>

class AmountCounter {
public:
    void setTarget(std::int64_t target) { storedTarget = target; }
    [[nodiscard]] std::int64_t target() const { return storedTarget; }
    [[nodiscard]] std::int64_t shown() const { return storedShown; }
    [[nodiscard]] bool arrived() const { return storedShown == storedTarget; }
    /// One frame's move; false, moving nothing, once the shown amount is the target.
    bool step();
    /// Where a count that shows shown goes next on its way to target; target itself once there.
    static std::int64_t next(std::int64_t shown, std::int64_t target);

private:
    std::int64_t storedTarget = 0;
    std::int64_t storedShown = 0;
};
