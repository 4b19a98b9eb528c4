/*
 * Joins the window, input, frame loop and renderer to the one Director, and parts them again in
 * the destructor. The Director holds plain pointers to the platform and renderer, so they must be
 * cleared before those objects die.
 */
#include "desktop/HostWindow.h"

#include "desktop/WindowShape.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace desktop {

// Defined only here, so other code cannot make one, although make_unique needs the constructor to
// be public.
struct HostWindow::Token {};

HostWindow::HostWindow(const Token&, std::unique_ptr<Window> window)
    : window_(std::move(window)),
      input_(*window_, lifecycle_),
      loop_(*window_, input_, platform_, lifecycle_),
      renderer_(std::make_unique<eng::GlRenderer>()) {
    FrameLoop::catchQuitSignals();
    auto& director = eng::Director::get();
    director.setPlatform(&platform_);
    fitToWindow();
    input_.onResize([this] { fitToWindow(); });
    director.setRenderer(renderer_.get());
}

void HostWindow::fitToWindow() {
    const eng::Size pixels = window_->pixelSize();
    const eng::Rect area = appArea(pixels);
    eng::Director::get().setWindowSize(area.size);
    // A supported shape uses the whole window and needs no separate area.
    if (supportedShape(pixels)) {
        renderer_->setWindowArea(std::nullopt, pixels);
        return;
    }
    // The renderer counts rows from the bottom.
    const float fromBottom = pixels.height - area.maxY();
    renderer_->setWindowArea(eng::Rect{{area.minX(), fromBottom}, area.size}, pixels);
}

std::unique_ptr<HostWindow> HostWindow::open(const Window::Config& config, std::string* error) {
    auto window = Window::open(config, error);
    if (!window) return nullptr;
    return std::make_unique<HostWindow>(Token{}, std::move(window));
}

HostWindow::~HostWindow() {
    // Kept data is written out while the scenes and the Director are still whole.
    lifecycle_.shutDown();
    auto& director = eng::Director::get();
    // Scenes go first, while the context that holds their textures is still current.
    director.reset();
    director.setRenderer(nullptr);
    director.setPlatform(nullptr);
    renderer_.reset();
}

void HostWindow::run(eng::Scene* first) {
    eng::Director::get().runWithScene(first);
    loop_.run();
}

void HostWindow::run() {
    loop_.run();
}

}  // namespace desktop
