/*
 * Draws a picture as a grid of four by four vertices, nine cells in one drawTriangles call, whose
 * corner cells keep their size while the rest stretches. The borders are measured in texture
 * pixels against rect_, the box against contentSize. Both draw and opaqueArea take their borders
 * from effectiveCaps and shrink them by the same two factors, so the area reported as opaque
 * matches the pixels drawn; a change to the layout in one has to be made in the other.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>
#include <array>

namespace eng {

NineSlice* NineSlice::create(const std::string& file, Insets caps) {
    Ref<Texture> texture = TextureCache::get().load(file);
    if (!texture) return nullptr;
    NineSlice* n = create(texture, caps);
    n->file_ = file;
    return n;
}

NineSlice* NineSlice::create(Ref<Texture> texture, Insets caps) {
    NineSlice* n = make<NineSlice>();
    n->setTexture(std::move(texture));
    n->caps_ = caps;
    return n;
}

// A 100 by 80 picture with a centre at (30, 20) of size 40 by 40 gives left 30, top 20, right 30
// and bottom 20.
Insets NineSlice::insetsFromCentre(Size picture, const Rect& centre) {
    return {centre.minX(), centre.minY(), picture.width - centre.maxX(), picture.height - centre.maxY()};
}

void NineSlice::setCapInsets(Insets caps) {
    caps_ = caps;
    markFrameDirty();
}

Insets NineSlice::effectiveCaps() const {
    // Four zero insets mean "not set", so a caller cannot ask for no borders by passing zeros. A
    // 90 by 60 picture then gets 30 at the sides and 20 at top and bottom.
    if (caps_ == Insets{}) {
        const float w = rect_.size.width / 3, h = rect_.size.height / 3;
        return {w, h, w, h};
    }
    return caps_;
}

Rect NineSlice::opaqueArea() const {
    const Size size = contentSize();
    if (!drawsOpaque() || size.width <= 0 || size.height <= 0) return {};
    const Rect opaque = texture_->opaqueRect();
    if (opaque.size.width <= 0 || opaque.size.height <= 0) return {};
    const Insets caps = effectiveCaps();
    const Insets clear{opaque.minX() - rect_.minX(), opaque.minY() - rect_.minY(), rect_.maxX() - opaque.maxX(),
                       rect_.maxY() - opaque.maxY()};
    // A clear margin wider than its border would reach into the stretched cells, where its drawn
    // width no longer follows from the border's scale, so nothing is claimed.
    if (clear.left > caps.left || clear.right > caps.right || clear.top > caps.top || clear.bottom > caps.bottom)
        return {};
    const float fitX = std::min(1.0f, caps.left + caps.right > 0 ? size.width / (caps.left + caps.right) : 1.0f);
    const float fitY = std::min(1.0f, caps.top + caps.bottom > 0 ? size.height / (caps.top + caps.bottom) : 1.0f);
    const float left = clear.left * fitX, right = size.width - clear.right * fitX;
    const float bottom = clear.bottom * fitY, top = size.height - clear.top * fitY;
    if (left >= right || bottom >= top) return {};
    return {{left, bottom}, {right - left, top - bottom}};
}

void NineSlice::draw(Renderer& r, const Affine& world) {
    if (!texture_) return;
    const Size size = contentSize();
    if (size.width <= 0 || size.height <= 0 || r.outOfView(world, {{0, 0}, size})) return;
    const Insets caps = effectiveCaps();
    // A box smaller than its corners shrinks them in proportion rather than overlapping them.
    const float fitX = std::min(1.0f, caps.left + caps.right > 0 ? size.width / (caps.left + caps.right) : 1.0f);
    const float fitY = std::min(1.0f, caps.top + caps.bottom > 0 ? size.height / (caps.top + caps.bottom) : 1.0f);
    // Borders of 20 and 20 put the columns at 0, 20, 80 and 100 in a box 100 wide. In a box 30
    // wide the factor is 0.75 and they fall at 0, 15, 15 and 30, leaving the middle no width.
    const std::array<float, 4> xs = {0, caps.left * fitX, size.width - caps.right * fitX, size.width};
    const std::array<float, 4> ys = {0, caps.bottom * fitY, size.height - caps.top * fitY, size.height};

    const Rect uv = uvRect();
    const float pw = rect_.size.width, ph = rect_.size.height;
    // The unshrunk borders are used here, so a shrunken corner still shows its whole part of the
    // picture.
    const std::array<float, 4> us = {0, caps.left / pw, 1 - caps.right / pw, 1};
    const std::array<float, 4> vs = {1, 1 - caps.bottom / ph, caps.top / ph, 0};  // v runs down

    const Color4 color = drawColor();
    std::array<Vertex, 16> vertices;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const Vec2 p = world.apply({xs[col], ys[row]});
            vertices[row * 4 + col] = {p.x, p.y, uv.minX() + us[col] * uv.size.width,
                                       uv.minY() + vs[row] * uv.size.height, color};
        }
    }
    std::array<std::uint16_t, 54> indices;
    std::size_t n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const auto a = std::uint16_t(row * 4 + col);
            for (std::uint16_t i :
                 {a, std::uint16_t(a + 1), std::uint16_t(a + 5), a, std::uint16_t(a + 5), std::uint16_t(a + 4)})
                indices[n++] = i;
        }
    }
    r.drawTriangles(texture_.get(), vertices, indices, blend_, shader_.get());
}

}  // namespace eng
