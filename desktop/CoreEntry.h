#pragma once
// The core's entry points as the desktop host calls them: the same operations that the native entry
// points call on a phone, with the host's values already in the core's own records. Tests record them.

#include <string>
#include <vector>

#include "core/host/Host.h"

namespace desktop {

using HostRecords = std::vector<HostCommand>;

class CoreEntry {
public:
    virtual ~CoreEntry() = default;
    virtual void event(const HostCommand& record) = 0;
    /// command: the last "cmd" met in the list ("game-over", "getLobbies").
    virtual void eventList(const HostRecords& records, const std::string& command) = 0;
    /// Per table, its own record first, then one per seated player.
    virtual void lobbyTables(const std::vector<HostRecords>& tables) = 0;
    virtual void snapshot(const HostRecords& users, const HostRecords& extras) = 0;
    virtual void apiBase(const std::string& address) = 0;
    /// Replaces the web-API and game addresses that a former run kept with these; an address never kept stays
    /// unset, for the host's announcement to give.
    virtual void replaceKeptAddresses(const std::string& api, const std::string& game) = 0;
    virtual void appUpdate(const HostCommand& url, const HostCommand& alert, const HostCommand& version) = 0;
    virtual void notificationType(const std::string& action, const std::string& userId) = 0;
    virtual void currentLocation(const std::string& country, const std::string& city, const std::string& longitude,
                                 const std::string& latitude) = 0;
    /// The rewarded video: loaded or not ("true"), ready to play, watched to its end.
    virtual void videoLoading(const std::string& loaded) = 0;
    virtual void videoReady() = 0;
    virtual void videoCompleted() = 0;
    /// What the microphone heard for table voice chat, or "NO_INPUT".
    virtual void tableVoiceText(const std::string& text) = 0;
    /// The date picker's answer; monthIndex counts from 0.
    virtual void birthDate(const std::string& year, const std::string& monthName, const std::string& day,
                           const std::string& monthIndex) = 0;
    virtual void searchLocation(const std::string& country, const std::string& city, const std::string& longitude,
                                const std::string& latitude) = 0;
    virtual void denyLocation() = 0;
    /// A photo upload's result: images is the profile photo, "#", the gallery list.
    virtual void imageUpload(const std::string& kind, const std::string& status, const std::string& message,
                             const std::string& images, const std::string& faceAreas) = 0;
    /// Someone's presence changed: the core asks the web API who of its chat partners is online.
    virtual void userAccount() = 0;
    /// What the player dictated into a conversation's input box.
    virtual void conversationVoiceText(const std::string& text) = 0;
    /// A screenshot action done: "addToAlbum" once the picture is kept, "shareByEmail" once the mail is open;
    /// any other action only closes the screenshot popup.
    virtual void screenShot(const std::string& action, const std::string& filePath) = 0;
};

/// The running core's entry points.
CoreEntry& appCore();

}  // namespace desktop
