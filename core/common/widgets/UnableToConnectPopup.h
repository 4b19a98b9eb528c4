#pragma once
// "Unable To connect": the message shown wherever the game servers cannot be reached, with one button
// "Retry" whose meaning the caller gives. The button does not close the popup by itself.

#include "core/common/widgets/CustomPopUpLayer.h"

class UnableToConnectPopup {
public:
    UnableToConnectPopup() = delete;

    static constexpr const char* kTitle = "Unable To connect";
    static constexpr const char* kMessage =
        "Unable to establish connection with game servers. Please check your internet connection and tap "
        "\"Retry\". If the problem persists, try again later.";

    /// A new, unshown popup; with backCloses false the back key does nothing to it.
    static CustomPopUpLayer* create(CustomPopUpLayer::Callback retry, bool backCloses = false);
};
