#pragma once
// A window that runs the engine: the SDL window with its GL ES context, the GL renderer, the
// platform services, input and the frame loop, set up and torn down in the right order. The app
// and the window tests both run on it.

#include <memory>
#include <string>

#include "desktop/FrameLoop.h"
#include "desktop/InputMap.h"
#include "desktop/Lifecycle.h"
#include "desktop/SdlPlatform.h"
#include "desktop/Window.h"

namespace eng {
class GlRenderer;
class Scene;
}  // namespace eng

namespace desktop {

class HostWindow {
public:
    /// Opens the window and attaches it to the Director, or returns null with one line in *error.
    static std::unique_ptr<HostWindow> open(const Window::Config& config, std::string* error);
    /// Ends cleanly: writes out what is kept, forgets every scene, then closes the context and window.
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    void run(eng::Scene* first);
    /// Runs the loop over the scene that is already running (the core launched its own).
    void run();
    [[nodiscard]] Window& window() { return *window_; }
    [[nodiscard]] SdlPlatform& platform() { return platform_; }
    [[nodiscard]] Lifecycle& lifecycle() { return lifecycle_; }

    struct Token;  // only open() makes host windows
    HostWindow(const Token&, std::unique_ptr<Window> window);

private:
    /// Gives the app the part of the window that its shape allows (WindowShape.h); the rest shows bars.
    void fitToWindow();

    std::unique_ptr<Window> window_;
    SdlPlatform platform_;
    Lifecycle lifecycle_;
    InputMap input_;
    FrameLoop loop_;
    std::unique_ptr<eng::GlRenderer> renderer_;
};

}  // namespace desktop
