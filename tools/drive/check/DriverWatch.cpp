// The layout watch: the check run on each settled frame of the app's own screens, as a player passes them.
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DriverState.h"
#include "tools/drive/check/IntendedFindings.h"
#include "tools/drive/check/OpenFaults.h"
#include "tools/drive/samples/ScreenCatalogue.h"

namespace drive {
namespace {

// A node whose actions have run this long without a break loops (a spinner, a pulse, a turn's timer): the frame
// counts as settled around it, and its moves are no change to the screen. One that changes its place meanwhile (a
// banner that stays a while and slides away) loops only once it has moved for the longer time (a finger that bobs).
constexpr int kLoopFrames = 90;
constexpr int kTravelFrames = 600;

std::function<void(const std::string&)>& findingHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

}  // namespace

void Driver::setFindingHandler(std::function<void(const std::string&)> handler) {
    findingHandler() = std::move(handler);
}

const std::vector<std::string>& Driver::findings() const {
    return s_->watch.findings;
}

void Driver::beginStep(std::string what) {
    ++s_->watch.stepNumber;
    s_->watch.step = std::move(what);
}

bool Driver::watching() const {
    // In the background the app shows nothing and its actions stand wherever they were: a banner caught halfway
    // would look settled there.
    const auto& director = eng::Director::get();
    return s_->options.watchLayout && s_->launchedApp && !s_->openedSample && director.runningScene() &&
           !director.paused();
}

void Driver::watchLayout() {
    LayoutWatch& w = s_->watch;
    if (!watching() || w.fingerDown) {
        w.previous = 0;
        w.moving.clear();
        return;
    }
    // Settled: nothing moves but what loops; still: as the frame before showed it. Each node counts by its own
    // place, size and look, so that a spinner's or a pulse's children stay still while it turns.
    std::unordered_map<const eng::Node*, LayoutWatch::Moving> moving;
    bool settled = true;
    std::size_t hash = 0;
    auto mix = [&hash](std::size_t value) { hash = (hash * 1000003u) ^ value; };
    auto mixPoints = [&mix](std::initializer_list<float> values) {
        for (float value : values) mix(std::size_t(std::lround(value * 4)));  // quarter points
    };
    forEachShown([&](eng::Node& node) {
        bool loops = false;
        if (node.runningActions() > 0) {
            const auto before = w.moving.find(&node);
            const int frames = (before == w.moving.end() ? 0 : before->second.frames) + 1;
            const eng::Vec2 at = node.position();
            const bool travels =
                before != w.moving.end() && (before->second.at.x != at.x || before->second.at.y != at.y);
            moving[&node] = {frames, at};
            loops = frames >= (travels ? kTravelFrames : kLoopFrames);
            if (!loops) settled = false;
        }
        if (!settled) return;
        mix(std::hash<const void*>()(&node));
        const eng::Size size = node.contentSize();
        mixPoints({size.width, size.height});
        if (!loops) {
            mixPoints({node.position().x, node.position().y, node.scaleX(), node.scaleY(), node.rotation()});
            mix(node.opacity());
        }
        const auto said = node.describe();
        mix(std::hash<std::string>()(said.text));
        mix(std::hash<std::string>()(said.picture));
    });
    w.moving = std::move(moving);
    if (!settled) {
        w.previous = 0;
        return;
    }
    const bool still = hash == w.previous;
    w.previous = hash;
    if (!still || hash == w.checked) return;
    w.checked = hash;
    ++w.checks;
    for (const std::string& finding : check()) noteFinding(finding);
}

void Driver::noteFinding(const std::string& finding) {
    LayoutWatch& w = s_->watch;
    const eng::Scene* running = eng::Director::get().runningScene();
    const std::string scene = running ? running->name() : std::string();
    if (!w.seen.insert(scene + "\n" + findingAsOneFault(finding)).second) return;
    const bool onSample = w.sample && w.sampleScene && w.sampleScene.get() == running;
    if (intendedInScene(scene, finding) || (onSample && intendedFinding(w.sample->name, finding))) {
        ++w.intended;
        return;
    }
    if (openFault(scene, finding)) {
        ++w.open;
        return;
    }
    std::string line = fmt::format("{:.0f}x{:.0f}, seed {}, {}step {} ({}), scene \"{}\"{}: {}", s_->options.size.width,
                                   s_->options.size.height, s_->options.seed, w.within, w.stepNumber, w.step, scene,
                                   onSample ? fmt::format(" (sample {})", w.sample->name) : "", finding);
    w.findings.push_back(line);
    if (findingHandler()) findingHandler()(line);
}

}  // namespace drive
