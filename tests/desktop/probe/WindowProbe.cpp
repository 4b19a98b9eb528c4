// A real window for the window tests: a button and a text field on the engine check's backdrop. It
// prints what reaches it, one line each, and ends on Enter:
//     ready            the first frame is on screen
//     touch X Y        a touch began at design point X Y
//     tap button       a touch began and ended on the button
//     text UTF8        typed text arrived for the focused field
#include <cstdio>

#include <fmt/format.h>

#include "desktop/HostWindow.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kProbeSeconds = 60;
constexpr eng::Size kButtonSize{400, 200};

void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

eng::Node* makeButton(eng::Node* parent) {
    auto& director = eng::Director::get();
    auto* button = eng::Node::create();
    button->setContentSize(kButtonSize);
    button->setAnchor({0.5f, 0.5f});
    button->setPosition(director.visibleOrigin() + director.visibleSize().center());
    parent->addChild(button, 0, "button");

    eng::TouchListener listener;
    listener.swallow = true;
    listener.began = [button = eng::Handle<eng::Node>(button)](const eng::Touch& t) {
        return button && button->worldBox().contains(t.location);
    };
    listener.ended = [button = eng::Handle<eng::Node>(button)](const eng::Touch& t) {
        if (button && button->worldBox().contains(t.location)) say("tap button");
    };
    button->addTouchListener(std::move(listener));
    return button;
}

void reportTouches(eng::Node* scene) {
    eng::TouchListener listener;
    listener.began = [](const eng::Touch& t) {
        say(fmt::format("touch {:.0f} {:.0f}", t.location.x, t.location.y));
        return false;
    };
    scene->addTouchListener(std::move(listener));
}

void endOnEnter(eng::Node* scene) {
    eng::KeyListener listener;
    listener.released = [](eng::KeyEvent& e) {
        if (e.key == eng::Key::Enter) eng::Director::get().end();
    };
    scene->addKeyListener(std::move(listener));
}

eng::Scene* probeScene() {
    auto* scene = eng::Scene::create();
    scene->setName("WindowProbe");
    // Registered first, so that it sits behind the button's listener in the same frame order.
    makeButton(scene);
    reportTouches(scene);
    endOnEnter(scene);
    // TODO: an edit box for the typed text once engine/ui lands.
    scene->scheduleOnce(
        "ready", [] { say("ready"); }, 0);
    scene->scheduleOnce(
        "give up", [] { eng::Director::get().end(); }, kProbeSeconds);
    return scene;
}

}  // namespace

int main() {
    std::string error;
    desktop::Window::Config config{.title = "tavlin-window-probe", .size = {800, 400}};
    auto host = desktop::HostWindow::open(config, &error);
    if (!host) {
        std::fprintf(stderr, "window probe: %s\n", error.c_str());
        return 1;
    }
    host->run(probeScene());
    return 0;
}
