/*
 * Turns drawing requests into calls on the virtual back end and builds the shader objects that
 * sprites may carry. A quad becomes four vertices and six indices for drawTriangles, and the view
 * test measures against whatever view() reports. Shaders here are source text plus uniforms, with
 * no GL call made; a destroyed one leaves its program handle in the release queue.
 */
#include "engine/render/Renderer.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

void Renderer::drawQuad(Texture* texture, const Vec2 corners[4], const Rect& uv, Color4 color, Blend blend,
                        Shader* shader) {
    // uv.origin is the top left in texture space (v down), so the upper corners take minY.
    const Vertex vertices[4] = {
        {corners[0].x, corners[0].y, uv.minX(), uv.maxY(), color},
        {corners[1].x, corners[1].y, uv.maxX(), uv.maxY(), color},
        {corners[2].x, corners[2].y, uv.maxX(), uv.minY(), color},
        {corners[3].x, corners[3].y, uv.minX(), uv.minY(), color},
    };
    // Both triangles share the diagonal from corner 0 to corner 2, so the corners must run around
    // the outline in order.
    static constexpr std::uint16_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, vertices, kIndices, blend, shader);
}

bool Renderer::outOfView(const Affine& world, const Rect& local) const {
    const Vec2 corners[4] = {world.apply(local.origin), world.apply({local.maxX(), local.minY()}),
                             world.apply({local.maxX(), local.maxY()}), world.apply({local.minX(), local.maxY()})};
    Rect box{corners[0], {0, 0}};
    for (const Vec2& c : corners) box = box.unite(Rect{c, {0, 0}});
    return !box.intersects(view());
}

Ref<Shader> Shader::fromSource(std::string fragmentSource) {
    Ref<Shader> s(new Shader);
    s->source_ = std::move(fragmentSource);
    return s;
}

Ref<Shader> Shader::fromFile(const std::string& file) {
    auto text = Files::get().readText(file);
    if (!text) {
        Log::error("render", "missing shader \"%s\"", file);
        return nullptr;
    }
    return fromSource(std::move(*text));
}

// With radius 8 the taps lie 2 texels apart and reach 8 texels each way; a tap at the end of an
// axis weighs exp(-2), about 0.14 of the centre one. Dividing by the sum of the weights keeps the
// brightness.
Ref<Shader> Shader::blur(float radius) {
    // Weights of a Gaussian with sigma = radius / 2, sampled on a 9 x 9 grid that spans the radius.
    Ref<Shader> s = fromSource(R"(
uniform float u_radius;
void main() {
    const int kTaps = 4;
    vec2 stepUv = u_texelSize * u_radius / float(kTaps);
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int y = -kTaps; y <= kTaps; ++y) {
        for (int x = -kTaps; x <= kTaps; ++x) {
            vec2 d = vec2(float(x), float(y)) / float(kTaps);
            float w = exp(-2.0 * dot(d, d));
            sum += w * texture(u_texture, clamp(v_uv + vec2(x, y) * stepUv, vec2(0.0), vec2(1.0)));
            total += w;
        }
    }
    fragColor = sum / total * v_color;
}
)");
    s->setUniform("u_radius", radius);
    return s;
}

Shader::~Shader() {
    // Handle 0 means that no program was made, so there is nothing to release.
    if (gpuHandle) gpuReleaseQueue().push_back({GpuRelease::Kind::Program, gpuHandle, gpuContext});
}

}  // namespace eng
