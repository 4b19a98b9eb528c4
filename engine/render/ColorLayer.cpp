/*
 * Draws a rectangle of solid, linear or radial colour, optionally grown past its box to fill the
 * visible part of the window. The factories choose the fill and colours and apply a given size
 * last; draw then asks drawnRect for the area and passes it to the routine for the fill. Solid and
 * linear share one path of four coloured vertices, while radial uses a shader created on first
 * need. Node colour and opacity tint all three fills at drawing time. effectiveBlend and
 * opaqueArea work together so that a fully opaque layer can be drawn without blending and report
 * what it hides.
 */
#include "engine/render/ColorLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/CoverArea.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kSlack = 0.5f;  // points by which a full-screen layer may fall short of the design's size

// The gradient in straight alpha, premultiplied at the end; the dither hides the bands that a dark
// gradient over a large screen would otherwise show.
constexpr const char* kRadialSource = R"(
uniform vec2 u_size;
uniform vec2 u_centre;
uniform float u_radius;
uniform vec4 u_inner;
uniform vec4 u_outer;
void main() {
    vec2 p = vec2(v_uv.x, 1.0 - v_uv.y) * u_size;
    float t = clamp(length(p - u_centre) / u_radius, 0.0, 1.0);
    vec4 c = mix(u_inner, u_outer, t);
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) - 0.5;
    c.rgb += noise / 255.0;
    fragColor = vec4(c.rgb * c.a, c.a) * v_color.a;
}
)";

Color4 mix(Color4 a, Color4 b, float t) {
    // Going through float lets a channel fall as well as rise: from 200 to 100 at 0.25 gives 175.
    auto lerp = [t](std::uint8_t x, std::uint8_t y) { return std::uint8_t(std::lround(x + (float(y) - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Color4 tinted(Color4 c, Color3 tint, std::uint8_t opacity) {
    // Adding 127 before dividing by 255 rounds to the nearest value, and a tint of 255 leaves the
    // channel exactly as it was.
    auto mul = [](std::uint8_t x, std::uint8_t y) { return std::uint8_t((unsigned(x) * y + 127) / 255); };
    return {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(c.a, opacity)};
}

ColorLayer* sized(ColorLayer* layer, Size size) {
    // Both sides must be positive; a size of 200 by 0 is ignored as a whole and the layer keeps
    // the design's size from the constructor.
    if (size.width > 0 && size.height > 0) layer->setContentSize(size);
    return layer;
}

}  // namespace

ColorLayer::ColorLayer() {
    setAnchor(kCentre);
    setPlacedByCorner(true);
    // The design's size is read when the layer is made; nothing in this class follows a later
    // change of it.
    setContentSize(Director::get().designSize());
}

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color.rgb());
    layer->setOpacity(color.a);
    // A solid layer keeps its colour in the node's tint and opacity, so both gradient ends stay
    // white: tinting white gives exactly that colour, and later colour changes on the node work
    // unaided.
    layer->from_ = layer->to_ = {255, 255, 255, 255};
    return sized(layer, size);
}

ColorLayer* ColorLayer::linear(Color4 from, Color4 to, Vec2 direction, Size size) {
    auto* layer = make<ColorLayer>();
    layer->fill_ = Fill::Linear;
    layer->setColors(from, to);
    layer->setDirection(direction);
    return sized(layer, size);
}

ColorLayer* ColorLayer::radial(Color4 inner, Color4 outer, Vec2 centre, float radius, Size size) {
    auto* layer = make<ColorLayer>();
    layer->setColors(inner, outer);
    layer->setRadial(centre, radius);
    return sized(layer, size);
}

void ColorLayer::setColors(Color4 from, Color4 to) {
    from_ = from;
    to_ = to;
    // Two colours turn a solid layer into a linear one, but a radial layer stays radial.
    if (fill_ == Fill::Solid) fill_ = Fill::Linear;
    markFrameDirty();
}

void ColorLayer::setDirection(Vec2 direction) {
    // The direction is stored with length 1, so (3, 4) becomes (0.6, 0.8). A zero vector has no
    // direction and falls back to top-down instead of dividing by zero.
    direction_ = direction.length() > 0 ? direction / direction.length() : Vec2{0, -1};
    markFrameDirty();
}

void ColorLayer::setRadial(Vec2 centre, float radius) {
    // This is the one place where the fill becomes radial, so drawRadial can count on the shader
    // created here. Later calls reuse it and change only the centre and radius.
    fill_ = Fill::Radial;
    centre_ = centre;
    radius_ = radius;
    if (!radialShader_) radialShader_ = Shader::fromSource(kRadialSource);
    markFrameDirty();
}

// A layer with no transparency anywhere replaces what lies below; the software rasteriser fills such
// a screen-sized backdrop much faster without blending.
Blend ColorLayer::effectiveBlend() const {
    // All three alphas count: one translucent end or a faded parent is enough to need blending. A
    // blend other than Normal is kept even when everything is opaque.
    const bool opaque = from_.a == 255 && to_.a == 255 && displayedOpacity() == 255;
    return blend_ == Blend::Normal && opaque ? Blend::Opaque : blend_;
}

void ColorLayer::setCoverVisibleArea(bool cover) {
    coverVisible_ = cover;
    markFrameDirty();
}

Rect ColorLayer::drawnRect() const {
    const Size size = contentSize();
    const Rect box{{0, 0}, size};
    // The plain box is the answer unless growing is asked for and possible; toLocal below needs a
    // transform that can be inverted.
    if (!coverVisible_ || size.width <= 0 || size.height <= 0 || !worldTransform().invertible()) return box;
    const Director& director = Director::get();
    const Size design = director.designSize();
    // The layer's own size is compared, before any parent's scale, so a full-screen layer inside a
    // shrunken screen still qualifies.
    if (size.width < design.width - kSlack || size.height < design.height - kSlack) return box;
    // A full-screen layer stands at the design's origin: how far its corner lies off it is its nudge.
    const Rect world = worldTransform().applyToRect(box);
    const Rect cover = visibleAreaToCover(world, world.origin);
    if (cover.size.width <= 0 || cover.size.height <= 0) return box;
    const float x0 = cover.minX(), x1 = cover.maxX(), y0 = cover.minY(), y1 = cover.maxY();
    const Vec2 a = toLocal({x0, y0}), b = toLocal({x1, y1});
    // The area to cover is brought into node space and joined with the box, so the result never
    // gets smaller than the box. Taking the minimum and maximum of both corners also handles a
    // mirrored layer, where they swap sides.
    const float lx0 = std::min({0.0f, a.x, b.x}), lx1 = std::max({size.width, a.x, b.x});
    const float ly0 = std::min({0.0f, a.y, b.y}), ly1 = std::max({size.height, a.y, b.y});
    return {{lx0, ly0}, {lx1 - lx0, ly1 - ly0}};
}

Rect ColorLayer::opaqueArea() const {
    // An empty rectangle promises nothing about what lies below; the full one includes the grown
    // part, since that is drawn opaque too.
    if (effectiveBlend() != Blend::Opaque) return {};
    return drawnRect();
}

void ColorLayer::draw(Renderer& r, const Affine& world) {
    const Rect drawn = drawnRect();
    if (drawn.size.width <= 0 || drawn.size.height <= 0 || r.outOfView(world, drawn)) return;
    if (fill_ == Fill::Radial)
        drawRadial(r, world, drawn);
    else
        drawSolidOrLinear(r, world, drawn);
}

void ColorLayer::drawSolidOrLinear(Renderer& r, const Affine& world, const Rect& drawn) {
    const Vec2 local[4] = {{drawn.minX(), drawn.minY()},
                           {drawn.maxX(), drawn.minY()},
                           {drawn.maxX(), drawn.maxY()},
                           {drawn.minX(), drawn.maxY()}};
    // Each corner's place along the direction, 0 where the gradient starts and 1 where it ends.
    float along[4], lo = 1e30f, hi = -1e30f;
    for (int i = 0; i < 4; ++i) {
        // With direction (0, -1) and a box 100 high, the bottom corners give 0 and the top ones
        // -100. Scaled from lowest to highest, the top becomes 0 and takes from_, the bottom
        // becomes 1 and takes to_.
        along[i] = local[i].x * direction_.x + local[i].y * direction_.y;
        lo = std::min(lo, along[i]);
        hi = std::max(hi, along[i]);
    }
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        // The gradient spans the drawn rectangle, so on a grown layer its ends move out to the new
        // edges. If all corners lie at the same place along it, from_ is used throughout.
        const float t = hi > lo ? (along[i] - lo) / (hi - lo) : 0;
        const Vec2 p = world.apply(local[i]);
        vertices[i] = {p.x, p.y, 0, 0, tinted(mix(from_, to_, t), displayedColor(), displayedOpacity())};
    }
    static constexpr std::uint16_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    r.drawTriangles(nullptr, vertices, kIndices, effectiveBlend());
}

// The gradient keeps its centre and radius in the box; where the drawing reaches past the box it shows the outer
// colour.
void ColorLayer::drawRadial(Renderer& r, const Affine& world, const Rect& drawn) {
    const Size size = contentSize();
    const Vec2 centre{centre_.x * size.width, centre_.y * size.height};
    float radius = radius_;
    // Zero or less means as far as the farthest corner: a centred gradient in a box of 300 by 400
    // gets a radius of 250.
    if (radius <= 0) {
        for (Vec2 corner : {Vec2{0, 0}, Vec2{size.width, 0}, Vec2{0, size.height}, Vec2{size.width, size.height}})
            radius = std::max(radius, corner.distance(centre));
    }
    // Opacity is left at 255 here because it travels in the quad's colour, which the shader
    // multiplies in; tinting with it as well would apply it twice.
    const Color4 inner = tinted(from_, displayedColor(), 255), outer = tinted(to_, displayedColor(), 255);
    radialShader_->setUniform("u_size", drawn.size.width, drawn.size.height);
    // The shader measures from the drawn rectangle's corner, not the box's. If the drawing starts
    // at -100, a centre at 500 is passed as 600 and stays where it was on screen.
    radialShader_->setUniform("u_centre", centre.x - drawn.minX(), centre.y - drawn.minY());
    // The small minimum keeps the shader from dividing by zero when the box has no extent.
    radialShader_->setUniform("u_radius", std::max(radius, 1e-3f));
    radialShader_->setUniform("u_inner", inner.r / 255.0f, inner.g / 255.0f, inner.b / 255.0f, inner.a / 255.0f);
    radialShader_->setUniform("u_outer", outer.r / 255.0f, outer.g / 255.0f, outer.b / 255.0f, outer.a / 255.0f);
    const Vec2 corners[4] = {world.apply({drawn.minX(), drawn.minY()}), world.apply({drawn.maxX(), drawn.minY()}),
                             world.apply({drawn.maxX(), drawn.maxY()}), world.apply({drawn.minX(), drawn.maxY()})};
    r.drawQuad(nullptr, corners, {{0, 0}, {1, 1}}, Color4(255, 255, 255, displayedOpacity()), effectiveBlend(),
               radialShader_.get());
}

}  // namespace eng
