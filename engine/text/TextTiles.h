#pragma once
// The pixels of a laid-out text, rasterised in tiles (horizontal strips) as they come into view and dropped as they
// leave it, so a text many screens tall costs only what the screen shows.

#include <cstddef>
#include <map>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace eng {

class Renderer;
struct Affine;

class TextTiles {
public:
    /// Tiles are strips this tall, and this wide at most, so that a line of text is one picture and
    /// one draw, and a tall text is drawn strip by strip.
    static constexpr float kTileHeight = 512;
    static constexpr float kTileWidth = 2048;

    /// Draws the part of layout that lies in the renderer's view; world maps box space to the world.
    /// Pixels are made at the window's density (see screenDensity()).
    void draw(Renderer& r, const Affine& world, const TextLayout& layout, const TextEffects& effects, Color4 tint);
    /// Whether a text box of this size, grown by the effects' margin, lies wholly outside the renderer's view:
    /// then it needs neither shaping nor pixels.
    [[nodiscard]] static bool outOfView(const Renderer& r, const Affine& world, Size box, float margin);
    /// Window pixels per design point, in steps of a quarter, so that text is as sharp as the window
    /// and costs no more than it shows.
    [[nodiscard]] static float screenDensity();
    /// Forgets every tile (the text or its look changed, or it went out of view).
    void clear() { tiles_.clear(); }
    [[nodiscard]] std::size_t liveTiles() const { return tiles_.size(); }
    /// Tiles rasterised since this object was made, for tests.
    [[nodiscard]] std::size_t rasterised() const { return rasterised_; }

private:
    using Cell = std::pair<int, int>;  // column, row from the top
    std::map<Cell, Ref<Texture>> tiles_;
    std::size_t rasterised_ = 0;
    float density_ = 1;  // of the tiles held
};

}  // namespace eng
