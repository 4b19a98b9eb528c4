#pragma once
// An off-screen picture that nodes are drawn into; it can be saved, and it serves as a sprite's texture.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Texture.h"

namespace eng {

class Node;
class Renderer;

class RenderTarget : public Object {
public:
    /// Width and height in pixels (1..Image::kMaxSide); null outside that range.
    static Ref<RenderTarget> create(int width, int height);
    ~RenderTarget() override;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// Holds the last rendered pixels; share it with a sprite to show them.
    [[nodiscard]] Texture* texture() const { return texture_.get(); }

    /// Draws node and its subtree (as if its parent were at the world origin) into the target, which
    /// shows worldView; by default the rectangle (0, 0, width, height). Uses the director's renderer;
    /// false when there is none.
    bool render(Node& node, Color4 clear = {0, 0, 0, 0});
    bool render(Node& node, const Rect& worldView, Color4 clear);
    bool render(Renderer& renderer, Node& node, const Rect& worldView, Color4 clear);
    /// Draws the running scene as the window shows it (the visible part of the design); false without
    /// a renderer or a scene.
    bool renderScene(Color4 clear = {0, 0, 0, 255});

    /// The pixels of the last render, straight alpha, rows from the top.
    [[nodiscard]] const Image& image() const { return texture_->image(); }
    /// PNG or JPEG by the file's ending; without alpha every pixel is saved opaque.
    bool save(const std::string& path, bool withAlpha = true) const;

    /// Set by the renderer.
    unsigned gpuFramebuffer = 0;
    unsigned gpuStencil = 0;
    unsigned gpuContext = 0;

private:
    RenderTarget() = default;
    int width_ = 0, height_ = 0;
    Ref<Texture> texture_;
};

}  // namespace eng
