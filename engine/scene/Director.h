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
    /// The window in pixels. The design is scaled to the window's height and centred across its width.
    void setWindowSize(Size pixels);
    [[nodiscard]] Size windowSize() const { return window_; }
    void setDesignSize(Size points);
    [[nodiscard]] Size designSize() const { return design_; }
    /// The part of the world that the window shows, in design points: the design's full height, and a
    /// width that may be less than the design's (origin.x > 0) or more (origin.x < 0).
    [[nodiscard]] Size visibleSize() const;
    [[nodiscard]] Vec2 visibleOrigin() const;
    /// Window pixels per design point.
    [[nodiscard]] float contentScale() const;
    [[nodiscard]] Vec2 windowToDesign(Vec2 pixelsFromTopLeft) const;
    [[nodiscard]] Vec2 designToWindow(Vec2 point) const;
    /// Attaches (or, with null, detaches) the renderer for a live drawing context.
    void setRenderer(Renderer* renderer);
    [[nodiscard]] Renderer* renderer() const { return renderer_; }
    /// What shows where no node draws.
    void setClearColor(Color4 c);
    [[nodiscard]] Color4 clearColor() const { return clear_; }

    // ---- scenes ----
    /// Starts the first scene at once; with a scene already running it is replaceScene().
    void runWithScene(Scene* scene);
    /// replaceScene, pushScene and popScene take effect at the start of the next frame, and the last
    /// request before it wins. Until then the old scene stays the running one, also while the new one
    /// is built. The old scene exits (and a replaced one is cleaned up) before the new one enters; a
    /// scene covered by a push exits and enters again when it is uncovered. Popping the last scene ends.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    /// replaceScene that also drops every scene covered by the running one, leaving only the new one.
    void replaceAllScenes(Scene* scene);
    [[nodiscard]] Scene* runningScene() const;
    [[nodiscard]] std::size_t sceneDepth() const { return stack_.size(); }
    /// Asks the host to end the application after this frame.
    void end();
    [[nodiscard]] bool ended() const { return ended_; }

    // ---- the frame ----
    /// One frame of dt seconds: posted work, the scene switch, actions and schedules, drawing (when
    /// something changed and a renderer is attached), then the frame-end pool is emptied.
    void frame(float dt);
    /// Draws the running scene whether or not anything changed.
    void drawNow();
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] std::uint64_t frameCount() const { return frames_; }
    [[nodiscard]] bool lastFrameDrew() const { return drewLastFrame_; }
    /// Holds every action and schedule (the application is in the background); frames still run.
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

    /// Gives the text focus to a node that implements TextInputTarget (or takes it away with null).
    /// While it has focus, typed text and the editing keys (Input.h) go to it instead of the key
    /// listeners; Back still goes to the listeners. The focus ends when the node leaves the stage.
    void setTextFocus(Node* target);
    [[nodiscard]] Node* textFocus() const;

    // ---- named events, for things such as a recreated drawing context ----
    /// Subscribes owner (held weakly) to name; the subscription dies with the owner.
    void listen(Node* owner, std::string name, std::function<void()> fn);
    void dispatch(const std::string& name);

    /// Empties the frame-end pool now (tests use it to prove that a node is gone).
    void drainPool();
    /// Forgets every scene and node; for a fresh start in tests and at shutdown.
    void reset();

private:
    /// The pass counter of the clock; what is added during a pass first steps at the next one.
    [[nodiscard]] std::uint64_t clockPass() const { return pass_; }

    Director();
    ~Director();
    friend class Node;
    struct Internals;
    enum class SceneRequest { None, Replace, Push, Pop, ReplaceAll };

    void keep(Node* node);
    void addToClock(Node* node);
    static void removeFromClock(Node* node);
    void runPosted();
    void applyPendingScene();
    void dropCoveredScenes();
    void enterScene(Scene* scene);
    void exitScene(Scene* scene, bool cleanup);
    void stepClock(float dt);
    void dropLostFocus();
    void continueTouch(TouchPhase phase, int id, Vec2 design);
    void cancelAllTouches();
    bool sendToFocus(Key key);
    void dispatchKey(Key key, bool pressed);

    Platform* platform_ = nullptr;
    Renderer* renderer_ = nullptr;
    Size window_{2400, 1080};
    Size design_{2400, 1080};
    Color4 clear_{0, 0, 0, 255};
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> pending_;
    SceneRequest request_ = SceneRequest::None;
    std::vector<Ref<Node>> pool_;
    double time_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t pass_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    bool drewLastFrame_ = false;

    std::unique_ptr<Internals> in_;
};

}  // namespace eng
