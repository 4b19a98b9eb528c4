#pragma once
// The host's frame loop: 60 frames a second while something changes, asleep on the event queue while
// nothing does, and slower still in the background.

#include <chrono>

namespace desktop {

class Window;
class InputMap;
class SdlPlatform;
class Lifecycle;

class FrameLoop {
public:
    FrameLoop(Window& window, InputMap& input, SdlPlatform& platform, Lifecycle& lifecycle)
        : window_(window), input_(input), platform_(platform), lifecycle_(lifecycle) {}

    /// Runs until the window closes, Ctrl-C (SIGINT) or SIGTERM, or the app asks to end.
    void run();
    /// Makes SIGINT and SIGTERM end the loop at its next pass, however the process was started.
    static void catchQuitSignals();
    /// One pass: events, one frame, presenting it. False once the loop should end.
    bool step();

    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr double kBackgroundFrameSeconds = 0.1;

private:
    using Clock = std::chrono::steady_clock;
    bool pumpEvents();
    void waitForNextFrame(bool drew);
    [[nodiscard]] float elapsedSeconds();

    Window& window_;
    InputMap& input_;
    SdlPlatform& platform_;
    Lifecycle& lifecycle_;
    Clock::time_point last_ = Clock::now();
    bool started_ = false;
    bool drewOnce_ = false;
};

}  // namespace desktop
