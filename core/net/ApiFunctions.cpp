#include "core/net/ApiFunctions.h"

#include "core/common/Common.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"

void ApiFunctions::sendGetFriendsListCall(Callback, int, int, bool, bool) {
    // TODO: post "getUsersList" with "list_type" "friend_list"
}

void ApiFunctions::sendGetBookMarkedFriendsListCall(Callback, int, int, bool, bool) {
    // TODO: post "getUsersList" with "list_type" "bookmark_list"
}

void ApiFunctions::sendGetOnlinePlayersListCall(Callback, int, int) {
    // TODO: post "getUsersList" with "list_type" "online_list"
}

std::string ApiFunctions::getUserDetails(const std::string&, int kind) {
    // TODO: read the member from the stored record
    return kind == 5 ? "[]" : "";
}

void ApiFunctions::updateUserDetails(const std::string&, const std::string&, int) {
    // TODO: change the member and store the record again
}

void ApiFunctions::sendUserAccountStatusCall() {
    // TODO: post "accountStatus" unless "user_referral_id" is empty
}

std::string ApiFunctions::getResponseDataIntoChar(const eng::HttpResponse& reply) {
    return reply.body.substr(0, reply.body.find('\0'));
}

bool ApiFunctions::checkResponseDataValid(const std::string& body) {
    if (body.empty()) return false;
    auto reply = eng::Json::parse(body);
    if (!reply) return false;
    eng::Json status = (*reply)["status"];
    if (status.isNumber() && status.integer() == 1) return true;
    // TODO: the refusal popup with the server's "messageTitle" and "message"
    return false;
}

std::string ApiFunctions::convertJsonObjectToString(const eng::Json& value) {
    // TODO: the record format keeps only string and array members
    return value.isObject() || value.isArray() ? value.write() : std::string();
}
