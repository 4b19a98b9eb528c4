/*
 * Wraps one eng::VideoView and steers it through its own events. addVideoPlayer builds a view for
 * the remembered path and sends its events to videoEventCallback, which undoes a pause, restarts a
 * repeating video and then informs the owner. playVideo and resumeVideo build the view from the
 * same path when there is none.
 */
#include "core/app/VideoPlayerLayer.h"

#include "engine/ui/VideoView.h"

namespace {
constexpr eng::Color4 kLayerColour{110, 200, 0, 255};
constexpr eng::Size kLayerSize{500, 500};
}  // namespace

VideoPlayerLayer* VideoPlayerLayer::create(const std::string& path, bool repeat, EventCallback eventCallback) {
    auto* layer = make<VideoPlayerLayer>();
    layer->setColors(kLayerColour, kLayerColour);
    layer->setContentSize(kLayerSize);
    layer->repeatVideo = repeat;
    layer->eventCallback = std::move(eventCallback);
    layer->addVideoPlayer(path);
    return layer;
}

void VideoPlayerLayer::addVideoPlayer(const std::string& path) {
    videoPath = path;
    auto* player = eng::VideoView::create(contentSize());
    // The path is already stored and the old view stays in place, so playVideo can try again
    // later.
    if (!player) return;
    player->setAnchor({0, 0});
    player->setPosition(0, 0);
    player->setFileName(path);
    player->onEvent([this](eng::VideoView* sender, eng::VideoEvent event) { videoEventCallback(sender, int(event)); });
    if (videoPlayer) videoPlayer->removeFromParent();
    addChild(player);
    videoPlayer = player;
}

void VideoPlayerLayer::playVideo() {
    if (!videoPlayer) addVideoPlayer(videoPath);
    if (videoPlayer) videoPlayer->play();
}

void VideoPlayerLayer::videoEventCallback(eng::Node* sender, int event) {
    if (event == kPaused) {
        if (auto* player = dynamic_cast<eng::VideoView*>(sender)) player->resume();
    } else if (event == kCompleted && repeatVideo) {
        // A repeat plays in a new view; the owner still hears of each completed run below.
        addVideoPlayer(videoPath);
        playVideo();
    }
    if (eventCallback) eventCallback(sender, event);
}

void VideoPlayerLayer::resumeVideo() {
    if (videoPlayer) {
        videoPlayer->pause();
        videoPlayer->setVisible(true);
        videoPlayer->resume();
    } else {
        addVideoPlayer(videoPath);
    }
    playVideo();
}

eng::VideoView* VideoPlayerLayer::player() const {
    return videoPlayer.get();
}
