/*
 * Reads the own name for pushes and gathers a push's recipient, texts, kind and own picture into
 * one record for the host.
 */
#include "core/social/FriendPushes.h"

#include "core/common/Common.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"

namespace FriendPushes {

std::string ownFirstName() {
    std::string name = Common::descaped(ApiFunctions::getUserDetails("name", ApiFunctions::kTextMember));
    return Common::getUserFirstName(name);
}

void send(const std::string& friendId, const std::string& friendSessionId, const std::string& kind,
          const std::string& title, const std::string& text, HostCommand extra) {
    // The record starts from extra, and the keys written below replace any of the same name, so
    // extra can add keys but not change these.
    HostCommand record = std::move(extra);
    record["friendReferralId"] = friendId;
    record["friendSessionId"] = friendSessionId;
    record["image"] = ApiFunctions::getUserDetails("profile_image", ApiFunctions::kTextMember);
    record["title"] = title;
    record["text"] = text;
    record["typeOfNotification"] = kind;
    CppToAndroid::sendNotificationToSpecificUser(std::move(record));
}

}  // namespace FriendPushes
