#pragma once
// Why the app asks for location access, shown before the system's own request; OKAY asks the host for
// that request. The outcome comes back to the screen beneath, never to the popup.

#include <functional>

#include "engine/render/ColorLayer.h"

class LocationPermissionPopup : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "POKER_LOCATION_PERMISSION";
    static constexpr int kOkayTag = 4, kCloseTag = 5;

    /// With onClose the popup has a close button, which calls it; without one only OKAY leaves the popup.
    static LocationPermissionPopup* create(std::function<void()> onClose = {});
    void onClickContinueBtn(eng::Node* sender);
    [[nodiscard]] bool isOpen() const { return open; }

protected:
    void onEnter() override;

private:
    void createComponents();
    void close();

    std::function<void()> onClose;
    bool open = false;
    eng::Handle<eng::Node> blocker;
    eng::Handle<eng::Node> panel;
};
