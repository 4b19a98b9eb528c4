#pragma once
// The director: the frame loop, the scene stack, the design resolution and the entry points
// through which a host feeds time, input and its life cycle into the engine.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/input/Input.h"

namespace eng {

class Node;
class Scene;
class Renderer;
class Platform;

class Director {
public:
    static Director& get();

    // ---- set-up, by the host ----
    void setPlatform(Platform* platform) { platform_ = platform; }
    [[nodiscard]] Platform& platform() const;
    /// The window in pixels. The design is scaled to fill it and cropped (no borders).
    void setWindowSize(Size pixels);
    [[nodiscard]] Size windowSize() const { return window_; }
    void setDesignSize(Size points);
    [[nodiscard]] Size designSize() const { return design_; }
    /// The part of the design that the window shows, in design points; its origin may be non-zero.
    [[nodiscard]] Size visibleSize() const;
    [[nodiscard]] Vec2 visibleOrigin() const;
    /// Design points per window pixel and back.
    [[nodiscard]] float contentScale() const;
    [[nodiscard]] Vec2 windowToDesign(Vec2 pixelsFromTopLeft) const;
    [[nodiscard]] Vec2 designToWindow(Vec2 point) const;
    /// Attaches (or, with null, detaches) the renderer for a live drawing context.
    void setRenderer(Renderer* renderer);
    [[nodiscard]] Renderer* renderer() const { return renderer_; }

    // ---- scenes ----
    void runWithScene(Scene* scene);
    /// Takes effect at the start of the next frame; the last request in a frame wins. Until then the
    /// old scene stays the running one, also while the new one initialises.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    [[nodiscard]] Scene* runningScene() const;
    [[nodiscard]] std::size_t sceneDepth() const { return stack_.size(); }
    /// Asks the host to end the application after this frame.
    void end();
    [[nodiscard]] bool ended() const { return ended_; }

    // ---- the frame ----
    /// One frame of dt seconds: scene switch, actions and schedules, drawing (when something changed
    /// and a renderer is attached), then the frame-end pool is emptied.
    void frame(float dt);
    /// Draws the running scene whether or not anything changed.
    void drawNow();
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] std::uint64_t frameCount() const { return frames_; }
    [[nodiscard]] bool lastFrameDrew() const { return drewLastFrame_; }
    void setPaused(bool paused) { paused_ = paused; }
    [[nodiscard]] bool paused() const { return paused_; }

    /// Work to run on the frame thread at the start of the next frame (other threads may post).
    void post(std::function<void()> fn);

    // ---- input, in window pixels from the top left ----
    void touchBegan(int id, Vec2 pixels);
    void touchMoved(int id, Vec2 pixels);
    void touchEnded(int id, Vec2 pixels);
    void touchCancelled(int id);
    void keyPressed(Key key);
    void keyReleased(Key key);
    /// The mouse wheel over a point: positive dy scrolls content up.
    void wheel(Vec2 pixels, float dy);
    /// Text from the keyboard or an input method, for the focused edit box.
    void textInput(const std::string& utf8);
    void textEditing(const std::string& utf8Composition);

    // ---- named events, for things such as a recreated drawing context ----
    using EventHandler = std::function<void(const std::string& name)>;
    /// Subscribes owner (held weakly) to name; the subscription dies with the owner.
    void listen(Node* owner, std::string name, std::function<void()> fn);
    void dispatch(const std::string& name);

    /// Empties the frame-end pool now (tests use it to prove that a node is gone).
    void drainPool();
    /// Forgets every scene and node; for a fresh start in tests and at shutdown.
    void reset();

private:
    Director() = default;
    friend class Node;
    void keep(Node* node);
    void applyPendingScene();
    void dispatchTouch(TouchPhase phase, int id, Vec2 design);

    Platform* platform_ = nullptr;
    Renderer* renderer_ = nullptr;
    Size window_{2400, 1080};
    Size design_{2400, 1080};
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> pending_;
    bool pendingPop_ = false;
    std::vector<Ref<Node>> pool_;
    double time_ = 0;
    std::uint64_t frames_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    bool drewLastFrame_ = false;

    struct Internals;
    std::shared_ptr<Internals> in_;
};

}  // namespace eng
