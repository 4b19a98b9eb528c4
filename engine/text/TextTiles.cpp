/*
 * Draws a laid-out text as a grid of textures and holds just the tiles seen in the last draw. Each
 * draw maps the view back into box space, finds the cells it touches, reuses or rasterises them,
 * and lets the rest go. Tiles are found by cell alone, so the owner must call clear() when the
 * layout or effects change; the tint is applied while drawing and needs no new pixels.
 */
#include "engine/text/TextTiles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

constexpr float kDegenerate = 1e-9f;
constexpr float kDensityStep = 0.25f;
constexpr float kMinDensity = 0.25f, kMaxDensity = 4;

/// The drawable area: the box grown by the effects' margin.
Rect drawableArea(const TextMetrics& m, float margin) {
    return {{-margin, -margin}, {m.size.width + 2 * margin, m.size.height + 2 * margin}};
}

/// The tile's rectangle in box space; tiles are counted from the drawable area's top left.
Rect tileRect(const Rect& area, int column, int row) {
    // Tiles at the right and bottom edges are cut to the area: in an area 600 high, row 1 is only
    // 88 tall.
    float left = area.minX() + float(column) * TextTiles::kTileWidth;
    float top = area.maxY() - float(row) * TextTiles::kTileHeight;
    float right = std::min(area.maxX(), left + TextTiles::kTileWidth);
    float bottom = std::max(area.minY(), top - TextTiles::kTileHeight);
    return {{left, bottom}, {right - left, top - bottom}};
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace

bool TextTiles::outOfView(const Renderer& r, const Affine& world, Size box, float margin) {
    return r.outOfView(world, {{-margin, -margin}, {box.width + 2 * margin, box.height + 2 * margin}});
}

float TextTiles::screenDensity() {
    // A content scale of 1.3 is 5.2 steps, which rounds to 5 and gives 1.25. Small changes of
    // window size therefore often keep the tiles, and the clamp keeps the density above zero.
    float density = std::round(Director::get().contentScale() / kDensityStep) * kDensityStep;
    return std::clamp(density, kMinDensity, kMaxDensity);
}

void TextTiles::draw(Renderer& r, const Affine& world, const TextLayout& layout, const TextEffects& effects,
                     Color4 tint) {
    if (float density = screenDensity(); density != density_) {
        clear();
        density_ = density;
    }
    // A world flattened to no area, such as a scale of 0, has no inverse to find the visible part
    // with, and nothing to show.
    if (std::abs(world.a * world.d - world.b * world.c) < kDegenerate) {
        clear();
        return;
    }
    Rect area = drawableArea(layout.metrics(), effects.margin());
    Rect seen = world.inverse().applyToRect(r.view());
    if (!overlaps(area, seen)) {
        clear();
        return;
    }
    int firstColumn = std::max(0, int(std::floor((seen.minX() - area.minX()) / kTileWidth)));
    int lastColumn = int(std::ceil(area.size.width / kTileWidth)) - 1;
    lastColumn = std::min(lastColumn, int(std::floor((seen.maxX() - area.minX()) / kTileWidth)));
    // Rows count downwards while y points up. With the area's top at 2000 and a view from 300 to
    // 900, the first row is floor(1100 / 512) = 2 and the last floor(1700 / 512) = 3.
    int firstRow = std::max(0, int(std::floor((area.maxY() - seen.maxY()) / kTileHeight)));
    int lastRow = int(std::ceil(area.size.height / kTileHeight)) - 1;
    lastRow = std::min(lastRow, int(std::floor((area.maxY() - seen.minY()) / kTileHeight)));

    std::map<Cell, Ref<Texture>> kept;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            Rect rect = tileRect(area, column, row);
            // The floor above can name a cell that only touches the view's edge; it is skipped
            // before any pixels are made.
            if (rect.size.width <= 0 || rect.size.height <= 0 || !overlaps(rect, seen)) continue;
            Ref<Texture> texture;
            if (auto it = tiles_.find({column, row}); it != tiles_.end()) {
                texture = it->second;
            } else {
                texture = Texture::fromImage(layout.render(rect, effects, density_));
                ++rasterised_;
            }
            Vec2 corners[4] = {world.apply({rect.minX(), rect.minY()}), world.apply({rect.maxX(), rect.minY()}),
                               world.apply({rect.maxX(), rect.maxY()}), world.apply({rect.minX(), rect.maxY()})};
            // The picture is whole pixels, a little larger than the tile when the tile is fractional.
            Rect uv{{0, 0},
                    {rect.size.width * density_ / float(texture->width()),
                     rect.size.height * density_ / float(texture->height())}};
            r.drawQuad(texture.get(), corners, uv, tint);
            kept[{column, row}] = texture;
        }
    }
    // Tiles not drawn this time are absent from kept, so their references are released here.
    tiles_ = std::move(kept);
}

}  // namespace eng
