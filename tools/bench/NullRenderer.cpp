/*
 * The world view and the number of draw calls are all that is kept: beginFrame sets both anew,
 * drawTriangles counts, and a target's view stands in for the frame's until endTarget puts it
 * back.
 */
#include "tools/bench/NullRenderer.h"

namespace bench {

void NullRenderer::beginFrame(const eng::Rect& worldView, eng::Size, eng::Color4) {
    view_ = worldView;
    calls_ = 0;
}

void NullRenderer::drawTriangles(eng::Texture*, std::span<const eng::Vertex>, std::span<const std::uint16_t>,
                                 eng::Blend, eng::Shader*) {
    ++calls_;
}

// The stencil is still visited, so its triangles are made and counted like those of a real frame.
void NullRenderer::pushClip(const std::function<void()>& drawStencil, float, bool) {
    drawStencil();
}

void NullRenderer::beginTarget(eng::RenderTarget&, const eng::Rect& worldView, eng::Color4) {
    outerView_ = view_;
    view_ = worldView;
}

void NullRenderer::endTarget(eng::RenderTarget&) {
    view_ = outerView_;
}

}  // namespace bench
