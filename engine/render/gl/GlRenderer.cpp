#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <set>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/io/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlPrograms.h"

namespace eng {

namespace {

constexpr std::size_t kMaxBatchVertices = 65535;
// Each nested clip owns one bit of the 8-bit stencil buffer.
constexpr int kMaxClipDepth = 8;
constexpr float kNoAlphaTest = -1.0f;

unsigned nextContextId() {
    static unsigned counter = 0;
    return ++counter;
}

std::set<unsigned>& liveContexts() {
    // Never destroyed, like the release queue: a renderer may be kept in an object that lives until exit.
    using Ids = std::set<unsigned>;
    alignas(Ids) static unsigned char storage[sizeof(Ids)];
    static Ids* ids = std::construct_at(reinterpret_cast<Ids*>(storage));
    return *ids;
}

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

std::uint8_t premultiplied(std::uint8_t c, std::uint8_t a) {
    return std::uint8_t((unsigned(c) * a + 127) / 255);
}

void unpremultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) rgba[i + c] = std::uint8_t(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
    }
}

// A drawing surface: the window or a render target, with its own clip and scissor state.
struct Surface {
    GLuint framebuffer = 0;
    int width = 0, height = 0;
    Rect view;
    bool flipped = false;     // render targets keep rows from the top, like Image
    std::vector<bool> clips;  // one entry per pushClip: whether it took a stencil bit
    std::vector<PixelRect> scissors;
    RenderTarget* target = nullptr;

    [[nodiscard]] int stencilDepth() const { return int(std::count(clips.begin(), clips.end(), true)); }
};

}  // namespace

struct GlRenderer::State {
    unsigned context = 0;
    GLuint windowFramebuffer = 0;
    GlPrograms programs;
    GLuint vao = 0, vbo = 0, ibo = 0, white = 0;

    std::vector<Surface> surfaces;
    Surface lastWindow;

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

    void create(GLuint framebuffer);
    void destroyRetained();
    void releaseDead();

    Surface& surface() { return surfaces.back(); }
    void bindSurface(const Surface& s);
    void applyScissor(const Surface& s);
    void applyClipTest(const Surface& s);
    PixelRect toPixels(const Surface& s, const Rect& world) const;

    GLuint textureHandle(Texture* t);
    void upload(Texture& t);
    GLuint framebufferOf(RenderTarget& target);
    void flush();
    void setBlend(Blend b);
    Image read(const Surface& s);
};

void GlRenderer::State::create(GLuint framebuffer) {
    context = nextContextId();
    liveContexts().insert(context);
    windowFramebuffer = framebuffer;
    programs.create();
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));

    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void GlRenderer::State::destroyRetained() {
    programs.destroy();
    glDeleteTextures(1, &white);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
}

void GlRenderer::State::releaseDead() {
    auto& queue = gpuReleaseQueue();
    for (const GpuRelease& r : queue) {
        if (r.context != context) continue;
        switch (r.kind) {
            case GpuRelease::Kind::Texture:
                glDeleteTextures(1, &r.handle);
                break;
            case GpuRelease::Kind::Framebuffer:
                glDeleteFramebuffers(1, &r.handle);
                break;
            case GpuRelease::Kind::Renderbuffer:
                glDeleteRenderbuffers(1, &r.handle);
                break;
            case GpuRelease::Kind::Program:
                glDeleteProgram(r.handle);
                break;
        }
    }
    // Handles of contexts that are gone died with them.
    std::erase_if(queue,
                  [this](const GpuRelease& r) { return r.context == context || !liveContexts().count(r.context); });
}

PixelRect GlRenderer::State::toPixels(const Surface& s, const Rect& world) const {
    const float sx = float(s.width) / s.view.size.width, sy = float(s.height) / s.view.size.height;
    const int x0 = int(std::lround((world.minX() - s.view.minX()) * sx));
    const int x1 = int(std::lround((world.maxX() - s.view.minX()) * sx));
    int y0, y1;
    if (s.flipped) {
        y0 = int(std::lround((s.view.maxY() - world.maxY()) * sy));
        y1 = int(std::lround((s.view.maxY() - world.minY()) * sy));
    } else {
        y0 = int(std::lround((world.minY() - s.view.minY()) * sy));
        y1 = int(std::lround((world.maxY() - s.view.minY()) * sy));
    }
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void GlRenderer::State::bindSurface(const Surface& s) {
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glViewport(0, 0, s.width, s.height);
    applyScissor(s);
    applyClipTest(s);
}

void GlRenderer::State::applyScissor(const Surface& s) {
    if (s.scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelRect& r = s.scissors.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.w, r.h);
}

void GlRenderer::State::applyClipTest(const Surface& s) {
    const int depth = s.stencilDepth();
    glStencilMask(0);
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // A bit set means "shown" at every level, inverted clips included, so the test needs all of them.
    const GLuint all = (1u << depth) - 1;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, GLint(all), all);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlRenderer::State::upload(Texture& t) {
    const Image& image = t.image();
    std::vector<std::uint8_t> pixels(image.rgba.size());
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const std::uint8_t a = image.rgba[i + 3];
        pixels[i] = premultiplied(image.rgba[i], a);
        pixels[i + 1] = premultiplied(image.rgba[i + 1], a);
        pixels[i + 2] = premultiplied(image.rgba[i + 2], a);
        pixels[i + 3] = a;
    }
    if (t.gpuContext != context || !t.gpuHandle) {
        glGenTextures(1, &t.gpuHandle);
        t.gpuContext = context;
    }
    glBindTexture(GL_TEXTURE_2D, t.gpuHandle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(1, image.width), std::max(1, image.height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.empty() ? nullptr : pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.gpuGeneration = t.generation();
    ++uploads;
}

GLuint GlRenderer::State::textureHandle(Texture* t) {
    if (!t || t->image().empty()) return white;
    if (t->gpuContext != context || !t->gpuHandle || t->gpuGeneration != t->generation()) upload(*t);
    return t->gpuHandle;
}

GLuint GlRenderer::State::framebufferOf(RenderTarget& target) {
    Texture& texture = *target.texture();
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

void GlRenderer::State::setBlend(Blend b) {
    switch (b) {
        case Blend::Normal:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case Blend::Opaque:
            glDisable(GL_BLEND);
            break;
    }
}

void GlRenderer::State::flush() {
    if (indices.empty()) return;
    const Surface& s = surface();
    const GlProgram* program = drawingStencil ? &programs.stencil() : &programs.standard();
    Shader* shader = drawingStencil ? nullptr : batchShader.get();
    if (shader) program = &programs.custom(*shader, context);

    const GLuint texture = textureHandle(batchTexture.get());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Set at every bind, since a picture may change its filter after it was uploaded.
    const GLint filter = batchTexture && !batchTexture->linearFilter ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glUseProgram(program->handle);
    glUniform4f(program->view, s.view.minX(), s.view.minY(), s.view.size.width, s.view.size.height);
    glUniform1f(program->flipY, s.flipped ? -1.0f : 1.0f);
    glUniform1i(program->texture, 0);
    if (program->alphaThreshold >= 0) glUniform1f(program->alphaThreshold, alphaThreshold);
    if (shader) {
        const bool real = batchTexture && !batchTexture->image().empty();
        const float w = real ? float(batchTexture->width()) : 1.0f, h = real ? float(batchTexture->height()) : 1.0f;
        if (program->texelSize >= 0) glUniform2f(program->texelSize, 1.0f / w, 1.0f / h);
        programs.applyUniforms(*program, *shader);
    }
    setBlend(drawingStencil ? Blend::Normal : batchBlend);

    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls;
    vertices.clear();
    indices.clear();
}

Image GlRenderer::State::read(const Surface& s) {
    Image image;
    image.width = s.width;
    image.height = s.height;
    image.rgba.resize(std::size_t(s.width) * s.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    if (!s.flipped) {
        const std::size_t row = std::size_t(s.width) * 4;
        for (int y = 0; y < s.height / 2; ++y)
            std::swap_ranges(image.rgba.begin() + y * row, image.rgba.begin() + (y + 1) * row,
                             image.rgba.begin() + (s.height - 1 - y) * row);
    }
    unpremultiply(image.rgba);
    return image;
}

GlRenderer::GlRenderer(unsigned framebuffer) : s_(std::make_unique<State>()) {
    s_->create(framebuffer);
}

GlRenderer::~GlRenderer() {
    s_->releaseDead();
    s_->destroyRetained();
    liveContexts().erase(s_->context);
}

void GlRenderer::contextRecreated(unsigned framebuffer) {
    liveContexts().erase(s_->context);
    s_->surfaces.clear();
    s_->vertices.clear();
    s_->indices.clear();
    s_->programs.forget();
    s_->create(framebuffer);
}

unsigned GlRenderer::contextId() const {
    return s_->context;
}

void GlRenderer::beginFrame(const Rect& worldView, Size pixels, Color4 clear) {
    s_->releaseDead();
    s_->surfaces.clear();
    Surface window;
    window.framebuffer = s_->windowFramebuffer;
    window.width = std::max(1, int(std::lround(pixels.width)));
    window.height = std::max(1, int(std::lround(pixels.height)));
    window.view = worldView;
    s_->surfaces.push_back(window);
    s_->drawCalls = 0;
    s_->bindSurface(window);
    glStencilMask(0xff);
    glClearStencil(0);
    const float a = clear.a / 255.0f;
    glClearColor(clear.r / 255.0f * a, clear.g / 255.0f * a, clear.b / 255.0f * a, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glStencilMask(0);
}

void GlRenderer::endFrame() {
    s_->flush();
    s_->batchTexture = nullptr;
    s_->batchShader = nullptr;
    if (!s_->surfaces.empty()) s_->lastWindow = s_->surfaces.front();
    s_->surfaces.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, s_->windowFramebuffer);
}

void GlRenderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices, Blend blend, Shader* shader) {
    State& s = *s_;
    if (s.surfaces.empty() || vertices.empty() || indices.empty() || vertices.size() > kMaxBatchVertices) return;
    if (texture && texture->image().empty()) texture = nullptr;
    if (shader && shader->gpuFailed) shader = nullptr;
    const bool sameState = texture == s.batchTexture.get() && blend == s.batchBlend && shader == s.batchShader.get();
    if (!sameState) {
        s.flush();
        s.batchTexture = texture;
        s.batchBlend = blend;
        s.batchShader = shader;
    } else if (s.vertices.size() + vertices.size() > kMaxBatchVertices) {
        s.flush();
    }

    const auto base = std::uint16_t(s.vertices.size());
    for (const Vertex& v : vertices) {
        Vertex p = v;
        p.color = {premultiplied(v.color.r, v.color.a), premultiplied(v.color.g, v.color.a),
                   premultiplied(v.color.b, v.color.a), v.color.a};
        s.vertices.push_back(p);
    }
    // A triangle that names a corner it was not given is left out whole, so the rest keep their corners.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint16_t* corner = &indices[t];
        if (corner[0] >= vertices.size() || corner[1] >= vertices.size() || corner[2] >= vertices.size()) continue;
        for (int k = 0; k < 3; ++k) s.indices.push_back(std::uint16_t(base + corner[k]));
    }
    // A shader's uniforms belong to this draw; the next may set others.
    if (shader) s.flush();
}

void GlRenderer::pushClip(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted) {
    State& s = *s_;
    if (s.surfaces.empty()) return;
    s.flush();
    Surface& surface = s.surface();
    const int depth = surface.stencilDepth();
    if (depth >= kMaxClipDepth) {
        if (!s.reportedDeepClip) Log::warn("render", "clips nested deeper than %d: the inner ones do not clip", depth);
        s.reportedDeepClip = true;
        surface.clips.push_back(false);
        return;
    }
    const GLuint bit = 1u << depth;
    // Start the level's bit as "shown" where an inverted mask leaves the picture visible.
    glStencilMask(bit);
    glClearStencil(inverted ? 0xff : 0);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    s.applyScissor(surface);

    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, inverted ? 0 : GLint(bit), bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    s.drawingStencil = true;
    s.alphaThreshold = alphaThreshold;
    drawStencil();
    s.flush();
    s.drawingStencil = false;
    s.alphaThreshold = kNoAlphaTest;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    s.surface().clips.push_back(true);
    s.applyClipTest(s.surface());
}

void GlRenderer::popClip() {
    State& s = *s_;
    if (s.surfaces.empty() || s.surface().clips.empty()) return;
    s.flush();
    s.surface().clips.pop_back();
    s.applyClipTest(s.surface());
}

void GlRenderer::pushScissor(const Rect& world) {
    State& s = *s_;
    if (s.surfaces.empty()) return;
    s.flush();
    Surface& surface = s.surface();
    PixelRect r = s.toPixels(surface, world);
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

void GlRenderer::beginTarget(RenderTarget& target, const Rect& worldView, Color4 clear) {
    State& s = *s_;
    s.flush();
    s.releaseDead();
    Surface surface;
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
    if (s.surfaces.empty() || s.surface().target != &target) return;
    s.flush();
    target.texture()->adoptRendered(s.read(s.surface()));
    s.surfaces.pop_back();
    if (!s.surfaces.empty())
        s.bindSurface(s.surface());
    else
        glBindFramebuffer(GL_FRAMEBUFFER, s.windowFramebuffer);
}

Image GlRenderer::readPixels() {
    s_->flush();
    if (!s_->surfaces.empty()) return s_->read(s_->surface());
    if (s_->lastWindow.width == 0) return {};
    return s_->read(s_->lastWindow);
}

Rect GlRenderer::view() const {
    return s_->surfaces.empty() ? s_->lastWindow.view : s_->surfaces.back().view;
}

std::size_t GlRenderer::drawCalls() const {
    return s_->drawCalls;
}

std::size_t GlRenderer::uploads() const {
    return s_->uploads;
}

}  // namespace eng
