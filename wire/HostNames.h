#pragma once
// What only a device's host and the game server say to each other; the app's core never sees these.

#include <cstdint>

namespace srv {

/// The device played a rewarded video to its end; answered with kVideoNotedEvent once the hub has noted it.
inline constexpr const char* kVideoWatchedCommand = "rewardVideoWatched";
inline constexpr const char* kVideoNotedEvent = "reward-video-noted";
/// The device's store sold pack "itemId"; answered with kPurchaseMadeEvent carrying the order to verify.
inline constexpr const char* kPurchaseCommand = "purchaseChips";
inline constexpr const char* kPurchaseMadeEvent = "purchase-made";
/// Someone signed in or out: the device's host asks the web API afresh who of its chat partners is online.
inline constexpr const char* kPresenceChangedEvent = "presence-changed";

/// The loopback port on which the desktop host starts the local server and finds it.
inline constexpr std::uint16_t kDefaultPort = 47800;

}  // namespace srv
