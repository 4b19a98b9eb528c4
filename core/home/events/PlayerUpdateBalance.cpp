#include "core/home/events/PlayerUpdateBalance.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"

namespace {

/// The key's value, or none when the host left it out.
std::optional<std::string> present(const HostEventRecord& record, const char* key) {
    auto found = record.find(key);
    if (found == record.end() || found->second == kNotFound) return std::nullopt;
    return found->second;
}

}  // namespace

void PlayerUpdateBalance::playerUpdateBalance(const HostEventRecord& record) {
    // A key the host left out leaves its stored value alone: no zero chips, no "NOT_FOUND" session.
    if (auto online = present(record, "totalUsersOnline"))
        Common::setUserDefaultIntegerValue("po_online_player_count", int(Common::convertStringValueInt(*online)));
    if (auto session = present(record, "userSessionId")) Common::updateUserSessionId(*session);
    if (auto wallet = present(record, "userChips")) {
        auto table = present(record, "userTableChips");
        const std::int64_t inWallet = Common::convertStringValueInt(*wallet);
        const std::int64_t onTable = table ? Common::convertStringValueInt(*table) : 0;
        // A sum beyond what a balance can hold is no balance: the stored one stays.
        std::int64_t sum = 0;
        if (!__builtin_add_overflow(inWallet, onTable, &sum))
            ApiFunctions::updateUserDetails(std::to_string(sum), "chips_amount", ApiFunctions::kTextMember);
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
