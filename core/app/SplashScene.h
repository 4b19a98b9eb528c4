#pragma once
// The first scene of every start: it shows nothing, swallows input and on the next frame hands over to
// a freshly built connecting scene. It also carries a splash-video path that no start takes.

#include "engine/base/Object.h"
#include "engine/scene/Scene.h"

class VideoPlayerLayer;

class SplashScene final : public eng::Scene {
public:
    /// A new splash scene; null when it cannot be built.
    static SplashScene* createScene();
    static constexpr const char* kSceneName = "SPLASH_SCENE";
    static constexpr const char* kVideoFile = "Splash_video.mp4";

    void createComponents(float);
    void intializeVariables();
    void addSplashVideo(float);
    void resumeSplashVideo();
    void onVideoPlayComplete(eng::Node* sender, int event);

    [[nodiscard]] VideoPlayerLayer* video() const;

private:
    eng::Handle<VideoPlayerLayer> videoLayer;
};
