// Chips that reach a player's news panel: gifts of the game, which wait to be collected, and transfers from
// other players, which were credited when sent and are listed only.
#include <string>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"

namespace srv::api {

namespace {

constexpr const char* kTitle = "Gifts";
constexpr const char* kNoExpiry = "Unlimited";
/// The sender that a collected gift of the game names.
constexpr const char* kGameName = "Tavlin";
// This gift waits for its Collect, whereas the transfer below is paid at once out of a house
// player's balance.
constexpr std::int64_t kWelcomeGift = 5'000;
constexpr std::int64_t kWelcomeTransfer = 2'000;
// Limits the query before its rows are split, so the two lists of the panel share these 50
// entries.
constexpr int kListLength = 50;

// The calendar day in UTC: 86399 gives 1970-01-01 and 86400 gives 1970-01-02.
std::string sendDate(std::int64_t seconds) {
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
    const std::chrono::year_month_day date(day);
    return fmt::format("{:04d}-{:02d}-{:02d}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

// Writes the list entry only and moves no chips; for a transfer the ledger has to be changed by
// the caller.
std::int64_t addGift(ApiContext& context, UserId to, std::optional<UserId> from, const char* kind, std::int64_t amount,
                     const std::string& title) {
    SQLite::Statement insert(context.db.sql(),
                             "INSERT INTO gifts (to_id, from_id, kind, amount, title, collected_at, at) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, to);
    // A gift of the game has no sender: bind with an index alone stores NULL, which giftsOf reads
    // back as an empty optional.
    if (from)
        insert.bind(2, *from);
    else
        insert.bind(2);
    insert.bind(3, kind);
    insert.bind(4, amount);
    insert.bind(5, title);
    // A transfer is in the wallet already; only a gift of the game waits for its Collect.
    if (std::string_view(kind) == "transfer")
        insert.bind(6, context.clock.seconds());
    else
        insert.bind(6);
    insert.bind(7, context.clock.seconds());
    insert.exec();
    return context.db.sql().getLastInsertRowid();
}

// Looks for the row from a to b only, so the order of the arguments matters.
bool areFriends(ApiContext& context, UserId a, UserId b) {
    SQLite::Statement query(context.db.sql(), "SELECT 1 FROM friends WHERE user_id = ? AND other_id = ?");
    query.bind(1, a);
    query.bind(2, b);
    return query.executeStep();
}

// One row of the gifts table; from stays empty when no player sent it.
struct Gift {
    std::int64_t id = 0, amount = 0, at = 0;
    std::optional<UserId> from;
    std::string kind, title;
    bool collected = false;
};

// Newest first; entries of the same second are ordered by their id, the later one first.
std::vector<Gift> giftsOf(ApiContext& context, UserId user) {
    SQLite::Statement query(context.db.sql(),
                            "SELECT id, from_id, kind, amount, title, collected_at IS NOT NULL, at FROM gifts "
                            "WHERE to_id = ? ORDER BY at DESC, id DESC LIMIT ?");
    query.bind(1, user);
    query.bind(2, kListLength);
    std::vector<Gift> gifts;
    while (query.executeStep()) {
        Gift gift{.id = query.getColumn(0).getInt64(),
                  .amount = query.getColumn(3).getInt64(),
                  .at = query.getColumn(6).getInt64(),
                  .from = std::nullopt,
                  .kind = query.getColumn(2).getString(),
                  .title = query.getColumn(4).getString(),
                  .collected = query.getColumn(5).getInt() != 0};
        // A NULL column would read as 0, so it is tested first to keep "no sender" apart from a
        // player's id.
        if (!query.getColumn(1).isNull()) gift.from = query.getColumn(1).getInt64();
        gifts.push_back(std::move(gift));
    }
    return gifts;
}

/// Members both lists share; every value is text.
boost::json::object timing(ApiContext& context, const Gift& gift) {
    // The age in seconds never goes below zero. A welcome transfer is dated one second ahead, so a
    // list read in that same second would otherwise show "-1".
    return {{"transfer_id", std::to_string(gift.id)},
            {"diff", std::to_string(std::max<std::int64_t>(0, context.clock.seconds() - gift.at))},
            {"send_date", sendDate(gift.at)}};
}

// An entry still to be collected. It carries the title but no chip amount; the amount is told by
// the reply to collectChips.
boost::json::object waiting(ApiContext& context, const Gift& gift) {
    auto item = timing(context, gift);
    item["transfer_type"] = "admin";
    item["collection_type"] = "admin";
    item["collection_title"] = gift.title;
    item["expire_in"] = kNoExpiry;
    item["is_collected"] = 0;  // the one number of the list
    return item;
}

/// A transfer, or a gift of the game once collected (which the client then shows as "Collected").
boost::json::object listed(ApiContext& context, UserId viewer, const Gift& gift) {
    auto item = timing(context, gift);
    item["transfer_type"] = "user";
    // The kind decides this label, while the sender's details further down depend on whether a
    // sender is stored.
    item["collection_type"] = gift.kind == "game" ? "admin" : "user";
    item["chips_amount"] = std::to_string(gift.amount);
    item["is_collected"] = "1";
    // These defaults suit a gift without a sender; the block below replaces them, except the
    // sender id, when a player sent it.
    item["sender_id"] = "0";
    item["name"] = kGameName;  // a gift of the game comes from the game
    item["profile_image"] = "";
    item["user_referral_id"] = "";
    item["is_friend"] = "0";
    if (gift.from) {
        const auto sender = publicProfile(context, *gift.from);
        item["name"] = sender.at("name");
        item["profile_image"] = sender.at("profile_image");
        item["user_referral_id"] = context.users.publicId(*gift.from);
        // Asked from the viewer's side: whether the viewer's own friends include the sender.
        item["is_friend"] = areFriends(context, viewer, *gift.from) ? "1" : "0";
    }
    return item;
}

}  // namespace

// Call this once the chips have moved: the entry is marked collected from the start, so
// collectChips will not pay it.
void noteTransfer(ApiContext& context, UserId from, UserId to, std::int64_t amount) {
    addGift(context, to, from, "transfer", amount, "");
}

// The gift of the game is recorded in every case; the transfer follows only if the newcomer
// already has a house friend who can afford it. Friendships must therefore be stored before this
// call.
void welcomeGifts(ApiContext& context, UserId newcomer) {
    addGift(context, newcomer, std::nullopt, "game", kWelcomeGift, "Welcome to the tables!");
    SQLite::Statement friendOf(context.db.sql(),
                               "SELECT f.other_id FROM friends f JOIN users u ON u.id = f.other_id "
                               "WHERE f.user_id = ? AND u.kind = 'house' ORDER BY f.rowid LIMIT 1");
    friendOf.bind(1, newcomer);
    // Without a house friend the newcomer simply gets the one gift; this is not an error.
    if (!friendOf.executeStep()) return;
    const UserId house = friendOf.getColumn(0).getInt64();
    // A house player holding 1,999 chips sends nothing, one holding exactly 2,000 sends them all.
    if (context.ledger.balance(house) < kWelcomeTransfer) return;
    // The chips move first and the list entry follows, as an entry of this kind stands for a
    // credit already made.
    context.ledger.transfer(house, newcomer, kWelcomeTransfer, "chips transfer");
    addGift(context, newcomer, house, "transfer", kWelcomeTransfer, "");
    // Seen a moment after the gift of the game, so that the list shows the transfer first.
    SQLite::Statement later(context.db.sql(), "UPDATE gifts SET at = at + 1 WHERE id = ?");
    // The last inserted row is the transfer that addGift has just written; another insert on this
    // connection in between would shift the wrong entry.
    later.bind(1, context.db.sql().getLastInsertRowid());
    later.exec();
}

boost::json::value transferChipsList(ApiContext& context, const ApiRequest& request) {
    boost::json::array collectable, transferred;
    // Each entry lands in exactly one list, and both keep the newest-first order. A gift of the
    // game moves to the second list once collected.
    for (const Gift& gift : giftsOf(context, request.user())) {
        if (gift.kind == "game" && !gift.collected)
            collectable.push_back(waiting(context, gift));
        else
            transferred.push_back(listed(context, request.user(), gift));
    }
    return boost::json::object{{"collection_list", std::move(collectable)},
                               {"transfered_list", std::move(transferred)}};
}

// Looks up the gift, marks it and credits it inside one transaction, so that the mark and the
// payment belong together.
boost::json::value collectChips(ApiContext& context, const ApiRequest& request) {
    const std::int64_t id = request.number("transfer_id", 1, std::numeric_limits<std::int64_t>::max());
    std::int64_t amount = 0;
    context.db.transaction([&] {
        SQLite::Statement query(context.db.sql(),
                                "SELECT amount FROM gifts WHERE id = ? AND to_id = ? AND kind = 'game' AND "
                                "collected_at IS NULL");
        query.bind(1, id);
        query.bind(2, request.user());
        // One refusal covers an unknown id, another player's gift, a transfer and a gift already
        // collected, so the caller cannot tell these apart.
        if (!query.executeStep()) throw Refusal(kNotFound, kTitle, "This gift is not waiting for you any more.");
        amount = query.getColumn(0).getInt64();
        // With this mark set, a repeated request no longer matches the query above and is refused
        // instead of paid again.
        SQLite::Statement mark(context.db.sql(), "UPDATE gifts SET collected_at = ? WHERE id = ?");
        mark.bind(1, context.clock.seconds());
        mark.bind(2, id);
        mark.exec();
        context.ledger.credit(request.user(), amount, "gift");
    });
    context.reply.title = kTitle;
    context.reply.message = fmt::format("{} chips have been added to your balance.", amount);
    // The amount here is the whole balance after the credit, not the gift: 1,000 chips and a gift
    // of 5,000 give "6000", while the message names 5000.
    return boost::json::object{{"chips_amount", std::to_string(context.ledger.balance(request.user()))}};
}

}  // namespace srv::api
