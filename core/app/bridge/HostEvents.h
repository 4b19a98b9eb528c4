#pragma once
// What the host's native calls deliver, once their values are the core's own. The JNI entry points
// convert and call the installed HostEvents; by default they reach AndroidToCpp and Common.

#include <string>

#include "core/host/HostRecords.h"

class HostEvents {
public:
    virtual ~HostEvents() = default;

    /// The receiver in use; the core's own until another installs itself.
    static HostEvents& current();
    static void install(HostEvents* events);

    virtual void event(HostEventRecord record) = 0;
    virtual void eventList(HostEventRecords records, std::string command) = 0;
    virtual void lobbyTables(LobbyTableList tables) = 0;
    virtual void tableSnapshot(HostEventRecords users, HostEventRecords extras) = 0;
    virtual void appUpdateInfo(HostEventRecord urlMap, HostEventRecord alertMap, HostEventRecord versionMap) = 0;
    virtual void apiBaseUrl(const std::string& address) = 0;
    virtual void imageUploadResponse(const std::string& kind, const std::string& status, const std::string& message,
                                     const std::string& images, const std::string& faceAreas) = 0;
    virtual void birthday(const std::string& year, const std::string& month, const std::string& day,
                          const std::string& monthIndex) = 0;
    virtual void searchLocation(const std::string& country, const std::string& city, const std::string& longitude,
                                const std::string& latitude, const std::string& countryCode,
                                const std::string& state) = 0;
    virtual void currentLocation(const std::string& country, const std::string& city, const std::string& longitude,
                                 const std::string& latitude) = 0;
    virtual void deniedLocation() = 0;
    virtual void tableVoiceText(const std::string& text) = 0;
    virtual void conversationVoiceText(const std::string& text) = 0;
    virtual void screenShotPath(const std::string& action, const std::string& filePath) = 0;
    virtual void pushAction(const std::string& actionType, const std::string& userId) = 0;
    virtual void rewardLoading(const std::string& loaded) = 0;
    virtual void rewardVideoOpened() = 0;
    virtual void rewardVideoCompleted() = 0;
    virtual void userAccount() = 0;
};
