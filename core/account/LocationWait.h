#pragma once
// The wait for the device's place, written once for every screen that asks the host for it: a
// touch-blocking loader over the screen, a 20-second time-out that ends the wait with "Enable to find
// location", and, while the app may not use the location yet, the permission popup above the loader.
// The screen holds one as a member and ends it when the host answers with a place or a refusal.

#include <string>

#include "core/account/LocationPermissionPopup.h"
#include "core/common/widgets/LoaderLayer.h"

class LocationWait {
public:
    static constexpr float kTimeout = 20;
    enum class Ask {
        Nothing,              // the app may use the location: only the loader shows
        Permission,           // the permission popup, left only by its OKAY
        PermissionWithClose,  // the permission popup with a close button, which also ends the wait
    };

    /// The loader, popup and time-out live on screen, which must outlive this object's use.
    explicit LocationWait(eng::Node& newScreen) : screen(newScreen) {}

    /// Starts a wait; a wait still running ends first, its time-out with it.
    void start(const std::string& loaderText, Ask ask);
    /// Ends the wait: the loader and its time-out go. An open permission popup stays until it is answered.
    void end();

    [[nodiscard]] bool waiting() const { return static_cast<bool>(storedLoader); }
    [[nodiscard]] LoaderLayer* loader() const { return storedLoader.get(); }
    [[nodiscard]] LocationPermissionPopup* permissionPopup() const { return popup.get(); }

private:
    void setLoaderTimeDuration();
    /// The time-out: the loader and an open permission popup go, and the player is told why.
    void callBackRemoveLoderAfterDuration();

    eng::Node& screen;
    eng::Handle<LoaderLayer> storedLoader;
    eng::Handle<LocationPermissionPopup> popup;
};
