#pragma once
// The busy indicator: a dimmed area with a turning spinner and an optional line of text, found
// again by its node name "LOADER_LAYER" and removed by whoever showed it.

#include <string>

#include "engine/render/ColorLayer.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class LoaderLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "LOADER_LAYER";

    /// With blockTouches the loader claims every touch that reaches it; without, touches pass through.
    static LoaderLayer* create(eng::Size size, bool blockTouches, const std::string& text);

    void hideLoaderText();
    void setLoaderText(const std::string& text);
    void setLoaderImageScale(float scale);
    /// The loader and everything in it take no more input.
    void pauseTouchEvent();

private:
    static constexpr std::uint8_t kDimAlpha = 120;
    static constexpr float kSpinnerScale = 0.4f;
    static constexpr float kSecondsPerTurn = 2;
    static constexpr float kTextSize = 40;

    void createComponents(const std::string& text);

    eng::Sprite* spinner = nullptr;  // children, alive as long as the loader
    eng::Label* text = nullptr;
};
