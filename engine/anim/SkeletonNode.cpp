/*
 * Plays a skeleton's animations on a node and draws the result. update() moves time_ on, lets
 * reachEnd() handle each end or loop turn that was passed, and then repose() refreshes poses_,
 * which draw() turns into one textured quad per visible bone. Callbacks run in the middle of
 * reachEnd() and may call play(), queue() or stop(). start() and stop() therefore raise plays_,
 * and reachEnd() compares it before and after a callback to see whether the state it was working
 * on has been replaced.
 */
#include "engine/anim/SkeletonNode.h"

#include <cmath>
#include <numbers>

#include "engine/io/Log.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;
constexpr float kMaxTurnsReported = 100;  // loop turns reported one by one within a single step

/// Parent space <- bone space: scale, then rotate (clockwise), then move.
Affine boneTransform(const BonePose& p) {
    // Positive angles turn clockwise with y up: at 90 degrees the x axis (1, 0) ends at (0, -1).
    float c = std::cos(p.rotation * kDegrees), s = std::sin(p.rotation * kDegrees);
    return Affine{c * p.scaleX, -s * p.scaleX, s * p.scaleY, c * p.scaleY, p.x, p.y};
}

void notify(const std::function<void(const std::string&)>& fn, const std::string& name) {
    if (!fn) return;
    auto call = fn;  // the callback may replace itself
    call(name);
}

}  // namespace

SkeletonNode* SkeletonNode::create(const std::string& dataFile, const std::string& atlasFile, float scale) {
    std::string error;
    auto data = SkeletonData::load(dataFile, atlasFile, &error);
    if (!data) {
        Log::warn("skeleton", "%s", error);
        return nullptr;
    }
    return create(std::move(data), scale);
}

SkeletonNode* SkeletonNode::create(std::shared_ptr<const SkeletonData> data, float scale) {
    if (!data) return nullptr;
    return make<SkeletonNode>(std::move(data), scale);
}

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data, float scale)
    : data_(std::move(data)), scale_(scale) {
    // Uses the data at once, so it must not be null; both create() functions return null before
    // getting here.
    setContentSize(data_->size() * scale_);
    repose();
    scheduleUpdate();
}

float SkeletonNode::duration(const std::string& name) const {
    const auto* a = data_->animation(name);
    return a ? a->duration : 0;
}

bool SkeletonNode::play(const std::string& name, bool loop) {
    if (!data_->hasAnimation(name)) return false;
    queue_.clear();
    start(name, loop);
    // Shows the first pose right away instead of waiting for the next update().
    repose();
    return true;
}

bool SkeletonNode::queue(const std::string& name, bool loop) {
    if (!data_->hasAnimation(name)) return false;
    // A finished animation that holds its last pose does not count as playing, so the new one
    // starts immediately.
    if (!isPlaying()) return play(name, loop);
    queue_.push_back({name, loop});
    return true;
}

void SkeletonNode::stop() {
    queue_.clear();
    current_.clear();
    animation_ = nullptr;
    finished_ = false;
    time_ = 0;
    ++plays_;
    repose();
}

void SkeletonNode::start(const std::string& name, bool loop) {
    current_ = name;
    animation_ = data_->animation(name);
    loop_ = loop;
    finished_ = false;
    time_ = 0;
    ++plays_;
}

const BonePose* SkeletonNode::pose(const std::string& bone) const {
    int i = data_->boneIndex(bone);
    return i < 0 ? nullptr : &poses_[std::size_t(i)];
}

void SkeletonNode::repose() {
    poses_ = data_->pose(animation_, time_);
    markFrameDirty();
}

void SkeletonNode::update(float dt) {
    if (!animation_ || finished_) return;
    time_ += dt * timeScale_;
    // One long step can pass several ends: a loop of 1 second given 2.5 seconds reports two turns
    // and stands at 0.5.
    while (animation_ && !finished_ && time_ >= animation_->duration)
        if (!reachEnd()) break;
    repose();
}

bool SkeletonNode::reachEnd() {
    // Copied because a callback that starts another animation overwrites current_ while the name
    // is still in use.
    const std::string name = current_;
    const float duration = animation_->duration;
    const float over = time_ - duration;
    const std::uint64_t play = plays_;
    // With a duration of 1 and time_ at 250.25, over is 249.25, beyond the 100 turns, so time_
    // drops straight to 0.25 with a single report.
    if (loop_ && queue_.empty()) {
        // One report per turn; a loop of no length shows its pose and waits for the next frame.
        // After a long pause (the app in the background) whole turns are skipped, not replayed.
        time_ = duration <= 0 ? 0 : over < duration * kMaxTurnsReported ? over : std::fmod(over, duration);
        notify(onLoop_, name);
        // A duration of 0 must return false, or the loop in update() would never end.
        return duration > 0 && plays_ == play;
    }
    if (loop_) {
        notify(onLoop_, name);
    } else {
        time_ = duration;
        // Set before the callback, so that queue() called from it finds nothing playing and starts
        // the animation at once.
        finished_ = true;
        notify(onComplete_, name);
    }
    if (plays_ != play || queue_.empty()) return false;  // the callback took over, or nothing follows
    Queued next = queue_.front();
    queue_.pop_front();
    start(next.name, next.loop);
    // Carries the overshoot over so that chained animations lose no time: ending at 1.2 with a
    // duration of 1 starts the next one 0.2 seconds in.
    time_ = over;
    return true;
}

void SkeletonNode::draw(Renderer& r, const Affine& world) {
    Texture* texture = data_->texture();
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    const auto& bones = data_->bones();
    Affine base = Affine{scale_, 0, 0, scale_, 0, 0}.then(world);
    std::vector<Affine> transforms(bones.size());
    std::vector<float> opacities(bones.size());
    Size picture = texture->size();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& p = poses_[i];
        int parent = bones[i].parent;
        // The parent's entry is already filled, since parents come before children. Both arrays
        // are set before the skip below, because children of a bone that draws nothing still need
        // them.
        transforms[i] = boneTransform(p).then(parent < 0 ? base : transforms[std::size_t(parent)]);
        opacities[i] = p.opacity * (parent < 0 ? 1 : opacities[std::size_t(parent)]);
        const auto* region = p.attachment.empty() ? nullptr : data_->region(p.attachment);
        if (!region || opacities[i] <= 0) continue;
        float w = region->pixels.size.width / 2, h = region->pixels.size.height / 2;
        const Affine& t = transforms[i];
        Vec2 corners[4] = {t.apply({-w, -h}), t.apply({w, -h}), t.apply({w, h}), t.apply({-w, h})};
        // Pixels to fractions of the picture: x 120 and width 120 in a picture 240 wide give 0.5
        // and 0.5.
        Rect uv{{region->pixels.minX() / picture.width, region->pixels.minY() / picture.height},
                {region->pixels.size.width / picture.width, region->pixels.size.height / picture.height}};
        auto alpha = std::uint8_t(std::lround(displayedOpacity() * opacities[i]));
        r.drawQuad(texture, corners, uv, Color4(displayedColor(), alpha));
    }
}

}  // namespace eng
