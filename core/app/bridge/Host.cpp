/*
 * Keeps the one Host through which the core calls the platform. Until a host is installed, and
 * again after install(nullptr), calls go to a silent object that does nothing and answers empty
 * text or 0, so current() always has something to refer to. The pointer does not own its target:
 * an installed host must stay alive until another one, or null, replaces it.
 */
#include "core/app/bridge/Host.h"

namespace {

/// Answers nothing: what the core sees before a host has installed itself.
class SilentHost final : public Host {
public:
    void callFromC(const HostCommand&) override {}
    void callFromCForCamera(const HostCommand&) override {}
    void callVoiceRecognizeMethod(const HostCommand&) override {}
    void callScreenShotFxn(const HostCommand&) override {}
    void callInappPurchaseMethod(const HostCommand&) override {}
    void startAlarm() override {}
    std::string getDeviceID() override { return {}; }
    std::string getDeviceTokenID() override { return {}; }
    std::string checkConnectionStatus() override { return {}; }
    std::string getMainStringClockId(const std::string&) override { return {}; }
    // JniHost gives the same 0 when the Java method cannot be reached, so a caller cannot tell the
    // two cases apart.
    int checkStoragePermission() override { return 0; }
    int checkLocationsPermissions() override { return 0; }
    void requestLocationPermission() override {}
    void getCurrentLocation() override {}
    void getUserLocaction() override {}
    void getUserBornDate() override {}
    void speechToTextCall() override {}
    void getNotificationType() override {}
    void loadRewardedVideoAd() override {}
    void showRewardVideoAd() override {}
    void changeWatchVideoCall(int) override {}
    void shareAppication(const std::string&) override {}
    void copyToClipboard(const std::string&) override {}
    void setFirebaseEvent(const std::string&, const std::string&, const std::string&) override {}
    void setFirebaseScreen(const std::string&, const std::string&) override {}
    void callFromCForUploadFbPhoto(const std::string&, const std::string&) override {}
    void setAutoRotateCall(int, int) override {}
    void changeOrientationCall(int) override {}
    void detectFace(const int*, int, int) override {}
};

SilentHost silent;
Host* installed = &silent;

}  // namespace

// The reference is to the host installed at this moment. One that is kept across install() would
// still lead to the former host.
Host& Host::current() {
    return *installed;
}

void Host::install(Host* host) {
    installed = host ? host : &silent;
}
