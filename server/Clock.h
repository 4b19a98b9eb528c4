#pragma once

#include <chrono>
#include <cstdint>

namespace srv {

using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

/// The server's sense of time; tests and the driver give it a virtual one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Moment now() const = 0;

    /// Whole seconds since the epoch, UTC.
    std::int64_t seconds() const {
        return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
    }
};

class SystemClock final : public Clock {
public:
    Moment now() const override {
        return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    }
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Moment start = Moment(std::chrono::milliseconds(1'800'000'000'000))) : moment(start) {}
    Moment now() const override { return moment; }
    void advance(std::chrono::milliseconds step) { moment += step; }

private:
    Moment moment;
};

}  // namespace srv
