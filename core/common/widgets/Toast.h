#pragma once
// A short message in a dark box in the middle of the screen, above the screens but below popups; it
// takes no touches and removes itself after a few seconds.

#include "engine/scene/Node.h"

class Toast : public eng::Node {
public:
    /// Shows text on the running scene for seconds; parent is accepted and not used.
    static void displayToast(const char* text, float seconds, eng::Node* parent);
    void dismiss(float delta);
    /// Takes down every toast on the scene at once: the screen whose action a toast confirmed has closed, and
    /// the screen the player goes to next must not open under its words.
    static void dismissShown(eng::Node* scene);

    static constexpr const char* kNodeName = "TOAST";
    static constexpr int kToastZ = 9999;
    static constexpr float kFontSize = 40;
    static constexpr float kMargin = 40;  // on each side of the text
    static constexpr std::uint8_t kBoxAlpha = 200;
};

/// A scene with one empty layer, whose close handler ends the application; nothing opens it.
class SampleScene {
public:
    static eng::Scene* createScene();
    static void menuCloseCallback(eng::Node* sender);
};
