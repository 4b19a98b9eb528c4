/*
 * Steps a shown amount toward its target through a stateless helper, using saturating arithmetic
 * so extreme amounts cannot wrap.
 */
#include "core/common/AmountCounter.h"

#include <algorithm>

#include "core/common/Chips.h"
#include "core/common/Common.h"

bool AmountCounter::step() {
    if (arrived()) return false;
    storedShown = next(storedShown, storedTarget);
    return true;
}

std::int64_t AmountCounter::next(std::int64_t shown, std::int64_t target) {
    if (shown == target) return target;
    std::int64_t by = Common::getCounterAnimationFactorVal(chips::gap(shown, target));
    // Clamping lands exactly on target: from 95 toward 100, a by of 8 gives min(103, 100) = 100.
    return shown < target ? std::min(chips::add(shown, by), target) : std::max(chips::subtract(shown, by), target);
}
