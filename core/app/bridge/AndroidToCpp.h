#pragma once
// Everything the host delivers, routed to the screen that waits for it: the real-time events by their
// "cmd", the list-shaped answers, the app gate maps and the device-service results. Holds no state;
// an event whose screen is not showing is dropped.

#include <string>
#include <string_view>
#include <vector>

#include "core/host/HostRecords.h"

class AndroidToCpp {
public:
    AndroidToCpp() = delete;

    /// The value under key, or "NOT_FOUND"; an empty value stays empty.
    static std::string getValueForAKeyFromMap(const HostEventRecord& record, const std::string& key);

    // ---- one real-time event, by its "cmd" (compared exactly, first match wins) ----
    static void callFromAndroid(HostEventRecord record);
    /// The commands that callFromAndroid routes, in the order it compares them.
    static std::vector<std::string_view> routedCommands();

    static void connectionStatusCallBack(HostEventRecord record);
    static void joinRoomCallBack(HostEventRecord record);
    static void playerSitCallBack(HostEventRecord record);
    /// ownConnectionLost: the host lost the game server ("user-disconnected"); else a seat is freed.
    static void playerDisconnectedCallBack(bool ownConnectionLost, HostEventRecord record);
    static void playerStandUpCallBack(HostEventRecord record);
    static void playerLeaveRoomCallBack(HostEventRecord record);
    static void playerTurnChangeCallBack(HostEventRecord record);
    static void sendGiftCallBack(HostEventRecord record);
    static void sendEmojiCallBack(HostEventRecord record);
    static void showPlayerCardCallBack(HostEventRecord record);
    static void showChatMessage(HostEventRecord record);
    static void showPersonalChatMessage(HostEventRecord record);
    static void callBackUserBalances(HostEventRecord record);
    static void callBackUserZoneAndRoom(HostEventRecord record);
    static void consumePurchaseWithVerify(HostEventRecord record);
    static void playerSitOutCallBack(HostEventRecord record);
    static void showTakeIntoGamePopUp(HostEventRecord record);
    static void callBackUpdatePlayerTableAmount(HostEventRecord record);
    static void callBackShowNotification(HostEventRecord record);
    static void callBackSeePlayerCards(HostEventRecord record);
    /// live false: a side show replayed by the Teen Patti snapshot.
    static void callBackSideShow(HostEventRecord record, bool live);
    static void callBackUserDirectSit(HostEventRecord record);
    static void showInviteFriendOnTable(HostEventRecord record);

    // ---- list-shaped events ----
    static void callFromAndroidMapsArray(HostEventRecords users, HostEventRecords extras);
    static void callFromAndroidArrayMap(LobbyTableList tables);
    /// command: "game-over" or "getLobbies", compared without regard to case.
    static void callFromAndroidArrayMapDetails(HostEventRecords records, const std::string& command);
    static void gameOverCallBack(HostEventRecords winners);

    // ---- the app gate: addresses, forced update, dated alert, maintenance ----
    static void callBackAppUpdateInfo(const HostEventRecord& urlMap, const HostEventRecord& alertMap,
                                      const HostEventRecord& versionMap);

    // ---- device-service results ----
    static void callBackUserImageUploadResponse(const std::string& kind, const std::string& status,
                                                const std::string& message, const std::string& images,
                                                const std::string& faceAreas);
    /// monthIndex counts from 0.
    static void callBackBirthdayDate(const std::string& year, const std::string& month, const std::string& day,
                                     const std::string& monthIndex);
    static void callBackSearchLocation(const std::string& country, const std::string& city,
                                       const std::string& longitude, const std::string& latitude,
                                       const std::string& countryCode, const std::string& state);
    static void callBackCurrentLocation(const std::string& country, const std::string& city,
                                        const std::string& longitude, const std::string& latitude);
    static void callBackDenyLocation();
    static void callbackVoiceText(const std::string& text);
    static void callBackSpeechText(const std::string& text);
    static void callbackScreenShot(const std::string& action, const std::string& filePath);
    static void callBackGetNotificationType(const std::string& actionType, const std::string& userId);
    static void callBackLoadingCompleted(const std::string& loaded);
    static void callBackOpenRewardCompleted();
    static void callBackForRewardCompleted();
    static void callBackUserAccountStatus();
    static void callBackOrientationInfo(const std::string& orientation);
    static void callBackUserFBLogin(const HostEventRecord& details);
    static void facebookDetails(const std::string& a, const std::string& b, const std::string& c);
    static void itunesLoginDetails(const std::string& a, const std::string& b, const std::string& c);
};
