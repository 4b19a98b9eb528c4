/*
 * Shows part of a sprite's picture by building triangles for the visible share. The shapes are
 * worked out in fractions of the unit square with y upwards, and vertexAt turns each point into a
 * world position and a texture coordinate. The sprite is not drawn itself: it supplies the
 * texture, its rectangle, flips, colour, blend and shader. The checks at the start of draw cover
 * the helpers behind it, which use the sprite and its texture without testing them again.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace eng {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// Where a ray from m (inside the unit square) at a clockwise angle from straight up leaves the square.
Vec2 exitPoint(Vec2 m, float angle) {
    // Sine gives x because the angle starts at straight up: a quarter turn points to (1, 0).
    const Vec2 d{std::sin(angle), std::cos(angle)};
    // The nearest wall ahead wins. From the centre at 45 degrees both walls are 0.707 away, which
    // gives the corner (1, 1). Components near zero are skipped to avoid dividing by them.
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (1 - m.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - m.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
    return m + d * t;
}

// The clockwise angle from straight up of the direction from m to p, in [0, 2pi).
float clockwiseAngle(Vec2 m, Vec2 p) {
    // The arguments are swapped from the usual y, x order to measure clockwise from straight up.
    float a = std::atan2(p.x - m.x, p.y - m.y);
    return a < 0 ? a + kFullTurn : a;
}

}  // namespace

ProgressTimer::ProgressTimer() {
    setAnchor(kCentre);
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* timer = make<ProgressTimer>();
    timer->setSprite(sprite);
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The size is read at this moment, so resizing the sprite later calls for setSprite again.
    setContentSize(sprite ? sprite->contentSize() : Size{});
    markFrameDirty();
}

void ProgressTimer::setKind(Kind kind) {
    kind_ = kind;
    markFrameDirty();
}

void ProgressTimer::setPercent(float percent) {
    // NaN needs its own test because std::clamp would pass it through.
    percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
    if (percent == percent_) return;
    percent_ = percent;
    markFrameDirty();
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
    markFrameDirty();
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    rate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
    markFrameDirty();
}

void ProgressTimer::setReverseDirection(bool reverse) {
    reverse_ = reverse;
    markFrameDirty();
}

// Tinting either the timer or its sprite colours the picture.
Color4 ProgressTimer::drawColor() const {
    // Adding 127 rounds to the nearest: 180 times 100 gives 71, where plain division gives 70.
    auto mul = [](std::uint8_t x, std::uint8_t y) { return std::uint8_t((unsigned(x) * y + 127) / 255); };
    const Color3 a = displayedColor(), b = sprite_->color();
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(displayedOpacity(), sprite_->opacity())};
}

Vertex ProgressTimer::vertexAt(const Affine& world, Vec2 f, Color4 color) const {
    const Size size = contentSize();
    const Vec2 p = world.apply({f.x * size.width, f.y * size.height});
    const Texture* t = sprite_->texture();
    const Rect& px = sprite_->textureRect();
    const float tw = float(std::max(1, t->width())), th = float(std::max(1, t->height()));
    // Flips mirror the texture lookup but not the position, so a flipped picture still fills in
    // the same direction.
    float fx = sprite_->flippedX() ? 1 - f.x : f.x, fy = sprite_->flippedY() ? 1 - f.y : f.y;
    // Texture rows run down while fractions run up, hence 1 - fy.
    return {p.x, p.y, (px.minX() + fx * px.size.width) / tw, (px.minY() + (1 - fy) * px.size.height) / th, color};
}

void ProgressTimer::draw(Renderer& r, const Affine& world) {
    if (!sprite_ || !sprite_->texture() || percent_ <= 0) return;
    if (r.outOfView(world, {{0, 0}, contentSize()})) return;
    if (kind_ == Kind::Radial)
        drawRadial(r, world);
    else
        drawBar(r, world);
}

void ProgressTimer::drawRadial(Renderer& r, const Affine& world) {
    const Color4 color = drawColor();
    const Vec2 m = midpoint_;
    const float sweep = percent_ / 100 * kFullTurn;
    // A reversed timer sweeps clockwise in a mirrored picture, then mirrors the result back.
    const Vec2 mm = reverse_ ? Vec2{1 - m.x, m.y} : m;

    // The rim starts straight above the midpoint, takes in the corners already passed and ends
    // where the sweep stands. From the centre at 50 percent it is (0.5, 1), (1, 1), (1, 0), (0.5,
    // 0).
    std::vector<Vec2> rim{exitPoint(mm, 0)};
    const Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    std::vector<std::pair<float, Vec2>> passed;
    for (Vec2 c : corners) {
        const float a = clockwiseAngle(mm, c);
        // A corner at angle zero is the midpoint itself or the first rim point, so leaving it out
        // avoids an empty triangle.
        if (a > 0 && a < sweep) passed.push_back({a, c});
    }
    // The fan joins neighbouring rim points, so they must follow one another clockwise.
    std::sort(passed.begin(), passed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [a, c] : passed) rim.push_back(c);
    rim.push_back(exitPoint(mm, sweep));

    std::vector<Vertex> vertices;
    vertices.push_back(vertexAt(world, m, color));
    for (Vec2 p : rim) {
        vertices.push_back(vertexAt(world, reverse_ ? Vec2{1 - p.x, p.y} : p, color));
    }
    std::vector<std::uint16_t> indices;
    // Every triangle shares vertex 0, the midpoint, with two neighbouring points of the rim.
    for (std::uint16_t i = 1; std::size_t(i) + 1 < vertices.size(); ++i)
        indices.insert(indices.end(), {0, i, std::uint16_t(i + 1)});
    r.drawTriangles(sprite_->texture(), vertices, indices, sprite_->blend(), sprite_->shader());
}

void ProgressTimer::drawBar(Renderer& r, const Affine& world) {
    const Color4 color = drawColor();
    const float shown = percent_ / 100;
    // At 30 percent an axis with rate 1 shows 0.3 of its length, and one with rate 0 shows all of
    // it.
    const Vec2 extent{1 - rate_.x * (1 - shown), 1 - rate_.y * (1 - shown)};
    // The hidden part is split in the midpoint's proportion, which keeps the bar inside the
    // picture. For an extent of 0.3, a midpoint of 0 shows 0 to 0.3, 0.5 shows 0.35 to 0.65 and 1
    // shows 0.7 to 1.
    const Vec2 lo{midpoint_.x * (1 - extent.x), midpoint_.y * (1 - extent.y)};
    const Vec2 hi = lo + extent;
    const Vertex vertices[4] = {vertexAt(world, lo, color), vertexAt(world, {hi.x, lo.y}, color),
                                vertexAt(world, hi, color), vertexAt(world, {lo.x, hi.y}, color)};
    static constexpr std::uint16_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    r.drawTriangles(sprite_->texture(), vertices, kIndices, sprite_->blend(), sprite_->shader());
}

}  // namespace eng
