/*
 * Draws a node and its subtree into a texture that can be shown or saved like a picture. The
 * shorter render calls and renderScene fill in the view and the director's renderer, then end in
 * the overload that takes a renderer, where the drawing is bracketed by beginTarget and endTarget.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace eng {

Ref<RenderTarget> RenderTarget::create(int width, int height) {
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) return nullptr;
    Ref<RenderTarget> t(new RenderTarget);
    t->width_ = width;
    t->height_ = height;
    Image blank;
    blank.width = width;
    blank.height = height;
    // All zeros is transparent black, the content until the first render.
    blank.rgba.assign(std::size_t(width) * height * 4, 0);
    t->texture_ = Texture::fromImage(std::move(blank));
    return t;
}

RenderTarget::~RenderTarget() {
    // The GPU objects are queued for release, each with the context it belongs to, instead of
    // being deleted here. A zero handle has nothing to release.
    auto& queue = gpuReleaseQueue();
    if (gpuFramebuffer) queue.push_back({GpuRelease::Kind::Framebuffer, gpuFramebuffer, gpuContext});
    if (gpuStencil) queue.push_back({GpuRelease::Kind::Renderbuffer, gpuStencil, gpuContext});
}

bool RenderTarget::render(Node& node, Color4 clear) {
    return render(node, Rect{{0, 0}, {float(width_), float(height_)}}, clear);
}

bool RenderTarget::render(Node& node, const Rect& worldView, Color4 clear) {
    Renderer* renderer = Director::get().renderer();
    return renderer && render(*renderer, node, worldView, clear);
}

bool RenderTarget::render(Renderer& renderer, Node& node, const Rect& worldView, Color4 clear) {
    renderer.beginTarget(*this, worldView, clear);
    // The identity transform leaves out the node's ancestors, so worldView is in the coordinates
    // of its parent.
    node.visit(renderer, Affine{}, true);
    renderer.endTarget(*this);
    return true;
}

bool RenderTarget::renderScene(Color4 clear) {
    Director& director = Director::get();
    Node* scene = director.runningScene();
    return scene && render(*scene, Rect{director.visibleOrigin(), director.visibleSize()}, clear);
}

bool RenderTarget::save(const std::string& path, bool withAlpha) const {
    if (withAlpha) return image().save(path);
    Image opaque = image();
    // Over black, as the picture would look on an empty screen.
    for (std::size_t i = 0; i + 3 < opaque.rgba.size(); i += 4) {
        const unsigned a = opaque.rgba[i + 3];
        // A channel of 200 at alpha 128 becomes 100.
        for (int c = 0; c < 3; ++c) opaque.rgba[i + c] = std::uint8_t((opaque.rgba[i + c] * a + 127) / 255);
        opaque.rgba[i + 3] = 255;
    }
    return opaque.save(path);
}

}  // namespace eng
