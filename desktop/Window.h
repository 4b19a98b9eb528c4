#pragma once
// The desktop window: SDL2 with an OpenGL ES 3 context that has a stencil buffer.

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace desktop {

class Window {
public:
    struct Config {
        std::string title = "Tavlin";
        eng::Size size;  // 0 x 0: the default size, shrunk to fit the display
        bool fullscreen = false;
    };

    /// Connects to the display, or returns false with one line in *error. open() does it when it is not done yet.
    /// SDL may start a helper process on the way (the session bus's launcher): forking is sound only while the
    /// program has a single thread, so a program that starts threads reaches the display before them.
    static bool reachDisplay(std::string* error);
    /// Opens the window, or returns null and one line in *error (no display, no OpenGL ES 3).
    static std::unique_ptr<Window> open(const Config& config, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable size in pixels, which may exceed the window's size on high-density screens.
    [[nodiscard]] eng::Size pixelSize() const;
    /// Drawable pixels per window unit, for mapping mouse positions.
    [[nodiscard]] eng::Vec2 pixelRatio() const;
    [[nodiscard]] bool minimised() const;
    [[nodiscard]] std::uint32_t id() const;
    [[nodiscard]] SDL_Window* sdl() const { return window_; }
    void swap();

    /// The default size, shrunk (keeping its shape) to fit a usable area of the given size.
    static eng::Size fit(eng::Size wanted, eng::Size usable);
    static constexpr eng::Size kDefaultSize{1600, 720};

    struct Token;  // only open() makes windows
    explicit Window(const Token&) {}

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace desktop
