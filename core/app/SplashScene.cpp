/*
 * Two ways lead from this scene to ConnectionScene, and both build it only at the moment of the
 * swap. The usual one is the callback that createScene schedules. The other is the completed event
 * of the video layer that resumeSplashVideo or addSplashVideo starts.
 */
#include "core/app/SplashScene.h"

#include "core/app/ConnectionScene.h"
#include "core/app/VideoPlayerLayer.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"

SplashScene* SplashScene::createScene() {
    auto* scene = make<SplashScene>();
    consumeBackKey(scene, {});
    claimAllTouches(scene);
    scene->setName(kSceneName);
    scene->intializeVariables();
    // The caller must first receive this scene and show it before it can be replaced, so the swap
    // is left to the scheduler.
    scene->scheduleOnce(
        "createComponents", [scene] { scene->createComponents(0); }, 0);
    return scene;
}

void SplashScene::intializeVariables() {
    videoLayer = nullptr;
}

void SplashScene::createComponents(float) {
    replaceRunningScene(ConnectionScene::createScene());
}

void SplashScene::resumeSplashVideo() {
    if (videoLayer)
        videoLayer->resumeVideo();
    else
        addSplashVideo(0);
}

void SplashScene::addSplashVideo(float) {
    auto* layer = VideoPlayerLayer::create(
        kVideoFile, false, [this](eng::Node* sender, int event) { onVideoPlayComplete(sender, event); });
    Common::setScreenPosition(layer);
    layer->setAnchor({0, 0});
    addChild(layer);
    videoLayer = layer;
    layer->playVideo();
}

void SplashScene::onVideoPlayComplete(eng::Node*, int event) {
    // Playing, paused and stopped events are ignored; only a finished video moves on.
    if (event == VideoPlayerLayer::kCompleted) replaceRunningScene(ConnectionScene::createScene());
}

VideoPlayerLayer* SplashScene::video() const {
    return videoLayer.get();
}
