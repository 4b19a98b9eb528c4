/*
 * Forwards static calls to the host installed at that moment, mostly one host method per call.
 * Commands travel as text records, where "funcName" tells the host what to do; the other requests
 * go to a host method of their own. No state is kept here, so replacing the host takes effect with
 * the next call. The exceptions to plain forwarding are the calls that build a record, the
 * invitation text and the pixel copy for face detection.
 */
#include "core/host/CppToAndroid.h"

#include <cstring>
#include <vector>

namespace {

// Looked up anew on each use; a stored reference would keep pointing at the silent host after a
// real one installs itself.
Host& host() {
    return Host::current();
}

HostCommand command(const char* funcName) {
    return {{"funcName", funcName}};
}

}  // namespace

void CppToAndroid::callAndroidMethod(const char*, const HostCommand& record) {
    host().callFromC(record);
}

void CppToAndroid::callAndroidCameraMethod(const char*, const HostCommand& record) {
    host().callFromCForCamera(record);
}

void CppToAndroid::callAndroidVoiceRecognizeMethod(const char*, const HostCommand& record) {
    host().callVoiceRecognizeMethod(record);
}

void CppToAndroid::callAndroidScreenShotMethod(const char*, const HostCommand& record) {
    host().callScreenShotFxn(record);
}

void CppToAndroid::purchaseStoreItem(const HostCommand& record) {
    host().callInappPurchaseMethod(record);
}

void CppToAndroid::callUserKick() {
    callAndroidMethod("kickUser", command("kickUser"));
}

void CppToAndroid::callUserGetBalance(bool live) {
    HostCommand record = command("getUserBalance");
    // Records hold text alone, so the truth value travels as a word.
    record["getLive"] = live ? "true" : "false";
    callAndroidMethod("getUserBalance", record);
}

void CppToAndroid::sendNotificationToSpecificUser(HostCommand record) {
    // The record arrives by value, so adding the command leaves the caller's copy untouched.
    // try_emplace does not overwrite, which lets a "funcName" set by the caller win.
    record.try_emplace("funcName", "sendNotificationToSpecificUser");
    callAndroidMethod("sendNotificationToSpecificUser", record);
}

std::string CppToAndroid::getDeviceUniqueId() {
    return host().getDeviceID();
}

std::string CppToAndroid::getDeviceTokenUniqueId() {
    return host().getDeviceTokenID();
}

std::string CppToAndroid::checkConnectionStatus() {
    return host().checkConnectionStatus();
}

std::string CppToAndroid::getUserLastActive(const std::string& epochSeconds) {
    return host().getMainStringClockId(epochSeconds);
}

int CppToAndroid::getCemaraPermission() {
    return host().checkStoragePermission();
}

int CppToAndroid::getLocationPermission() {
    return host().checkLocationsPermissions();
}

void CppToAndroid::requestLocationPermision() {
    host().requestLocationPermission();
}

void CppToAndroid::getUserCurrentLocation() {
    host().getCurrentLocation();
}

void CppToAndroid::getUserSearchLocation() {
    host().getUserLocaction();
}

void CppToAndroid::getUserBirthdayDate() {
    host().getUserBornDate();
}

void CppToAndroid::speechToTextCall() {
    host().speechToTextCall();
}

void CppToAndroid::getNotificationPage() {
    host().getNotificationType();
}

void CppToAndroid::checkRewardAvailable() {
    host().loadRewardedVideoAd();
}

void CppToAndroid::rewardVideo() {
    host().showRewardVideoAd();
}

void CppToAndroid::setCallBackWatchVideo(int waiting) {
    host().changeWatchVideoCall(waiting);
}

void CppToAndroid::startLocalNotification() {
    host().startAlarm();
}

std::string CppToAndroid::invitationText(const std::string& referralId) {
    // The code is inserted as given, so an empty id leaves two bare quotes in the sentence.
    return "  Play on TAVLIN with me. Download the mobile app and enter my code '" + referralId +
           "' and get free chips!";
}

void CppToAndroid::copyToClipboard(const std::string& text) {
    host().copyToClipboard(text);
}

void CppToAndroid::setEvent(const std::string& a, const std::string& b, const std::string& c) {
    host().setFirebaseEvent(a, b, c);
}

void CppToAndroid::setFireBaseScreen(const std::string& screen, const std::string& kind) {
    host().setFirebaseScreen(screen, kind);
}

void CppToAndroid::uploadFBPhoto(const std::string& a, const std::string& b) {
    host().callFromCForUploadFbPhoto(a, b);
}

void CppToAndroid::changeAccelerometerRotation(int a, int b) {
    host().setAutoRotateCall(a, b);
}

void CppToAndroid::detectFace(const unsigned char* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0) return;
    // Both factors are widened before multiplying, so a large picture does not overflow int. A 640
    // by 480 picture needs 307200 values.
    std::vector<int> values(std::size_t(width) * std::size_t(height));
    // Copying the bytes avoids reading them through an int pointer, for which the caller's buffer
    // might not be aligned. The caller must supply four bytes per pixel where int has 32 bits.
    std::memcpy(values.data(), pixels, values.size() * sizeof(int));
    // The buffer dies when this method returns, so a host that works on later must keep its own
    // copy.
    host().detectFace(values.data(), width, height);
}
