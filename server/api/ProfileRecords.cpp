/*
 * Turns rows of the users table into the JSON records the client gets: the owner's full profile,
 * the profile others see, and short rows for lists. The builders start from readUser, which loads
 * the whole row as text, and copy or override members from it. The four-argument publicProfile
 * calls the two-argument one and then fills in what ties viewer and subject. Hiding works by
 * overwriting, so a step that blanks a member must stay after the copy that sets it.
 * profileSubject is the block check to run before showing a profile; the builders themselves
 * refuse only a missing user.
 */
#include "server/api/ProfileRecords.h"

#include <array>
#include <cctype>
#include <ctime>
#include <map>
#include <optional>
#include <string_view>

#include <SQLiteCpp/Statement.h>

#include "server/api/GalleryPhotos.h"
#include "server/api/Places.h"
#include "server/api/UserLists.h"

namespace srv::api {

namespace {

using Row = std::map<std::string, std::string>;

// Columns that travel under their own names, in every profile.
constexpr std::string_view kSharedMembers[] = {
    "name",
    "gender",
    "dob",
    "hide_dob",
    "about",
    "job_title",
    "university_name",
    "location_type",
    "city",
    "country",
    "hide_distance",
    "hide_location",
    "from_city",
    "from_country",
    "from_country_code",
    "from_state",
    "live_city",
    "live_country",
    "live_country_code",
    "live_state",
    "gallery_images",
    "gallery_face_area",
    "latitude",
    "longitude",
    "from_latitude",
    "from_longitude",
    "live_latitude",
    "live_longitude",
    "orientation",
    "relationship_status",
    "company_name",
    "school_name",
};
// Only the owner sees these.
constexpr std::string_view kOwnMembers[] = {"fb_id", "ap_id"};
// Where a player is, was and lives stays on the server for everyone else: they get the distance it computes,
// and the places' names.
constexpr std::string_view kCoordinates[] = {"latitude",       "longitude",     "from_latitude",
                                             "from_longitude", "live_latitude", "live_longitude"};

constexpr std::int64_t kStripLength = 9;

// Reads every column as a string keyed by its column name. Callers use row.at(), which throws
// std::out_of_range for a column the table lacks, so renaming a column breaks the records that
// name it.
Row readUser(ApiContext& context, UserId user) {
    SQLite::Statement query(context.db.sql(), "SELECT * FROM users WHERE id = ?");
    query.bind(1, user);
    Row row;
    if (!query.executeStep()) throw Refusal(kNotFound, "No such player", "That player does not exist.");
    for (int i = 0; i < query.getColumnCount(); ++i) row[query.getColumnName(i)] = query.getColumn(i).getString();
    return row;
}

// The app tells the two genders by their exact words, whatever case the sign-up or an update used.
std::string genderWord(const std::string& stored) {
    // Lowercased for the comparison only: "FEMALE" gives "Female", while any other word comes back
    // exactly as stored.
    std::string lower;
    for (const char c : stored) lower += char(std::tolower(static_cast<unsigned char>(c)));
    return lower == "male" ? "Male" : lower == "female" ? "Female" : stored;
}

// Each name must be a users column and is also the JSON member it is written to.
void copyMembers(boost::json::object& out, const Row& row, auto const& names) {
    for (const auto name : names) out[name] = row.at(std::string(name));
    if (out.contains("gender")) out["gender"] = genderWord(row.at("gender"));
}

boost::json::array strip(ApiContext& context, UserId user, const std::string& token, const char* type) {
    return userRows(context, listPage(context, user, {.type = type, .page = 1, .perPage = kStripLength}), user, token);
}

}  // namespace

std::string pictureAddress(const ServerConfig& config, const std::string& picture) {
    return picture.empty() ? std::string() : config.publicBase + "up/uploads/" + picture;
}

bool isOnline(ApiContext& context, UserId user) {
    // A live connection answers without a query; otherwise the always_online column decides, and
    // an unknown user is offline.
    if (context.presence.isConnected(user)) return true;
    SQLite::Statement query(context.db.sql(), "SELECT always_online FROM users WHERE id = ?");
    query.bind(1, user);
    return query.executeStep() && query.getColumn(0).getInt() != 0;
}

// Holds the coordinates, email and login token unmasked, so it may go only to the player it
// describes. The strips are built from userRow, not from profiles, so they do not nest.
boost::json::object ownProfile(ApiContext& context, UserId user, const std::string& token) {
    const Row row = readUser(context, user);
    boost::json::object profile;
    profile["user_token"] = token;
    profile["user_referral_id"] = row.at("public_id");
    profile["session_id"] = row.at("public_id");
    profile["referral_id"] = row.at("referral_code");
    profile["email_id"] = row.at("email");
    profile["profile_image"] = pictureAddress(context.config, row.at("picture"));
    profile["chips_amount"] = row.at("chips");
    profile["startup_benefit"] = row.at("startup_benefits_left");
    profile["user_type"] = row.at("kind");
    copyMembers(profile, row, kSharedMembers);
    copyMembers(profile, row, kOwnMembers);
    profile["friends"] = strip(context, user, token, "friend_list");
    profile["bookmarks"] = strip(context, user, token, "bookmark_list");
    profile["online"] = strip(context, user, token, "online_list");
    return profile;
}

namespace {

// Tells whether the query finds a row. The SQL needs two placeholders, and the order of a and b
// gives the direction: a block by a against b is not one by b against a.
bool holds(ApiContext& context, const char* sql, UserId a, UserId b) {
    SQLite::Statement query(context.db.sql(), sql);
    query.bind(1, a);
    query.bind(2, b);
    return query.executeStep();
}

}  // namespace

std::optional<UserId> profileSubject(ApiContext& context, const std::string& publicId, UserId viewer) {
    // The block is looked up from the subject's side only; a player whom the viewer has blocked
    // can still be opened.
    const auto subject = context.users.userForPublicId(publicId);
    // Answered as for an unknown id: a block is not told to the one it shuts out.
    if (!subject || holds(context, "SELECT 1 FROM blocks WHERE user_id = ? AND other_id = ?", *subject, viewer)) {
        return std::nullopt;
    }
    return subject;
}

namespace {

// Brings the stored spellings to "1" or "0": "Yes" gives "1", while "NO", an empty text or
// anything else gives "0".
std::string flag(const std::string& stored) {
    return stored == "1" || stored == "Yes" || stored == "YES" ? "1" : "0";
}

// Formats in UTC whatever the server's time zone: 0 gives "1970-01-01 00:00:00".
std::string utcText(std::int64_t seconds) {
    const std::time_t t = seconds;
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

/// Whole kilometres between the two stored places, measured between their cells as server/api/Places.h tells;
/// empty when either place lacks a usable position.
std::string distanceText(const Row& from, const Row& to) {
    const auto a = storedPlace(from.at("latitude"), from.at("longitude"));
    const auto b = storedPlace(to.at("latitude"), to.at("longitude"));
    if (!a || !b) return "";
    return std::to_string(kilometresApart(*a, *b));
}

}  // namespace

boost::json::object publicProfile(ApiContext& context, UserId subject, UserId viewer, const std::string& viewerToken) {
    boost::json::object profile = publicProfile(context, subject);
    // The two-argument version blanked the coordinates; they come back only when the viewer looks
    // at the own profile.
    if (subject == viewer) copyMembers(profile, readUser(context, subject), kCoordinates);
    // A hidden distance, or a hidden location, leaves it out; so does the viewer's own profile.
    if (subject != viewer && profile["hide_distance"] == "0" && profile["hide_location"] == "0") {
        profile["distance"] = distanceText(readUser(context, viewer), readUser(context, subject));
    }
    const bool friends = holds(context, "SELECT 1 FROM friends WHERE user_id = ? AND other_id = ?", viewer, subject);
    profile["is_friend"] = friends ? "1" : "0";
    const char* pending = "SELECT 1 FROM friend_requests WHERE from_id = ? AND to_id = ? AND state = 'pending'";
    // "1" means the viewer has asked, "2" that the subject has; with both requests pending, "1"
    // wins.
    profile["friend_req"] = holds(context, pending, viewer, subject)   ? "1"
                            : holds(context, pending, subject, viewer) ? "2"
                                                                       : "0";
    profile["is_bookmarked"] =
        holds(context, "SELECT 1 FROM bookmarks WHERE user_id = ? AND other_id = ?", viewer, subject) ? "1" : "0";
    const char* blocked = "SELECT 1 FROM blocks WHERE user_id = ? AND other_id = ?";
    // The viewer's own block is tested first and wins when each has blocked the other.
    // "user_token" here is the subject's public id, set by the two-argument version.
    profile["is_blocked"] = holds(context, blocked, viewer, subject)   ? viewerToken
                            : holds(context, blocked, subject, viewer) ? profile["user_token"].as_string().c_str()
                                                                       : "";
    return profile;
}

boost::json::object publicProfile(ApiContext& context, UserId subject) {
    const Row row = readUser(context, subject);
    boost::json::object profile;
    profile["user_token"] = row.at("public_id");
    profile["user_referral_id"] = row.at("public_id");
    profile["session_id"] = row.at("public_id");
    profile["profile_image"] = pictureAddress(context.config, row.at("picture"));
    profile["chips_amount"] = row.at("chips");
    profile["is_online"] = isOnline(context, subject) ? "1" : "0";
    profile["user_type"] = row.at("kind") == "house" ? "house" : "player";
    // Copies raw values, with coordinates, birth date and hide flags among them; what masks or
    // normalises them below must run after this call.
    copyMembers(profile, row, kSharedMembers);
    // A house player has no photos of his own: his portrait is his gallery, so that his profile shows his face.
    if (row.at("kind") == "house" && row.at("gallery_images").empty() && !row.at("picture").empty()) {
        profile["gallery_images"] = pictureAddress(context.config, row.at("picture"));
        profile["gallery_face_area"] = kNoFaceArea;
    }
    // Normalised to "0" or "1" because the tests below and in the four-argument version compare
    // with exactly those texts.
    profile["hide_location"] = flag(row.at("hide_location"));
    profile["hide_distance"] = flag(row.at("hide_distance"));
    // Any value but "0" hides the date, an empty one included; the date shown instead is the one
    // that stands for unset.
    if (row.at("hide_dob") != "0") profile["dob"] = "0000-00-00";
    // What a player hides is withheld here, not only left unshown by the app.
    if (profile["hide_location"] == "1") {
        for (const char* hidden : {"city", "country"}) profile[hidden] = "";
    }
    for (const auto coordinate : kCoordinates) profile[coordinate] = "";
    // Built from row, which still has the city, so the hide flag is tested again. "Paris" and
    // "France" give "Paris, France".
    profile["location"] = profile["hide_location"] == "1" || row.at("city").empty()
                              ? std::string()
                              : row.at("city") + ", " + row.at("country");
    profile["distance"] = "";
    // stoll throws on empty or non-numeric text, so last_seen must hold a number of seconds.
    profile["last_active"] = utcText(std::stoll(row.at("last_seen")));
    SQLite::Statement seated(context.db.sql(), "SELECT 1 FROM table_chips WHERE user_id = ? AND amount > 0");
    seated.bind(1, subject);
    profile["is_playing"] = seated.executeStep() ? "1" : "0";
    // Neutral values, so that the members exist even when no viewer is known; the four-argument
    // version replaces them.
    profile["is_friend"] = "0";
    profile["friend_req"] = "0";
    profile["is_bookmarked"] = "0";
    profile["is_blocked"] = "";
    return profile;
}

// Masks place and birth date by the same tests as publicProfile, but leaves them readable in a row
// about the viewer.
boost::json::object userRow(ApiContext& context, UserId subject, UserId viewer, const std::string& viewerToken) {
    const Row row = readUser(context, subject);
    const bool self = subject == viewer;
    // Another player's hidden place stays hidden in every list.
    const bool placeHidden = !self && flag(row.at("hide_location")) == "1";
    return {
        {"user_token", self ? viewerToken : row.at("public_id")},
        {"user_referral_id", row.at("public_id")},
        {"session_id", row.at("public_id")},
        {"name", row.at("name")},
        {"profile_image", pictureAddress(context.config, row.at("picture"))},
        {"is_online", isOnline(context, subject) ? "1" : "0"},
        {"chips_amount", row.at("chips")},
        {"gender", genderWord(row.at("gender"))},
        {"city", placeHidden ? std::string() : row.at("city")},
        {"country", placeHidden ? std::string() : row.at("country")},
        {"country_code", placeHidden ? std::string() : row.at("country_code")},
        {"hide_dob", row.at("hide_dob")},
        {"dob", row.at("hide_dob") != "0" && !self ? std::string("0000-00-00") : row.at("dob")},
    };
}

// Keeps the order and any duplicates of subjects. Each row runs its own queries, and one missing
// user makes readUser throw, which loses the whole list.
boost::json::array userRows(ApiContext& context, const std::vector<UserId>& subjects, UserId viewer,
                            const std::string& viewerToken) {
    boost::json::array rows;
    for (const UserId subject : subjects) rows.push_back(userRow(context, subject, viewer, viewerToken));
    return rows;
}

}  // namespace srv::api
