#include "core/common/AmountCounter.h"

#include <algorithm>
#include <cstdlib>

#include "core/common/Common.h"

bool AmountCounter::step() {
    if (arrived()) return false;
    std::int64_t by = Common::getCounterAnimationFactorVal(std::llabs(shown_ - target_));
    shown_ = shown_ < target_ ? std::min(shown_ + by, target_) : std::max(shown_ - by, target_);
    return true;
}
