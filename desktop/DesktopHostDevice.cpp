// The desktop host's device services.
#include <array>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/format.h>

#include "desktop/DesktopHost.h"
#include "desktop/DeviceCards.h"
#include "engine/io/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

constexpr const char* kTag = "host";
constexpr const char* kIdentityFile = "device";
constexpr int kIdBytes = 16;

// Longitude before latitude, as the core reads them.
}  // namespace

const std::array<DesktopHost::Place, 8> DesktopHost::kPlaces{{
    {"India", "Mumbai", "72.8777", "19.0760"},
    {"India", "Bengaluru", "77.5946", "12.9716"},
    {"United Kingdom", "London", "-0.1276", "51.5072"},
    {"Germany", "Berlin", "13.4050", "52.5200"},
    {"United States", "Austin", "-97.7431", "30.2672"},
    {"Brazil", "Recife", "-34.8770", "-8.0476"},
    {"Japan", "Osaka", "135.5023", "34.6937"},
    {"Kenya", "Nairobi", "36.8219", "-1.2921"},
}};

namespace {

template <class Source>
std::string randomHex(Source& source) {
    std::string text;
    for (int i = 0; i < kIdBytes; ++i) text += fmt::format("{:02x}", source() & 0xff);
    return text;
}

}  // namespace

// The identity lives in the data folder, so that each folder is one device (and one player).
const DesktopHost::Identity& DesktopHost::identity() {
    if (identity_) return *identity_;
    const auto file = std::filesystem::path(dataDir_) / kIdentityFile;
    Identity read;
    if (std::ifstream in(file); in) {
        std::getline(in, read.deviceId);
        std::getline(in, read.pushToken);
    }
    if (read.deviceId.size() != 2 * kIdBytes || read.pushToken.size() != 2 * kIdBytes) {
        if (identitySeed_) {
            std::mt19937_64 source(*identitySeed_);
            read = {randomHex(source), randomHex(source)};
        } else {
            std::random_device source;
            read = {randomHex(source), randomHex(source)};
        }
        std::ofstream out(file, std::ios::trunc);
        out << read.deviceId << '\n' << read.pushToken << '\n';
        if (!out) eng::Log::warn(kTag, "cannot keep the device identity in %s", file.string());
    }
    return identity_.emplace(std::move(read));
}

std::string DesktopHost::getDeviceID() {
    return identity().deviceId;
}

std::string DesktopHost::getDeviceTokenID() {
    return identity().pushToken;
}

DesktopHost::Place DesktopHost::place() {
    const std::string& id = identity().deviceId;
    unsigned pick = 0;
    std::from_chars(id.data(), id.data() + 2, pick, 16);
    return kPlaces[pick % kPlaces.size()];
}

// Epoch seconds as a local date and clock; the empty text for anything else.
std::string DesktopHost::getMainStringClockId(const std::string& epochSeconds) {
    long long seconds = 0;
    const char* end = epochSeconds.data() + epochSeconds.size();
    auto [stop, error] = std::from_chars(epochSeconds.data(), end, seconds);
    if (error != std::errc() || stop != end) return {};
    std::time_t when = std::time_t(seconds);
    std::tm local{};
    if (!localtime_r(&when, &local)) return {};
    std::array<char, 64> text{};
    std::size_t length = std::strftime(text.data(), text.size(), "%d %b %Y, %H:%M", &local);
    return std::string(text.data(), length);
}

int DesktopHost::checkStoragePermission() {
    return 1;
}

int DesktopHost::checkLocationsPermissions() {
    return 1;
}

// Permission is always given here, so the answer to a request is the place itself.
void DesktopHost::requestLocationPermission() {
    getCurrentLocation();
}

void DesktopHost::getCurrentLocation() {
    Place at = place();
    later([at](CoreEntry& core) { core.currentLocation(at.country, at.city, at.longitude, at.latitude); });
}

// The desktop has no speech recogniser: what the driver has said is heard, else the player types it on a card.
// Nothing heard gives no answer at all, so that no placeholder lands in the input box.
void DesktopHost::speechToTextCall() {
    eng::Log::info(kTag, "speech asked for");
    if (!spokenText_.empty()) {
        later([heard = std::exchange(spokenText_, {})](CoreEntry& core) { core.conversationVoiceText(heard); });
        return;
    }
    cards::dictation([alive = std::weak_ptr(self_)](const std::string& text) {
        if (auto self = alive.lock()) (*self)->later([text](CoreEntry& core) { core.conversationVoiceText(text); });
    });
}

// No notification opens the app on the desktop.
void DesktopHost::getNotificationType() {
    later([](CoreEntry& core) { core.notificationType("", ""); });
}

// The desktop has no advertising network: a rewarded video is a few seconds of waiting. Its end is reported to
// the game server, which pays for watched videos only, and the core hears of it once the server has noted it.
void DesktopHost::loadRewardedVideoAd() {
    after(kVideoLoadSeconds, [](DesktopHost& host) { host.core_.videoLoading("true"); });
    after(kVideoLoadSeconds * 2, [](DesktopHost& host) { host.core_.videoReady(); });
}

void DesktopHost::showRewardVideoAd() {
    if (videoPlaying_ != 0) return;  // one video at a time
    const std::uint64_t video = ++videosPlayed_;
    videoPlaying_ = video;
    eng::Log::info(kTag, "rewarded video %llu plays", static_cast<unsigned long long>(video));
    after(kVideoSeconds, [](DesktopHost& host) { host.link_.send({{"funcName", srv::kVideoWatchedCommand}}); });
    // Without an answer from the server the video counts as not watched, and another may play.
    after(kVideoSeconds + kVideoAnswerSeconds, [video](DesktopHost& host) {
        if (host.videoPlaying_ == video) host.videoPlaying_ = 0;
    });
}

void DesktopHost::changeWatchVideoCall(int waiting) {
    eng::Log::debug(kTag, "waiting for a video: %d", waiting);
}

// Sharing puts the invitation on the clipboard, to paste wherever the user likes.
void DesktopHost::shareAppication(const std::string& text) {
    eng::Director::get().platform().setClipboardText(text);
}

void DesktopHost::copyToClipboard(const std::string& text) {
    eng::Director::get().platform().setClipboardText(text);
}

// Analytics are only logged, by event and screen name; the other values may be personal.
void DesktopHost::setFirebaseEvent(const std::string& a, const std::string&, const std::string&) {
    eng::Log::debug(kTag, "analytics event %s", a);
}

void DesktopHost::setFirebaseScreen(const std::string& screen, const std::string&) {
    eng::Log::debug(kTag, "analytics screen %s", screen);
}

void DesktopHost::setAutoRotateCall(int, int) {}

void DesktopHost::changeOrientationCall(int) {}

void DesktopHost::detectFace(const int*, int, int) {}

}  // namespace desktop
