#include "core/home/events/PlayerUpdateBalance.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"

namespace {

/// The key's value, or none when the host left it out.
std::optional<std::string> present(const HostEventRecord& record, const char* key) {
    std::string value = hostValue::text(record, key);
    if (value == kNotFound) return std::nullopt;
    return value;
}

}  // namespace

void PlayerUpdateBalance::playerUpdateBalance(const HostEventRecord& record) {
    // A key the host left out leaves its stored value alone: no zero chips, no "NOT_FOUND" session.
    // So does a value that no count or balance can be.
    if (auto online = present(record, "totalUsersOnline")) {
        if (auto players = hostValue::count(*online, std::numeric_limits<int>::max()))
            Common::setUserDefaultIntegerValue("po_online_player_count", *players);
    }
    if (auto session = present(record, "userSessionId")) Common::updateUserSessionId(*session);
    auto wallet = present(record, "userChips");
    if (auto inWallet = wallet ? hostValue::chips(*wallet) : std::nullopt) {
        auto table = present(record, "userTableChips");
        const std::int64_t onTable = table ? hostValue::chips(*table).value_or(0) : 0;
        // A sum beyond what a balance can hold is no balance: the stored one stays.
        if (auto sum = chips::checkedAdd(*inWallet, onTable))
            ApiFunctions::updateUserDetails(std::to_string(*sum), "chips_amount", ApiFunctions::kTextMember);
    }
    HomeScene* home = HomeScene::running();
    if (!home) return;
    home->updateUserChipsBalanceHomePage();
    home->updateOnlinePlayerCount();
    // Only the player's own profile shows this balance; another player's keeps theirs.
    auto* profile = dynamic_cast<UserProfileLayer*>(home->childByName(UserProfileLayer::kNodeName));
    if (profile && profile->isSelfProfile())
        profile->updateUserBalance(ApiFunctions::getUserDetails("chips_amount", ApiFunctions::kTextMember));
}
