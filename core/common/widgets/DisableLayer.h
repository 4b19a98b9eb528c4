#pragma once
// The touch blocker behind panels and popups: a dimmed area that takes every touch reaching it and,
// when asked, reports each completed touch to a callback at the next step. Once in the tree it dims
// the whole of what the window shows, whatever size it was made with, since it blocks all of it.

#include <functional>

#include "engine/render/ColorLayer.h"

class DisableLayer : public eng::ColorLayer {
public:
    using Callback = std::function<void(eng::Node* sender)>;

    static DisableLayer* create(eng::Size size, bool callOnTouch, Callback callback);

    void onEnter() override;

private:
    static constexpr std::uint8_t kDimAlpha = 100;
};
