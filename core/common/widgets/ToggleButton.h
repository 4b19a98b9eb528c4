#pragma once
// The on/off switch of the settings screen. Its owner can set it from stored settings without being
// told (notify false); every change by the player reaches the callback.

#include <functional>
#include <string>

#include "engine/ui/Switch.h"

class ToggleButton : public eng::Switch {
public:
    using Callback = std::function<void(eng::Node* sender)>;

    /// Null when a picture does not exist. Starts on.
    static ToggleButton* create(const std::string& onImage, const std::string& offImage, const std::string& thumbImage,
                                const std::string& maskImage, Callback callback);
    virtual bool init(const std::string& onImage, const std::string& offImage, const std::string& thumbImage,
                      const std::string& maskImage, Callback callback);

    /// The callback hears this one change only when notify is set.
    void customSetOnOff(bool on, bool animated, bool notify);
    /// Runs one step after every change, by touch or by code.
    void callBackOnToggle(eng::Node* sender);

private:
    Callback callback;
    bool notify = true;
};
