#pragma once

#include "server/api/ApiRequest.h"

namespace srv::api {

// Accounts
boost::json::value signUp(ApiContext&, const ApiRequest&);
boost::json::value login(ApiContext&, const ApiRequest&);
boost::json::value logout(ApiContext&, const ApiRequest&);
boost::json::value accountStatus(ApiContext&, const ApiRequest&);
/// Starts a password reset: a one-time code goes to the outbox, the reply carries the request's key.
boost::json::value forgotPassword(ApiContext&, const ApiRequest&);
/// Sets a new password for the holder of a reset's key and code.
boost::json::value resetPassword(ApiContext&, const ApiRequest&);
/// The local social network: a new identity for the desktop host, which stands in for the social sign-in.
boost::json::value socialIdentity(ApiContext&, const ApiRequest&);
/// Whether the local social network issued this id.
bool isIssuedSocialId(ApiContext&, const std::string& id);

// Profile
boost::json::value userDetails(ApiContext&, const ApiRequest&);
boost::json::value updateUserDetails(ApiContext&, const ApiRequest&);
boost::json::value updateProfile(ApiContext&, const ApiRequest&);
/// A photo from the device: "gallery_image" holds a PNG or JPEG file in base64.
boost::json::value addGalleryImage(ApiContext&, const ApiRequest&);
/// "updateUserDetails" of type "swap_profileimage": the caller's photos in a new order, by file name.
boost::json::value reorderGallery(ApiContext&, const ApiRequest&);
/// "updateProfile" with a "gallery_image" upload: the picture becomes the profile photo.
boost::json::value replaceProfilePhoto(ApiContext&, const ApiRequest&);
/// Takes one photo (its full address in "gallery_image") and its face record out of the caller's own gallery.
boost::json::value deleteGalleryImage(ApiContext&, const ApiRequest&);
boost::json::value userStats(ApiContext&, const ApiRequest&);
boost::json::value profileOptions(ApiContext&, const ApiRequest&);
/// Every player ranked by chips held, then hands won and played: the stretch around the caller.
boost::json::value leaderBoard(ApiContext&, const ApiRequest&);
/// The first ten of that ranking.
boost::json::value topTenUsers(ApiContext&, const ApiRequest&);
/// The "profile_options" change of "updateUserDetails".
boost::json::value chooseProfileOption(ApiContext&, const ApiRequest&);
boost::json::value addBookmark(ApiContext&, const ApiRequest&);
boost::json::value removeBookmark(ApiContext&, const ApiRequest&);
boost::json::value blockUser(ApiContext&, const ApiRequest&);
boost::json::value unblockUser(ApiContext&, const ApiRequest&);
boost::json::value transferChipsDetails(ApiContext&, const ApiRequest&);
boost::json::value reportUser(ApiContext&, const ApiRequest&);
/// Gives each row of the blocked-users list the day its block began, as "20 Dec 2026".
void addBlockDates(ApiContext& context, UserId user, boost::json::array& rows);

// Social
boost::json::value usersList(ApiContext&, const ApiRequest&);
boost::json::value friendshipRequestLists(ApiContext&, const ApiRequest&);
/// Asks "friend_token" to be a friend (a house player, or one who asked first, becomes one at once); the reply
/// carries the whole friends list and the status code 201.
boost::json::value addAsFriend(ApiContext&, const ApiRequest&);
boost::json::value removeAsFriend(ApiContext&, const ApiRequest&);
boost::json::value cancelFriendRequest(ApiContext&, const ApiRequest&);
/// Answer a request waiting for the caller ("friendship_request_token"); both reply with the request lists.
boost::json::value acceptFriendship(ApiContext&, const ApiRequest&);
boost::json::value declineFriendship(ApiContext&, const ApiRequest&);

// App-wide reads
boost::json::value appResources(ApiContext&, const ApiRequest&);
boost::json::value appVersion(ApiContext&, const ApiRequest&);
boost::json::value offers(ApiContext&, const ApiRequest&);

// Chips. Every payment is made once: a claim, a watched video, an order or a referral pays at most one time.
boost::json::value dailyBonusOptions(ApiContext&, const ApiRequest&);
/// "claim_type" "claim" takes today's cell; "reclaim" takes it again for a watched video.
boost::json::value claimDailyBonus(ApiContext&, const ApiRequest&);
boost::json::value rewardsList(ApiContext&, const ApiRequest&);
/// Pays a reward for a video that the device reported as watched.
boost::json::value addRewardChips(ApiContext&, const ApiRequest&);
/// The casino's bonus for a player out of chips, a few times in all.
boost::json::value startupBenefit(ApiContext&, const ApiRequest&);
/// Credits an order of the device's store ("orderId").
boost::json::value verifyPurchase(ApiContext&, const ApiRequest&);
boost::json::value applyForReferralBenefit(ApiContext&, const ApiRequest&);
boost::json::value referralsList(ApiContext&, const ApiRequest&);
boost::json::value claimForReferralBenefit(ApiContext&, const ApiRequest&);

// Transfers between players
/// The least and most chips one transfer may move.
inline constexpr std::int64_t kMinTransfer = 100;
inline constexpr std::int64_t kMaxTransfer = 1'000'000;
/// Moves chips from the own wallet to the player whom "receiver_token" names.
boost::json::value transferChips(ApiContext&, const ApiRequest&);

// Gifts
/// What reached the player: "collection_list" (gifts of the game to collect) and "transfered_list".
boost::json::value transferChipsList(ApiContext&, const ApiRequest&);
/// Pays a waiting gift of the game, once, to the player it was given to.
boost::json::value collectChips(ApiContext&, const ApiRequest&);
/// Lists a transfer that has been credited already.
void noteTransfer(ApiContext&, UserId from, UserId to, std::int64_t amount);
/// A newcomer finds a gift of the game to collect and a house friend's transfer.
void welcomeGifts(ApiContext&, UserId newcomer);

// Chat
boost::json::value chatPredefinedMessages(ApiContext&, const ApiRequest&);
/// The conversation list, and the same list read for its unread counts.
boost::json::value chatConversations(ApiContext&, const ApiRequest&);
/// Stores one message to "friend_user_token"; a house player answers it.
boost::json::value sendChatMessage(ApiContext&, const ApiRequest&);
/// One conversation, oldest first; reading it marks it read.
boost::json::value userChat(ApiContext&, const ApiRequest&);
boost::json::value changeChatReadStatus(ApiContext&, const ApiRequest&);
/// Clears a conversation for the caller alone.
boost::json::value deleteChats(ApiContext&, const ApiRequest&);

}  // namespace srv::api
