#pragma once
// The GL renderer's inner state, shared by the files that implement it by topic: frames and batches
// (GlRenderer.cpp), clips and scissors (GlClipping.cpp), render targets and reading back (GlTargets.cpp).

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlPrograms.h"
#include "engine/render/gl/GlRenderer.h"

namespace eng {

inline constexpr float kNoAlphaTest = -1.0f;

struct GlPixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A drawing surface: the window or a render target, with its own clip and scissor state.
struct GlSurface {
    GLuint framebuffer = 0;
    int width = 0, height = 0;
    int x = 0, y = 0;    // where its lower left lies in the framebuffer: the window's frames may fill only a part
    bool boxed = false;  // drawing stays inside that part, also where no clip asks for it
    Rect view;
    bool flipped = false;     // render targets keep rows from the top, like Image
    std::vector<bool> clips;  // one entry per pushClip: whether it took a stencil bit
    std::vector<GlPixelRect> scissors;
    RenderTarget* target = nullptr;

    [[nodiscard]] int stencilDepth() const { return int(std::count(clips.begin(), clips.end(), true)); }
};

struct GlRenderer::State {
    unsigned context = 0;
    GLuint windowFramebuffer = 0;
    GlPrograms programs;
    GLuint vao = 0, vbo = 0, ibo = 0, white = 0;

    std::vector<GlSurface> surfaces;
    GlSurface lastWindow;
    std::optional<GlPixelRect> windowArea;  // set when frames fill only a part of the window's framebuffer
    Size framebufferSize;

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    // Held, so that a picture dropped while its triangles wait in the batch is still there to draw.
    Ref<Texture> batchTexture;
    Blend batchBlend = Blend::Normal;
    Ref<Shader> batchShader;
    float alphaThreshold = kNoAlphaTest;
    bool drawingStencil = false;

    std::size_t drawCalls = 0;
    std::size_t uploads = 0;
    bool reportedDeepClip = false;
    GLsync lastFrame = nullptr;  // done once the last frame is drawn

    void create(GLuint framebuffer);
    void destroyRetained();
    void releaseDead();
    /// Waits until the frame before this one is drawn, and hands this one to the driver.
    void finishFrame();

    GlSurface& surface() { return surfaces.back(); }
    void bindSurface(const GlSurface& s);
    /// Clears the whole window framebuffer to black, for the bars around the window's area.
    void clearBars();
    void applyScissor(const GlSurface& s);
    void applyClipTest(const GlSurface& s);
    GlPixelRect toPixels(const GlSurface& s, const Rect& world) const;

    GLuint textureHandle(Texture* t);
    void upload(Texture& t);
    GLuint framebufferOf(RenderTarget& target);
    void flush();
    void setBlend(Blend b);
    Image read(const GlSurface& s);
};

/// Colour times alpha, rounded.
inline std::uint8_t premultiplied(std::uint8_t c, std::uint8_t a) {
    return std::uint8_t((unsigned(c) * a + 127) / 255);
}

}  // namespace eng
