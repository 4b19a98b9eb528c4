#pragma once
// A video widget that keeps its states and reports its events but decodes nothing: no screen of the
// application plays a video. A file that is missing or empty completes as soon as it plays.

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

enum class VideoEvent { Playing = 0, Paused = 1, Stopped = 2, Completed = 3 };

class VideoView : public Widget {
public:
    enum class State { Idle, Playing, Paused, Stopped, Completed };

    static VideoView* create(Size size = {});
    VideoView();

    void setFileName(std::string file) { file_ = std::move(file); }
    [[nodiscard]] const std::string& fileName() const { return file_; }
    /// Plays from the start (or goes on after a pause). With nothing to show it completes at the next frame.
    void play();
    void pause();
    void resume();
    void stop();
    void seekTo(float seconds) { position_ = std::max(0.0f, seconds); }
    [[nodiscard]] float position() const { return position_; }
    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] bool isPlaying() const { return state_ == State::Playing; }
    void onEvent(std::function<void(VideoView* sender, VideoEvent event)> fn) { event_ = std::move(fn); }

    [[nodiscard]] Description describe() const override { return {"video", {}, file_}; }

private:
    [[nodiscard]] bool hasContent() const;
    void raise(VideoEvent e);

    std::string file_;
    State state_ = State::Idle;
    float position_ = 0;
    std::function<void(VideoView*, VideoEvent)> event_;
};

}  // namespace eng
