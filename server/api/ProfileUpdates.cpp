/*
 * Changes a player's stored details from a form. Tables of Field say which keys a request may
 * change and how each value is checked; updateUserDetails picks a table by "request_type", and
 * updateProfile uses the one of single fields. Both lead to update(), which runs checked() over
 * the fields, charges a change of place through spendPlaceMove, writes one UPDATE for the caller's
 * row and answers with the fresh own profile. A bad value throws before anything is written. Photo
 * and option changes are handed to other handlers.
 */
#include <array>
#include <charconv>
#include <chrono>
#include <optional>
#include <span>
#include <string_view>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/Characters.h"
#include "server/api/Handlers.h"
#include "server/api/Places.h"
#include "server/api/ProfileRecords.h"
#include "server/files/Pictures.h"

namespace srv::api {

namespace {

// Chooses the rules that checked() applies. YesNo and Flag accept the same spellings and store the
// same "1" or "0"; only the refusal text differs.
enum class Kind { Name, Text, LongText, Date, YesNo, Flag, Latitude, Longitude, Picture };

// One form key that a request may change. It goes into the SQL text as a column name, so it must
// come from the constant tables below.
struct Field {
    std::string_view key;  // the form key, which is also the column
    Kind kind;
};

constexpr std::array kBasicInfo = {Field{"name", Kind::Name}, Field{"dob", Kind::Date}, Field{"hide_dob", Kind::Flag},
                                   Field{"gender", Kind::Text}};
constexpr std::array kRelationInfo = {Field{"gender", Kind::Text}, Field{"orientation", Kind::Text},
                                      Field{"relationship_status", Kind::Text}};
constexpr std::array kJobInfo = {Field{"job_title", Kind::Text}, Field{"company_name", Kind::Text},
                                 Field{"school_name", Kind::Text}, Field{"university_name", Kind::Text}};
constexpr std::array kLocationInfo = {Field{"location_type", Kind::Text},  Field{"latitude", Kind::Latitude},
                                      Field{"longitude", Kind::Longitude}, Field{"city", Kind::Text},
                                      Field{"country", Kind::Text},        Field{"hide_location", Kind::YesNo},
                                      Field{"hide_distance", Kind::YesNo}};
constexpr std::array kCompleteUpdate = {Field{"name", Kind::Name},
                                        Field{"dob", Kind::Date},
                                        Field{"hide_dob", Kind::Flag},
                                        Field{"location_type", Kind::Text},
                                        Field{"latitude", Kind::Latitude},
                                        Field{"longitude", Kind::Longitude},
                                        Field{"city", Kind::Text},
                                        Field{"country", Kind::Text},
                                        Field{"hide_location", Kind::YesNo},
                                        Field{"hide_distance", Kind::YesNo},
                                        Field{"job_title", Kind::Text},
                                        Field{"university_name", Kind::Text},
                                        Field{"gender", Kind::Text},
                                        Field{"from_latitude", Kind::Latitude},
                                        Field{"from_longitude", Kind::Longitude},
                                        Field{"from_city", Kind::Text},
                                        Field{"from_country", Kind::Text},
                                        Field{"live_latitude", Kind::Latitude},
                                        Field{"live_longitude", Kind::Longitude},
                                        Field{"live_city", Kind::Text},
                                        Field{"live_country", Kind::Text},
                                        Field{"live_country_code", Kind::Text},
                                        Field{"from_country_code", Kind::Text},
                                        Field{"live_state", Kind::Text},
                                        Field{"from_state", Kind::Text}};
// The single-field changes: whichever of these keys the form holds.
constexpr std::array kProfileFields = {Field{"name", Kind::Name},      Field{"gender", Kind::Text},
                                       Field{"about", Kind::LongText}, Field{"profile_image", Kind::Picture},
                                       Field{"city", Kind::Text},      Field{"country", Kind::Text}};

// fields only points at a table, so the table must outlive the group; as namespace constants they
// do.
struct Group {
    std::string_view requestType;
    std::span<const Field> fields;
};

// "updateUserDetails" changes one group of details, named by "request_type".
constexpr std::array kGroups = {
    Group{"basic_info", kBasicInfo},       Group{"relation_status_info", kRelationInfo}, Group{"job_info", kJobInfo},
    Group{"location_info", kLocationInfo}, Group{"complete_update", kCompleteUpdate},
};

// Must always throw: the cases in checked() that end with this call have no break and would
// otherwise run into the next case.
[[noreturn]] void refuseField(std::string_view key, const std::string& why) {
    throw Refusal(kBadRequest, "Invalid details", fmt::format("\"{}\" {}.", key, why));
}

// Bytes are read as unsigned, so those of non-ASCII UTF-8 characters, 0x80 and up, pass instead of
// turning negative and counting as below 0x20. A tab is refused even where newlines are allowed.
bool hasControlBytes(const std::string& value, bool allowNewlines) {
    for (const unsigned char c : value) {
        if ((c < 0x20 && !(allowNewlines && (c == '\n' || c == '\r'))) || c == 0x7f) return true;
    }
    return false;
}

/// "1990-3-5" or "1990-03-05" as "1990-03-05"; nothing for anything that is not a date. "0000-00-00" is the
/// unset date.
std::optional<std::string> storedDate(const std::string& value) {
    constexpr int kFirstYear = 1900;
    constexpr const char* kUnset = "0000-00-00";
    // The profile editor sends a date it never had as "--" (or "0-0-0"): still no date.
    if (value == kUnset || value == "--" || value == "0-0-0") return kUnset;
    int parts[3] = {};
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        // The last part runs to the end of the text, so surplus text lands in it and is refused:
        // "1990-3-5-1" leaves "5-1", three characters where two are allowed.
        const std::size_t end = i < 2 ? value.find('-', at) : value.size();
        const std::size_t longest = i == 0 ? 4 : 2;
        if (end == std::string::npos || end == at || end - at > longest) return std::nullopt;
        const auto [stop, error] = std::from_chars(value.data() + at, value.data() + end, parts[i]);
        if (error != std::errc() || stop != value.data() + end) return std::nullopt;
        at = end + 1;
    }
    const std::chrono::year_month_day date{std::chrono::year(parts[0]), std::chrono::month(parts[1]),
                                           std::chrono::day(parts[2])};
    // ok() refuses days the calendar lacks, such as 1990-02-30. A short year is taken literally,
    // so "90-3-5" means the year 90 and is refused too.
    if (!date.ok() || parts[0] < kFirstYear) return std::nullopt;
    return fmt::format("{:04}-{:02}-{:02}", parts[0], parts[1], parts[2]);
}

// Empty is allowed and stands for no position. Otherwise the whole text must be one number within
// the limit, bounds included: "90" passes as a latitude, "90.1" and "12N" do not, and "nan" fails
// the comparisons.
bool isCoordinate(const std::string& value, double limit) {
    if (value.empty()) return true;
    double parsed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    return error == std::errc() && end == value.data() + value.size() && parsed >= -limit && parsed <= limit;
}

/// The stored form of a value, or a refusal.
std::string checked(const Field& field, const std::string& value) {
    const bool longText = field.kind == Kind::LongText;
    const std::size_t mostCharacters = longText                   ? kMaxLongTextCharacters
                                       : field.kind == Kind::Name ? kMaxNameCharacters
                                                                  : kMaxTextCharacters;
    // Four bytes is the most that one character takes, so a longer value is refused before it is counted.
    if (value.size() > mostCharacters * 4 || characterCount(value) > mostCharacters) {
        refuseField(field.key, fmt::format("is too long: at most {} characters", mostCharacters));
    }
    if (hasControlBytes(value, longText)) refuseField(field.key, "holds control characters");
    switch (field.kind) {
        case Kind::Name:
            if (value.empty()) refuseField(field.key, fmt::format("needs 1 to {} characters", kMaxNameCharacters));
            break;
        case Kind::Date:
            if (const auto date = storedDate(value)) return *date;
            refuseField(field.key, "must be a date written YYYY-MM-DD");
        case Kind::YesNo:
            // Sent as "Yes" or "No" ("NO" for one the profile editor never changed); stored, and read by
            // the app, as a number.
            if (value == "Yes" || value == "1") return "1";
            if (value == "No" || value == "NO" || value == "0") return "0";
            refuseField(field.key, "must be Yes or No");
        case Kind::Flag:
            // The sign-up panel writes the flag as "No"; it is stored, and read everywhere, as a number.
            if (value == "0" || value == "No" || value == "NO") return "0";
            if (value == "1" || value == "Yes") return "1";
            refuseField(field.key, "must be 0 or 1");
        case Kind::Latitude:
            if (!isCoordinate(value, 90)) refuseField(field.key, "must be a latitude");
            break;
        case Kind::Longitude:
            if (!isCoordinate(value, 180)) refuseField(field.key, "must be a longitude");
            break;
        case Kind::Picture:
            // Checked before "avatars/" goes in front, so the test sees the text as sent. An empty
            // value clears the picture; "a.png" is stored as "avatars/a.png", to which
            // pictureAddress adds the public base and "up/uploads/".
            if (!value.empty() && !isSafeRelativePath(value)) refuseField(field.key, "must be a plain picture name");
            return value.empty() ? value : "avatars/" + value;
        case Kind::Text:
        case Kind::LongText:
            break;
    }
    return value;
}

// The one key whose column has another name; the rest are used as they are.
std::string column(const Field& field) {
    return field.key == "profile_image" ? "picture" : std::string(field.key);
}

/// A move of the own place into another cell of the grid spends one of the account's kPlaceMoves, so that nobody
/// measures another player's cell from more places than that an hour; a move within the cell, or to no place, is
/// free.
void spendPlaceMove(ApiContext& context, UserId user, const std::vector<std::pair<std::string, std::string>>& changes) {
    SQLite::Statement stored(context.db.sql(), "SELECT latitude, longitude FROM users WHERE id = ?");
    stored.bind(1, user);
    if (!stored.executeStep()) return;
    std::string latitude = stored.getColumn(0).getString(), longitude = stored.getColumn(1).getString();
    const auto before = storedPlace(latitude, longitude);
    // Lays the new values over the stored ones, so a request without coordinates compares the
    // place with itself and costs nothing.
    for (const auto& [name, value] : changes) {
        if (name == "latitude") latitude = value;
        if (name == "longitude") longitude = value;
    }
    const auto after = storedPlace(latitude, longitude);
    if (!after) return;
    // With no usable earlier place there is no cell to compare, so setting the first one spends a
    // move as well.
    if (before) {
        // Places in one cell share its centre, so comparing the doubles exactly is enough.
        const Place was = cellCentre(*before), is = cellCentre(*after);
        if (was.latitude == is.latitude && was.longitude == is.longitude) return;
    }
    const std::string key = std::to_string(user);
    if (!context.allowances.placeMoves.take(key)) {
        // Rounds seconds up to whole minutes, so that the player is not told to come back too
        // early: 60 gives 1 and 61 gives 2.
        const std::int64_t minutes = (context.allowances.placeMoves.wait(key) + 59) / 60;
        throw Refusal(kTooManyTries, "Too many moves",
                      fmt::format("Your location can change {} times an hour. Please try again in {} minute{}.",
                                  kPlaceMoves.most, minutes, minutes == 1 ? "" : "s"));
    }
}

/// Checks every field first, then writes them together, so that a refusal changes nothing.
boost::json::value update(ApiContext& context, const ApiRequest& request, std::span<const Field> fields,
                          bool onlyThosePresent) {
    // Pairs of column and checked value in table order; the SQL text and the binding below both
    // follow this order.
    std::vector<std::pair<std::string, std::string>> changes;
    for (const auto& field : fields) {
        const std::string key(field.key);
        // Skips absent keys for the single-field changes. For a group every field is checked and
        // written, so its form is expected to carry the whole group.
        if (onlyThosePresent && !request.has(key)) continue;
        changes.emplace_back(column(field), checked(field, request.text(key)));
    }
    // Only possible with onlyThosePresent, since no group is empty; it also keeps the UPDATE from
    // being built without columns.
    if (changes.empty()) throw Refusal(kBadRequest, "Nothing to change", "The request named no detail to change.");
    // After the checks, so a refused value costs no move; before the write, so a refused move
    // leaves the row unchanged.
    spendPlaceMove(context, request.user(), changes);
    std::string sql = "UPDATE users SET ";
    for (std::size_t i = 0; i < changes.size(); ++i) sql += (i ? ", " : "") + changes[i].first + " = ?";
    sql += " WHERE id = ?";
    SQLite::Statement statement(context.db.sql(), sql);  // the columns come from the tables above, never the form
    int index = 1;
    for (const auto& change : changes) statement.bind(index++, change.second);
    // index now stands one past the last value, on the placeholder of the id: 3 after two changes.
    // The id is the caller's, so the form cannot pick another player's row.
    statement.bind(index, request.user());
    statement.exec();
    return ownProfile(context, request.user(), request.token());
}

}  // namespace

// A type found in kGroups is written as a whole group; the two special types are tried next, and
// anything else is refused.
boost::json::value updateUserDetails(ApiContext& context, const ApiRequest& request) {
    const std::string type = request.text("request_type");
    for (const auto& group : kGroups) {
        if (group.requestType == type) return update(context, request, group.fields, false);
    }
    if (type == "profile_options") return chooseProfileOption(context, request);
    if (type == "swap_profileimage") return reorderGallery(context, request);
    throw Refusal(kBadRequest, "Unknown change", fmt::format("The server does not change \"{}\".", type));
}

boost::json::value updateProfile(ApiContext& context, const ApiRequest& request) {
    // A form with "gallery_image" is handed over whole, and any single fields it also carries are
    // not read here.
    if (request.has("gallery_image")) return replaceProfilePhoto(context, request);
    // kProfileFields holds no coordinates, so this path never spends a place move.
    return update(context, request, kProfileFields, true);
}

}  // namespace srv::api
