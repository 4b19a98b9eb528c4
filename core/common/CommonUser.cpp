/*
 * Answers questions about the player, gifts and hands from stored text and the user details, and
 * writes the debug log. Numbers arrive as text, so they are read through hostValue, and one that
 * fails gets a fallback such as 0 chips or no icon. The invitations log and the gift icon live as
 * text in the user defaults: the log grows by appending, while the icon record is checked against
 * the clock and the catalogue when it is read.
 */
#include <cstdio>
#include <vector>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/Utf8Text.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "fmt/format.h"

namespace {

constexpr int kFirstNameChars = 10;
constexpr std::time_t kGiftIconLifetime = 600;  // seconds
constexpr std::size_t kFirstLogBuffer = 16384;

const char* const kPokerHands[] = {"High Card", "Pair",       "Two Pair",       "Three of a kind", "Straight",
                                   "Flush",     "Full House", "Four of a kind", "Royal flush"};
const char* const kTeenPattiHands[] = {"High Card", "Pair", "Color", "Sequence", "Pure Sequence", "Trail"};

std::string genderLetter(const std::string& gender) {
    if (Common::checkStringMatch(gender, "Male")) return "M";
    if (Common::checkStringMatch(gender, "Female")) return "F";
    return "X";
}

}  // namespace

bool Common::isThisGameType(int type) {
    return gameType == type;
}

std::int64_t Common::getPlayerCurrentBalance() {
    return hostValue::chips(ApiFunctions::getUserDetails("chips_amount", ApiFunctions::kTextMember)).value_or(0);
}

bool Common::isUserQualifyForRoom() {
    // A minimum that cannot be read counts as 0, which a balance of 0 meets.
    return getPlayerCurrentBalance() >= hostValue::chips(roomMinAmt).value_or(0);
}

void Common::updateUserSessionId(const std::string& sessionId) {
    ApiFunctions::updateUserDetails(sessionId, "session_id", ApiFunctions::kTextMember);
}

bool Common::getUserIsBookMarked(const std::string& referralId) {
    auto bookmarks = eng::Json::parse(ApiFunctions::getUserDetails("bookmarks", ApiFunctions::kArrayMember));
    if (!bookmarks) return false;
    for (const eng::Json& entry : bookmarks->elements())
        if (checkStringMatch(entry["user_referral_id"].text(), referralId)) return true;
    return false;
}

std::string Common::getUserFirstName(std::string& name) {
    // Without a space, find gives npos and substr keeps the whole name; a leading space gives an
    // empty first name.
    std::string first = name.substr(0, name.find(' '));
    auto codePoints = utf8ToCodePoints(first);
    if (!codePoints) {
        name.clear();
        return {};
    }
    // Cutting by code points keeps a letter of several bytes whole. The caller's name is
    // overwritten as well: "Alexandrina Smith" becomes "Alexandrin" there and in the result.
    if (codePoints->size() > kFirstNameChars) codePoints->resize(kFirstNameChars);
    name = codePointsToUtf8(*codePoints);
    return name;
}

std::string Common::getUserDescription(int age, const std::string& gender, const std::string& city,
                                       const std::string& country, int hideAge) {
    std::string agePart = age > 0 && hideAge == 0 ? fmt::format("{} ", age) : "";
    std::string text = agePart;
    // A separator goes in only when something stands before it, so with the age hidden the text
    // starts at the gender: "M / Paris / France".
    if (!gender.empty()) text += (agePart.empty() ? "" : " / ") + genderLetter(gender);
    if (!city.empty()) text += (!gender.empty() || !agePart.empty() ? " / " : "") + city;
    if (!country.empty()) text += (!city.empty() || !gender.empty() || !agePart.empty() ? " / " : "") + country;
    return text;
}

std::string Common::getUserLocation(const std::string& city, const std::string& country) {
    return !city.empty() && !country.empty() ? city + ", " + country : "";
}

void Common::updateInvitefriendJson(const std::map<std::string, std::string>& record) {
    if (record.empty()) return;
    std::string object = "{";
    for (const auto& [key, value] : record) {
        if (object.size() > 1) object += ',';
        object += eng::JsonWriter::quote(key) + ":" + eng::JsonWriter::quote(value);
    }
    object += '}';
    // The stored value is objects joined by commas with no brackets around them, so adding one
    // needs no parsing of the old text; whoever reads it as a JSON array must add the brackets.
    std::string log = getUserDefaultStringValue("po_table_invites", "");
    setUserDefaultStringValue("po_table_invites", log.empty() ? object : log + "," + object);
}

const GiftCategory* Common::getGiftCategoryJson(int categoryId) {
    return GiftCatalogue::category(categoryId);
}

const GiftItem* Common::getGiftItemJson(int categoryId, int itemId) {
    return GiftCatalogue::item(categoryId, itemId);
}

std::string Common::getGiftIconImage() {
    auto parts = splitString(getUserDefaultStringValue("po_player_gift_icon", ""), '#');
    // The three parts are category, item and the moment in seconds: categories 1 and item 7 give
    // "Drinks/7.png" up to and including 600 seconds after that moment.
    if (parts.size() != 3) return {};
    // A stamp that is no moment, or an id beyond an int, is a broken record: no icon.
    const auto stamp = hostValue::integer(parts[2]);
    const auto categoryId = hostValue::count(parts[0], hostValue::kMaxInt);
    const auto itemId = hostValue::count(parts[1], hostValue::kMaxInt);
    if (!stamp || !categoryId || !itemId) return {};
    if (chips::subtract(now(), *stamp) > kGiftIconLifetime) return {};
    const GiftCategory* category = GiftCatalogue::category(*categoryId);
    const GiftItem* item = GiftCatalogue::item(*categoryId, *itemId);
    return category && item ? GiftCatalogue::picture(*category, *item) : "";
}

std::string Common::getHandStrengthText(int rank) {
    // Ranks count from 1 and the arrays from 0; a rank outside the list gives empty text instead
    // of a read past the array.
    if (isThisGameType(2)) return rank >= 1 && rank <= 6 ? kTeenPattiHands[rank - 1] : "";
    return rank >= 1 && rank <= 9 ? kPokerHands[rank - 1] : "";
}

bool Common::checkCardIsWinningCard(const std::string& cards, const std::string& card) {
    for (const auto& each : splitString(cards, ','))
        if (checkStringMatch(each, card)) return true;
    return false;
}

void Common::printCall(const char* format, ...) {
    if (!isShowLogs) return;
    va_list arguments;
    va_start(arguments, format);
    callToPrint(format, arguments);
    va_end(arguments);
}

void Common::callToPrint(const char* format, va_list arguments) {
    std::vector<char> buffer(kFirstLogBuffer);
    va_list attempt;
    // vsnprintf uses up the va_list it is given, so both attempts work on a copy and arguments
    // stays usable for the second.
    va_copy(attempt, arguments);
    int length = std::vsnprintf(buffer.data(), buffer.size(), format, attempt);
    va_end(attempt);
    if (length < 0) return;
    // length leaves out the closing null. A text of 16382 characters fits the first buffer; from
    // 16383 on the buffer grows and the text is formatted again.
    if (std::size_t(length) + 2 > buffer.size()) {
        buffer.resize(std::size_t(length) + 3);
        va_copy(attempt, arguments);
        std::vsnprintf(buffer.data(), buffer.size(), format, attempt);
        va_end(attempt);
    }
    // Passed through %s, so a percent sign in the finished text is not taken for a format.
    eng::Log::debug("main", "%s", buffer.data());
}
