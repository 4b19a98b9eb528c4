// A real window for the window tests: a button and a text field. It prints what reaches it, one line
// each, and ends when Enter is pressed in the field:
//     ready            the first frame is on screen
//     touch X Y        a touch began at design point X Y outside the button and the field
//     tap button       a touch began and ended on the button
//     focus            the field took the text focus
//     text UTF8        typed or pasted text arrived in the field
//     enter            Enter was pressed in the field
#include <fmt/format.h>

#include "desktop/HostWindow.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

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

// Takes the text focus when tapped and reports what it is sent.
class Field final : public eng::Node, public eng::TextInputTarget {
public:
    Field() {
        setContentSize(kBoxSize);
        setAnchor({0.5f, 0.5f});
        eng::TouchListener listener;
        listener.swallow = true;
        listener.began = [this](const eng::Touch& t) { return worldBox().contains(t.location); };
        listener.ended = [this](const eng::Touch&) { eng::Director::get().setTextFocus(this); };
        addTouchListener(std::move(listener));
    }
    void insertText(const std::string& utf8) override { say("text " + utf8); }
    void editKey(eng::Key) override {}
    void enter() override {
        say("enter");
        eng::Director::get().end();
    }
    void focusChanged(bool focused) override {
        if (focused) say("focus");
    }
};

eng::Node* makeButton(eng::Node* parent) {
    auto* button = eng::Node::create();
    button->setContentSize(kBoxSize);
    button->setAnchor({0.5f, 0.5f});
    button->setPosition(visibleCentre());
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

void makeField(eng::Node* parent) {
    auto* field = eng::Node::make<Field>();
    field->setPosition(visibleCentre() - eng::Vec2{0, kFieldDrop});
    parent->addChild(field, 0, "field");
}

eng::Scene* probeScene() {
    auto* scene = eng::Scene::create();
    scene->setName("WindowProbe");
    makeButton(scene);
    makeField(scene);
    reportTouches(scene);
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
