/*
 * Checks what CppToAndroid hands to the host and what it gives back. A RecordingHost stands in for
 * the device, keeping command records in sent and device service calls in calls, so tests compare
 * whole records and the order of calls. It must exist before the first call, because without a
 * host the calls do nothing or answer a default.
 */
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "engine/io/Log.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

TEST(HostCommands, FixedCommandsCarryTheirKeys) {
    RecordingHost host;
    CppToAndroid::callUserGetBalance(false);
    CppToAndroid::callUserGetBalance(true);
    CppToAndroid::callUserKick();
    // A funcName already in the record wins over the method name, so "standUp" is sent and not
    // "leaveRoom". The two notification calls below show the same rule: the name is filled in only
    // when it is absent.
    CppToAndroid::callAndroidMethod("leaveRoom", {{"funcName", "standUp"}});
    CppToAndroid::sendNotificationToSpecificUser({{"title", "Hi"}});
    CppToAndroid::sendNotificationToSpecificUser({{"funcName", "kept"}, {"title", "Hi"}});
    // An assertion that stops the test is needed here, since the checks below index into sent.
    ASSERT_EQ(host.sent.size(), 6u);
    EXPECT_EQ(host.sent[0], (HostCommand{{"funcName", "getUserBalance"}, {"getLive", "false"}}));
    EXPECT_EQ(host.sent[1].at("getLive"), "true");
    EXPECT_EQ(host.sent[2], (HostCommand{{"funcName", "kickUser"}}));
    EXPECT_EQ(host.sent[3].at("funcName"), "standUp");
    EXPECT_EQ(host.sent[4].at("funcName"), "sendNotificationToSpecificUser");
    EXPECT_EQ(host.sent[5].at("funcName"), "kept");
}

// The ids name another player; the log keeps them out.
TEST(HostCommands, AskingWhereAUserPlaysSendsBothIdsAndLogsNeither) {
    RecordingHost host;
    std::string logged;
    eng::Log::setEnabled(true);
    // The sink appends to a local string, so it is removed again below before that string goes
    // away.
    eng::Log::setSink([&](eng::LogLevel, std::string_view, std::string_view line) { logged += std::string(line); });
    Common::isShowLogs = true;
    CppToAndroid::getUserZoneAndRoom("ref-42", "session-9");
    eng::Log::setSink(nullptr);
    // Comparing the whole record also fails on an additional key, not just on a wrong id.
    EXPECT_EQ(*host.last("getUserZoneAndRoom"),
              (HostCommand{
                  {"funcName", "getUserZoneAndRoom"}, {"userReferralId", "ref-42"}, {"userSessionId", "session-9"}}));
    EXPECT_EQ(logged.find("ref-42"), std::string::npos);
    EXPECT_EQ(logged.find("session-9"), std::string::npos);
}

TEST(HostCommands, DeviceServicesPassTheirAnswersOn) {
    RecordingHost host;
    EXPECT_EQ(CppToAndroid::getDeviceUniqueId(), "device");
    EXPECT_EQ(CppToAndroid::getUserLastActive("1700000000"), "at 1700000000");
    CppToAndroid::startLocalNotification();
    CppToAndroid::getUserCurrentLocation();
    CppToAndroid::copyToClipboard("text");
    CppToAndroid::callAndroidCameraMethod("x", {{"type", "Camera"}});
    // The two questions at the top leave no entry here; their answers are checked directly.
    // Exactly these four calls must appear, in this order.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"startAlarm", "getCurrentLocation", "copy:text", "camera"}));
}

// No RecordingHost is created, and none may be left over from an earlier test. Text then answers
// empty, a number answers 0, and a plain command simply returns.
TEST(HostCommands, WithoutAHostEverythingAnswersTheDefault) {
    EXPECT_EQ(CppToAndroid::getDeviceUniqueId(), "");
    EXPECT_EQ(CppToAndroid::getLocationPermission(), 0);
    CppToAndroid::callUserKick();
}

TEST(HostCommands, TheOrientationFollowsTheRunningScene) {
    Stage stage;
    RecordingHost host;
    showScene<HomeScene>("home_scene");  // routing names compare without regard to case
    CppToAndroid::checkScreenChange();
    showScene<GameTableSelectionScene>(GameTableSelectionScene::kSceneName);
    // The check runs once per scene, so the recorded list shows both answers in turn: 1 for the
    // home scene and 0 for the table selection scene.
    CppToAndroid::checkScreenChange();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"orientation:1", "orientation:0"}));
}

TEST(HostCommands, TheInvitationNamesTheOwnCode) {
    // The two leading spaces and the single quotes around the code are part of the expected text.
    EXPECT_EQ(CppToAndroid::invitationText("AB12"),
              "  Play on TAVLIN with me. Download the mobile app and enter my code 'AB12' and get free chips!");
}
