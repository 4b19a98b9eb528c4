/*
 * Runs the host one pass at a time: drain the SDL events, advance the Director, present what it
 * drew, then wait out the frame. A pass that returns false ends the loop, whether the cause is an
 * event, a signal, the Director or the platform. The time taken at the start of a frame serves
 * both as the next frame's delta and as the base for the wait.
 */
#include "desktop/FrameLoop.h"

#include <algorithm>
#include <csignal>

#include <SDL.h>

#include "desktop/InputMap.h"
#include "desktop/Lifecycle.h"
#include "desktop/SdlPlatform.h"
#include "desktop/Window.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

// A signal handler may do very little, so it only sets this flag, and pumpEvents reads it on the
// next pass.
volatile std::sig_atomic_t quitSignalled = 0;

void onQuitSignal(int) {
    quitSignalled = 1;
}

// A stall (a debugger, a suspended laptop) must not fast-forward every timer at once.
constexpr float kLongestFrame = 0.25f;

}  // namespace

void FrameLoop::catchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void FrameLoop::run() {
    while (step()) {
    }
}

bool FrameLoop::step() {
    if (!pumpEvents()) return false;
    auto& director = eng::Director::get();
    director.frame(elapsedSeconds());
    // Swapping without a new drawing could show a stale buffer, so an idle or background pass
    // skips it.
    bool drew = director.lastFrameDrew() && !lifecycle_.inBackground();
    if (drew) {
        window_.swap();
        if (!drewOnce_) eng::Log::info("host", "first frame shown");
        drewOnce_ = true;
    }
    platform_.reapChildren();
    if (director.ended() || platform_.quitRequested()) return false;
    waitForNextFrame(drew);
    return true;
}

bool FrameLoop::pumpEvents() {
    if (quitSignalled) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (input_.handle(event) == InputMap::Outcome::Quit) return false;
    }
    return true;
}

float FrameLoop::elapsedSeconds() {
    auto now = Clock::now();
    // The first frame has no predecessor and counts as one nominal frame. Later, a stall of 3
    // seconds is passed on as 0.25.
    float dt = started_ ? std::chrono::duration<float>(now - last_).count() : float(kFrameSeconds);
    started_ = true;
    last_ = now;
    return std::clamp(dt, 0.0f, kLongestFrame);
}

// Waits out the rest of this frame's time. While nothing was drawn it waits on the event queue, so
// that input still wakes it at once.
void FrameLoop::waitForNextFrame(bool drew) {
    double period = lifecycle_.inBackground() ? kBackgroundFrameSeconds : kFrameSeconds;
    auto due = last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
    // Time already spent counts: after 6 ms of work, a 16.67 ms frame has 10 whole milliseconds
    // left.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
    if (left <= 0) return;
    if (drew) {
        SDL_Delay(Uint32(left));
    } else {
        // With a null event SDL leaves what arrived in the queue, for pumpEvents to take on the
        // next pass.
        SDL_WaitEventTimeout(nullptr, int(left));
    }
}

}  // namespace desktop
