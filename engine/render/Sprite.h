#pragma once
// A picture on screen, placed by its centre. Setting its content size stretches the picture.

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class Sprite : public Node {
public:
    /// Null when the picture does not exist (reported once).
    static Sprite* create(const std::string& file);
    static Sprite* create(Ref<Texture> texture);
    static Sprite* create(Ref<Texture> texture, const Rect& pixelRect);
    /// A sprite with no picture yet (draws nothing until one is set).
    static Sprite* createEmpty();
    Sprite();

    /// Changes the picture and takes its size; false (picture unchanged) when it does not exist.
    bool setTexture(const std::string& file);
    void setTexture(Ref<Texture> texture);
    /// The part of the texture to show, in texture pixels from its top left; becomes the content size.
    void setTextureRect(const Rect& pixelRect);
    [[nodiscard]] Texture* texture() const { return texture_.get(); }
    [[nodiscard]] const std::string& file() const { return file_; }
    void setBlend(Blend b) { blend_ = b; }
    /// A fragment shader of this sprite's own (see Shader); null for the default.
    void setShader(Ref<Shader> shader) { shader_ = std::move(shader); }
    [[nodiscard]] Shader* shader() const { return shader_.get(); }
    /// A backdrop: wherever its box falls short of the part of the design that the window shows, the picture is
    /// drawn larger, about the box's centre and keeping its aspect, until it covers that whole area. The box, the
    /// children and the touches stay where they are. The picture goes with the backdrop: nudged a little off the
    /// design's centre it still covers the window, moved further (a panel slid out of view) it covers only what it
    /// reaches from its place, and none of the window once it is out of view.
    void setCoverVisibleArea(bool cover);
    [[nodiscard]] bool coversVisibleArea() const { return coverVisible_; }
    /// A bar or panel across the design's width: where the visible area reaches past its box's left or right edge,
    /// the picture is drawn stretched across to it, its height kept. The box, the children and the touches stay.
    void setSpanVisibleWidth(bool span);

    [[nodiscard]] const Rect& textureRect() const { return rect_; }
    [[nodiscard]] Blend blend() const { return blend_; }

    void draw(Renderer& r, const Affine& world) override;
    [[nodiscard]] Description describe() const override { return {"sprite", {}, file_}; }
    [[nodiscard]] Rect opaqueArea() const override;
    /// Where it draws pixels whose alpha lies above the threshold (0 to 1), in node points; for a stencil.
    [[nodiscard]] Rect areaAbove(float alpha) const;

protected:
    /// Whether it draws at full strength with the normal blend, so that its opaque pixels hide what lies under it.
    [[nodiscard]] bool drawsOpaque() const;
    /// The texture rectangle in 0..1 texture coordinates (v down), flips applied.
    [[nodiscard]] Rect uvRect() const;
    [[nodiscard]] Color4 drawColor() const;
    /// Where the picture is drawn, in node points: the box, or for a backdrop the box grown to cover the visible area,
    /// or for a bar the box stretched across the visible width.
    [[nodiscard]] Rect drawnRect() const;
    /// A rectangle of texture pixels (from the top left) in node points, where it is drawn.
    [[nodiscard]] Rect nodeRectOf(const Rect& pixels) const;

    Ref<Texture> texture_;
    Rect rect_;  // in texture pixels
    std::string file_;
    Blend blend_ = Blend::Normal;
    Ref<Shader> shader_;
    bool coverVisible_ = false;
    bool spanVisibleWidth_ = false;
};

}  // namespace eng
