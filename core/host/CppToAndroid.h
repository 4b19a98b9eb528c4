#pragma once
// The core's only way to the host: host commands for the real-time game server and device-service
// requests. Nothing here waits; answers come back later through AndroidToCpp. The three calls that read
// what lies above this folder (getUserZoneAndRoom, shareAppication, checkScreenChange) are defined beside
// the router, in core/app/bridge/CppToAndroidApp.cpp.

#include <string>

#include "core/host/Host.h"

class CppToAndroid {
public:
    CppToAndroid() = delete;

    // ---- record hand-overs; the name argument has no effect, only the record travels ----
    static void callAndroidMethod(const char* name, const HostCommand& record);
    static void callAndroidCameraMethod(const char* name, const HostCommand& record);
    static void callAndroidVoiceRecognizeMethod(const char* name, const HostCommand& record);
    static void callAndroidScreenShotMethod(const char* name, const HostCommand& record);
    static void purchaseStoreItem(const HostCommand& record);

    // ---- fixed host commands ----
    static void callUserKick();
    static void callUserGetBalance(bool live);
    static void getUserZoneAndRoom(const std::string& userReferralId, const std::string& userSessionId);
    /// Sends "funcName" "sendNotificationToSpecificUser" unless the record names a command already.
    static void sendNotificationToSpecificUser(HostCommand record);

    // ---- device services; a host without the service answers empty text or 0 ----
    static std::string getDeviceUniqueId();
    static std::string getDeviceTokenUniqueId();
    static std::string checkConnectionStatus();
    static std::string getUserLastActive(const std::string& epochSeconds);
    static int getCemaraPermission();
    static int getLocationPermission();
    static void requestLocationPermision();
    static void getUserCurrentLocation();
    static void getUserSearchLocation();
    static void getUserBirthdayDate();
    static void speechToTextCall();
    static void getNotificationPage();
    static void checkRewardAvailable();
    static void rewardVideo();
    /// 1 while the rewarded-video popup waits for a video, 0 when it closes.
    static void setCallBackWatchVideo(int waiting);
    static void startLocalNotification();
    static void shareAppication();
    static void copyToClipboard(const std::string& text);
    static void setEvent(const std::string& a, const std::string& b, const std::string& c);
    static void setFireBaseScreen(const std::string& screen, const std::string& kind);
    static void uploadFBPhoto(const std::string& a, const std::string& b);
    static void changeAccelerometerRotation(int a, int b);
    static void checkScreenChange();
    /// pixels: width times height 32-bit values, one per pixel.
    static void detectFace(const unsigned char* pixels, int width, int height);

    // ---- nothing to do on this platform ----
    static void removeVideo() {}
    static void callForFbLogout() {}
    static void IOSLog(const std::string&) {}
    static void updateProfileImage(const std::string&, const std::string&) {}
    static void playVideo(int) {}
    static bool isIosVersionAbove13() { return false; }

    /// The text that invites a friend with the own referral code.
    static std::string invitationText(const std::string& referralId);
};
