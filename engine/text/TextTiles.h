#pragma once
// The pixels of a laid-out text, rasterised in tiles as they come into view and dropped as they leave
// it, so a text many screens tall costs only what the screen shows.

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
    /// Tiles are squares of this many points.
    static constexpr float kTilePoints = 512;

    /// Draws the part of layout that lies in the renderer's view; world maps box space to the world.
    void draw(Renderer& r, const Affine& world, const TextLayout& layout, const TextEffects& effects, Color4 tint);
    /// Forgets every tile (the text or its look changed, or it went out of view).
    void clear() { tiles_.clear(); }
    [[nodiscard]] std::size_t liveTiles() const { return tiles_.size(); }
    /// Tiles rasterised since this object was made, for tests.
    [[nodiscard]] std::size_t rasterised() const { return rasterised_; }

private:
    using Cell = std::pair<int, int>;  // column, row from the top
    std::map<Cell, Ref<Texture>> tiles_;
    std::size_t rasterised_ = 0;
};

}  // namespace eng
