// Ready-made table-chat texts, conversations, one conversation's history, clearing it, unread counts.
#include "core/net/ApiForms.h"
#include "core/net/ApiFunctions.h"

using apiform::operation;
using apiform::ownOperation;

namespace {

ApiForm withFriend(const char* purpose, const std::string& friendUserToken) {
    ApiForm form = ownOperation(purpose, "Accounts\\Chat");
    form.emplace("friend_user_token", friendUserToken);
    return form;
}

}  // namespace

void ApiFunctions::getShortMessageList(Callback callback) {
    post(operation("getChatPredefinedMessages", "Accounts\\Settings"), std::move(callback), kNoLoader, kQueued);
}

void ApiFunctions::sendRequestToGetChatUsersList(Callback callback) {
    post(ownOperation("getUserChatListNew", "Accounts\\Chat"), std::move(callback), kLoader, kImmediate);
}

void ApiFunctions::sendGetUserPersonalChatListCall(Callback callback, const std::string& friendUserToken) {
    post(withFriend("getUserChat", friendUserToken), std::move(callback), kLoader, kImmediate);
}

void ApiFunctions::sendDeleteFriendChatRequest(Callback callback, const std::string& friendUserToken) {
    post(withFriend("deleteChats", friendUserToken), std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendChatReadMarkCall(Callback callback, const std::string& friendUserToken) {
    post(withFriend("changeChatReadStatus", friendUserToken), std::move(callback), kNoLoader, kQueued);
}

void ApiFunctions::sendChatMessageCall(Callback callback, const std::string& friendUserToken,
                                       const std::string& message) {
    ApiForm form = withFriend("sendChatMessage", friendUserToken);
    form.emplace("message", message);
    post(form, std::move(callback), kNoLoader, kQueued);
}

void ApiFunctions::sendRequestToGetUnreadList(Callback callback) {
    ApiForm form = ownOperation("getUserChatList", "Accounts\\Chat");
    if (form["user_token"].empty()) return;
    post(form, std::move(callback), kNoLoader, kQueued);
}
