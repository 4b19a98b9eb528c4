#pragma once
// How long a promotional offer still runs, as hours, minutes and seconds in six digit boxes, counted
// down once a second. The remaining time comes from the offer list and is written back to it, so a
// later countdown for the same offer goes on where this one stopped. The boxes show at most 999:59:59 and never
// less than zero, whatever time the server gave.

#include <cstdint>
#include <string>

#include "engine/render/ColorLayer.h"

class CountDownLayer : public eng::ColorLayer {
public:
    static CountDownLayer* create(const std::string& timeText, const std::string& bannerType);
    virtual bool init(const std::string& timeText, const std::string& bannerType);

    void showTimerLabel();
    /// One tick: the count drops by one second however long the frame took.
    void updateTime(float elapsed);
    [[nodiscard]] std::int64_t remainingSeconds() const { return remaining; }

private:
    void setDigit(const char* box, std::int64_t value);

    std::string timeText;
    std::string bannerType;
    std::int64_t remaining = 0;
    eng::Node* timePanel = nullptr;  // a child, alive as long as the layer
};
