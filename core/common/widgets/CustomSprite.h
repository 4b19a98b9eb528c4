#pragma once
// A stretchable picture that copies a text to the clipboard when a finger rests on it for over a
// second (the conversation's message bubbles). It lets touches through to what lies below.

#include <cstdint>
#include <string>

#include "engine/render/NineSlice.h"

class CustomSprite : public eng::NineSlice {
public:
    /// Null when the picture cannot be loaded.
    static CustomSprite* create(const std::string& imageFile);
    bool initObject(const std::string& imageFile);

    void setCopyText(const std::string& text) { copyText = text; }
    void addSpriteTouchEvents(eng::Node* target);
    void updateTimeCounter(float delta);

    static constexpr float kMoveTolerance = 10;      // points a press may drift
    static constexpr std::int64_t kHoldSeconds = 1;  // whole seconds that must pass, exclusive
    static constexpr std::uint8_t kPressedOpacity = 160;

private:
    void endPress();

    bool pressing = false;
    std::int64_t pressStart = 0;  // seconds since the epoch
    std::string copyText;
};
