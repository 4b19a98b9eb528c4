// Table chat texts and the stored one-to-one conversations. A message is stored once, when "sendChatMessage"
// arrives; a block either way stops it. House players answer every message with a short line.
#include <array>
#include <string_view>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/Characters.h"
#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"

namespace srv::api {

namespace {

constexpr std::array<std::string_view, 10> kTableMessages = {
    "Good luck!", "Nice hand!", "Well played!", "Hurry up, please!",    "Thank you!",
    "Unlucky!",   "All in?",    "Let's go!",    "Good game, everyone!", "See you at the next table!",
};

constexpr std::array<std::string_view, 6> kHouseAnswers = {
    "Hi! Good to hear from you.", "Ha, nice one!",          "Let's play a hand soon.",
    "Thanks, you too!",           "See you at the tables!", "Good luck today!",
};

constexpr const char* kTitle = "Chat";

/// "Y-M-D" and "H:M:S" of a moment, UTC.
std::string utcDate(std::int64_t seconds) {
    // floor rounds down to the start of the day even before 1970, where a plain division would
    // round towards zero: -1 second gives 1969-12-31.
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
    const std::chrono::year_month_day date(day);
    return fmt::format("{:04d}-{:02d}-{:02d}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::string utcClock(std::int64_t seconds) {
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again: -1 becomes 86399, shown as 23:59:59. For 90061 the result is 3661, shown as
    // 01:01:01.
    const std::int64_t inDay = ((seconds % 86400) + 86400) % 86400;
    return fmt::format("{:02d}:{:02d}:{:02d}", inDay / 3600, inDay / 60 % 60, inDay % 60);
}

/// The partner named by "friend_user_token" (a public id); the caller himself or nobody is refused.
UserId partner(ApiContext& context, const ApiRequest& request) {
    // Past this check the two ids are known to differ, so the queries that tell sender from
    // recipient by id have a clear answer. It needs a signed-in caller, because request.user()
    // reads the caller unchecked.
    const auto other = context.users.userForPublicId(request.text("friend_user_token"));
    if (!other || *other == request.user()) throw Refusal(kNotFound, kTitle, "That player could not be found.");
    return *other;
}

// The numbered parameters are each used twice, so one pair of binds covers both directions and the
// order of a and b does not matter.
bool blockedEitherWay(ApiContext& context, UserId a, UserId b) {
    SQLite::Statement query(context.db.sql(),
                            "SELECT 1 FROM blocks WHERE (user_id = ?1 AND other_id = ?2) OR (user_id = ?2 AND "
                            "other_id = ?1)");
    query.bind(1, a);
    query.bind(2, b);
    return query.executeStep();
}

// The read and cleared flags are not named, so they take the table's defaults. The caller passes
// the time, which lets the stored row and the live copy carry the same moment.
void store(ApiContext& context, UserId from, UserId to, const std::string& body, std::int64_t at) {
    SQLite::Statement insert(context.db.sql(),
                             "INSERT INTO chat_messages (from_id, to_id, body, at) VALUES (?, ?, ?, ?)");
    insert.bind(1, from);
    insert.bind(2, to);
    insert.bind(3, body);
    insert.bind(4, at);
    insert.exec();
}

// Touches only what the other player sent to the reader; the reader's own messages keep their
// state, since that belongs to the partner.
void markRead(ApiContext& context, UserId reader, UserId other) {
    SQLite::Statement update(context.db.sql(),
                             "UPDATE chat_messages SET is_read = 1 WHERE to_id = ? AND from_id = ? AND is_read = 0");
    update.bind(1, reader);
    update.bind(2, other);
    update.exec();
}

/// Messages between the viewer (?1) and another player (?2) that the viewer has not cleared.
#define VISIBLE_TO_VIEWER                                                                           \
    "((from_id = ?1 AND to_id = ?2 AND cleared_by_sender = 0) OR (from_id = ?2 AND to_id = ?1 AND " \
    "cleared_by_recipient = 0))"

/// The viewer's blocked token for a partner: the viewer's own token when the viewer blocked, the partner's
/// public id when the partner blocked, else empty.
std::string blockedToken(ApiContext& context, const ApiRequest& request, UserId other) {
    // There can be a row for each direction. The viewer's own block wins whatever the row order:
    // it returns at once, while the partner's block is only remembered until the loop ends.
    SQLite::Statement query(context.db.sql(),
                            "SELECT user_id FROM blocks WHERE user_id IN (?1, ?2) AND "
                            "other_id IN (?1, ?2) AND user_id != other_id");
    query.bind(1, request.user());
    query.bind(2, other);
    std::string token;
    while (query.executeStep()) {
        if (query.getColumn(0).getInt64() == request.user()) return request.token();
        token = context.users.publicId(other);
    }
    return token;
}

/// The live copy of a stored message, for the recipient's open app: sender fields come from the server alone.
Record liveMessage(ApiContext& context, UserId from, const std::string& body, std::int64_t at) {
    const auto sender = publicProfile(context, from);
    std::string image;
    // The thumbnail's path is the picture's with "thumbs/" put before the file name: "a/b.jpg"
    // becomes "a/thumbs/b.jpg", and a bare "b.jpg" becomes "thumbs/b.jpg". Without a picture the
    // image stays empty.
    if (const auto* picture = sender.if_contains("profile_image"); picture && !picture->as_string().empty()) {
        image = std::string(picture->as_string());
        const auto slash = image.rfind('/');
        image.insert(slash == std::string::npos ? 0 : slash + 1, "thumbs/");
    }
    // The sender's public id goes out under two keys, "senderReferralId" and "friendSessionId".
    const std::string id = context.users.publicId(from);
    return Record{{"cmd", "get-personal-chat-msg"}, {"senderReferralId", id},
                  {"friendSessionId", id},          {"chatMsg", body},
                  {"chatType", "receive"},          {"chatTime", utcDate(at)},
                  {"message_timing", utcClock(at)}, {"image", image}};
}

}  // namespace

boost::json::value chatPredefinedMessages(ApiContext&, const ApiRequest&) {
    boost::json::array messages;
    for (const auto text : kTableMessages) messages.emplace_back(text);
    return boost::json::object{{"chat_messages", std::move(messages)}};
}

boost::json::value sendChatMessage(ApiContext& context, const ApiRequest& request) {
    const UserId me = request.user();
    const UserId other = partner(context, request);
    const std::string body = request.text("message");
    // A UTF-8 character takes at most four bytes, so a body over four times the limit is too long
    // whatever it holds and is refused before its characters are counted.
    if (body.empty() || body.size() > kMaxChatMessageCharacters * 4 ||
        characterCount(body) > kMaxChatMessageCharacters) {
        throw Refusal(kBadRequest, kTitle,
                      fmt::format("A message holds between 1 and {} characters; this one is too long or empty.",
                                  kMaxChatMessageCharacters));
    }
    if (blockedEitherWay(context, me, other)) {
        throw Refusal(kConflict, kTitle, "You cannot send messages to this player.");
    }
    const std::int64_t now = context.clock.seconds();
    std::string answer;
    // The message, its read mark and the house player's answer are stored together or not at all.
    context.db.transaction([&] {
        store(context, me, other, body, now);
        if (context.users.kind(other) == UserKind::House) {
            // Comes after the store so that the new message is marked too: the house player is the
            // reader here, and the sender sees it as read.
            markRead(context, other, me);
            answer = kHouseAnswers[context.random.below(static_cast<std::uint32_t>(kHouseAnswers.size()))];
            // One second later than the message, so the answer sorts after it in userChat and is
            // the latest line in the conversation list.
            store(context, other, me, answer, now + 1);
        }
    });
    // Pushed only once stored: the recipient's app marks it read or reloads its list as it lands.
    context.presence.deliver(other, liveMessage(context, me, body, now));
    // The answer is empty unless the partner is a house player. Here the roles swap: the caller is
    // the recipient and the house player the sender.
    if (!answer.empty()) context.presence.deliver(me, liveMessage(context, other, answer, now + 1));
    return boost::json::object{};
}

boost::json::value userChat(ApiContext& context, const ApiRequest& request) {
    const UserId other = partner(context, request);
    // Opening a conversation is what marks it read, so its messages no longer count as unread in
    // chatConversations.
    markRead(context, request.user(), other);
    // Times are whole seconds, so several messages can share one; the id then keeps them in a
    // fixed order.
    SQLite::Statement query(context.db.sql(),
                            "SELECT from_id, body, at FROM chat_messages WHERE " VISIBLE_TO_VIEWER " ORDER BY at, id");
    query.bind(1, request.user());
    query.bind(2, other);
    boost::json::array chats;
    while (query.executeStep()) {
        const std::int64_t at = query.getColumn(2).getInt64();
        chats.push_back(boost::json::object{
            {"message", query.getColumn(1).getString()},
            {"type", query.getColumn(0).getInt64() == request.user() ? "send" : "receive"},
            {"message_time", utcDate(at)},
            {"message_timing", utcClock(at)},
        });
    }
    return boost::json::object{{"chats", std::move(chats)}};
}

boost::json::value changeChatReadStatus(ApiContext& context, const ApiRequest& request) {
    // partner throws before markRead runs, so an unknown player changes nothing.
    markRead(context, request.user(), partner(context, request));
    return boost::json::object{};
}

boost::json::value deleteChats(ApiContext& context, const ApiRequest& request) {
    const UserId other = partner(context, request);
    // Clearing hides the conversation for the caller only: no row is deleted, and the partner's
    // flag on each message is left alone. Each message has two flags, so what the caller sent and
    // what he received need an update each; the transaction keeps a failure from clearing just one
    // half.
    context.db.transaction([&] {
        SQLite::Statement sent(context.db.sql(),
                               "UPDATE chat_messages SET cleared_by_sender = 1 WHERE from_id = ? AND to_id = ?");
        sent.bind(1, request.user());
        sent.bind(2, other);
        sent.exec();
        SQLite::Statement received(
            context.db.sql(),
            "UPDATE chat_messages SET cleared_by_recipient = 1, is_read = 1 WHERE to_id = ? AND from_id = ?");
        received.bind(1, request.user());
        received.bind(2, other);
        received.exec();
    });
    // The route has no notice of its own, so the handler sets these words for success() to send.
    context.reply.title = kTitle;
    context.reply.message = "The conversation has been cleared.";
    return boost::json::object{};
}

boost::json::value chatConversations(ApiContext& context, const ApiRequest& request) {
    const UserId me = request.user();
    // The inner query turns each visible message into its partner's id, and the grouping leaves
    // one row per partner, latest first. For viewer 7, messages 7 to 9 at 100, 9 to 7 at 160 and 3
    // to 7 at 120 give 9 (160), then 3 (120). A partner whose messages are all cleared does not
    // appear.
    SQLite::Statement query(context.db.sql(),
                            "SELECT other, MAX(at) AS last FROM (SELECT CASE WHEN from_id = ?1 THEN to_id ELSE from_id "
                            "END AS other, at FROM chat_messages WHERE (from_id = ?1 AND cleared_by_sender = 0) OR "
                            "(to_id = ?1 AND cleared_by_recipient = 0)) GROUP BY other ORDER BY last DESC, other");
    query.bind(1, me);
    boost::json::array users;
    while (query.executeStep()) {
        const UserId other = query.getColumn(0).getInt64();
        // The grouped query knows the latest time but not its text, so the message is fetched
        // here. The highest id wins between messages of the same second, which agrees with the
        // last line that userChat shows.
        SQLite::Statement last(context.db.sql(), "SELECT body, at FROM chat_messages WHERE " VISIBLE_TO_VIEWER
                                                 " ORDER BY at DESC, id DESC LIMIT 1");
        last.bind(1, me);
        last.bind(2, other);
        if (!last.executeStep()) continue;
        SQLite::Statement unread(context.db.sql(),
                                 "SELECT COUNT(*) FROM chat_messages WHERE to_id = ? AND from_id = ? AND is_read = 0 "
                                 "AND cleared_by_recipient = 0");
        unread.bind(1, me);
        unread.bind(2, other);
        // COUNT gives one row even when nothing matches, so the result of the step needs no check.
        unread.executeStep();
        SQLite::Statement seen(context.db.sql(), "SELECT last_seen FROM users WHERE id = ?");
        seen.bind(1, other);
        // A partner without a row in users gets 0, which is shown as 1970-01-01 00:00:00.
        const std::int64_t lastSeen = seen.executeStep() ? seen.getColumn(0).getInt64() : 0;
        const auto row = userRow(context, other, me, request.token());
        const std::int64_t at = last.getColumn(1).getInt64();
        users.push_back(boost::json::object{
            {"name", row.at("name")},
            {"profile_image", row.at("profile_image")},
            {"recpt_token", row.at("user_token")},
            {"user_referral_id", row.at("user_referral_id")},
            {"session_id", row.at("session_id")},
            {"user_session_id", row.at("session_id")},
            {"unread_count", std::to_string(unread.getColumn(0).getInt64())},
            {"is_blocked", blockedToken(context, request, other)},
            {"is_online", row.at("is_online")},
            {"message", last.getColumn(0).getString()},
            {"message_time", utcDate(at) + " " + utcClock(at)},
            {"last_active", utcDate(lastSeen) + " " + utcClock(lastSeen)},
        });
    }
    // The shape differs when there is nothing to list: a bare empty array, not an object with an
    // empty "users".
    if (users.empty()) return boost::json::array();
    return boost::json::object{{"users", std::move(users)}};
}

}  // namespace srv::api
