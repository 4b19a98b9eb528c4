/*
 * Adds a delayed, mutable callback to the engine's switch. Changes arrive at callBackOnToggle,
 * which looks at notify, passes the change on and sets notify again.
 */
#include "core/common/widgets/ToggleButton.h"

#include "core/common/Modal.h"

ToggleButton* ToggleButton::create(const std::string& onImage, const std::string& offImage,
                                   const std::string& thumbImage, const std::string& maskImage, Callback callback) {
    auto* toggle = make<ToggleButton>();
    if (!toggle->init(onImage, offImage, thumbImage, maskImage, std::move(callback))) return nullptr;
    return toggle;
}

bool ToggleButton::init(const std::string& onImage, const std::string& offImage, const std::string& thumbImage,
                        const std::string& maskImage, Callback newCallback) {
    callback = std::move(newCallback);
    notify = true;
    // The mask goes first here, unlike in this method's own parameters.
    if (!Switch::init(maskImage, onImage, offImage, thumbImage)) return false;
    // Registered after Switch::init, so nothing done during set-up reaches the callback.
    onChange([this](eng::Switch* sender, bool) { callBackOnToggle(sender); });
    return true;
}

void ToggleButton::customSetOnOff(bool on, bool animated, bool newNotify) {
    // Must be set before setOn, whose change handler reads it.
    notify = newNotify;
    setOn(on, animated, true);
}

void ToggleButton::callBackOnToggle(eng::Node*) {
    // notify is tested now and not in the delayed step, because the next line resets it.
    if (callback && notify) callNextStep(this, [this] { callback(this); });
    notify = true;
}
