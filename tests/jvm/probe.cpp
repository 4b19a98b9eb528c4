// Test-only natives of the Java host class: an echo receiver that sends back, through the host, what
// the core made of each native call, and a run through every host method.

#include <string>
#include <vector>

#include <jni.h>

#include "core/app/bridge/HostEvents.h"
#include "core/host/CppToAndroid.h"

namespace {

// Gives "{a=1;b=2}", or "{}" for an empty record. A length above 1 means something already follows
// the brace, so a separator is due. Keys and values are not escaped.
std::string show(const HostEventRecord& record) {
    std::string out = "{";
    for (const auto& [key, value] : record) {
        if (out.size() > 1) out += ";";
        out += key;
        out += "=";
        out += value;
    }
    return out + "}";
}

// Gives "[{a=1},{b=2}]". Even an empty record adds "{}", so the length test still places the
// commas: two empty records give "[{},{}]".
std::string show(const HostEventRecords& records) {
    std::string out = "[";
    for (const auto& record : records) out += (out.size() > 1 ? "," : "") + show(record);
    return out + "]";
}

std::string show(const LobbyTableList& tables) {
    std::string out = "[";
    for (const auto& table : tables) out += (out.size() > 1 ? "," : "") + show(table);
    return out + "]";
}

// The bar is added only once out holds text: {"a", "", "c"} gives "a||c", while {"", "b"} gives
// "b".
std::string join(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& text : texts) out += (out.empty() ? "" : "|") + text;
    return out;
}

// The way back to Java: entry names the receiver method that ran and got is the text of its
// arguments, so both directions of the bridge are crossed for one event.
void echo(const std::string& entry, const std::string& got) {
    Host::current().callFromC({{"entry", entry}, {"got", got}});
}

// Each override flattens its arguments into one string and echoes it under its own name. Methods
// without arguments send an empty got, so the entry alone shows that the call arrived.
class EchoEvents final : public HostEvents {
public:
    void event(HostEventRecord r) override { echo("event", show(r)); }
    // The command is put before the list with no separator; the opening bracket marks where it
    // ends, as in "cmd[{a=1}]".
    void eventList(HostEventRecords r, std::string command) override { echo("eventList", command + show(r)); }
    void lobbyTables(LobbyTableList t) override { echo("lobbyTables", show(t)); }
    void tableSnapshot(HostEventRecords u, HostEventRecords e) override { echo("tableSnapshot", show(u) + show(e)); }
    void appUpdateInfo(HostEventRecord u, HostEventRecord a, HostEventRecord v) override {
        echo("appUpdateInfo", show(u) + show(a) + show(v));
    }
    void apiBaseUrl(const std::string& a) override { echo("apiBaseUrl", a); }
    void imageUploadResponse(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                             const std::string& e) override {
        echo("imageUploadResponse", join({a, b, c, d, e}));
    }
    void birthday(const std::string& a, const std::string& b, const std::string& c, const std::string& d) override {
        echo("birthday", join({a, b, c, d}));
    }
    void searchLocation(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                        const std::string& e, const std::string& f) override {
        echo("searchLocation", join({a, b, c, d, e, f}));
    }
    void currentLocation(const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d) override {
        echo("currentLocation", join({a, b, c, d}));
    }
    void deniedLocation() override { echo("deniedLocation", ""); }
    void tableVoiceText(const std::string& a) override { echo("tableVoiceText", a); }
    void conversationVoiceText(const std::string& a) override { echo("conversationVoiceText", a); }
    void screenShotPath(const std::string& a, const std::string& b) override { echo("screenShotPath", join({a, b})); }
    void pushAction(const std::string& a, const std::string& b) override { echo("pushAction", join({a, b})); }
    void rewardLoading(const std::string& a) override { echo("rewardLoading", a); }
    void rewardVideoOpened() override { echo("rewardVideoOpened", ""); }
    void rewardVideoCompleted() override { echo("rewardVideoCompleted", ""); }
    void userAccount() override { echo("userAccount", ""); }
};

// Has static storage because HostEvents::install is given its bare address, which has to stay
// valid after probeEcho returns.
EchoEvents echoEvents;

/// Calls every host method once; the answers of those that answer, by host method.
HostCommand callEveryHostMethod() {
    // Carries its own funcName so that it can be sent to the host as a command like any other.
    // Numeric answers are turned into text, since the values are strings.
    HostCommand results{{"funcName", "probeResults"}};
    results["getDeviceID"] = CppToAndroid::getDeviceUniqueId();
    results["getDeviceTokenID"] = CppToAndroid::getDeviceTokenUniqueId();
    results["checkConnectionStatus"] = CppToAndroid::checkConnectionStatus();
    results["getMainStringClockId"] = CppToAndroid::getUserLastActive("1700000000");
    results["checkStoragePermission"] = std::to_string(CppToAndroid::getCemaraPermission());
    results["checkLocationsPermissions"] = std::to_string(CppToAndroid::getLocationPermission());
    CppToAndroid::requestLocationPermision();
    CppToAndroid::getUserCurrentLocation();
    CppToAndroid::getUserSearchLocation();
    CppToAndroid::getUserBirthdayDate();
    CppToAndroid::speechToTextCall();
    CppToAndroid::getNotificationPage();
    CppToAndroid::checkRewardAvailable();
    CppToAndroid::rewardVideo();
    CppToAndroid::setCallBackWatchVideo(1);
    CppToAndroid::startLocalNotification();
    CppToAndroid::shareAppication();
    // Holds a four-byte and a two-byte UTF-8 sequence. JNI's modified UTF-8 has no four-byte form,
    // so the text checks the conversion to a Java string.
    CppToAndroid::copyToClipboard("copy \xF0\x9F\x98\x80 \xC3\xA9");
    CppToAndroid::setEvent("a", "b", "c");
    CppToAndroid::setFireBaseScreen("Home", "screen");
    CppToAndroid::uploadFBPhoto("id", "pic");
    CppToAndroid::changeAccelerometerRotation(1, 2);  // the host lacks it
    // Runs after the first call has already met the missing method, so the failure is gone through
    // twice.
    CppToAndroid::changeAccelerometerRotation(3, 4);
    // Two four-byte pixels, passed as 2 by 1. The byte order is the machine's: on a little-endian
    // one 0x00FF00FF is read as FF 00 FF 00.
    const unsigned int pixels[] = {0xFF0000FFu, 0x00FF00FFu};
    CppToAndroid::detectFace(reinterpret_cast<const unsigned char*>(pixels), 2, 1);
    CppToAndroid::callAndroidCameraMethod("ignored", {{"type", "Gallery"}, {"class_name", "Accounts\\User"}});
    CppToAndroid::callAndroidVoiceRecognizeMethod("ignored", {{"funcName", "startVoice"}});
    // JNI forbids most calls while an exception is pending, so the calls after this one work only
    // if it has been cleared.
    CppToAndroid::callAndroidScreenShotMethod("ignored", {{"funcName", "addToAlbum"}});  // the host throws
    CppToAndroid::purchaseStoreItem({{"itemId", "3"}});                                  // the host lacks it
    CppToAndroid::callAndroidMethod("leaveRoom", {{"funcName", "standUp"}});
    CppToAndroid::callAndroidMethod("empty", {});
    CppToAndroid::callUserKick();
    CppToAndroid::callUserGetBalance(true);
    CppToAndroid::callUserGetBalance(false);
    CppToAndroid::getUserZoneAndRoom("ref \xF0\x9F\x82\xA1", "session");
    // This command has no funcName and the next brings its own, so both cases are covered.
    CppToAndroid::sendNotificationToSpecificUser({{"title", "Hi"}});
    CppToAndroid::sendNotificationToSpecificUser({{"funcName", "kept"}});
    // FF never occurs in UTF-8, and C3 opens a two-byte sequence that the text ends without
    // completing. The literal is split because a hex escape takes every hex digit that follows:
    // "\xFFb" would be read as one escape.
    CppToAndroid::callAndroidMethod("bad bytes", {{"text",
                                                   "a\xFF"
                                                   "b\xC3"}});
    return results;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_qv_poker_root_probeEcho(JNIEnv*, jclass, jboolean on) {
    HostEvents::install(on ? &echoEvents : nullptr);
}

// The answers go out as one last command, after every other call has been made, so the host can
// take probeResults as the end of the run.
JNIEXPORT void JNICALL Java_com_qv_poker_root_probeHostMethods(JNIEnv*, jclass) {
    Host::current().callFromC(callEveryHostMethod());
}

// Loaded where no host class exists: every call must come back with its default and nothing pending.
JNIEXPORT jstring JNICALL Java_tavlin_NoHost_hostMethods(JNIEnv* env, jclass) {
    std::string shown;
    for (const auto& [key, value] : callEveryHostMethod()) {
        shown += key;
        shown += "=";
        shown += value;
        shown += ";";
    }
    return env->NewStringUTF(shown.c_str());
}

// Many large commands in one native frame: a leaked local reference would keep every one alive.
JNIEXPORT void JNICALL Java_com_qv_poker_root_probeBulk(JNIEnv*, jclass, jint count, jint bytes) {
    // bytes must not be negative: the cast to size_t would turn -1 into the largest size.
    std::string large(std::size_t(bytes), 'x');
    // JNI frees local references only when the native method returns to Java, which is why all
    // rounds run inside one call. Each round passes the text three times, so 1000 rounds of
    // 1,000,000 bytes move about 3 GB.
    for (jint i = 0; i < count; ++i) {
        CppToAndroid::callAndroidMethod("bulk", {{"bulk", large}});
        CppToAndroid::copyToClipboard(large);
        // The host has to answer with text of the same length. The first answer that differs ends
        // the run, so the remaining bulk commands are not sent.
        if (CppToAndroid::getUserLastActive(large).size() != large.size()) return;
    }
}

}  // extern "C"
