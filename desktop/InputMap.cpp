/*
 * Sorts each SDL event into a Director call, a life-cycle change or a wish to quit. The left mouse
 * button acts as a single touch, and touching_ records whether that touch is down, so moves and
 * releases without a press go nowhere. Mouse positions pass through toPixels, which makes them
 * relative to the app's area within the window.
 */
#include "desktop/InputMap.h"

#include <SDL.h>

#include "desktop/Lifecycle.h"
#include "desktop/Window.h"
#include "desktop/WindowShape.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace desktop {
namespace {

constexpr int kTouchId = 0;
// Design points per wheel notch are the scroll view's business; the host passes notches, positive when
// the wheel turns away from the user.
constexpr float kNotch = 1.0f;

bool isPaste(const SDL_Keysym& key) {
    bool ctrl = (key.mod & KMOD_CTRL) != 0, shift = (key.mod & KMOD_SHIFT) != 0;
    return (ctrl && key.sym == SDLK_v) || (shift && key.sym == SDLK_INSERT) || key.sym == SDLK_PASTE;
}

}  // namespace

// Paste is tested first, because keyFor sees no modifiers and would not know Ctrl-V or
// Shift-Insert.
std::optional<eng::Key> InputMap::keyOf(const SDL_Keysym& key) {
    return isPaste(key) ? std::optional(eng::Key::Paste) : keyFor(key.sym);
}

std::optional<eng::Key> InputMap::keyFor(int sdlKeycode) {
    switch (sdlKeycode) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return eng::Key::Back;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return eng::Key::Enter;
        case SDLK_BACKSPACE:
            return eng::Key::Backspace;
        case SDLK_DELETE:
            return eng::Key::Delete;
        case SDLK_LEFT:
            return eng::Key::Left;
        case SDLK_RIGHT:
            return eng::Key::Right;
        case SDLK_UP:
            return eng::Key::Up;
        case SDLK_DOWN:
            return eng::Key::Down;
        case SDLK_HOME:
            return eng::Key::Home;
        case SDLK_END:
            return eng::Key::End;
        case SDLK_TAB:
            return eng::Key::Tab;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return eng::Key::Menu;
        default:
            return std::nullopt;
    }
}

InputMap::Outcome InputMap::handle(const SDL_Event& event) {
    auto& director = eng::Director::get();
    switch (event.type) {
        case SDL_QUIT:
            return Outcome::Quit;
        case SDL_WINDOWEVENT:
            return handleWindowEvent(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event);
            return Outcome::Handled;
        case SDL_MOUSEMOTION:
            // Movement with no button held is no touch, as a finger has no hover.
            if (!touching_) return Outcome::Ignored;
            director.touchMoved(kTouchId, toPixels(event.motion.x, event.motion.y));
            return Outcome::Handled;
        case SDL_MOUSEWHEEL:
            handleWheel(event);
            return Outcome::Handled;
        case SDL_KEYDOWN:
            return handleKeyDown(event);
        case SDL_KEYUP:
            if (auto key = keyOf(event.key.keysym)) director.keyReleased(*key);
            return Outcome::Handled;
        case SDL_TEXTINPUT:
            director.textInput(event.text.text);
            return Outcome::Handled;
        case SDL_TEXTEDITING:
            director.textEditing(event.edit.text);
            return Outcome::Handled;
        case SDL_TEXTEDITING_EXT:
            // SDL hands over ownership of this longer text, so it must be freed here once the
            // Director has had it. The pointer may be null.
            director.textEditing(event.editExt.text ? event.editExt.text : "");
            SDL_free(event.editExt.text);
            return Outcome::Handled;
        default:
            return Outcome::Ignored;
    }
}

InputMap::Outcome InputMap::handleWindowEvent(const SDL_Event& event) {
    // Events of any other window are not for this app.
    if (event.window.windowID != window_.id()) return Outcome::Ignored;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resize();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // The release may never reach a window that is hidden or has lost the focus, so the
            // touch is cancelled rather than left down.
            cancelTouch();
            lifecycle_.enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            lifecycle_.enterForeground();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            cancelTouch();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            return Outcome::Quit;
        default:
            break;
    }
    // Reached by window events without a case of their own too, such as an exposed window, so that
    // the next frame is drawn afresh.
    eng::Node::markFrameDirty();
    return Outcome::Handled;
}

InputMap::Outcome InputMap::handleKeyDown(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    auto mapped = keyOf(key);
    if (!mapped) return Outcome::Ignored;
    // Held editing keys repeat; Back and Enter act once per press.
    bool repeats = *mapped != eng::Key::Back && *mapped != eng::Key::Enter;
    // The repeat counts as handled but does not reach the Director, so holding Back closes one
    // thing, not several in a row.
    if (event.key.repeat && !repeats) return Outcome::Handled;
    eng::Director::get().keyPressed(*mapped);
    return Outcome::Handled;
}

void InputMap::handleMouseButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    auto& director = eng::Director::get();
    eng::Vec2 at = toPixels(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A press on the bars around the app is no touch.
        const eng::Size area = director.windowSize();
        // The position is relative to the app's area, so a bar on the left or top gives negative
        // values. As touching_ stays false, the release is ignored as well.
        if (at.x < 0 || at.y < 0 || at.x > area.width || at.y > area.height) return;
        // Every touch has the same id, so one still open must end before the next begins.
        if (touching_) director.touchCancelled(kTouchId);
        touching_ = true;
        director.touchBegan(kTouchId, at);
    } else if (touching_) {
        touching_ = false;
        director.touchEnded(kTouchId, at);
    }
}

void InputMap::handleWheel(const SDL_Event& event) {
    float notches = event.wheel.preciseY * kNotch;
    // A flipped wheel reports its sign reversed, and negating it restores positive as away from
    // the user.
    if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    int x = 0, y = 0;
    // The position comes from the mouse's current state, in the same window coordinates as the
    // button events.
    SDL_GetMouseState(&x, &y);
    eng::Director::get().wheel(toPixels(x, y), notches);
}

// SDL gives window coordinates, which differ from pixels on a high-density screen. With a ratio of
// 2 and an area starting at (0, 100), the mouse at (50, 80) becomes (100, 60).
eng::Vec2 InputMap::toPixels(int x, int y) const {
    eng::Vec2 ratio = window_.pixelRatio();
    const eng::Vec2 corner = appArea(window_.pixelSize()).origin;
    return {float(x) * ratio.x - corner.x, float(y) * ratio.y - corner.y};
}

void InputMap::resize() {
    // The owner's callback also sets the renderer's area. Without one, only the Director learns
    // the new size.
    if (fit_) {
        fit_();
    } else {
        eng::Director::get().setWindowSize(appArea(window_.pixelSize()).size);
    }
}

void InputMap::cancelTouch() {
    if (!touching_) return;
    // Cleared first, so a second cancel, say from losing focus and then being minimised, does
    // nothing.
    touching_ = false;
    eng::Director::get().touchCancelled(kTouchId);
}

}  // namespace desktop
