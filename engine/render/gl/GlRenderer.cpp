/*
 * Turns triangle lists into batched GL draws, one frame at a time. beginFrame puts the window on
 * the surface stack and clears it; drawTriangles copies corners, premultiplied, into the batch
 * while texture, blend and shader stay the same; flush draws the batch onto the top surface,
 * uploading its texture if need be. endFrame flushes, empties the stack and fences the frame.
 * Handles are valid in one context only, so each renderer has an id in the set of live ones, and
 * queued handles are deleted by the renderer whose id they carry.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "engine/io/Log.h"
#include "engine/render/gl/GlRendererState.h"

namespace eng {

namespace {

// Indices are 16 bit: with at most 65535 corners the highest index is 65534.
constexpr std::size_t kMaxBatchVertices = 65535;

// Ids start at 1 and grow, so a recreated context does not match handles stored under the old one,
// and State's initial 0 is no live context.
unsigned nextContextId() {
    static unsigned counter = 0;
    return ++counter;
}

std::set<unsigned>& liveContexts() {
    // Never destroyed, like the release queue: a renderer may be kept in an object that lives until exit.
    using Ids = std::set<unsigned>;
    // Plain bytes have no destructor to run at exit; the static pointer has the set constructed
    // once, at the first call.
    alignas(Ids) static unsigned char storage[sizeof(Ids)];
    static Ids* ids = std::construct_at(reinterpret_cast<Ids*>(storage));
    return *ids;
}

}  // namespace

// Overwrites the handles without deleting the old ones, so it may run only on a fresh State or
// after the old context has died.
void GlRenderer::State::create(GLuint framebuffer) {
    context = nextContextId();
    liveContexts().insert(context);
    windowFramebuffer = framebuffer;
    programs.create();
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    // The vertex array records the index buffer and attribute layout set while it is bound, and
    // each attribute pointer takes the array buffer bound at that moment, so this order matters.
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

    // Used where there is no picture: sampling gives 1.0 in every channel, so the corner colour
    // alone shows.
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    // The default minifying filter wants mipmaps, and without them the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void GlRenderer::State::destroyRetained() {
    if (lastFrame) glDeleteSync(lastFrame);
    lastFrame = nullptr;
    programs.destroy();
    glDeleteTextures(1, &white);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
}

void GlRenderer::State::releaseDead() {
    auto& queue = gpuReleaseQueue();
    for (const GpuRelease& r : queue) {
        // The same number may name a live object in this context; entries of other live contexts
        // stay queued for their own renderer.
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

namespace {

bool opaque(const Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

}  // namespace

void GlRenderer::State::upload(Texture& t) {
    const Image& image = t.image();
    // An opaque picture (a backdrop, a photo) is premultiplied as it stands, and goes up without a copy.
    std::vector<std::uint8_t> pixels;
    if (!opaque(image)) {
        pixels.resize(image.rgba.size());
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            const std::uint8_t a = image.rgba[i + 3];
            // For instance 200 at alpha 128 becomes (200 * 128 + 127) / 255 = 100.
            pixels[i] = premultiplied(image.rgba[i], a);
            pixels[i + 1] = premultiplied(image.rgba[i + 1], a);
            pixels[i + 2] = premultiplied(image.rgba[i + 2], a);
            pixels[i + 3] = a;
        }
    }
    const std::uint8_t* data = pixels.empty() ? image.rgba.data() : pixels.data();
    // Within one context the handle is kept and its storage redefined, so a framebuffer that has
    // this texture attached keeps pointing at it.
    if (t.gpuContext != context || !t.gpuHandle) {
        glGenTextures(1, &t.gpuHandle);
        t.gpuContext = context;
    }
    glBindTexture(GL_TEXTURE_2D, t.gpuHandle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(1, image.width), std::max(1, image.height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.empty() ? nullptr : data);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // flush may pick a mipmap filter only if the levels exist, so what was generated is noted
    // here.
    t.gpuMipmaps = t.mipmapped && !image.rgba.empty();
    if (t.gpuMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    t.gpuGeneration = t.generation();
    ++uploads;
}

// Uploads if the handle is missing, from another context or of a different generation than the
// picture. An upload leaves the texture bound to the active unit.
GLuint GlRenderer::State::textureHandle(Texture* t) {
    if (!t || t->image().empty()) return white;
    if (t->gpuContext != context || !t->gpuHandle || t->gpuGeneration != t->generation()) upload(*t);
    return t->gpuHandle;
}

// Colours arrive premultiplied, so the source factor is GL_ONE. Drawing 200 at alpha 128 over 200
// adds 100 to 200 * 127 / 255, about 100, and gives 200 again.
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

// Draws the waiting triangles with the batch fields as they are now, so it has to run before any
// of them, or the top surface, changes.
void GlRenderer::State::flush() {
    if (indices.empty()) return;
    const GlSurface& s = surface();
    const GlProgram* program = drawingStencil ? &programs.stencil() : &programs.standard();
    Shader* shader = drawingStencil ? nullptr : batchShader.get();
    if (shader) program = &programs.custom(*shader, context);

    const GLuint texture = textureHandle(batchTexture.get());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Set at every bind, since a picture may change its filter after it was uploaded.
    const GLint filter = batchTexture && !batchTexture->linearFilter ? GL_NEAREST : GL_LINEAR;
    const bool mipmapped = batchTexture && batchTexture->mipmapped && batchTexture->gpuMipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped && filter == GL_LINEAR ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glUseProgram(program->handle);
    glUniform4f(program->view, s.view.minX(), s.view.minY(), s.view.size.width, s.view.size.height);
    glUniform1f(program->flipY, s.flipped ? -1.0f : 1.0f);
    glUniform1i(program->texture, 0);
    if (program->alphaThreshold >= 0) glUniform1f(program->alphaThreshold, alphaThreshold);
    if (shader) {
        // The step from one texel to the next: a 256 by 128 picture gives 1/256 and 1/128, the
        // white pixel 1 and 1.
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

GlRenderer::GlRenderer(unsigned framebuffer) : s_(std::make_unique<State>()) {
    s_->create(framebuffer);
}

// The id leaves the live set last; whatever is queued under it afterwards is discarded by another
// renderer's releaseDead.
GlRenderer::~GlRenderer() {
    s_->releaseDead();
    s_->destroyRetained();
    liveContexts().erase(s_->context);
}

// Deletes nothing through GL, as the handles died with the old context. create then takes a new
// id, and a texture bearing the old one is uploaded again when next used.
void GlRenderer::contextRecreated(unsigned framebuffer) {
    liveContexts().erase(s_->context);
    s_->surfaces.clear();
    s_->vertices.clear();
    s_->indices.clear();
    s_->programs.forget();
    s_->lastFrame = nullptr;  // it died with the old context
    s_->create(framebuffer);
}

unsigned GlRenderer::contextId() const {
    return s_->context;
}

void GlRenderer::setWindowArea(const std::optional<Rect>& area, Size framebuffer) {
    s_->windowArea.reset();
    s_->framebufferSize = framebuffer;
    if (!area) return;
    // Rounded to whole pixels, 10.4 to 10 and 10.5 to 11. It takes effect at the next beginFrame,
    // which uses the corner and takes the size from its own argument.
    s_->windowArea = GlPixelRect{int(std::lround(area->minX())), int(std::lround(area->minY())),
                                 int(std::lround(area->size.width)), int(std::lround(area->size.height))};
}

void GlRenderer::beginFrame(const Rect& worldView, Size pixels, Color4 clear) {
    s_->releaseDead();
    s_->surfaces.clear();
    GlSurface window;
    window.framebuffer = s_->windowFramebuffer;
    // At least one pixel, as readPixels takes a width of 0 to mean that no frame has ended yet.
    window.width = std::max(1, int(std::lround(pixels.width)));
    window.height = std::max(1, int(std::lround(pixels.height)));
    window.view = worldView;
    if (s_->windowArea) {
        window.x = s_->windowArea->x;
        window.y = s_->windowArea->y;
        window.boxed = true;
        // Comes before the window surface is bound and cleared, since this blackens the whole
        // framebuffer.
        s_->clearBars();
    }
    s_->surfaces.push_back(window);
    s_->drawCalls = 0;
    s_->bindSurface(window);
    // glClear obeys the stencil mask, so it is opened for the clear and shut again, which keeps
    // ordinary drawing from changing clip bits.
    glStencilMask(0xff);
    glClearStencil(0);
    // The clear colour is premultiplied too: red 255 at alpha 128 clears to about 0.5, not 1.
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
    s_->finishFrame();
}

// The frame goes to the driver now, whether or not a swap or a read follows, and at most one frame is in its hands:
// a driver that draws on threads of its own keeps every frame not yet drawn, and what it used, so frames that
// nothing swaps or reads (an offscreen context, one frame in many drawn) would pile up. A window's swap has
// waited for the frame before already, so this costs it nothing.
void GlRenderer::State::finishFrame() {
    constexpr GLuint64 kLongestWaitNs = 1'000'000'000;
    if (lastFrame) {
        // Waits a second at most; after that the new frame goes on, whether or not the old one is
        // done.
        glClientWaitSync(lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNs);
        glDeleteSync(lastFrame);
    }
    lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

namespace {

// Corners all of alpha 0 blend to nothing (colours are premultiplied), unless the blend overwrites or a shader of
// its own may ignore the colour: invisible layers cost no fill.
bool leavesNoMark(std::span<const Vertex> vertices, Blend blend, const Shader* shader) {
    if (shader || blend == Blend::Opaque) return false;
    return std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 0; });
}

}  // namespace

void GlRenderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices, Blend blend, Shader* shader) {
    State& s = *s_;
    if (s.surfaces.empty() || vertices.empty() || indices.empty()) return;
    if (vertices.size() > kMaxBatchVertices) {
        Log::warn("render", "a draw of %zu corners is left out: one draw takes at most %zu", vertices.size(),
                  kMaxBatchVertices);
        return;
    }
    if (texture && texture->image().empty()) texture = nullptr;
    if (shader && shader->gpuFailed) shader = nullptr;
    // With a threshold of kNoAlphaTest the stencil program keeps fragments of alpha 0, as 0 <= -1
    // is false, so stencil draws are not skipped.
    if (leavesNoMark(vertices, blend, shader) && !s.drawingStencil) return;
    const bool sameState = texture == s.batchTexture.get() && blend == s.batchBlend && shader == s.batchShader.get();
    if (!sameState) {
        s.flush();
        s.batchTexture = texture;
        s.batchBlend = blend;
        s.batchShader = shader;
    } else if (s.vertices.size() + vertices.size() > kMaxBatchVertices) {
        // Say 65000 corners wait and 600 arrive: 65600 would overrun the 16-bit indices.
        s.flush();
    }

    // Taken after any flush. With 4 corners waiting, a triangle 0, 1, 2 is stored as 4, 5, 6.
    const auto base = std::uint16_t(s.vertices.size());
    for (const Vertex& v : vertices) {
        Vertex p = v;
        p.color = {premultiplied(v.color.r, v.color.a), premultiplied(v.color.g, v.color.a),
                   premultiplied(v.color.b, v.color.a), v.color.a};
        s.vertices.push_back(p);
    }
    // A triangle that names a corner it was not given is left out whole, so the rest keep their corners.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        // One or two indices left over at the end form no triangle and are ignored.
        const std::uint16_t* corner = &indices[t];
        if (corner[0] >= vertices.size() || corner[1] >= vertices.size() || corner[2] >= vertices.size()) continue;
        for (int k = 0; k < 3; ++k) s.indices.push_back(std::uint16_t(base + corner[k]));
    }
    // A shader's uniforms belong to this draw; the next may set others.
    if (shader) s.flush();
}

// Outside a frame this is the view of the last one that ended.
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
