/*
 * Stands in for a real renderer in text tests: each drawTriangles call becomes one record of
 * texture, bounds and colour, and the remaining drawing calls do nothing. The view it reports is a
 * plain field that a test or beginFrame sets.
 */
#pragma once
// A renderer that draws nothing and remembers every quad, with a view that tests move.

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace textpixels {

class RecordingRenderer final : public eng::Renderer {
public:
    struct Quad {
        // Not owned: valid only while the drawn node or the test keeps the texture alive.
        eng::Texture* texture;
        eng::Rect bounds;  // world
        eng::Color4 color;
    };

    eng::Rect viewRect{{0, 0}, {2400, 1080}};
    // Grows until a test clears it; beginFrame leaves it alone.
    std::vector<Quad> quads;

    void beginFrame(const eng::Rect& worldView, eng::Size, eng::Color4) override { viewRect = worldView; }
    void endFrame() override {}
    void drawTriangles(eng::Texture* texture, std::span<const eng::Vertex> vertices, std::span<const std::uint16_t>,
                       eng::Blend, eng::Shader*) override {
        // Starts at the first vertex, since an empty box at the origin would stretch the bounds to
        // (0, 0). There must be at least one vertex.
        eng::Rect box{{vertices[0].x, vertices[0].y}, {0, 0}};
        for (const auto& v : vertices) box = box.unite({{v.x, v.y}, {0, 0}});
        quads.push_back({texture, box, vertices[0].color});
    }
    void pushClip(const std::function<void()>&, float, bool) override {}
    void popClip() override {}
    void pushScissor(const eng::Rect&) override {}
    void popScissor() override {}
    void beginTarget(eng::RenderTarget&, const eng::Rect&, eng::Color4) override {}
    void endTarget(eng::RenderTarget&) override {}
    eng::Image readPixels() override { return {}; }
    [[nodiscard]] eng::Rect view() const override { return viewRect; }
    [[nodiscard]] std::size_t drawCalls() const override { return quads.size(); }
};

}  // namespace textpixels
