// Pushes between players: the sender's device names the addressee and one of the four kinds the app sends; the
// hub checks that what the push announces is so, and writes every field the addressee reads itself, so that no
// player can show another a banner of his own making.
#include "server/hub/UserPushes.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "server/hub/GameHub.h"

namespace srv {

namespace {

// The kind decides which claim is checked, which allowance is asked and which extra fields the
// push carries.
enum class PushKind { FriendRequest, FriendAccepted, TableInvitation, ChipsNotice };

struct PushText {
    PushKind kind;
    const char* type;
    const char* text;
};

// The texts the app's senders write; the addressee's banner shows the sender's first name, then the text.
constexpr std::array kPushTexts = {
    PushText{PushKind::FriendRequest, kFriendRequest, "WANTS TO BE YOUR FRIEND"},
    PushText{PushKind::FriendAccepted, kFriendAccepted, "IS NOW YOUR FRIEND"},
    PushText{PushKind::TableInvitation, kTableInvitation, "YOU TO VAZEV OZUZE"},
    PushText{PushKind::ChipsNotice, kFriendRequest, "sent you some chips"},
};

// Friend requests and chips notices travel under one type, so the amount field tells them apart:
// with it the type gives ChipsNotice, without it FriendRequest. Beside another type the amount is
// ignored. The pointer leads into kPushTexts and stays valid; null means that no entry fits.
const PushText* pushText(const Record& command) {
    const std::string type = field(command, "typeOfNotification");
    const bool chips = type == kFriendRequest && command.contains(kChipsAmount);
    for (const PushText& text : kPushTexts) {
        if (text.type == type && (text.kind == PushKind::ChipsNotice) == chips) return &text;
    }
    return nullptr;
}

/// A whole positive number of chips, or 0.
std::int64_t chipsAmount(const std::string& text) {
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // from_chars stops at the first character it cannot use, so the whole text must be consumed:
    // "250" gives 250, while "250x", "+250", "-5", an empty text and a number beyond 64 bits give
    // 0.
    return error == std::errc() && end == text.data() + text.size() && amount > 0 ? amount : 0;
}

void logDropped(const Player& sender, const char* why) {
    std::fprintf(stderr, "tavlin-server: a push from %s was dropped: %s\n", sender.publicId.c_str(), why);
}

/// The push as the addressee gets it, written whole from the accounts; only the addressee comes from the device.
Record addressedPush(const PushText& text, const PushBook::Sender& sender, const std::string& addressee,
                     std::int64_t chips) {
    const std::string first = pushFirstName(sender.name);
    // Both friend fields hold the addressee's own id; the sender's id goes out only with an
    // invitation.
    Record push{{"cmd", kPushEvent},
                {"friendReferralId", addressee},
                {"friendSessionId", addressee},
                {"typeOfNotification", text.type},
                {"title", first},
                {"text", text.text},
                {"image", sender.picture}};
    if (text.kind == PushKind::TableInvitation) {
        push["title"] = first + " INVITES";
        push["friendName"] = first;
        push["inviteFriendId"] = sender.publicId;
        push["inviteFriendSessionId"] = sender.publicId;
    }
    if (text.kind == PushKind::ChipsNotice) push[kChipsAmount] = std::to_string(chips);
    return push;
}

}  // namespace

std::string pushFirstName(const std::string& name) {
    std::string plain;
    for (char c : name) {
        if (c != '\\') plain += c;
    }
    // Without a space find gives npos and the whole name stays; a leading space leaves an empty
    // word.
    plain = plain.substr(0, plain.find(' '));
    std::size_t characters = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Counting the others puts the cut
        // just before the eleventh character and splits none: ten two-byte letters keep all 20
        // bytes.
        const bool starts = (static_cast<unsigned char>(plain[i]) & 0xC0) != 0x80;
        if (starts && ++characters > kFirstNameLength) return plain.substr(0, i);
    }
    return plain;
}

// A dropped push is logged and the sender is told nothing. The allowance is asked after the other
// checks, so a push they refuse does not reach it.
void GameHub::forwardPush(const Player& player, const Record& command) {
    if (!pushes) return;
    const PushText* text = pushText(command);
    if (!text) return logDropped(player, "a kind the app does not send");
    const auto to = pushes->addressee(field(command, "friendReferralId"));
    if (!to || *to == player.user) return logDropped(player, "no other player by that id");
    if (pushes->blockedBetween(player.user, *to)) return logDropped(player, "a block stands between the two");
    std::int64_t chips = 0;
    switch (text->kind) {
        case PushKind::FriendRequest:
            if (!pushes->requestPending(player.user, *to)) return logDropped(player, "no friend request is pending");
            break;
        case PushKind::FriendAccepted:
            if (!pushes->areFriends(player.user, *to)) return logDropped(player, "the two are not friends");
            break;
        case PushKind::TableInvitation:
            if (!tables || !tables->isSeated(player.user)) return logDropped(player, "the inviter sits at no table");
            break;
        case PushKind::ChipsNotice:
            chips = chipsAmount(field(command, kChipsAmount));
            // A zero amount must stop before claimTransfer, which marks a transfer as announced.
            // The claim precedes delivery, so a notice to a player without a connection uses it up
            // too.
            if (chips == 0 || !pushes->claimTransfer(player.user, *to, chips)) {
                return logDropped(player, "no such transfer is left to announce");
            }
            break;
    }
    Allowance* allowance = text->kind == PushKind::FriendRequest     ? &requestPushes
                           : text->kind == PushKind::FriendAccepted  ? &acceptancePushes
                           : text->kind == PushKind::TableInvitation ? &invitationPushes
                                                                     : nullptr;
    // The key has a direction: 7>12 and 12>7 are counted apart.
    if (allowance && !allowance->take(std::to_string(player.user) + ">" + std::to_string(*to))) {
        return logDropped(player, "the same push went to the same player within its window");
    }
    if (pushes->isHouse(*to)) {
        // tables cannot be null here: the check for this kind has already dropped the push
        // otherwise.
        if (text->kind == PushKind::TableInvitation) tables->acceptInvitation(*to, player.user);
        return;
    }
    const Event push = addressedPush(*text, pushes->sender(player.user), pushes->sender(*to).publicId, chips);
    // A player linked more than once gets the push on each link; for one without a link nothing is
    // kept. The sinks run inside this loop, which is why a WebSocket session puts off telling the
    // hub of a cut link.
    for (const auto& [id, connection] : connections) {
        if (connection.player && connection.player->user == *to && connection.sink) connection.sink(push);
    }
}

}  // namespace srv
