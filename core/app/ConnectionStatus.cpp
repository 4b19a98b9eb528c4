#include "core/app/ConnectionStatus.h"

void ConnectionStatus::connectionStatus(std::map<std::string, std::string>) {
    // TODO: route "connectionStatus" by the running scene
}

void ConnectionStatus::requestConnection() {
    // TODO: "setPref" with the own user token, then "getConnectionStatus"
}

void ConnectionStatus::recountBadges() {
    // TODO: the notification and unread-chat recounts
}
