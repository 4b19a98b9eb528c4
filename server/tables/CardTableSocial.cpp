// Table chat, gifts and emoji: what one seated player sends to everyone at the table, the sender included.
#include <fmt/chrono.h>
#include <fmt/format.h>

#include "server/Characters.h"
#include "server/hub/GameHub.h"
#include "server/tables/CardTable.h"
#include "server/tables/TableGifts.h"

namespace srv {

namespace {

// Gives an empty string for text that is all blanks, which tableChat then drops instead of
// sending.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    // Needed before the substr below: a start position of npos would make it throw
    // std::out_of_range.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

// Reads the leading number of a field, so "3abc" gives 3. Text without a number, or one too large
// for int, throws inside stoi and becomes 0, an id giftOffer refuses and a chair number
// chairsOfRoom never hands out.
int integer(const Record& command, const char* key) {
    try {
        return std::stoi(field(command, key));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void CardTable::tableChat(const Member& who, const Record& command) {
    const SeatedPlayer* seated = seating.find(who.player.user);
    if (!seated) return;
    std::string message = field(command, "chatMsg");
    // Line breaks turn into spaces before trimming, so a message stays on one line and one made
    // only of line breaks ends up empty.
    for (char& c : message)
        if (c == '\n' || c == '\r') c = ' ';
    // Trimming comes before the cut, so leading blanks don't use up the character limit.
    message = firstCharacters(trimmed(message), kMaxChatCharacters);
    if (message.empty()) return;
    const Record chat{{"cmd", "get-table-chat-msg"},
                      {"chatUserName", who.name},
                      {"chatTime", fmt::format("{:%H:%M}", std::chrono::floor<std::chrono::minutes>(now()))},
                      {"chatMsg", message},
                      {"chatUserChairId", std::to_string(seated->chair)}};
    // The recipient is ignored here: everyone gets the same record.
    sendEach([&](UserId) -> std::optional<Event> { return chat; });
}

// A gift is paid from the wallet: the price once for a seat, once for every seated player for "-1".
void CardTable::sendGift(const Member& who, const Record& command) {
    const UserId user = who.player.user;
    const SeatedPlayer* sender = seating.find(user);
    // Ids that can't be read arrive as 0 and give no offer, so the command ends below without a
    // charge or an answer.
    const auto gift = giftOffer(integer(command, "giftCategoryId"), integer(command, "giftItemId"));
    if (!sender || !gift) return;
    const std::string receiver = field(command, "receiveChairId");
    const bool forAll = receiver == "-1";
    const int receiverChair = forAll ? 0 : integer(command, "receiveChairId");
    // A gift to an empty or unknown chair is dropped before any chips move.
    if (!forAll && !seating.atChair(receiverChair)) return;
    // The count for "-1" includes the sender's own chair: with 5 players seated, a gift priced 50
    // costs 5 * 50 = 250.
    const std::int64_t seats = forAll ? static_cast<std::int64_t>(seating.players().size()) : 1;
    Record record{{"cmd", "send-gift"},
                  {"senderChairId", std::to_string(sender->chair)},
                  {"receiveChairId", forAll ? "-1" : std::to_string(receiverChair)},
                  {"giftIconName", gift->picture},
                  {"giftCategoryId", std::to_string(integer(command, "giftCategoryId"))},
                  {"giftItemId", std::to_string(integer(command, "giftItemId"))},
                  {"giftIsFlipped", gift->flipped ? "1" : "0"}};
    const std::int64_t cost = gift->price * seats;
    // The price must be covered in full. Otherwise the sender alone gets the record back, with
    // NOT_SET in place of the chair, and nothing is charged.
    if (services.ledger.balance(user) < cost) {
        record["receiveChairId"] = "NOT_SET";
        send(user, record);
        return;
    }
    // The charge comes before the announcement, so if it throws, nobody has been shown an unpaid
    // gift.
    services.ledger.apply({Movement{user, -cost, "gift", info.name}});
    sendEach([&](UserId) -> std::optional<Event> { return record; });
}

void CardTable::sendEmoji(const Member& who, const Record& command) {
    const SeatedPlayer* seated = seating.find(who.player.user);
    if (!seated) return;
    // Whatever isn't "girl" becomes "boy", so clients receive one of just these two folder names.
    const std::string folder = field(command, "emoji_folder_name") == "girl" ? "girl" : "boy";
    const std::string name = field(command, "emojiName");
    // The name goes out to every client, so it must be 1 to 40 lower-case letters, digits or
    // underscores. A dot, slash or capital letter drops the emoji without a reply.
    const bool plain = !name.empty() && name.size() <= 40 &&
                       name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
    if (!plain) return;
    const Record emoji{{"cmd", "send-emoji"},
                       {"receiveChairId", std::to_string(seated->chair)},
                       {"emojiName", name},
                       {"emoji_folder_name", folder}};
    sendEach([&](UserId) -> std::optional<Event> { return emoji; });
}

}  // namespace srv
