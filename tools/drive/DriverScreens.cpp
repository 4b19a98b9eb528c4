// The driver's commands that reach into the core: host events and the screen catalogue.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DriverState.h"
#include "tools/drive/check/IntendedFindings.h"
#include "tools/drive/check/OpenFaults.h"
#include "tools/drive/samples/EconomySamples.h"
#include "tools/drive/samples/SampleScenes.h"
#include "tools/drive/samples/ScreenCatalogue.h"
#include "wire/Wire.h"

namespace drive {
namespace {

// The host hands an answer over after the next frame's scene switch.
constexpr int kFramesToAnAnswer = 2;
// Frames that a new scene needs to be the running one and to lay itself out.
constexpr double kSettleSeconds = 1.0;
// The gallery waits a little longer: some samples open their popup a second after their screen.
constexpr double kGallerySettleSeconds = 1.5;
// What the server's refusal of an unknown token puts on the screen.
constexpr std::string_view kSignedOut = "Your session has ended";
// Long enough for the driver's server to sign a guest up.
constexpr double kSignUpSeconds = 10.0;

// A sample's scene, or null while it is not built. Home greets a player with the welcome or the day's bonus
// board; a sample shows its own screen instead.
eng::Scene* makeSample(const ScreenSample& sample) {
    Common::isShowInstallBanner = false;
    eng::Scene* scene = sample.make();
    if (auto* home = dynamic_cast<HomeScene*>(scene)) home->unschedule("showDailyPopupWanner");
    return scene;
}

}  // namespace

// The samples' requests go out as a player the server knows, so that none of them ends in a sign-out: a sample that
// makes the server's address known would otherwise send the next sample's made-up token to it.
void Driver::signInForSamples() {
    if (storesSignedInToken()) return;
    asSignedUpPlayer([] {});
    waitUntil(kSignUpSeconds, storesSignedInToken);
}

bool Driver::showsText(std::string_view text) const {
    for (const auto& line : tree())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void Driver::event(const std::string& json) {
    std::optional<srv::Event> event;
    if (auto record = srv::decodeCommand(json)) {
        event = srv::Event(std::move(*record));
    } else {
        event = srv::decodeEvent(json);
    }
    if (!event) {
        throw DriverError(
            "event: expected one JSON object of texts, or {\"list\":[...]}, {\"tables\":[[...]]} or "
            "{\"snapshot\":{\"users\":[...],\"extras\":[...]}}");
    }
    (s_->remote ? s_->remote->host() : s_->localServer().host()).deliver(std::move(*event));
    for (int i = 0; i < kFramesToAnAnswer; ++i) frame();
}

std::vector<std::string> Driver::screens() const {
    std::vector<std::string> lines;
    for (const auto& sample : screenCatalogue()) lines.push_back(fmt::format("{}: {}", sample.name, sample.about));
    return lines;
}

void Driver::open(const std::string& name) {
    const ScreenSample* sample = findScreen(name);
    if (!sample) throw DriverError(fmt::format("open: no screen is called \"{}\"; `screens` lists them", name));
    signInForSamples();
    eng::Scene* scene = makeSample(*sample);
    if (!scene) throw DriverError(fmt::format("open: \"{}\" is not built yet", name));
    eng::Director::get().replaceScene(scene);
    s_->openedSample = sample;
    s_->openedScene = scene;
    s_->watch.sample = sample;
    s_->watch.sampleScene = scene;
    wait(kSettleSeconds);
}

Driver::GalleryResult Driver::gallery(const std::string& dir, std::ostream& out) {
    std::error_code failure;
    if (!dir.empty()) std::filesystem::create_directories(dir, failure);
    if (failure) throw DriverError(fmt::format("gallery: cannot make {}: {}", dir, failure.message()));
    signInForSamples();
    GalleryResult result;
    for (const auto& sample : screenCatalogue()) {
        eng::Scene* scene = makeSample(sample);
        if (!scene) {
            out << sample.name << ": not built yet\n";
            continue;
        }
        eng::Director::get().replaceScene(scene);
        s_->openedSample = &sample;
        s_->openedScene = scene;
        wait(std::max(kGallerySettleSeconds, sample.settleSeconds));
        if (!dir.empty()) shot((std::filesystem::path(dir) / (sample.name + ".png")).string());
        ++result.screens;
        if (showsText(kSignedOut)) out << sample.name << ": the server signed the player out\n";
        for (const auto& finding : check()) {
            if (const IntendedFinding* intended = intendedFinding(sample.name, finding)) {
                out << sample.name << ": " << finding << " (by design: " << intended->reason << ")\n";
                continue;
            }
            if (const OpenFault* open = openFault(scene->name(), finding)) {
                out << sample.name << ": " << finding << " (open fault: " << open->fault << ")\n";
                ++result.open;
                continue;
            }
            out << sample.name << ": " << finding << '\n';
            ++result.findings;
        }
    }
    out << fmt::format("{} screens, {} open faults, {} findings\n", result.screens, result.open, result.findings);
    out.flush();
    return result;
}

}  // namespace drive
