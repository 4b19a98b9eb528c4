/*
 * Forwards the desktop host's calls to the core's static functions, so that the host depends on
 * the CoreEntry interface alone. Most calls go to AndroidToCpp with their arguments unchanged and
 * in the same order; the two that deal with addresses go to Common instead. Nothing is checked,
 * queued or moved to another thread here: the core's code runs within the host's call.
 */
#include "desktop/CoreEntry.h"

#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"

namespace desktop {
namespace {

// Tells whether a value is stored under the key, by reading it with a marker as the default:
// getting the marker back means nothing was stored. A stored text equal to "NOT_SET" would
// therefore count as unset too.
bool kept(const char* addressKey) {
    constexpr const char* kUnset = "NOT_SET";
    return !Common::checkStringMatch(Common::getUserDefaultStringValue(addressKey, kUnset), kUnset);
}

// Has no fields, so whatever a call changes lives in the core. An operation added to CoreEntry as
// pure virtual must be overridden here as well, or appCore() no longer compiles.
class AppCore final : public CoreEntry {
public:
    void event(const HostCommand& record) override { AndroidToCpp::callFromAndroid(record); }
    void eventList(const HostRecords& records, const std::string& command) override {
        AndroidToCpp::callFromAndroidArrayMapDetails(records, command);
    }
    void lobbyTables(const std::vector<HostRecords>& tables) override { AndroidToCpp::callFromAndroidArrayMap(tables); }
    void snapshot(const HostRecords& users, const HostRecords& extras) override {
        AndroidToCpp::callFromAndroidMapsArray(users, extras);
    }
    void apiBase(const std::string& address) override { Common::setPHPApiBaseURL(address.c_str()); }
    // Each address is tested by its own key: if a former run kept only the API address, that one
    // is replaced and the game address is left alone. apiBase, by contrast, sets its address
    // without looking at what was kept.
    void replaceKeptAddresses(const std::string& api, const std::string& game) override {
        if (kept("po_php_api_base_url")) Common::setPHPApiBaseURL(api.c_str());
        if (kept("po_php_api_game_url")) Common::setGameURL(game.c_str());
    }
    void appUpdate(const HostCommand& url, const HostCommand& alert, const HostCommand& version) override {
        AndroidToCpp::callBackAppUpdateInfo(url, alert, version);
    }
    void notificationType(const std::string& action, const std::string& userId) override {
        AndroidToCpp::callBackGetNotificationType(action, userId);
    }
    void currentLocation(const std::string& country, const std::string& city, const std::string& longitude,
                         const std::string& latitude) override {
        AndroidToCpp::callBackCurrentLocation(country, city, longitude, latitude);
    }
    void videoLoading(const std::string& loaded) override { AndroidToCpp::callBackLoadingCompleted(loaded); }
    void videoReady() override { AndroidToCpp::callBackOpenRewardCompleted(); }
    void videoCompleted() override { AndroidToCpp::callBackForRewardCompleted(); }
    void tableVoiceText(const std::string& text) override { AndroidToCpp::callbackVoiceText(text); }
    void userAccount() override { AndroidToCpp::callBackUserAccountStatus(); }
    void conversationVoiceText(const std::string& text) override { AndroidToCpp::callBackSpeechText(text); }
    void screenShot(const std::string& action, const std::string& filePath) override {
        AndroidToCpp::callbackScreenShot(action, filePath);
    }
    void birthDate(const std::string& year, const std::string& monthName, const std::string& day,
                   const std::string& monthIndex) override {
        AndroidToCpp::callBackBirthdayDate(year, monthName, day, monthIndex);
    }
    void searchLocation(const std::string& country, const std::string& city, const std::string& longitude,
                        const std::string& latitude) override {
        // The core's function takes two more values than this interface carries, so they are
        // passed empty.
        AndroidToCpp::callBackSearchLocation(country, city, longitude, latitude, "", "");
    }
    void denyLocation() override { AndroidToCpp::callBackDenyLocation(); }
    void imageUpload(const std::string& kind, const std::string& status, const std::string& message,
                     const std::string& images, const std::string& faceAreas) override {
        AndroidToCpp::callBackUserImageUploadResponse(kind, status, message, images, faceAreas);
    }
};

}  // namespace

CoreEntry& appCore() {
    // Built on the first call and shared by every later one. It lasts until the program exits, so
    // callers may hold the reference but must not delete it.
    static AppCore core;
    return core;
}

}  // namespace desktop
