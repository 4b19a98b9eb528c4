#pragma once
// The OpenGL ES 3 back end: batches triangles that share texture, blend, shader and clip state, in
// premultiplied alpha; clips with the stencil buffer and the scissor; draws into render targets.
// It needs a current context when made and whenever it draws; the header itself needs no GL.

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"

namespace eng {

class GlRenderer final : public Renderer {
public:
    /// framebuffer: the handle of the window's own framebuffer (0 for most contexts).
    explicit GlRenderer(unsigned framebuffer = 0);
    ~GlRenderer() override;

    /// The old context is gone and a new one is current: every texture, shader and target uploads again.
    void contextRecreated(unsigned framebuffer = 0);
    /// Identifies the live context; textures remember it to know whether their upload is still there.
    [[nodiscard]] unsigned contextId() const;

    /// Frames of the window fill only area (pixels from the framebuffer's lower left, of the size beginFrame
    /// is given), and each frame clears the rest of the framebuffer, of the given size, to black: the bars
    /// around a window of a shape the app is not laid out for. A null area gives the whole framebuffer back.
    void setWindowArea(const std::optional<Rect>& area, Size framebuffer);
    void beginFrame(const Rect& worldView, Size pixels, Color4 clear) override;
    void endFrame() override;
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       Blend blend = Blend::Normal, Shader* shader = nullptr) override;
    void pushClip(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted) override;
    void popClip() override;
    void pushScissor(const Rect& world) override;
    void popScissor() override;
    void beginTarget(RenderTarget& target, const Rect& worldView, Color4 clear) override;
    void endTarget(RenderTarget& target) override;
    Image readPixels() override;
    [[nodiscard]] Rect view() const override;
    [[nodiscard]] std::size_t drawCalls() const override;

    /// The number of texture uploads so far (tests check that pictures upload lazily and once).
    [[nodiscard]] std::size_t uploads() const;

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace eng
