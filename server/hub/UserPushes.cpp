// Pushes between players: the sender's device names the addressee and the kind; the hub fills in who sends,
// drops a push between players who have blocked each other, and lets a house player answer an invitation.
#include "server/hub/UserPushes.h"

#include "server/hub/GameHub.h"

namespace srv {

namespace {

constexpr const char* kFriendRequest = "SEND_FRIEND_REQUEST";
constexpr const char* kFriendAccepted = "ACCEPT_FRIEND_REQUEST";

bool sameText(std::string a, std::string b) {
    const auto lower = [](std::string& text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    lower(a);
    lower(b);
    return a == b;
}

/// The push as the addressee gets it: the sender's own fields replace whatever the device put there.
Record addressedPush(const Record& command, const PushBook::Sender& sender) {
    Record push = command;
    push.erase("funcName");
    push["cmd"] = kPushEvent;
    push["image"] = sender.picture;
    const std::string kind = field(command, "typeOfNotification");
    const std::string first = pushFirstName(sender.name);
    if (sameText(kind, kTableInvitation)) {
        push["title"] = first + " INVITES";
        push["friendName"] = first;
        push["inviteFriendId"] = sender.publicId;
        push["inviteFriendSessionId"] = sender.publicId;
    } else if (sameText(kind, kFriendRequest) || sameText(kind, kFriendAccepted)) {
        push["title"] = first;
    }
    return push;
}

}  // namespace

std::string pushFirstName(const std::string& name) {
    std::string plain;
    for (char c : name) {
        if (c != '\\') plain += c;
    }
    plain = plain.substr(0, plain.find(' '));
    std::size_t characters = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(plain[i]) & 0xC0) != 0x80;
        if (starts && ++characters > kFirstNameLength) return plain.substr(0, i);
    }
    return plain;
}

void GameHub::forwardPush(const Player& player, const Record& command) {
    if (!pushes) return;
    const auto to = pushes->addressee(field(command, "friendReferralId"));
    if (!to || *to == player.user || pushes->blockedBetween(player.user, *to)) return;
    if (pushes->isHouse(*to)) {
        if (tables && sameText(field(command, "typeOfNotification"), kTableInvitation)) {
            tables->acceptInvitation(*to, player.user);
        }
        return;
    }
    const Event push = addressedPush(command, pushes->sender(player.user));
    for (const auto& [id, connection] : connections) {
        if (connection.player && connection.player->user == *to && connection.sink) connection.sink(push);
    }
}

}  // namespace srv
