#pragma once
// Why the app asks for location access, shown before the system's own request; OKAY asks the host for
// that request. The outcome comes back to the screen beneath, never to the popup.

#include "engine/render/ColorLayer.h"

class LocationPermissionPopup : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "POKER_LOCATION_PERMISSION";
    static constexpr int kOkayTag = 4, kCloseTag = 5;

    /// withClose adds a close button; without one only OKAY leaves the popup.
    static LocationPermissionPopup* create(bool withClose);
    void onClickContinueBtn(eng::Node* sender);
    [[nodiscard]] bool isOpen() const { return open_; }

private:
    void createComponents();
    void close();

    bool withClose_ = false;
    bool open_ = false;
    eng::Handle<eng::Node> blocker_;
};
