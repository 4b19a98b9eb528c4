#pragma once
// A rectangle of solid colour or of a linear or radial gradient. It defaults to the size of the design,
// so that at the design's origin it covers whatever part of it the window shows, and is placed by its
// lower-left corner unless told to use its anchor (setPlacedByCorner(false)).

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

class ColorLayer : public Node {
public:
    /// Solid; the colour's alpha becomes the layer's opacity. A zero size means the design size.
    static ColorLayer* create(Color4 color = {0, 0, 0, 0}, Size size = {});
    /// From `from` to `to` along direction (in node space; (0, -1) runs from the top down).
    static ColorLayer* linear(Color4 from, Color4 to, Vec2 direction = {0, -1}, Size size = {});
    /// From `inner` at the centre (a fraction of the size) to `outer` at radius points and beyond;
    /// a radius of 0 reaches the farthest corner.
    static ColorLayer* radial(Color4 inner, Color4 outer, Vec2 centre = {0.5f, 0.5f}, float radius = 0, Size size = {});
    ColorLayer();

    void setColors(Color4 from, Color4 to);
    void setDirection(Vec2 direction);
    void setRadial(Vec2 centre, float radius);
    [[nodiscard]] Color4 fromColor() const { return from_; }
    [[nodiscard]] Color4 toColor() const { return to_; }
    void setBlend(Blend b) { blend_ = b; }
    /// For a full-screen layer (made at least the design's size, however its parents scale it): wherever the part of
    /// the design that the window shows reaches past the box, the colour is drawn there too. The box, the children
    /// and the touches stay. The colour goes with the layer: moved out of view, it leaves the window clear.
    void setCoverVisibleArea(bool cover);
    [[nodiscard]] bool coversVisibleArea() const { return coverVisible_; }
    /// Where the colour is drawn, in node points: the box, or for a full-screen layer that covers the visible area
    /// the box grown to hold that area.
    [[nodiscard]] Rect drawnRect() const;

    [[nodiscard]] Description describe() const override { return {"layer", {}, {}}; }
    [[nodiscard]] Rect opaqueArea() const override;
    void draw(Renderer& r, const Affine& world) override;

private:
    enum class Fill { Solid, Linear, Radial };
    void drawSolidOrLinear(Renderer& r, const Affine& world, const Rect& drawn);
    void drawRadial(Renderer& r, const Affine& world, const Rect& drawn);
    [[nodiscard]] Blend effectiveBlend() const;

    Fill fill_ = Fill::Solid;
    Color4 from_, to_;
    Vec2 direction_{0, -1};
    Vec2 centre_{0.5f, 0.5f};
    float radius_ = 0;
    Blend blend_ = Blend::Normal;
    Ref<Shader> radialShader_;
    bool coverVisible_ = false;
};

}  // namespace eng
