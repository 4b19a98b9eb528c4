#pragma once
// The app's host: the part outside the core that owns the connection to the real-time game server
// and the device services. The core reaches it only through this interface (CppToAndroid calls it);
// the host answers later through AndroidToCpp's entry points, on the frame thread.
//
// One implementation forwards each call to the Java host class through JNI; the desktop host
// implements it directly. A host that lacks a service returns the default result (empty text, 0).

#include <map>
#include <string>

/// A host command record or device-service request: "funcName" names the command.
using HostCommand = std::map<std::string, std::string>;

class Host {
public:
    virtual ~Host() = default;

    /// The host in use; a silent one until a real host installs itself.
    static Host& current();
    static void install(Host* host);

    // ---- record hand-overs (instance methods of the host activity) ----
    virtual void callFromC(const HostCommand& record) = 0;
    virtual void callFromCForCamera(const HostCommand& record) = 0;
    virtual void callVoiceRecognizeMethod(const HostCommand& record) = 0;
    virtual void callScreenShotFxn(const HostCommand& record) = 0;
    virtual void callInappPurchaseMethod(const HostCommand& record) = 0;
    virtual void startAlarm() = 0;

    // ---- device services ----
    virtual std::string getDeviceID() = 0;
    virtual std::string getDeviceTokenID() = 0;
    virtual std::string checkConnectionStatus() = 0;
    virtual std::string getMainStringClockId(const std::string& epochSeconds) = 0;
    virtual int checkStoragePermission() = 0;
    virtual int checkLocationsPermissions() = 0;
    virtual void requestLocationPermission() = 0;
    virtual void getCurrentLocation() = 0;
    virtual void getUserLocaction() = 0;
    virtual void getUserBornDate() = 0;
    virtual void speechToTextCall() = 0;
    virtual void getNotificationType() = 0;
    virtual void loadRewardedVideoAd() = 0;
    virtual void showRewardVideoAd() = 0;
    virtual void changeWatchVideoCall(int waiting) = 0;
    virtual void shareAppication(const std::string& text) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
    virtual void setFirebaseEvent(const std::string& a, const std::string& b, const std::string& c) = 0;
    virtual void setFirebaseScreen(const std::string& screen, const std::string& kind) = 0;
    virtual void callFromCForUploadFbPhoto(const std::string& a, const std::string& b) = 0;
    virtual void setAutoRotateCall(int a, int b) = 0;
    virtual void changeOrientationCall(int portrait) = 0;
    virtual void detectFace(const int* pixels, int width, int height) = 0;
};

/// Answers nothing and returns the defaults: the host before a real one installs itself, and the base of
/// hosts in tests, which override only what they watch.
class SilentHost : public Host {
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
