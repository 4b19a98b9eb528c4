/*
 * Keeps the scene stack, whose last entry is the running scene. Requests only fill one pending
 * slot, where a later one overwrites an earlier one, and applyPendingScene() carries it out at the
 * start of a frame.
 */
#include "engine/scene/DirectorInternals.h"
#include "engine/scene/Scene.h"

namespace eng {

void Director::runWithScene(Scene* scene) {
    if (!stack_.empty()) return replaceScene(scene);
    if (!scene) return;
    stack_.emplace_back(scene);
    enterScene(scene);
}

void Director::replaceScene(Scene* scene) {
    // Null is ignored and leaves an earlier request standing.
    if (!scene) return;
    pending_ = scene;
    request_ = SceneRequest::Replace;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    pending_ = scene;
    request_ = SceneRequest::Push;
}

void Director::replaceAllScenes(Scene* scene) {
    if (!scene) return;
    pending_ = scene;
    request_ = SceneRequest::ReplaceAll;
}

void Director::popScene() {
    pending_ = nullptr;
    request_ = SceneRequest::Pop;
}

Scene* Director::runningScene() const {
    return stack_.empty() ? nullptr : stack_.back().get();
}

void Director::applyPendingScene() {
    // Emptied before any scene callback runs, so a request made from onEnter() or onExit() waits
    // for the next frame.
    SceneRequest request = std::exchange(request_, SceneRequest::None);
    Ref<Scene> next = std::move(pending_);
    pending_ = nullptr;
    if (request == SceneRequest::None) return;
    // Must come before the exit: listeners of a scene that no longer runs would not hear the
    // cancel.
    cancelAllTouches();
    if (request == SceneRequest::Pop && stack_.size() <= 1) return end();
    if (request == SceneRequest::ReplaceAll) dropCoveredScenes();
    if (request != SceneRequest::Push && !stack_.empty()) {
        Ref<Scene> old = stack_.back();
        stack_.pop_back();
        exitScene(old, true);
        // Holds the old scene until the pool is drained at the end of the frame.
        keep(old.get());
    } else if (!stack_.empty()) {
        exitScene(stack_.back(), false);
    }
    // A pop has no next scene, so the one just uncovered is entered.
    if (next) stack_.push_back(next);
    enterScene(stack_.back());
}

void Director::dropCoveredScenes() {
    // The covered scenes exited when they were covered; they are only cleaned up now.
    while (stack_.size() > 1) {
        Ref<Scene> covered = stack_.front();
        stack_.erase(stack_.begin());
        covered->cleanup();
        keep(covered.get());
    }
}

void Director::enterScene(Scene* scene) {
    scene->onEnter();
    Node::markFrameDirty();
}

void Director::exitScene(Scene* scene, bool cleanup) {
    scene->onExit();
    if (cleanup) scene->cleanup();
}

}  // namespace eng
