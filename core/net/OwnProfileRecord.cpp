// The own profile record: its format, its writer, and reading and changing it.
#include <cctype>

#include "core/common/Common.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Json.h"

namespace {

constexpr const char* kRecordKey = "po_user_details";
constexpr const char* kLoggedInKey = "po_is_user_logged_in";
constexpr const char* kChipsKey = "chips_amount";

std::string quoted(std::string_view text) {
    return eng::JsonWriter::quote(text);
}

std::string member(std::string_view name, const std::string& valueText) {
    return quoted(name) + ":" + valueText;
}

/// One element of a record array: its string and whole-number members, in order.
std::string flatObject(const eng::Json& element) {
    std::string text = "{";
    for (const auto& [name, value] : element.members()) {
        std::string valueText;
        if (value.isString())
            valueText = quoted(value.text());
        else if (value.isNumber())
            valueText = std::to_string(value.integer());  // all 64 bits of the integer part
        else
            continue;
        if (text.size() > 1) text += ',';
        text += member(name, valueText);
    }
    return text + "}";
}

/// The record as stored, when it is a JSON object.
std::optional<eng::Json> storedRecord() {
    auto record = eng::Json::parse(Common::getUserDefaultStringValue(kRecordKey, ""));
    if (!record || !record->isObject()) return std::nullopt;
    return record;
}

/// An object in the record format; with a key, its text member of that name (in any case) reads value.
std::string objectText(const eng::Json& object, const std::string* key = nullptr, const std::string* value = nullptr) {
    std::string text = "{";
    for (const auto& [name, current] : object.members()) {
        std::string valueText;
        if (current.isString())
            valueText = quoted(key && Common::checkStringMatch(std::string(name), *key) ? *value : current.text());
        else if (current.isArray())
            valueText = ApiFunctions::convertJsonObjectArrayToString(current);
        else
            continue;
        if (text.size() > 1) text += ',';
        text += member(name, valueText);
    }
    return text + "}";
}

/// A balance that no wallet can have: the server's ledger never goes below zero.
bool isImpossibleBalance(const eng::Json& value) {
    if (!value.isString()) return false;
    const std::string text = value.text();
    const auto first = text.find_first_not_of(" \t");
    return first != std::string::npos && text[first] == '-';
}

/// The name of the first member matching key, as the record spells it.
std::string_view memberName(const eng::Json& object, const std::string& key) {
    for (const auto& [name, current] : object.members())
        if (Common::checkStringMatch(std::string(name), key)) return name;
    return {};
}

}  // namespace

std::string ApiFunctions::convertJsonObjectToString(const eng::Json& value) {
    if (value.isArray()) return convertJsonObjectArrayToString(value);
    return value.isObject() ? objectText(value) : std::string();
}

std::string ApiFunctions::convertJsonObjectArrayToString(const eng::Json& array) {
    std::string text = "[";
    for (const eng::Json& element : array.elements()) {
        if (!element.isObject() || element.empty()) continue;
        if (text.size() > 1) text += ',';
        text += flatObject(element);
    }
    return text + "]";
}

void ApiFunctions::saveUserDetails(const std::string& text) {
    auto record = eng::Json::parse(text);
    if (!record || !record->isObject()) return;
    if (isImpossibleBalance((*record)[kChipsKey])) {
        // The balance stored before stays, as if the answer had not named one.
        std::string kept = getUserDetails(kChipsKey, kTextMember);
        if (kept.empty() || kept.front() == '-') kept = "0";
        const std::string key = kChipsKey;
        Common::setUserDefaultStringValue(kRecordKey, objectText(*record, &key, &kept));
        return;
    }
    Common::setUserDefaultStringValue(kRecordKey, text);
}

std::string ApiFunctions::getUserDetails(const std::string& key, int kind) {
    auto record = storedRecord();
    eng::Json value = record ? (*record)[key] : eng::Json();
    if (kind == kTextMember) return value.isString() ? value.text() : std::string();
    if (kind == kArrayMember) return value.isArray() ? convertJsonObjectArrayToString(value) : "[]";
    return {};
}

std::string ApiFunctions::storedHideFlag(const std::string& key) {
    const std::string stored = getUserDetails(key, kTextMember);
    std::size_t digits = 0;
    while (digits < stored.size() && std::isdigit(static_cast<unsigned char>(stored[digits]))) ++digits;
    const bool hidden =
        (digits > 0 && stored.find_first_not_of('0') < digits) || Common::checkStringMatch(stored, "Yes");
    return hidden ? "Yes" : "No";
}

void ApiFunctions::updateUserDetails(const std::string& value, const std::string& key, int kind) {
    auto record = storedRecord();
    if (!record) return;
    if (kind == kArrayMember) {
        eng::Json current = (*record)[key];
        if (!current.isArray()) return;
        std::string stored = Common::getUserDefaultStringValue(kRecordKey, "");
        std::string_view name = memberName(*record, key);
        std::string old = member(name, convertJsonObjectArrayToString(current));
        std::size_t at = stored.find(old);
        if (at == std::string::npos) return;
        saveUserDetails(stored.replace(at, old.size(), member(name, value)));
        return;
    }
    saveUserDetails(objectText(*record, &key, &value));
}

bool ApiFunctions::isUserLoggedIn() {
    return Common::checkStringMatch(Common::getUserDefaultStringValue(kLoggedInKey, "false"), "true");
}

bool ApiFunctions::getIsSelfUser(const std::string& token) {
    return Common::checkStringMatch(token, getUserDetails("user_token", kTextMember));
}
