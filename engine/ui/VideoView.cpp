#include "engine/ui/VideoView.h"

#include <filesystem>
#include <system_error>

#include "engine/io/Files.h"

namespace eng {

namespace {
const ScheduleKey kCompleteKey = "video-complete";
}

VideoView* VideoView::create(Size size) {
    auto* v = make<VideoView>();
    v->setContentSize(size);
    return v;
}

VideoView::VideoView() {
    setAnchor({0, 0});
    setSwallowTouches(false);
}

bool VideoView::hasContent() const {
    if (file_.empty()) return false;
    std::string path = Files::get().fullPath(file_);
    if (path.empty()) return false;
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    return !ec && size > 0;
}

void VideoView::play() {
    if (state_ != State::Paused) position_ = 0;
    state_ = State::Playing;
    raise(VideoEvent::Playing);
    // The view decodes nothing (no screen plays a video): a file with content stays "playing" until it is
    // paused or stopped, and only an empty or missing one completes.
    if (!hasContent()) {
        scheduleOnce(
            kCompleteKey,
            [this] {
                if (state_ != State::Playing) return;
                state_ = State::Completed;
                raise(VideoEvent::Completed);
            },
            0);
    }
}

void VideoView::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    raise(VideoEvent::Paused);
}

void VideoView::resume() {
    if (state_ != State::Paused) return;
    play();
}

void VideoView::stop() {
    if (state_ == State::Idle || state_ == State::Stopped) return;
    unschedule(kCompleteKey);
    state_ = State::Stopped;
    position_ = 0;
    raise(VideoEvent::Stopped);
}

void VideoView::raise(VideoEvent e) {
    if (event_) {
        auto fn = event_;
        fn(this, e);
    }
}

}  // namespace eng
