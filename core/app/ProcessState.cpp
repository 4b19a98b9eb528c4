#include "core/app/ProcessState.h"

#include <functional>
#include <vector>

#include "core/common/Common.h"
#include "core/common/OfferDetail.h"
#include "core/common/SoundFunctions.h"
#include "core/economy/ChipsShopLayer.h"
#include "core/net/ShortMessageDetails.h"
#include "core/profile/GameStats.h"
#include "core/social/FriendRequestPopUpLayer.h"
#include "core/teenpatti/events/T_CollectAmount.h"

namespace {

std::vector<std::function<void()>>& restorers() {
    static std::vector<std::function<void()>> all;
    return all;
}

/// Keeps value's start for resetProcessState(). Called below, before main(): every value named there is defined
/// in a header included above, so it is initialised before the copy is taken.
template <class T>
int keepStart(T& value) {
    restorers().push_back([&value, start = value] { value = start; });
    return 0;
}

template <class... T>
int keepStarts(T&... values) {
    return (keepStart(values) + ...);
}

// clang-format off
const int kept = keepStarts(
    Common::zoneName, Common::roomName, Common::roomMinAmt, Common::roomSpeedType, Common::roomChairCount,
    Common::isSitDirectChair, Common::rooChiarId, Common::isProTable, Common::isChairFound,
    Common::TURN_TIME, Common::turnAmount, Common::isReconnectCall,
    Common::gameType,
    Common::isAppBackGround, Common::isAllResourceLoded, Common::customVisibleSize, Common::isShowLogs,
    Common::global_app_version, Common::appInfoType, Common::appInfoTitle, Common::appInfoMessage,
    Common::appInfoBtnName, Common::alertTitle, Common::aletrtMessage, Common::alertBtnName,
    Common::isShowMaintanancePopup,
    Common::suspendUserTitle, Common::suspendUserMsg, Common::isUpdateProfileInfo,
    Common::selfUserCountry, Common::selfUserCity, Common::selfUserLatitude, Common::selfUserLongitude,
    Common::fcmActionType, Common::fcmUserId, Common::totalNotifications, Common::totalUnreadChatCounter,
    Common::isShowedDemo, Common::isShowtableDemo, Common::isShowInstallBanner,
    SoundFunctions::isSoundOn, SoundFunctions::SOUND_VOLUME, SoundFunctions::BG_SOUND_ID,
    SoundFunctions::isBackgroundMusic,
    OfferDetail::offerDetail, ShortMessageDetails::shortMessageDetails,
    ChipsShopLayer::isLayerOpen, GameStats::isLayerOpen, FriendRequestPopUpLayer::isLayerOpen,
    T_CollectAmount::TisCollectSoundPlay);
// clang-format on

}  // namespace

void resetProcessState() {
    for (const auto& restore : restorers()) restore();
    Common::setClock(nullptr);
}
