#pragma once
// The app's life cycle as the host sees it: going to the background (the window is minimised or
// hidden; losing the focus is not), coming back, and ending. The desktop host and the driver share it.
// In the background the director holds every action and schedule, and the settings are on disk. Each
// change also runs the core's own hook (GameApp).

namespace desktop {

class Lifecycle {
public:
    /// Director events that nodes can listen for.
    static constexpr const char* kBackgroundEvent = "background";
    static constexpr const char* kForegroundEvent = "foreground";

    /// Each happens once per change; repeated calls do nothing.
    void enterBackground();
    void enterForeground();
    /// Writes out whatever is kept, before the process ends.
    void shutDown();
    [[nodiscard]] bool inBackground() const { return background_; }

private:
    static void flushStorage();
    bool background_ = false;
    bool shutDown_ = false;
};

}  // namespace desktop
