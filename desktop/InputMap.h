#pragma once
// Turns SDL events into the Director's input and life-cycle calls. The mouse is touch 0.

#include <functional>
#include <optional>

#include "engine/input/Input.h"

union SDL_Event;
struct SDL_Keysym;

namespace desktop {

class Window;
class Lifecycle;

class InputMap {
public:
    InputMap(Window& window, Lifecycle& lifecycle) : window_(window), lifecycle_(lifecycle) {}

    enum class Outcome { Ignored, Handled, Quit };
    Outcome handle(const SDL_Event& event);
    /// Called when the window's size changes, to fit the app to it again.
    void onResize(std::function<void()> fit) { fit_ = std::move(fit); }

    /// The engine's key for an SDL key code, if it has one.
    static std::optional<eng::Key> keyFor(int sdlKeycode);
    /// The same for a key with its modifiers: Ctrl-V, Shift-Insert and the paste key are Key::Paste.
    static std::optional<eng::Key> keyOf(const SDL_Keysym& key);

private:
    Outcome handleWindowEvent(const SDL_Event& event);
    Outcome handleKeyDown(const SDL_Event& event);
    void handleMouseButton(const SDL_Event& event);
    void handleWheel(const SDL_Event& event);
    [[nodiscard]] eng::Vec2 toPixels(int x, int y) const;
    void resize();
    void cancelTouch();

    Window& window_;
    Lifecycle& lifecycle_;
    bool touching_ = false;
    std::function<void()> fit_;
};

}  // namespace desktop
