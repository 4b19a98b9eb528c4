#pragma once
// A renderer that draws nothing: the scene is visited and its triangles made as for a real one, so that timing a
// frame with it gives the app's own work without the GL driver's.

#include "engine/render/Renderer.h"

namespace bench {

class NullRenderer final : public eng::Renderer {
public:
    void beginFrame(const eng::Rect& worldView, eng::Size pixels, eng::Color4 clear) override;
    void endFrame() override {}
    void drawTriangles(eng::Texture* texture, std::span<const eng::Vertex> vertices,
                       std::span<const std::uint16_t> indices, eng::Blend blend, eng::Shader* shader) override;
    void pushClip(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted) override;
    void popClip() override {}
    void pushScissor(const eng::Rect&) override {}
    void popScissor() override {}
    void beginTarget(eng::RenderTarget& target, const eng::Rect& worldView, eng::Color4 clear) override;
    void endTarget(eng::RenderTarget& target) override;
    eng::Image readPixels() override { return {}; }
    [[nodiscard]] eng::Rect view() const override { return view_; }
    [[nodiscard]] std::size_t drawCalls() const override { return calls_; }

private:
    eng::Rect view_;
    eng::Rect outerView_;
    std::size_t calls_ = 0;
};

}  // namespace bench
