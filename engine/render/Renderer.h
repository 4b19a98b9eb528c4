#pragma once
// The drawing back end that nodes talk to. Draws are collected and batched; the GL ES back end
// flushes them. Nothing here needs a context until a frame is actually drawn.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"

namespace eng {

class Texture;
struct Affine;

struct Vertex {
    float x = 0, y = 0;  // world design points
    float u = 0, v = 0;  // texture coordinates, 0..1, v down
    Color4 color;        // premultiplied by the renderer
};

enum class Blend { Normal, Additive, Opaque };

/// A fragment shader of a sprite's own, with named float uniforms. The source is the body of a
/// GLSL ES 3.00 shader (no #version line) and sees `uniform sampler2D u_texture; uniform vec2
/// u_texelSize; in vec2 v_uv; in vec4 v_color; out vec4 fragColor;`. Colours are premultiplied.
class Shader : public Object {
public:
    static Ref<Shader> fromSource(std::string fragmentSource);
    /// Null (reported) when the file does not exist.
    static Ref<Shader> fromFile(const std::string& file);
    /// A two-dimensional Gaussian blur of the picture; radius in texture pixels.
    static Ref<Shader> blur(float radius);
    ~Shader() override;
    void setUniform(const std::string& name, float value) { uniforms_[name] = {value, 0, 0, 0, 1}; }
    void setUniform(const std::string& name, float x, float y) { uniforms_[name] = {x, y, 0, 0, 2}; }
    void setUniform(const std::string& name, float x, float y, float z, float w) { uniforms_[name] = {x, y, z, w, 4}; }
    struct Value {
        float x, y, z, w;
        int count;
    };
    [[nodiscard]] const std::map<std::string, Value>& uniforms() const { return uniforms_; }
    [[nodiscard]] const std::string& source() const { return source_; }
    /// Set by the renderer: its program and the drawing context that holds it.
    unsigned gpuHandle = 0;
    unsigned gpuContext = 0;
    /// The renderer reports a shader that does not compile once, and then draws with its default.
    bool gpuFailed = false;

private:
    std::string source_;
    std::map<std::string, Value> uniforms_;
};

class RenderTarget;

class Renderer {
public:
    virtual ~Renderer() = default;
    /// The world (design points) rectangle that the frame shows and the pixel size it fills.
    virtual void beginFrame(const Rect& worldView, Size pixels, Color4 clear) = 0;
    virtual void endFrame() = 0;
    /// Triangles in world points. A null texture draws plain colour.
    virtual void drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices, Blend blend = Blend::Normal,
                               Shader* shader = nullptr) = 0;
    /// A textured quad: corners in world points (lower left, lower right, upper right, upper left).
    void drawQuad(Texture* texture, const Vec2 corners[4], const Rect& uv, Color4 color, Blend blend = Blend::Normal,
                  Shader* shader = nullptr);

    /// Clipping: what drawStencil draws (pixels with alpha above threshold) becomes the mask for
    /// everything until popClip. Masks nest. inverted shows what lies outside the mask.
    virtual void pushClip(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted) = 0;
    virtual void popClip() = 0;
    /// A rectangular clip in world points (scroll views), intersected with the current one.
    virtual void pushScissor(const Rect& world) = 0;
    virtual void popScissor() = 0;

    /// Redirects drawing into an off-screen target of its own pixel size, showing worldView.
    virtual void beginTarget(RenderTarget& target, const Rect& worldView, Color4 clear) = 0;
    virtual void endTarget(RenderTarget& target) = 0;
    /// The last drawn frame's pixels.
    virtual Image readPixels() = 0;
    /// The world rectangle of the frame being drawn, for skipping nodes out of view.
    [[nodiscard]] virtual Rect view() const = 0;
    /// Whether a rectangle in node space, placed by world, lies wholly outside the view.
    [[nodiscard]] bool outOfView(const Affine& world, const Rect& local) const;
    [[nodiscard]] virtual std::size_t drawCalls() const = 0;
};

}  // namespace eng
