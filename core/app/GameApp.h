#pragma once
// The application object: what a host calls when the core starts, goes to the background, comes
// back and ends. The desktop host and the JNI side call the same four hooks; neither does more.
//
//     GameApp app;
//     app.launch();          // services, design size, first-run settings, the first scene
//     app.enterBackground();
//     app.enterForeground();
//     app.exit();

#include <string>
#include <vector>

/// What the drawing surface must offer, in bits per channel.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class GameApp {
public:
    static constexpr float kDesignWidth = 2400;
    static constexpr float kDesignHeight = 1080;
    static constexpr float kFrameInterval = 1.0f / 60;
    /// The settings store's file in the writable folder.
    static constexpr const char* kSettingsFile = "settings.db";

    [[nodiscard]] static SurfaceAttributes surfaceAttributes() { return {}; }
    /// The pictures of the first frame after launch, which a host may decode while its window opens.
    [[nodiscard]] static std::vector<std::string> firstPictures();

    /// Opens the settings store (unless the host already has) and the sound device, sets the search
    /// folders and the design size, writes the first-run defaults and the per-launch resets, and runs
    /// the splash scene. Files::writableDir() and the asset root must be set. Always true.
    bool launch();
    /// Holds the engine, silences new sounds and makes the settings durable.
    void enterBackground();
    /// Empties the picture caches, resumes, and brings the user back to a screen that fits his sign-in.
    void enterForeground();
    /// Makes the settings durable before the process ends.
    void exit();

    void setUserDefaultParameters();

private:
    static void chooseSceneAfterForeground();
};
