#pragma once
// The touch blocker behind panels and popups: an area dimmed by the one dim that takes every touch reaching it and,
// when asked, reports each completed touch to a callback at the next step.

#include <functional>

#include "engine/render/ColorLayer.h"

class DisableLayer : public eng::ColorLayer {
public:
    using Callback = std::function<void(eng::Node* sender)>;

    static DisableLayer* create(eng::Size size, bool callOnTouch, Callback callback);
    /// A blocker that holds nothing, which once in the tree dims the whole of what the window shows, wherever its
    /// parent stands: it blocks all of it.
    static DisableLayer* overVisibleArea(bool callOnTouch, Callback callback);
    /// Spreads layer's own colour, a dim the size of the design's canvas, over all that the window shows: the
    /// colour moves to a blocker drawn behind layer's content. For a full-screen layer that takes every touch.
    static DisableLayer* spreadDimOf(eng::ColorLayer* layer);

    void onEnter() override;

private:
    bool coversVisibleArea = false;
};
