#pragma once
// The screenshot popup of the table: the captured picture in a frame, sent by e-mail or added to the
// album by the host; node "SCREENSHOT_LAYER".

#include <string>

#include "engine/render/ColorLayer.h"

namespace eng {
class Sprite;
}

class ScreenShotLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "SCREENSHOT_LAYER";
    static constexpr int kEmailTag = 1, kAlbumTag = 2;

    /// The screenshot popup; it covers the visible area once it has a parent.
    static ScreenShotLayer* create();
    ScreenShotLayer();
    void onEnter() override;
    /// Shows the picture at path and keeps the path for the share buttons.
    void showScreenShotFile(const std::string& path);
    /// Tag 1 asks the host to send the picture by e-mail, tag 2 to add it to the album.
    void clickOnActionBtns(eng::Node* sender);
    void removeLayer(eng::Node* sender);
    /// "Screenshot" / "Your photo has been saved."; uses nothing of the popup.
    static void showMessagePopUp(const std::string& text);

    /// The last part of a path, ignoring a trailing "/".
    static std::string fileNameOf(const std::string& path);
    [[nodiscard]] eng::Node* frame() const;

private:
    bool init();

    std::string imagePath;
    eng::Handle<eng::Sprite> background;
    eng::Handle<eng::Sprite> storedFrame;
};
