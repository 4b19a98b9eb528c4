/*
 * Redirects drawing into render targets and copies pixels back into images. beginTarget pushes a
 * surface for the target onto the stack; endTarget draws what waits, reads the result back, hands
 * it to the target's texture and returns to the surface below. Reading yields rows from the top
 * and colours with the alpha divided out, the form that upload expects of an Image.
 */
#include <algorithm>

#include "engine/io/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/gl/GlRendererState.h"

namespace eng {

namespace {

void unpremultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 0 || a == 255) continue;
        // A stored 100 at alpha 128 gives (100 * 255 + 64) / 128 = 199. Additive drawing can leave
        // a colour above its alpha, hence the cap at 255.
        for (int c = 0; c < 3; ++c) rgba[i + c] = std::uint8_t(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
    }
}

}  // namespace

GLuint GlRenderer::State::framebufferOf(RenderTarget& target) {
    Texture& texture = *target.texture();
    // Called for the upload alone: the attachment below needs a gpuHandle that exists in this
    // context.
    textureHandle(&texture);
    if (target.gpuContext == context && target.gpuFramebuffer) return target.gpuFramebuffer;
    target.gpuContext = context;
    glGenFramebuffers(1, &target.gpuFramebuffer);
    glGenRenderbuffers(1, &target.gpuStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, target.gpuStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target.width(), target.height());
    glBindFramebuffer(GL_FRAMEBUFFER, target.gpuFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.gpuHandle, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.gpuStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::error("render", "render target %dx%d: the drawing context refused it", target.width(), target.height());
    return target.gpuFramebuffer;
}

Image GlRenderer::State::read(const GlSurface& s) {
    Image image;
    image.width = s.width;
    image.height = s.height;
    image.rgba.resize(std::size_t(s.width) * s.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glReadPixels(s.x, s.y, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL hands over the lowest row first, so rows swap end for end; with 5 rows the middle one
    // stays. Flipped targets were drawn with their top row first.
    if (!s.flipped) {
        const std::size_t row = std::size_t(s.width) * 4;
        for (int y = 0; y < s.height / 2; ++y)
            std::swap_ranges(image.rgba.begin() + y * row, image.rgba.begin() + (y + 1) * row,
                             image.rgba.begin() + (s.height - 1 - y) * row);
    }
    unpremultiply(image.rgba);
    return image;
}

void GlRenderer::beginTarget(RenderTarget& target, const Rect& worldView, Color4 clear) {
    State& s = *s_;
    // Triangles still waiting belong to the surface now on top, so they go out before the target
    // covers it.
    s.flush();
    s.releaseDead();
    GlSurface surface;
    surface.framebuffer = s.framebufferOf(target);
    surface.width = target.width();
    surface.height = target.height();
    surface.view = worldView;
    surface.flipped = true;
    surface.target = &target;
    s.surfaces.push_back(surface);
    s.bindSurface(surface);
    glStencilMask(0xff);
    glClearStencil(0);
    const float a = clear.a / 255.0f;
    glClearColor(clear.r / 255.0f * a, clear.g / 255.0f * a, clear.b / 255.0f * a, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glStencilMask(0);
}

void GlRenderer::endTarget(RenderTarget& target) {
    State& s = *s_;
    // Only the innermost open target can end; a call for another one does nothing.
    if (s.surfaces.empty() || s.surface().target != &target) return;
    s.flush();
    target.texture()->adoptRendered(s.read(s.surface()));
    // Popped only now, as both flush and read needed it on top.
    s.surfaces.pop_back();
    if (!s.surfaces.empty())
        s.bindSurface(s.surface());
    else
        glBindFramebuffer(GL_FRAMEBUFFER, s.windowFramebuffer);
}

Image GlRenderer::readPixels() {
    // Triangles still in the batch are part of the picture asked for.
    s_->flush();
    if (!s_->surfaces.empty()) return s_->read(s_->surface());
    if (s_->lastWindow.width == 0) return {};
    return s_->read(s_->lastWindow);
}

}  // namespace eng
