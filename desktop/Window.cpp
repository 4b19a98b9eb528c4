/*
 * Brings up SDL's video, opens a window with an OpenGL ES context and reports its size and state.
 * The steps in open build on each other: display and hints, context attributes, window, context.
 * When one fails, open returns null with a message in *error, and the destructor of the half-built
 * Window frees what was made. reachDisplay can also be called ahead of open, which then finds the
 * video running and does not start it again.
 */
#include "desktop/Window.h"

#include <algorithm>

#include <SDL.h>

namespace desktop {

struct Window::Token {};

namespace {

constexpr int kStencilBits = 8;
// Room left for the window's frame and the desktop's panels when the display is small.
constexpr float kUsableShare = 0.95f;

// A variable that is set but empty counts as not set.
bool isSet(const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
}

// Only the desktop's own displays: without one SDL would fall back to drawing nowhere. A driver named in
// SDL_VIDEODRIVER (offscreen, say) is taken as asked.
bool chooseDisplay(std::string* error) {
    if (isSet("SDL_VIDEODRIVER")) return true;
    if (isSet("WAYLAND_DISPLAY")) {
        // SDL tries the listed drivers in order, so X11 is the fallback for Wayland only when
        // DISPLAY names one.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("DISPLAY") ? "wayland,x11" : "wayland");
    } else if (isSet("DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    } else {
        *error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    return true;
}

// Checks the variables in the same order as chooseDisplay, and may be called only after that has
// succeeded: the last line relies on DISPLAY being set.
std::string displayName() {
    if (isSet("SDL_VIDEODRIVER")) return std::string("of SDL_VIDEODRIVER=") + SDL_getenv("SDL_VIDEODRIVER");
    if (isSet("WAYLAND_DISPLAY")) return std::string("WAYLAND_DISPLAY=") + SDL_getenv("WAYLAND_DISPLAY");
    return std::string("DISPLAY=") + SDL_getenv("DISPLAY");
}

bool initVideo(std::string* error) {
    if (!chooseDisplay(error)) return false;
    // GL ES through EGL on X11 too, so that the same libGLESv2 calls work on every display.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Lets the input method show its own candidate window. Like the other hints here, it is set
    // before the video starts.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The click that gives the window the focus also reaches the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The frame loop catches SIGINT and SIGTERM itself, also when a shell started the app ignoring them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = "cannot reach the display " + displayName() + " (" + SDL_GetError() + ")";
        return false;
    }
    return true;
}

// SDL picks the window's pixel format from these attributes, so they must be set before the window
// is created. The sizes are minimums: 0 for depth asks for no depth buffer.
void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

eng::Size usableArea() {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {};
    return {bounds.w * kUsableShare, bounds.h * kUsableShare};
}

}  // namespace

eng::Size Window::fit(eng::Size wanted, eng::Size usable) {
    if (usable.width <= 0 || usable.height <= 0) return wanted;
    float shrink = std::min({1.0f, usable.width / wanted.width, usable.height / wanted.height});
    return {std::max(1.0f, std::floor(wanted.width * shrink)), std::max(1.0f, std::floor(wanted.height * shrink))};
}

bool Window::reachDisplay(std::string* error) {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 || initVideo(error);
}

std::unique_ptr<Window> Window::open(const Config& config, std::string* error) {
    if (!reachDisplay(error)) return nullptr;
    requestContext();
    // A configured size is used as given, even when it exceeds the display; only the default is
    // fitted.
    eng::Size size = config.size.width > 0 ? config.size : fit(kDefaultSize, usableArea());
    std::uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    auto window = std::make_unique<Window>(Token{});
    window->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       int(size.width), int(size.height), flags);
    if (!window->window_) {
        *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        *error = std::string("cannot get OpenGL ES 3 with a stencil buffer: ") + SDL_GetError();
        return nullptr;
    }
    // Makes swap wait for the display's refresh. It applies to the current context, which
    // SDL_GL_CreateContext has just set.
    SDL_GL_SetSwapInterval(1);
    // Text input runs only while an edit box has the focus.
    SDL_StopTextInput();
    return window;
}

Window::~Window() {
    // The context goes before its window, and the video last. Either pointer may be null after a
    // failed open, but the video was started by then, so it is shut down regardless.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Measured in pixels, which on a high-density display can be more than the window's size in SDL's
// own units.
eng::Size Window::pixelSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

// Pixels per window unit on each axis: a 1600 x 720 window with 3200 x 1440 pixels gives 2 and 2.
// A window without area gives 1 and 1 rather than a division by zero.
eng::Vec2 Window::pixelRatio() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    eng::Size pixels = pixelSize();
    if (w <= 0 || h <= 0) return {1, 1};
    return {pixels.width / float(w), pixels.height / float(h)};
}

bool Window::minimised() const {
    // A hidden window counts as minimised too.
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(window_);
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace desktop
