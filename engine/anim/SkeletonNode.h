#pragma once
// A node that plays a skeleton's animations by name, once or looping, one after another, and draws
// the bones' regions of the atlas. Placed by its origin, which is the skeleton's (0, 0).

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/scene/Node.h"

namespace eng {

class SkeletonNode : public Node {
public:
    /// Null when the skeleton or its atlas file cannot be read (the reason goes to the log). scale
    /// multiplies the skeleton's points.
    static SkeletonNode* create(const std::string& dataFile, const std::string& atlasFile = {}, float scale = 1);
    static SkeletonNode* create(std::shared_ptr<const SkeletonData> data, float scale = 1);
    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data, float scale = 1);

    [[nodiscard]] const SkeletonData& data() const { return *data_; }
    [[nodiscard]] bool hasAnimation(const std::string& name) const { return data_->hasAnimation(name); }
    /// Seconds; 0 for an animation that does not exist.
    [[nodiscard]] float duration(const std::string& name) const;

    /// Starts an animation now, dropping what played and what was queued; false (nothing changes)
    /// when there is no such animation.
    bool play(const std::string& name, bool loop = false);
    /// Plays an animation after the current one: after it ends, or after the current turn of a loop.
    /// Starts at once when nothing plays.
    bool queue(const std::string& name, bool loop = false);
    /// Stops and returns to the set-up pose; nothing completes.
    void stop();
    /// Called with the name each time a play that does not loop reaches its end. It may start,
    /// queue or remove.
    void onComplete(std::function<void(const std::string& animation)> fn) { onComplete_ = std::move(fn); }
    /// Called with the name each time a loop wraps.
    void onLoop(std::function<void(const std::string& animation)> fn) { onLoop_ = std::move(fn); }
    void setTimeScale(float s) { timeScale_ = s; }

    /// The animation playing (or holding its last pose); empty when none.
    [[nodiscard]] const std::string& current() const { return current_; }
    [[nodiscard]] bool isLooping() const { return loop_; }
    [[nodiscard]] bool isPlaying() const { return !current_.empty() && !finished_; }
    /// Seconds into the current turn of the current animation.
    [[nodiscard]] float time() const { return time_; }
    /// The bone's pose now, relative to its parent; null for no such bone.
    [[nodiscard]] const BonePose* pose(const std::string& bone) const;

    /// Advances the animation; the node's schedule calls this each frame while it runs.
    void update(float dt) override;
    void draw(Renderer& r, const Affine& world) override;
    [[nodiscard]] Description describe() const override { return {"skeleton", {}, data_->atlasImage()}; }

private:
    struct Queued {
        std::string name;
        bool loop;
    };
    void start(const std::string& name, bool loop);
    void repose();
    /// Finishes the current play or turn and moves to what comes next; returns whether time goes on.
    bool reachEnd();

    std::shared_ptr<const SkeletonData> data_;
    float scale_ = 1;
    std::string current_;
    const SkeletonData::Animation* animation_ = nullptr;
    bool loop_ = false, finished_ = false;
    float time_ = 0, timeScale_ = 1;
    std::deque<Queued> queue_;
    std::vector<BonePose> poses_;
    std::function<void(const std::string&)> onComplete_, onLoop_;
    std::uint64_t plays_ = 0;  // counts starts, so that a callback that restarts is noticed
};

}  // namespace eng
