#pragma once
// What a node implements so that progressTo() and progressFromTo() can drive it (a radial or bar
// progress timer).

namespace eng {

class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    /// 0 to 100.
    virtual void setPercent(float percent) = 0;
    [[nodiscard]] virtual float percent() const = 0;
};

}  // namespace eng
