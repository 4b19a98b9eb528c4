/*
 * Passes host events on to the core: the API address goes to Common and the other events to their
 * AndroidToCpp functions. The JNI entry points reach the receiver through current(), and install()
 * can put another in its place. The forwarding object keeps no state and does not change threads,
 * so a handler starts on the thread that delivered the event. Records and lists taken by value are
 * mostly moved on, so they must not be read here afterwards.
 */
#include "core/app/bridge/HostEvents.h"

#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"

namespace {

class CoreHostEvents final : public HostEvents {
public:
    void event(HostEventRecord record) override { AndroidToCpp::callFromAndroid(std::move(record)); }
    // The command is passed by reference and stays alive in this parameter until the handler
    // returns.
    void eventList(HostEventRecords records, std::string command) override {
        AndroidToCpp::callFromAndroidArrayMapDetails(std::move(records), command);
    }
    void lobbyTables(LobbyTableList tables) override { AndroidToCpp::callFromAndroidArrayMap(std::move(tables)); }
    void tableSnapshot(HostEventRecords users, HostEventRecords extras) override {
        AndroidToCpp::callFromAndroidMapsArray(std::move(users), std::move(extras));
    }
    // The three maps have the same type, so a swapped order would compile. They are not moved and
    // stay valid here for the length of the call.
    void appUpdateInfo(HostEventRecord urlMap, HostEventRecord alertMap, HostEventRecord versionMap) override {
        AndroidToCpp::callBackAppUpdateInfo(urlMap, alertMap, versionMap);
    }
    // The pointer from c_str() is good only while the caller's string lives.
    void apiBaseUrl(const std::string& address) override { Common::setPHPApiBaseURL(address.c_str()); }
    void imageUploadResponse(const std::string& kind, const std::string& status, const std::string& message,
                             const std::string& images, const std::string& faceAreas) override {
        AndroidToCpp::callBackUserImageUploadResponse(kind, status, message, images, faceAreas);
    }
    void birthday(const std::string& year, const std::string& month, const std::string& day,
                  const std::string& monthIndex) override {
        AndroidToCpp::callBackBirthdayDate(year, month, day, monthIndex);
    }
    void searchLocation(const std::string& country, const std::string& city, const std::string& longitude,
                        const std::string& latitude, const std::string& countryCode,
                        const std::string& state) override {
        AndroidToCpp::callBackSearchLocation(country, city, longitude, latitude, countryCode, state);
    }
    void currentLocation(const std::string& country, const std::string& city, const std::string& longitude,
                         const std::string& latitude) override {
        AndroidToCpp::callBackCurrentLocation(country, city, longitude, latitude);
    }
    void deniedLocation() override { AndroidToCpp::callBackDenyLocation(); }
    // Recognised speech has two routes, to the table and to a conversation. The handler names are
    // close and the signatures alike, so a mix-up would not be caught by the compiler.
    void tableVoiceText(const std::string& text) override { AndroidToCpp::callbackVoiceText(text); }
    void conversationVoiceText(const std::string& text) override { AndroidToCpp::callBackSpeechText(text); }
    void screenShotPath(const std::string& action, const std::string& filePath) override {
        AndroidToCpp::callbackScreenShot(action, filePath);
    }
    void pushAction(const std::string& actionType, const std::string& userId) override {
        AndroidToCpp::callBackGetNotificationType(actionType, userId);
    }
    // Whether the video has loaded arrives as text and is handed on uninterpreted.
    void rewardLoading(const std::string& loaded) override { AndroidToCpp::callBackLoadingCompleted(loaded); }
    void rewardVideoOpened() override { AndroidToCpp::callBackOpenRewardCompleted(); }
    void rewardVideoCompleted() override { AndroidToCpp::callBackForRewardCompleted(); }
    void userAccount() override { AndroidToCpp::callBackUserAccountStatus(); }
};

CoreHostEvents core;
// The receiver is in place without any install() call, so events have a target from the start.
HostEvents* installed = &core;

}  // namespace

HostEvents& HostEvents::current() {
    return *installed;
}

// Null restores the core's own receiver. The pointer is not owned, so a receiver has to install
// null or another one before it is destroyed.
void HostEvents::install(HostEvents* events) {
    installed = events ? events : &core;
}
