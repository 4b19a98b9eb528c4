/*
 * Limits drawing by stencil masks and pixel rectangles, kept as stacks on each surface so that
 * binding a surface brings its own limits back. Pushes and pops flush before they change a limit,
 * because triangles already batched must be drawn under the state they were issued in. Each push
 * needs its pop, and without a surface they do nothing.
 */
#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/render/gl/GlRendererState.h"

namespace eng {

namespace {

// Each nested clip owns one bit of the 8-bit stencil buffer.
constexpr int kMaxClipDepth = 8;

// Rectangles that do not meet give size 0, which clips everything; glScissor rejects a negative
// size.
GlPixelRect intersect(const GlPixelRect& a, const GlPixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Rounds the edges and not the size, so neighbours share an edge without a gap. At 1.5 pixels per
// point, the spans 0 to 1 and 1 to 2 become pixels 0 to 2 and 2 to 3.
GlPixelRect GlRenderer::State::toPixels(const GlSurface& s, const Rect& world) const {
    const float sx = float(s.width) / s.view.size.width, sy = float(s.height) / s.view.size.height;
    const int x0 = int(std::lround((world.minX() - s.view.minX()) * sx));
    const int x1 = int(std::lround((world.maxX() - s.view.minX()) * sx));
    int y0, y1;
    // On a flipped surface rows count from the view's top edge, so the world's upper edge gives
    // the smaller y.
    if (s.flipped) {
        y0 = int(std::lround((s.view.maxY() - world.maxY()) * sy));
        y1 = int(std::lround((s.view.maxY() - world.minY()) * sy));
    } else {
        y0 = int(std::lround((world.minY() - s.view.minY()) * sy));
        y1 = int(std::lround((world.maxY() - s.view.minY()) * sy));
    }
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void GlRenderer::State::clearBars() {
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
    // glClear ignores the viewport but obeys the scissor and the colour mask, so both must be
    // opened to reach the whole window.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, int(std::lround(framebufferSize.width)), int(std::lround(framebufferSize.height)));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::State::bindSurface(const GlSurface& s) {
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glViewport(s.x, s.y, s.width, s.height);
    applyScissor(s);
    applyClipTest(s);
}

void GlRenderer::State::applyScissor(const GlSurface& s) {
    if (s.scissors.empty() && !s.boxed) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Scissor rectangles are relative to the surface, while GL counts from the framebuffer's
    // corner, hence the added s.x and s.y.
    const GlPixelRect r = s.scissors.empty() ? GlPixelRect{0, 0, s.width, s.height} : s.scissors.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(s.x + r.x, s.y + r.y, r.w, r.h);
}

void GlRenderer::State::applyClipTest(const GlSurface& s) {
    const int depth = s.stencilDepth();
    glStencilMask(0);
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // A bit set means "shown" at every level, inverted clips included, so the test needs all of them.
    const GLuint all = (1u << depth) - 1;
    glEnable(GL_STENCIL_TEST);
    // At depth 3 the mask is 7, and a pixel passes only with its three low bits set. Higher bits
    // left by popped clips are ignored.
    glStencilFunc(GL_EQUAL, GLint(all), all);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlRenderer::pushClip(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted) {
    State& s = *s_;
    if (s.surfaces.empty()) return;
    s.flush();
    GlSurface& surface = s.surface();
    const int depth = surface.stencilDepth();
    if (depth >= kMaxClipDepth) {
        if (!s.reportedDeepClip) Log::warn("render", "clips nested deeper than %d: the inner ones do not clip", depth);
        s.reportedDeepClip = true;
        // This entry limits nothing; it is there for the matching popClip to remove, which would
        // otherwise take an outer clip.
        surface.clips.push_back(false);
        return;
    }
    const GLuint bit = 1u << depth;
    // Start the level's bit as "shown" where an inverted mask leaves the picture visible.
    glStencilMask(bit);
    // The stencil mask confines the clear to this level's bit, so 0xff does not disturb the outer
    // masks. At depth 2 that bit is 4.
    glClearStencil(inverted ? 0xff : 0);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    s.applyScissor(surface);

    glEnable(GL_STENCIL_TEST);
    // The mask is written wherever it is drawn, whatever the outer clips say; they still apply,
    // because the later test asks for their bits too. An inverted mask writes 0, which hides what
    // it covers.
    glStencilFunc(GL_ALWAYS, inverted ? 0 : GLint(bit), bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    s.drawingStencil = true;
    s.alphaThreshold = alphaThreshold;
    drawStencil();
    // The mask's triangles must go out while the stencil settings and the threshold hold; flushed
    // later, they would be drawn as part of the picture.
    s.flush();
    s.drawingStencil = false;
    s.alphaThreshold = kNoAlphaTest;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Pushed only now, so that the test set up next includes the new level.
    s.surface().clips.push_back(true);
    s.applyClipTest(s.surface());
}

void GlRenderer::popClip() {
    State& s = *s_;
    if (s.surfaces.empty() || s.surface().clips.empty()) return;
    s.flush();
    // The level's bit stays in the stencil buffer, no longer tested; the next pushClip at this
    // depth clears it.
    s.surface().clips.pop_back();
    s.applyClipTest(s.surface());
}

void GlRenderer::pushScissor(const Rect& world) {
    State& s = *s_;
    if (s.surfaces.empty()) return;
    s.flush();
    GlSurface& surface = s.surface();
    GlPixelRect r = s.toPixels(surface, world);
    // Each stored rectangle is already cut to those below it, so the top one alone is enough.
    if (!surface.scissors.empty()) r = intersect(r, surface.scissors.back());
    surface.scissors.push_back(r);
    s.applyScissor(surface);
}

void GlRenderer::popScissor() {
    State& s = *s_;
    if (s.surfaces.empty() || s.surface().scissors.empty()) return;
    s.flush();
    s.surface().scissors.pop_back();
    s.applyScissor(s.surface());
}

}  // namespace eng
