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

// The monkey's moves, made through the driver's own verbs as a test would make them.
class MonkeyMoves {
public:
    MonkeyMoves(Driver& app, std::mt19937_64& random, Driver::MonkeyResult& result)
        : app_(app), random_(random), result_(result) {}

    Move pick() {
        int total = 0;
        for (const auto& m : kMoves) total += m.weight;
        int roll = std::uniform_int_distribution<int>(0, total - 1)(random_);
        for (const auto& m : kMoves) {
            if (roll < m.weight) return m.move;
            roll -= m.weight;
        }
        return Move::Wait;
    }

    /// typing: whether a text field has the keyboard; without one, typing taps something instead.
    void play(Move move, bool typing) {
        auto targets = shownTargets();
        if ((move == Move::TapTarget || (move == Move::Type && !typing)) && !targets.empty()) {
            return tapCentre(*targets[random_() % targets.size()]);
        }
        switch (move) {
            case Move::Type:
                if (typing) return app_.type(kTexts[random_() % kTexts.size()]);
                [[fallthrough]];
            case Move::TapTarget:
            case Move::TapAnywhere: {
                eng::Vec2 at = anywhere();
                return app_.tap(Target::at(at.x, at.y));
            }
            case Move::Drag:
                return app_.drag(anywhere(), anywhere());
            case Move::Back:
                return app_.key(eng::Key::Back);
            case Move::Wait:
                return app_.wait(between(0.1, kLongestWait));
            case Move::Background:
                ++result_.backgrounds;
                app_.background();
                app_.wait(between(0.1, kLongestBackground));
                return app_.foreground();
            case Move::DropNetwork:
                ++result_.drops;
                app_.setOnline(false);
                app_.wait(between(0.1, kLongestOutage));
                return app_.setOnline(true);
        }
    }

    /// Patience first, then every way out that a player has; true when one of them changed the screen.
    bool canLeave(std::size_t seen) {
        app_.wait(Driver::kMonkeyPatienceSeconds);
        if (fingerprint() != seen) return true;
        app_.key(eng::Key::Back);
        if (fingerprint() != seen) return true;
        std::vector<eng::Handle<eng::Node>> targets;
        for (eng::Node* node : shownTargets()) targets.emplace_back(node);
        if (targets.size() > kTriedTargets) targets.resize(kTriedTargets);
        for (auto& node : targets) {
            if (!node || !node->isShown()) continue;
            tapCentre(*node);
            if (fingerprint() != seen) return true;
        }
        return false;
    }

private:
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

    eng::Vec2 anywhere() {
        auto& director = eng::Director::get();
        eng::Vec2 origin = director.visibleOrigin();
        eng::Size size = director.visibleSize();
        return eng::Vec2{float(between(origin.x, origin.x + size.width)),
                         float(between(origin.y, origin.y + size.height))};
    }

    void tapCentre(eng::Node& node) {
        eng::Vec2 at = centreOf(node);
        app_.tap(Target::at(at.x, at.y));
    }

    Driver& app_;
    std::mt19937_64& random_;
    Driver::MonkeyResult& result_;
};

}  // namespace

Driver::MonkeyResult Driver::monkey(int count) {
    auto& director = eng::Director::get();
    MonkeyResult result;
    MonkeyMoves moves(*this, s_->random, result);
    auto restartIfQuit = [&] {
        if (!s_->platform.quitRequested && !director.ended()) return;
        if (!s_->launchedApp) throw DriverError("the app quit");
        ++result.restarts;
        restartApp();
    };

    std::size_t seen = fingerprint();
    int unchanged = 0;
    const std::size_t findingsBefore = s_->watch.findings.size();
    const int openBefore = s_->watch.open;
    const std::string within = s_->watch.within;
    for (int i = 0; i < count; ++i) {
        s_->watch.within = within.empty() ? fmt::format("monkey input {}, ", i + 1) : within;
        try {
            moves.play(moves.pick(), s_->platform.textInput);
            restartIfQuit();
            std::size_t now = fingerprint();
            unchanged = now == seen ? unchanged + 1 : 0;
            seen = now;
            if (s_->launchedApp && unchanged >= kMonkeyPatience) {
                if (!moves.canLeave(seen)) {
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
    s_->watch.within = within;
    result.findings = int(s_->watch.findings.size() - findingsBefore);
    result.open = s_->watch.open - openBefore;
    return result;
}

}  // namespace drive
