// The host calls that read what lies above the host's own folder: the app's log switch, the own profile
// record and which screen runs. The rest of CppToAndroid is in core/host.
#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserSwipeScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

void CppToAndroid::getUserZoneAndRoom(const std::string& userReferralId, const std::string& userSessionId) {
    // Ids name another user; they stay out of the log.
    Common::printCall("DEBUGG::GET USER ZONE AND ROOM");
    HostCommand record{{"funcName", "getUserZoneAndRoom"}};
    record["userReferralId"] = userReferralId;
    record["userSessionId"] = userSessionId;
    callAndroidMethod("getUserZoneAndRoom", record);
}

void CppToAndroid::shareAppication() {
    Host::current().shareAppication(invitationText(ApiFunctions::getUserDetails("referral_id", 4)));
}

void CppToAndroid::checkScreenChange() {
    if (!eng::Director::get().runningScene()) return;
    bool portrait = UserSwipeScene::running() || HomeScene::running();
    Host::current().changeOrientationCall(portrait ? 1 : 0);
}
