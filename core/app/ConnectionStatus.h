#pragma once
// The host's answer to "getConnectionStatus": it lets the connecting scene go on, opens the lobby the
// player asked for on the home screen, and makes the table ask for its state after a reconnection.

#include <map>
#include <string>

class ConnectionStatus {
public:
    /// event: the host event record "connection"; its "connectionStatus" "true" (any case) is connected.
    void connectionStatus(std::map<std::string, std::string> event);

    /// Hands the own user token to the host ("setPref") and asks it to connect ("getConnectionStatus");
    /// the answer comes back as the event "connection".
    static void requestConnection();
    /// Starts the recounts of the notification and unread-chat badges.
    static void recountBadges();
};
