#pragma once
// The photo source chooser: "Take a photo" or "Choose a photo". It hands the host one camera request
// and closes at once; the host takes or picks the picture, uploads it, and reports the result later.

#include <string>

#include "core/host/Host.h"
#include "engine/render/ColorLayer.h"

class AvatarCategorySelectionPopUp : public eng::ColorLayer {
public:
    static constexpr int kAvatarsTag = 1, kCameraTag = 2, kGalleryTag = 3;

    /// mode "Gallery" (any case) adds a gallery photo; any other mode sets the profile photo.
    static AvatarCategorySelectionPopUp* create(const std::string& mode);
    void intializeVariables() {}
    void createComponents();
    void openImageSelectionByAndroid(eng::Node* sender);
    void removePopUp(eng::Node* sender);

    /// The host camera request for a choice of this mode; type is "Camera" or "Gallery".
    static HostCommand cameraRequest(const std::string& mode, const std::string& type);

private:
    std::string mode;
};
