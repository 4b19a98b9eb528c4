#pragma once
// The core's Host on the desktop: host commands go to the game server over a HostLink, the server's
// events come back to the core, and device services are answered here. Every answer reaches the core
// on a later frame, on the frame thread, never inside the call that asked for it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/host/Host.h"
#include "desktop/CoreEntry.h"
#include "desktop/HostLink.h"
#include "desktop/SocialStandIn.h"
#include "wire/HostNames.h"
#include "wire/Wire.h"

namespace desktop {

/// Where the game server answers.
struct ServerAddresses {
    std::string api;   // "http://127.0.0.1:47800/api": the web-API address
    std::string game;  // "http://127.0.0.1:47800/": the game address, ending in "/"
    std::string linkHost;
    std::uint16_t linkPort = 0;
    std::string linkTarget = "/ws";

    /// From a game address such as "http://127.0.0.1:47800/" (the trailing "/" may be left out).
    static std::optional<ServerAddresses> fromGameAddress(const std::string& address);
};

class DesktopHost final : public Host {
public:
    /// A rewarded video: seconds to load (and again to be ready), to play, and to wait for the server's note.
    static constexpr double kVideoLoadSeconds = 0.5;
    static constexpr double kVideoSeconds = 3;
    static constexpr double kVideoAnswerSeconds = 10;
    /// The build's version as the server compares it.
    static constexpr const char* kAppVersion = "20";

    /// dataDir keeps the device's identity. The host starts listening to the link at once.
    DesktopHost(std::string dataDir, ServerAddresses addresses, HostLink& link, CoreEntry& core);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Gives the core the two addresses: at once in place of those a former run kept, and as a phone's host does
    /// at start, once the connecting scene runs.
    void announceAddresses();
    /// Hands one server event to the core on a later frame (the driver's `event` uses it too).
    void deliver(srv::Event event);

    // ---- record hand-overs ----
    void callFromC(const HostCommand& record) override;
    void callFromCForCamera(const HostCommand& record) override;
    void callVoiceRecognizeMethod(const HostCommand& record) override;
    void callScreenShotFxn(const HostCommand& record) override;
    void callInappPurchaseMethod(const HostCommand& record) override;
    void startAlarm() override;

    // ---- device services ----
    std::string getDeviceID() override;
    std::string getDeviceTokenID() override;
    std::string checkConnectionStatus() override;
    std::string getMainStringClockId(const std::string& epochSeconds) override;
    int checkStoragePermission() override;
    int checkLocationsPermissions() override;
    void requestLocationPermission() override;
    void getCurrentLocation() override;
    void getUserLocaction() override;
    void getUserBornDate() override;
    void speechToTextCall() override;
    void getNotificationType() override;
    void loadRewardedVideoAd() override;
    void showRewardVideoAd() override;
    void changeWatchVideoCall(int waiting) override;
    void shareAppication(const std::string& text) override;
    void copyToClipboard(const std::string& text) override;
    void setFirebaseEvent(const std::string& a, const std::string& b, const std::string& c) override;
    void setFirebaseScreen(const std::string& screen, const std::string& kind) override;
    void callFromCForUploadFbPhoto(const std::string& a, const std::string& b) override;
    void setAutoRotateCall(int a, int b) override;
    void changeOrientationCall(int portrait) override;
    void detectFace(const int* pixels, int width, int height) override;

    /// The place the device reports: one of a short built-in list, the same for a data folder.
    struct Place {
        const char* country;
        const char* city;
        const char* longitude;
        const char* latitude;
    };
    [[nodiscard]] Place place();
    /// What the microphone hears at the next table voice recording; the desktop recognises no speech, so a
    /// recording with no phrase given hears nothing ("NO_INPUT").
    void setSpokenText(std::string text) { spokenText_ = std::move(text); }
    /// Seconds a recording listens before the host stops by itself and answers.
    static constexpr double kListenSeconds = 4.5;
    /// The places that the place search offers.
    static const std::array<Place, 8> kPlaces;
    /// Where the photo source finds its pictures instead of the house players' portraits.
    void setPhotoFolder(std::string folder) { photoFolder_ = std::move(folder); }
    /// A device made for the first time takes its identity from this seed instead (the driver's runs repeat).
    void seedIdentity(std::uint64_t seed) { identitySeed_ = seed; }

private:
    struct Identity {
        std::string deviceId, pushToken;
    };
    const Identity& identity();
    /// Posts a picture (PNG or JPEG bytes) as the upload that a camera request names, and reports its result.
    void uploadPicture(const HostCommand& request, const std::string& bytes);
    void reportUpload(const std::string& body);
    /// Copies a screenshot into the album folder; the copy's path, or empty when it could not be kept.
    [[nodiscard]] std::string keepInAlbum(const std::filesystem::path& source) const;
    /// Runs fn on the frame thread after the next frame's scene switch, unless this host is gone by then.
    void later(std::function<void(CoreEntry&)> fn);
    /// Runs fn on the frame thread at the start of the next frame, unless this host is gone by then.
    void next(std::function<void(CoreEntry&)> fn);
    /// One event of the link, on the frame thread.
    void hear(srv::Event event);
    /// Runs fn on the frame thread once the app's clock has gone `seconds` further, unless this host is gone.
    void after(double seconds, std::function<void(DesktopHost&)> fn);
    /// Events of the hub meant for this host, not the core: true when the event was one.
    bool takeHostEvent(const srv::Event& event);
    void announceOnceConnecting();

    std::string dataDir_;
    ServerAddresses addresses_;
    HostLink& link_;
    CoreEntry& core_;
    std::optional<Identity> identity_;
    std::optional<std::uint64_t> identitySeed_;
    std::shared_ptr<DesktopHost*> self_;  // what later work holds weakly
    bool announced_ = false;
    std::uint64_t videoPlaying_ = 0;  // the number of the video that plays, 0 while none does
    std::uint64_t videosPlayed_ = 0;
    std::string spokenText_;
    std::string photoFolder_;
    std::uint64_t recordings_ = 0;  // table voice recordings started; only the latest one answers
    SocialStandIn social_;
};

/// The pictures that the photo source offers: the first PNG and JPEG files of folder by name (full paths), or,
/// with no folder or none there, the house players' portraits (below the asset root).
std::vector<std::string> photoChoices(const std::string& folder);

/// The command of an event list: the value of the last "cmd" met.
std::string listCommand(const HostRecords& records);

}  // namespace desktop
