#pragma once
// An on/off switch: the on and off pictures slide under a mask, with a thumb between them. A tap
// toggles it; a drag moves the thumb and the half it is let go on decides.

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace eng {

class Switch : public Widget {
public:
    /// Null when one of the pictures does not exist. Starts on.
    static Switch* create(const std::string& mask, const std::string& on, const std::string& off,
                          const std::string& thumb, std::function<void(Switch* sender, bool on)> change = {});
    Switch();

    /// Sets the state; the change callback runs (at the next step) only when notify is set.
    void setOn(bool on, bool animated = false, bool notify = false);
    [[nodiscard]] bool isOn() const { return on_; }
    /// Runs one step after every change that a touch makes (or that setOn was told to report).
    void onChange(std::function<void(Switch* sender, bool on)> fn) { change_ = std::move(fn); }

    /// Seconds that the thumb takes to slide to its place.
    static constexpr float kSlideTime = 0.2f;

    [[nodiscard]] Description describe() const override { return {"switch", on_ ? "on" : "off", {}}; }

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    [[nodiscard]] bool passesDragToScrollView(const Touch&) const override { return false; }
    /// Builds the pictures; for kinds of switch of the screens' own. False when one does not exist.
    bool init(const std::string& mask, const std::string& on, const std::string& off, const std::string& thumb);

private:
    /// 1 is on, 0 off.
    void placeAt(float position);
    void slideTo(float position, bool animated);
    void finishTouch(const Touch& touch);

    Handle<Node> strip_;
    Handle<Sprite> onPicture_, offPicture_, thumb_;
    bool on_ = true, dragged_ = false;
    float position_ = 1, dragStart_ = 1;
    std::function<void(Switch*, bool)> change_;
};

}  // namespace eng
