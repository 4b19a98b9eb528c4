#pragma once
// A green layer that plays one video file, again and again when asked, and passes the player's events
// to its owner. A paused video resumes at once.

#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/render/ColorLayer.h"

namespace eng {
class VideoView;
}

class VideoPlayerLayer final : public eng::ColorLayer {
public:
    /// The player's events by number: 0 playing, 1 paused, 2 stopped, 3 completed.
    using EventCallback = std::function<void(eng::Node* sender, int event)>;
    static constexpr int kPaused = 1;
    static constexpr int kCompleted = 3;

    /// A layer that plays nothing yet.
    static VideoPlayerLayer* create(const std::string& path, bool repeat, EventCallback eventCallback);

    void addVideoPlayer(const std::string& path);
    void playVideo();
    void videoEventCallback(eng::Node* sender, int event);
    void resumeVideo();

    [[nodiscard]] eng::VideoView* player() const;

private:
    eng::Handle<eng::VideoView> videoPlayer;
    std::string videoPath;
    bool repeatVideo = false;
    EventCallback eventCallback;
};
