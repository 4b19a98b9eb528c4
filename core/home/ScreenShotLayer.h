#pragma once
// The screenshot popup of the table; node "SCREENSHOT_LAYER".

#include <string>

#include "engine/scene/Node.h"

class ScreenShotLayer : public eng::Node {
public:
    /// The screenshot popup; null until it is built.
    static ScreenShotLayer* create();
    /// Shows the picture at path and keeps the path for the share buttons.
    void showScreenShotFile(const std::string& path);
    void removeLayer(eng::Node* sender);
    /// "Screenshot" / "Your photo has been saved."; uses nothing of the popup.
    static void showMessagePopUp(const std::string& text);
};
