#pragma once

#include <functional>

class CustomButton;
namespace eng {
class Node;
}

/// What a popup panel says before the system asks the player for a permission.
struct AccessRequestText {
    const char* title;
    const char* reason;
    float titleSize;
    float textSize;    // the reason and the hint below it
    float buttonSize;  // the OKAY label
};

/// Writes the request onto a panel picture: the title, the reason, the hint that the system asks next, and an OKAY
/// button calling onOkay. The button is added to the panel; its tag and position are the caller's.
CustomButton* writeAccessRequest(eng::Node* panel, const AccessRequestText& text,
                                 std::function<void(eng::Node*)> onOkay);
