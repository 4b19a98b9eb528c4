/*
 * Turns the fields of the sprite, nine-patch, colour-layer and progress kinds into nodes.
 * buildPictureKind picks the branch by kind name and returns an empty Built for a name it does not
 * know. No branch sets parentOfChildren or adopt, so nested children join the built node itself.
 */
#include "engine/layout/LayoutReader.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

namespace eng::layout {

namespace {

/// A picture that does not exist leaves an empty sprite in its place, so the tree keeps its shape and
/// the screens' paths still resolve; the texture cache has reported the picture.
Sprite* sprite(const std::string& picture) {
    Sprite* s = picture.empty() ? nullptr : Sprite::create(picture);
    return s ? s : Sprite::createEmpty();
}

Insets insets(const Json& v) {
    // Any other shape than four entries gives zero insets, without a report.
    if (!v.isArray() || v.size() != 4) return {};
    auto at = [&](std::size_t i) { return static_cast<float>(v.at(i).number()); };
    return {at(0), at(1), at(2), at(3)};
}

Built progress(Reader& reader, const Json& f, std::string_view path) {
    auto* timer = ProgressTimer::create(sprite(f["picture"].text()));
    const std::string type = f["type"].text("radial");
    // A wrong type is reported but still built, as radial: only the exact word "bar" selects the
    // other kind.
    if (type != "radial" && type != "bar") reader.fault(path, "type must be radial or bar");
    timer->setKind(type == "bar" ? ProgressTimer::Kind::Bar : ProgressTimer::Kind::Radial);
    if (f.has("midpoint")) timer->setMidpoint(vec2(f["midpoint"]));
    if (f.has("bar_change")) timer->setBarChangeRate(vec2(f["bar_change"]));
    if (f.has("reverse")) timer->setReverseDirection(f["reverse"].boolean());
    timer->setPercent(static_cast<float>(f["percent"].number()));
    return {timer, nullptr};
}

Built colourLayer(const Json& f) {
    // A missing size reads as zero, which the colour layer takes to mean the design's size.
    const Size box = size(f["size"]);
    // Exactly two colours make a gradient, the first at the top and the second at the bottom; any
    // other count falls through to the solid colour, opaque black by default.
    if (const Json g = f["gradient"]; g.isArray() && g.size() == 2) {
        return {ColorLayer::linear(colour(g.at(0)), colour(g.at(1)), {0, -1}, box), nullptr};
    }
    return {ColorLayer::create(colour(f["colour"], {0, 0, 0, 255}), box), nullptr};
}

}  // namespace

Built buildPictureKind(Reader& reader, std::string_view kind, const Json& f, std::string_view path) {
    if (kind == "sprite") {
        Sprite* picture = sprite(f["picture"].text());
        picture->setCoverVisibleArea(f["cover"].boolean());
        picture->setSpanVisibleWidth(f["span"].boolean());
        return {picture, nullptr};
    }
    if (kind == "nine-patch") {
        NineSlice* n = NineSlice::create(f["picture"].text(), insets(f["insets"]));
        // Without a nine-slice, an empty sprite stands in, because a null node would read as an
        // unknown kind.
        if (!n) return {Sprite::createEmpty(), nullptr};
        return {n, nullptr};
    }
    if (kind == "colour-layer") return colourLayer(f);
    if (kind == "progress") return progress(reader, f, path);
    return {};
}

}  // namespace eng::layout
