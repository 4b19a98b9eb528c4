#pragma once
// A drawing context that needs no display, for tests, the driver and screenshots: an OpenGL ES 3
// context with a stencil buffer behind an invisible window, and a renderer of a given pixel size.
//
//     std::string why;
//     auto gl = OffscreenContext::create(1200, 540, &why);  // null, with one line in why, when impossible
//     Image shot = gl->drawScene();                         // the running scene, once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace eng {

class GlRenderer;
class Node;

class OffscreenContext {
public:
    static std::unique_ptr<OffscreenContext> create(int width, int height, std::string* error = nullptr);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    [[nodiscard]] GlRenderer& renderer();
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    /// Makes the director draw here: its window size becomes this context's, its renderer this one.
    void attachToDirector();
    /// Draws the running scene once, changed or not, and returns the frame. The director is attached
    /// only for this draw, so later frames stay undrawn (and fast) unless attachToDirector() was called.
    Image drawScene();
    /// Waits until everything drawn so far has reached the pixels, so that a draw can be timed whole.
    void finish();
    /// Draws one subtree, as if its parent sat at the world origin, showing worldView; no director needed.
    Image draw(Node& root, const Rect& worldView, Color4 clear = {0, 0, 0, 255});
    /// Throws the context away and makes a new one, as a device does when it loses it; every picture
    /// uploads again at its next draw.
    bool recreateContext(std::string* error = nullptr);

private:
    OffscreenContext() = default;
    bool makeContext(std::string* error);
    void dropContext();

    int width_ = 0, height_ = 0;
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool ownsVideo_ = false;
    std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace eng
