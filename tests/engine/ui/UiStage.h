#pragma once
// Widgets on a running scene, with plain coloured test pictures and input in design points.

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"
#include "tests/engine/scene/Stage.h"

namespace ui_test {

/// Remembers what the engine asked of the machine.
class RecordingPlatform final : public eng::Platform {
public:
    void openUrl(const std::string&) override {}
    void vibrate(float) override {}
    std::string clipboardText() override { return clipboard; }
    void setClipboardText(const std::string& t) override { clipboard = t; }
    void setTextInputActive(bool active) override { textInput.push_back(active); }
    void quit() override {}

    std::string clipboard;
    std::vector<bool> textInput;
};

class UiStage : public stage::Stage {
protected:
    RecordingPlatform platform;

    void SetUp() override {
        Stage::SetUp();
        director.setPlatform(&platform);
    }
    void TearDown() override {
        Stage::TearDown();
        director.setPlatform(nullptr);
    }

    /// A picture of one colour under a name, as if it were a file.
    static std::string picture(const std::string& name, int w, int h, eng::Color4 c = {255, 255, 255, 255}) {
        eng::Image image{w, h, std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h) * 4)};
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = c.r;
            image.rgba[i + 1] = c.g;
            image.rgba[i + 2] = c.b;
            image.rgba[i + 3] = c.a;
        }
        eng::TextureCache::get().add(name, std::move(image));
        return name;
    }

    /// A drag in steps of one frame each, so that the velocity is that of a real finger.
    void swipe(eng::Vec2 from, eng::Vec2 to, int steps = 10, bool lift = true) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            drag(from + (to - from) * (float(i) / float(steps)));
        }
        if (lift) release(to);
    }
    /// A slow drag: the finger rests before it lifts, so nothing glides.
    void slowDrag(eng::Vec2 from, eng::Vec2 to) {
        swipe(from, to, 10, false);
        frames(30);
        release(to);
    }
};

/// Counts the touches that reach the back of the scene.
struct Catcher {
    int began = 0;
    explicit Catcher(eng::Node* scene) {
        auto* n = eng::Node::create();
        scene->addChild(n, -1000);
        eng::TouchListener l;
        l.began = [this](const eng::Touch&) {
            ++began;
            return true;
        };
        n->addTouchListener(std::move(l));
    }
};

}  // namespace ui_test
