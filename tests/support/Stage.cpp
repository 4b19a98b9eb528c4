/*
 * Runs the director for one test at a time and turns taps, drags and keys into its input calls.
 * The constructor prepares the process-wide director and files, and the destructor undoes what
 * would leak into the next test. Time moves by fixed frames, so waiting is a matter of running
 * more of them.
 */
#include "tests/support/Stage.h"

#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/screen/ScreenReader.h"

namespace {
constexpr float kFrame = 1.0f / 60;
}

// The data folder is a member, so it exists before this body runs. The old sizes are read before
// they are replaced, and one frame runs so that the scene has started when the test begins.
Stage::Stage() {
    auto& director = eng::Director::get();
    designBefore_ = director.designSize();
    windowBefore_ = director.windowSize();
    eng::Files::get().setAssetRoot(TAVLIN_ASSET_DIR);
    director.setDesignSize({2400, 1080});
    director.setWindowSize({2400, 1080});
    director.runWithScene(eng::Scene::create());
    frames();
}

Stage::~Stage() {
    // No transfer of this test is heard by the next one, nor is its fake server asked by it.
    auto& http = eng::Http::get();
    http.cancelAll();
    http.setTransport(nullptr);
    http.setSynchronous(false);
    eng::Director::get().reset();
    // A test that gave the window another shape leaves the next one the shape it found: text is laid out for it.
    eng::Director::get().setDesignSize(designBefore_);
    eng::Director::get().setWindowSize(windowBefore_);
    // The pictures this test loaded or downloaded are not the next one's: a cached address would spare it a request.
    eng::TextureCache::get().clear();
}

eng::Scene* Stage::scene() const {
    return eng::Director::get().runningScene();
}

void Stage::frames(int count) {
    for (int i = 0; i < count; ++i) eng::Director::get().frame(kFrame);
}

void Stage::wait(float seconds) {
    // Rounds to the nearest frame: 0.5 s runs 30 frames, and less than half a frame runs none.
    frames(int(std::lround(seconds / kFrame)));
}

void Stage::tap(eng::Vec2 point) {
    auto& director = eng::Director::get();
    eng::Vec2 pixels = director.designToWindow(point);
    // Both halves of the tap reach the director before a frame runs.
    director.touchBegan(0, pixels);
    director.touchEnded(0, pixels);
    frames();
}

void Stage::tap(eng::Node* node) {
    tap(node->worldBox().center());
}

void Stage::tap(std::string_view label, std::string_view beside) {
    eng::Node* node = find(label, beside);
    if (!node) {
        ADD_FAILURE() << "nothing visible is called \"" << label << "\"";
        return;
    }
    tap(node);
}

eng::Node* Stage::find(std::string_view label, std::string_view beside) const {
    return screen::find(label, beside);
}

bool Stage::showsIn(const eng::Node* within, std::string_view label) const {
    return within && screen::findIn(*within, label);
}

void Stage::drag(eng::Vec2 from, eng::Vec2 to, int steps) {
    auto& director = eng::Director::get();
    director.touchBegan(0, director.designToWindow(from));
    frames();
    for (int i = 1; i <= steps; ++i) {
        // Reaches exactly 1 at the last step. With ten steps from x 0 to 100 the finger stops at
        // 10, 20 and so on to 100, and twelve frames run in all, counting those after touch and
        // release.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        director.touchMoved(0, director.designToWindow({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
        frames();
    }
    director.touchEnded(0, director.designToWindow(to));
    frames();
}

void Stage::key(eng::Key key) {
    eng::Director::get().keyPressed(key);
    eng::Director::get().keyReleased(key);
    frames();
}

bool Stage::shot(const std::string& path, int width, int height) {
    std::string why;
    auto gl = eng::OffscreenContext::create(width, height, &why);
    if (!gl) {
        std::fprintf(stderr, "no picture: %s\n", why.c_str());
        return false;
    }
    bool saved = gl->drawScene().save(path);
    // The context goes when this function returns, so the director must not keep a renderer past
    // it. The window then gets back the stage's usual size.
    eng::Director::get().setRenderer(nullptr);
    eng::Director::get().setWindowSize({2400, 1080});
    return saved;
}
