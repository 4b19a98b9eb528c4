#pragma once
// The screenshot popup of the table; node "SCREENSHOT_LAYER".

#include <string>

#include "engine/scene/Node.h"

class ScreenShotLayer : public eng::Node {
public:
    void removeLayer(eng::Node* sender);
    /// "Screenshot" / "Your photo has been saved."; uses nothing of the popup.
    static void showMessagePopUp(const std::string& text);
};
