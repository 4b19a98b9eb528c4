// A real window for the window tests: a button and an edit box. With a folder as its argument it keeps
// its settings there. It prints what reaches it, one line each, and ends when editing returns:
//     ready            the first frame is on screen
//     touch X Y        a touch began at design point X Y outside the button and the edit box
//     size W H         the window is now W x H pixels
//     background       the app went to the background
//     foreground       the app came back
//     tap button       the button was tapped (and the setting "probe.tapped" is set, unflushed)
//     focus            the edit box began editing
//     text UTF8        the edit box's text changed to UTF8
//     end N            editing ended with end action N
//     return           editing returned
#include <cstdio>

#include <fmt/format.h>

#include "desktop/App.h"
#include "desktop/HostWindow.h"
#include "desktop/Lifecycle.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace {

constexpr float kProbeSeconds = 60;
constexpr eng::Size kBoxSize{400, 200};
constexpr float kFieldDrop = 300;  // design points below the button

void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

eng::Vec2 visibleCentre() {
    auto& director = eng::Director::get();
    return director.visibleOrigin() + director.visibleSize().center();
}

void makeButton(eng::Node* parent) {
    auto* button = eng::Button::create();
    button->setContentSize(kBoxSize);
    button->setTitleText("Press");
    button->setPosition(visibleCentre());
    button->onClick([](eng::Widget*) {
        eng::Settings::get().setText("probe.tapped", "yes");
        say("tap button");
    });
    parent->addChild(button, 0, "button");
}

void makeEditBox(eng::Node* parent) {
    auto* box = eng::EditBox::create(kBoxSize);
    box->setPlaceholder("Type here");
    box->setPosition(visibleCentre() - eng::Vec2{0, kFieldDrop});
    box->onEditingDidBegin([](eng::EditBox*) { say("focus"); });
    box->onTextChanged([](eng::EditBox*, const std::string& text) { say("text " + text); });
    box->onEditingDidEndWithAction(
        [](eng::EditBox*, eng::EndAction action) { say(fmt::format("end {}", int(action))); });
    box->onReturn([](eng::EditBox*) {
        say("return");
        eng::Director::get().end();
    });
    parent->addChild(box, 0, "field");
}

void reportTouches(eng::Node* scene) {
    eng::TouchListener listener;
    listener.began = [](const eng::Touch& t) {
        say(fmt::format("touch {:.0f} {:.0f}", t.location.x, t.location.y));
        return false;
    };
    scene->addTouchListener(std::move(listener));
}

void reportWindowSize(eng::Node* scene) {
    scene->schedule("size", [shown = eng::Size{}](float) mutable {
        eng::Size now = eng::Director::get().windowSize();
        if (now == shown) return;
        shown = now;
        say(fmt::format("size {:.0f} {:.0f}", now.width, now.height));
    });
}

void reportLifecycle(eng::Node* scene) {
    auto& director = eng::Director::get();
    director.listen(scene, desktop::Lifecycle::kBackgroundEvent, [] { say("background"); });
    director.listen(scene, desktop::Lifecycle::kForegroundEvent, [] { say("foreground"); });
}

eng::Scene* probeScene() {
    auto* scene = eng::Scene::create();
    scene->setName("WindowProbe");
    makeButton(scene);
    makeEditBox(scene);
    reportTouches(scene);
    reportWindowSize(scene);
    reportLifecycle(scene);
    scene->scheduleOnce(
        "ready", [] { say("ready"); }, 0);
    scene->scheduleOnce(
        "give up", [] { eng::Director::get().end(); }, kProbeSeconds);
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) desktop::openSettings(argv[1]);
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
