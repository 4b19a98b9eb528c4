// What one player does about another from a profile: bookmarks, blocks, the transfer limits, and the server-defined
// profile options with the player's choices.
#include <ctime>
#include <string>

#include <SQLiteCpp/Statement.h>

#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"
#include "server/api/UserLists.h"

namespace srv::api {

namespace {

// Bookmarks sent back with the reply to a bookmark change, taken from the first page of the full
// list.
constexpr std::int64_t kStripLength = 9;

struct OptionValue {
    const char* id;
    const char* label;
};

struct ProfileOption {
    const char* id;
    const char* title;
    const char* icon;
    // An initializer_list does not own its values. Those of kOptions last as long as the program,
    // as the table is initialised in place at namespace scope; assigning a new braced list to this
    // field would leave it dangling.
    std::initializer_list<OptionValue> values;
};

// Ids are plain decimal texts, as the client compares them byte by byte.
const ProfileOption kOptions[] = {
    {"1",
     "Relationship",
     "relationship.png",
     {{"1", "Single"}, {"2", "In a relationship"}, {"3", "Married"}, {"4", "It's complicated"}}},
    {"2", "Looking for", "looking_for.png", {{"1", "Friends"}, {"2", "Chat"}, {"3", "Poker partners"}}},
    {"3", "Plays", "plays.png", {{"1", "For fun"}, {"2", "To win"}, {"3", "Every day"}}},
};

/// The other player named by his public id; never the caller, never a login token.
UserId otherPlayer(ApiContext& context, const ApiRequest& request, const char* key, const char* title) {
    const auto other = context.users.userForPublicId(request.text(key));
    // An unknown id and the caller's own give the same refusal, so callers can count on two
    // different accounts.
    if (!other || *other == request.user()) throw Refusal(kNotFound, title, "That player could not be found.");
    return *other;
}

// The relations a profile changes, each with its own fixed statements.
struct Relation {
    // Each statement takes the user first and the other player second; adding a block takes the
    // time third.
    const char* has;
    const char* add;
    const char* drop;
};
// OR IGNORE skips a row that would break a uniqueness rule instead of failing on it.
constexpr Relation kBookmarks{"SELECT 1 FROM bookmarks WHERE user_id = ? AND other_id = ?",
                              "INSERT OR IGNORE INTO bookmarks (user_id, other_id) VALUES (?, ?)",
                              "DELETE FROM bookmarks WHERE user_id = ? AND other_id = ?"};
constexpr Relation kBlocks{"SELECT 1 FROM blocks WHERE user_id = ? AND other_id = ?",
                           "INSERT OR IGNORE INTO blocks (user_id, other_id, at) VALUES (?, ?, ?)",
                           "DELETE FROM blocks WHERE user_id = ? AND other_id = ?"};

// Asks in one direction; to learn of a relation either way it has to be called twice, with the
// players swapped.
bool related(ApiContext& context, const Relation& relation, UserId user, UserId other) {
    SQLite::Statement query(context.db.sql(), relation.has);
    query.bind(1, user);
    query.bind(2, other);
    return query.executeStep();
}

void relate(ApiContext& context, const Relation& relation, UserId user, UserId other, bool on) {
    SQLite::Statement change(context.db.sql(), on ? relation.add : relation.drop);
    change.bind(1, user);
    change.bind(2, other);
    // The address tells which relation this is, so callers must pass kBlocks itself and not a
    // copy, for which the time would stay unbound and go in as NULL. The DELETE has no third
    // placeholder to bind, hence the test of on.
    if (on && &relation == &kBlocks) change.bind(3, context.clock.seconds());
    change.exec();
}

// Called after the change is made, so the rows the client receives already reflect it.
boost::json::array bookmarkStrip(ApiContext& context, const ApiRequest& request) {
    return userRows(context,
                    listPage(context, request.user(), {.type = "bookmark_list", .page = 1, .perPage = kStripLength}),
                    request.user(), request.token());
}

boost::json::value changeBookmark(ApiContext& context, const ApiRequest& request, bool add) {
    const UserId other = otherPlayer(context, request, "bookmark_token", "Bookmark");
    // A block by either player stops a new bookmark, but removing one goes through regardless.
    if (add && (related(context, kBlocks, request.user(), other) || related(context, kBlocks, other, request.user()))) {
        throw Refusal(kConflict, "Bookmark", "This player can't be bookmarked.");
    }
    relate(context, kBookmarks, request.user(), other, add);
    context.reply.title = "Bookmark";
    context.reply.message = add ? "The player is in your bookmarks." : "The player is no longer bookmarked.";
    return bookmarkStrip(context, request);
}

boost::json::value changeBlock(ApiContext& context, const ApiRequest& request, bool block) {
    const UserId other = otherPlayer(context, request, "blocked_user_token", "Block");
    relate(context, kBlocks, request.user(), other, block);
    // A block takes the blocker's own bookmark with it, and changeBookmark refuses a new one while
    // the block stands. Unblocking does not bring the bookmark back.
    if (block) relate(context, kBookmarks, request.user(), other, false);
    context.reply.title = block ? "Blocked" : "Unblocked";
    context.reply.message = block ? "You will no longer see this player." : "The player is no longer blocked.";
    return boost::json::object{};
}

}  // namespace

// Adds "blocked_from" to each row in place; user is the one who did the blocking. Rows must be
// objects whose "user_token" is a text with a public id, as as_object and as_string throw
// otherwise.
void addBlockDates(ApiContext& context, UserId user, boost::json::array& rows) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (auto& row : rows) {
        auto& entry = row.as_object();
        const auto other = context.users.userForPublicId(std::string(entry["user_token"].as_string()));
        std::string since;
        SQLite::Statement query(context.db.sql(), "SELECT at FROM blocks WHERE user_id = ? AND other_id = ?");
        query.bind(1, user);
        query.bind(2, other ? *other : 0);
        // With no block found, or a time of 0, the text stays empty, so the field is still present
        // in the row.
        if (query.executeStep() && query.getColumn(0).getInt64() > 0) {
            const std::time_t at = query.getColumn(0).getInt64();
            std::tm utc{};
            gmtime_r(&at, &utc);
            // tm_mon counts from 0 and tm_year from 1900: 1709164800 gives month 1 and year 124,
            // hence "29 Feb 2024", in UTC.
            since = std::to_string(utc.tm_mday) + " " + kMonths[utc.tm_mon] + " " + std::to_string(1900 + utc.tm_year);
        }
        entry["blocked_from"] = since;
    }
}

boost::json::value addBookmark(ApiContext& context, const ApiRequest& request) {
    return changeBookmark(context, request, true);
}

boost::json::value removeBookmark(ApiContext& context, const ApiRequest& request) {
    return changeBookmark(context, request, false);
}

boost::json::value blockUser(ApiContext& context, const ApiRequest& request) {
    return changeBlock(context, request, true);
}

boost::json::value unblockUser(ApiContext& context, const ApiRequest& request) {
    return changeBlock(context, request, false);
}

boost::json::value reportUser(ApiContext& context, const ApiRequest& request) {
    const UserId other = otherPlayer(context, request, "reported_user_token", "Report");
    const std::string reason = request.text("reporting_reason");
    // Reasons are fixed words; anything else, an empty text too, is refused before a row is
    // written.
    if (reason != "avatar" && reason != "spam" && reason != "age" && reason != "other") {
        throw Refusal(kBadRequest, "Report", "Please choose a reason.");
    }
    SQLite::Statement save(context.db.sql(), "INSERT INTO reports (user_id, other_id, reason, at) VALUES (?, ?, ?, ?)");
    save.bind(1, request.user());
    save.bind(2, other);
    save.bind(3, reason);
    save.bind(4, context.clock.seconds());
    save.exec();
    context.reply.title = "Report";
    context.reply.message = "Thank you for your report.";
    return boost::json::object{};
}

boost::json::value transferChipsDetails(ApiContext& context, const ApiRequest& request) {
    // Amounts go out as texts. The balance needed to transfer at all equals the smallest transfer,
    // so both fields come from kMinTransfer.
    return boost::json::object{{"min_transfer_amount", std::to_string(kMinTransfer)},
                               {"max_transfer_amount", std::to_string(kMaxTransfer)},
                               {"chips_balance", std::to_string(context.ledger.balance(request.user()))},
                               {"min_chips_to_allow_transfer", std::to_string(kMinTransfer)}};
}

boost::json::value profileOptions(ApiContext& context, const ApiRequest& request) {
    const std::string wanted = request.text("request_user_token");
    std::optional<UserId> subject = request.user();
    // An empty token or the caller's own means his own profile; any other goes through
    // profileSubject, and an empty result is refused on the next line.
    if (!wanted.empty() && wanted != request.token()) subject = profileSubject(context, wanted, request.user());
    if (!subject) throw Refusal(kNotFound, "No such player", "That player could not be found.");
    boost::json::array result;
    for (const ProfileOption& option : kOptions) {
        SQLite::Statement query(context.db.sql(),
                                "SELECT option_id FROM profile_choices WHERE user_id = ? AND feature_id = ?");
        query.bind(1, *subject);
        query.bind(2, option.id);
        // "NA" tells the client that the player has no stored choice for this option.
        const std::string choice = query.executeStep() ? query.getColumn(0).getString() : "NA";
        boost::json::array values;
        for (const OptionValue& value : option.values)
            values.push_back({{"id", value.id}, {"meta_state", value.label}});
        // The choice travels as an id; its label is found among the options sent beside it.
        result.push_back(
            {{"feature", {{"id", option.id}, {"meta_state", option.title}, {"icon", option.icon}, {"choice", choice}}},
             {"options", std::move(values)}});
    }
    return result;
}

}  // namespace srv::api
