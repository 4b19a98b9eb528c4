// The monkey: random input, mostly aimed at what can be tapped, with the phone's own interruptions
// (the background, a lost network, the app quitting), watching for a screen that nothing leaves.
#include <array>
#include <functional>
#include <random>

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DriverState.h"

namespace drive {
namespace {

// The share of each kind of input, out of their sum.
enum class Move { TapTarget, TapAnywhere, Drag, Back, Wait, Type, Background, DropNetwork };
struct Weighted {
    Move move;
    int weight;
};
constexpr std::array<Weighted, 8> kMoves{{{Move::TapTarget, 64},
                                          {Move::TapAnywhere, 8},
                                          {Move::Drag, 8},
                                          {Move::Back, 6},
                                          {Move::Wait, 4},
                                          {Move::Type, 4},
                                          {Move::Background, 3},
                                          {Move::DropNetwork, 3}}};

constexpr double kLongestWait = 3;
constexpr double kLongestBackground = 20;
constexpr double kLongestOutage = 15;
// Taps on the things that can be tapped when a screen seems stuck, at most.
constexpr std::size_t kTriedTargets = 40;

// What a player might type: plain, accented and emoji text, and what a careless program would misread.
constexpr std::array<const char*, 10> kTexts{
    "hello",
    "Åsa Ünïcødé",
    "😀🃏♠",
    "%s%n%x%d",
    "../../outside",
    "' OR 1=1 --",
    "<b>bold</b>",
    "1000000000000000000000",
    "-1",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};

bool tappable(const eng::Node& node) {
    static const std::array<std::string_view, 6> kinds{"button", "menuitem", "checkbox", "switch", "slider", "editbox"};
    auto kind = node.describe().kind;
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

void forEachShown(eng::Node& node, const std::function<void(eng::Node&)>& visit) {
    if (!node.isVisible()) return;
    visit(node);
    for (eng::Node* child : node.sortedChildren()) forEachShown(*child, visit);
}

std::vector<eng::Node*> shownTargets() {
    std::vector<eng::Node*> targets;
    if (eng::Scene* scene = eng::Director::get().runningScene()) {
        forEachShown(*scene, [&](eng::Node& node) {
            if (tappable(node)) targets.push_back(&node);
        });
    }
    return targets;
}

// What the player can tell apart on the screen: the scene and each shown node's kind, name, text and
// picture. Places are left out, so that a spinning or pulsing node alone is not a change.
std::size_t fingerprint() {
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene) return 0;
    std::size_t hash = std::hash<std::string>()(scene->name());
    auto mix = [&](const std::string& text) { hash = hash * 1000003u ^ std::hash<std::string>()(text); };
    forEachShown(*scene, [&](eng::Node& node) {
        auto said = node.describe();
        mix(said.kind);
        mix(node.name());
        mix(said.text);
        mix(said.picture);
    });
    return hash;
}

std::string sceneName() {
    eng::Scene* scene = eng::Director::get().runningScene();
    return scene ? scene->name() : std::string();
}

}  // namespace

Driver::MonkeyResult Driver::monkey(int count) {
    auto& random = s_->random;
    auto& director = eng::Director::get();
    MonkeyResult result;
    auto between = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto anywhere = [&] {
        eng::Vec2 origin = director.visibleOrigin();
        eng::Size size = director.visibleSize();
        return eng::Vec2{float(between(origin.x, origin.x + size.width)),
                         float(between(origin.y, origin.y + size.height))};
    };
    auto pick = [&] {
        int total = 0;
        for (const auto& m : kMoves) total += m.weight;
        int roll = std::uniform_int_distribution<int>(0, total - 1)(random);
        for (const auto& m : kMoves) {
            if (roll < m.weight) return m.move;
            roll -= m.weight;
        }
        return Move::Wait;
    };
    auto tapNode = [&](eng::Node& node) {
        eng::Vec2 at = centreOf(node);
        tap(Target::at(at.x, at.y));
    };
    auto play = [&](Move move) {
        auto targets = shownTargets();
        if ((move == Move::TapTarget || (move == Move::Type && !s_->platform.textInput)) && !targets.empty()) {
            return tapNode(*targets[random() % targets.size()]);
        }
        switch (move) {
            case Move::Type:
                if (s_->platform.textInput) return type(kTexts[random() % kTexts.size()]);
                [[fallthrough]];
            case Move::TapTarget:
            case Move::TapAnywhere: {
                eng::Vec2 at = anywhere();
                return tap(Target::at(at.x, at.y));
            }
            case Move::Drag:
                return drag(anywhere(), anywhere());
            case Move::Back:
                return key(eng::Key::Back);
            case Move::Wait:
                return wait(between(0.1, kLongestWait));
            case Move::Background:
                ++result.backgrounds;
                background();
                wait(between(0.1, kLongestBackground));
                return foreground();
            case Move::DropNetwork:
                ++result.drops;
                setOnline(false);
                wait(between(0.1, kLongestOutage));
                return setOnline(true);
        }
    };
    // Patience first, then every way out that a player has; true when one of them changed the screen.
    auto canLeave = [&](std::size_t seen) {
        wait(kMonkeyPatienceSeconds);
        if (fingerprint() != seen) return true;
        key(eng::Key::Back);
        if (fingerprint() != seen) return true;
        std::vector<eng::Handle<eng::Node>> targets;
        for (eng::Node* node : shownTargets()) targets.emplace_back(node);
        if (targets.size() > kTriedTargets) targets.resize(kTriedTargets);
        for (auto& node : targets) {
            if (!node || !node->isShown()) continue;
            tapNode(*node);
            if (fingerprint() != seen) return true;
        }
        return false;
    };
    auto restartIfQuit = [&] {
        if (!s_->platform.quitRequested && !director.ended()) return;
        if (!s_->launchedApp) throw DriverError("the app quit");
        ++result.restarts;
        restartApp();
    };

    std::size_t seen = fingerprint();
    int unchanged = 0;
    for (int i = 0; i < count; ++i) {
        try {
            play(pick());
            restartIfQuit();
            std::size_t now = fingerprint();
            unchanged = now == seen ? unchanged + 1 : 0;
            seen = now;
            if (s_->launchedApp && unchanged >= kMonkeyPatience) {
                if (!canLeave(seen)) {
                    throw DriverError(
                        fmt::format("stuck on \"{}\": neither waiting, Back nor a tap on any of its {} "
                                    "things that can be tapped changes it",
                                    sceneName(), shownTargets().size()));
                }
                restartIfQuit();
                seen = fingerprint();
                unchanged = 0;
            }
        } catch (const DriverError& e) {
            throw DriverError(
                fmt::format("monkey, seed {}, input {} of {}: {}", s_->options.seed, i + 1, count, e.what()));
        }
        ++result.inputs;
    }
    return result;
}

}  // namespace drive
