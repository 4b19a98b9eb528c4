#pragma once
// The web-API client: one request builder per server operation, the reply helpers that every completion
// uses, and the own profile record (the signed-in user as the server last sent it, kept in the settings
// store under "po_user_details").
//
//     ApiFunctions().sendGetBlockedUserList(onResult(this, [this](const eng::Json& result) { showRows(result); }),
//                                           1, kPerPage);

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/base/Object.h"
#include "engine/io/Json.h"

namespace eng {
class Node;
struct HttpResponse;
}  // namespace eng

/// An API request form: text keys in ascending byte order, which is also their order in the body.
using ApiForm = std::map<std::string, std::string>;

class ResultReply;
class LoginRecordReply;

/// A reply's envelope as the readers read it, for a screen that acts on more than its "result": what the server
/// decided and the texts of its message, each text read as hostValue::recordText reads one.
struct ApiEnvelope {
    explicit ApiEnvelope(const eng::Json& body);

    /// "status": 1 when the server carried the request out; a login-type reply has others (2: it asks whether
    /// the guest account is to be restored).
    std::int64_t status = 0;
    /// "statusCode", given as a number or its text: what a refusal (or an accepted outcome) means; 0 when none.
    std::int64_t statusCode = 0;
    eng::Json result;
    /// A login-type reply's "response" popup record.
    eng::Json record;
    std::string title, message;

    [[nodiscard]] bool accepted() const { return status == 1; }
    /// Accepted, with a "result" whose "user_token" is a text not empty: the reply signs the player in.
    [[nodiscard]] bool signsIn() const;
};
template <class Reply>
class ReplyOptions;

/// A completion: the reply of one request, on the frame thread. One bound to a node (onResult, onLoginResult)
/// runs only while that node lives and stands in a scene's tree, so a reply never reaches a screen that has closed,
/// not even in the frame in which it (or what holds it) closed; an unbound one always runs. The web client parses
/// the body once and hands the parsed value on; the envelope readers read only that, as an ApiEnvelope. Its options
/// belong to the reader that made it (ResultReply, LoginRecordReply), so an option of the other reader does not
/// compile.
class ApiCallback {
public:
    using Fn = std::function<void(const eng::HttpResponse& reply)>;
    using ReadFn = std::function<void(const ApiEnvelope& envelope)>;

    ApiCallback() = default;
    ApiCallback(std::nullptr_t) {}

    /// Whether anything will run: false when empty or when its owner is gone.
    explicit operator bool() const;
    /// The reply as it came: its body is parsed here.
    void operator()(const eng::HttpResponse& reply) const;
    /// The reply with its body as the web client parsed it (null when it is no JSON).
    void operator()(const eng::HttpResponse& reply, const eng::Json* body) const;
    /// The transfer failed: runs the whenLost step, if any and while the owner lives.
    void lost() const;

private:
    enum class Reads { Reply, Envelope, LoginRecord };
    ApiCallback(eng::Node* owner, Fn fn);
    // The reply as it came, unread: only the web client's own code takes one (core/net/RawReply.h).
    friend ApiCallback rawReply(Fn fn);
    [[nodiscard]] bool mayRun() const;
    void readEnvelope(long code, const eng::Json* body) const;
    void readLoginRecord(const eng::HttpResponse& reply, const eng::Json* body) const;
    template <class Reply>
    friend class ReplyOptions;
    friend class ResultReply;
    friend class LoginRecordReply;
    friend ResultReply onResult(eng::Node*, ReadFn);
    friend LoginRecordReply onLoginResult(eng::Node*, ReadFn);

    Reads reads = Reads::Reply;
    Fn raw;
    ReadFn read;
    std::function<void()> storedLost;
    std::function<void(long code)> refused;
    std::function<bool()> awaited;
    std::function<void(long)> notOk;
    bool quiet = false;
    bool everyStatus = false;
    bool everyCode = false;
    std::int64_t specialStatusCode = 0;
    ReadFn onSpecialStatusCode;
    ReadFn popupAsked;
    const char* logName = nullptr;
    bool bound = false;
    eng::Handle<eng::Node> owner;
};

/// The options that both envelope readers take. Each returns the reader's own type, so the options chain and the
/// reader's own options stay at hand; the reader becomes the ApiCallback that a builder takes.
template <class Reply>
class ReplyOptions {
public:
    /// What to do, while the owner lives, when no reply arrives at all (the transfer failed): the completion
    /// then never runs, so a screen that set a flag when it asked clears it here.
    Reply whenLost(std::function<void()> fn) &&;
    /// What to do, while the owner lives, when a reply came but the server did not accept the request (onResult:
    /// its popup is shown; onLoginResult: its record's popup is shown, or the reply has no record to decide by)
    /// or the body is no envelope.
    Reply whenRefused(std::function<void()> fn) &&;
    /// The same, told the reply's HTTP code (kNoStatus where the web client hands a failed transfer on).
    Reply whenRefused(std::function<void(long code)> fn) &&;
    /// Runs the completion, and its lost and refused steps, only while awaited() holds: a reply that a later
    /// request has superseded is dropped before its envelope is read, so its refusal shows nothing either.
    Reply whileAwaited(std::function<bool()> awaited) &&;
    /// A reply with another HTTP code than 200, or none at all where the web client hands a failed transfer on
    /// (on the connecting scene), runs fn(code) in place of the completion and is read no further.
    Reply whenNotOk(std::function<void(long code)> fn) &&;
    /// Every reply that reaches the completion, accepted or not, first goes to the debug log as it came, named
    /// "what" and without its credentials (ApiFunctions::logReply).
    Reply logged(const char* what) &&;

    /// Not explicit: a reader is handed to a builder as its completion.
    operator ApiCallback() && { return std::move(callback); }
    operator ApiCallback() const& { return callback; }

protected:
    explicit ReplyOptions(ApiCallback newCallback) : callback(std::move(newCallback)) {}
    Reply self() && { return std::move(static_cast<Reply&>(*this)); }

    ApiCallback callback;
};

/// What onResult makes: a reply read by its envelope's "status".
class ResultReply : public ReplyOptions<ResultReply> {
public:
    /// A refusal shows no popup and leaves the kept refusal texts alone.
    ResultReply quietly() &&;
    /// Every envelope is handed over, whatever its "status" says, and none shows a popup: the caller acts on what
    /// the server decided, through the envelope read (ApiEnvelope).
    ResultReply anyStatus() &&;
    /// A refusal with this "statusCode" (given as a number) is no refusal to the caller: fn gets the envelope read,
    /// and no popup shows.
    ResultReply whenStatusCode(std::int64_t statusCode, std::function<void(const ApiEnvelope& envelope)> fn) &&;

private:
    explicit ResultReply(ApiCallback newCallback) : ReplyOptions(std::move(newCallback)) {}
    friend ResultReply onResult(eng::Node*, ApiCallback::ReadFn);
};

/// What onLoginResult makes: a login-type reply read by its "response" popup record.
class LoginRecordReply : public ReplyOptions<LoginRecordReply> {
public:
    /// A record that asks for a popup runs fn(envelope) in place of showing the shared one.
    LoginRecordReply whenPopupAsked(std::function<void(const ApiEnvelope& envelope)> fn) &&;
    /// A reply with another HTTP code than 200 is decided by its record too.
    LoginRecordReply whateverTheCode() &&;

private:
    explicit LoginRecordReply(ApiCallback newCallback) : ReplyOptions(std::move(newCallback)) {}
    friend LoginRecordReply onLoginResult(eng::Node*, ApiCallback::ReadFn);
};

extern template class ReplyOptions<ResultReply>;
extern template class ReplyOptions<LoginRecordReply>;

/// An API reply envelope: a refusal has shown the server's popup and ends there; otherwise fn gets "result" (the
/// missing value when the reply has none). Only while owner lives; a null owner binds it to no screen, for a reply
/// that matters whatever shows.
ResultReply onResult(eng::Node* owner, std::function<void(const eng::Json& result)> fn);
/// The same for a screen that acts on more than "result" (what the server decided, the texts of its message): fn
/// gets the envelope read.
ResultReply onResult(eng::Node* owner, std::function<void(const ApiEnvelope& envelope)> fn);
/// A login-type reply envelope: decided by its "response" popup record. A reply with another HTTP code than 200,
/// that is no JSON object or whose record is missing or no JSON object is ignored; a record that asks for a popup
/// is shown and ends there; otherwise fn gets "result", whatever its "status" says. Only while owner lives; a null
/// owner binds it to no screen.
LoginRecordReply onLoginResult(eng::Node* owner, std::function<void(const eng::Json& result)> fn);
/// The same for a screen that acts on what the server decided (a sign-in, a question to restore an account): fn
/// gets the envelope read.
LoginRecordReply onLoginResult(eng::Node* owner, std::function<void(const ApiEnvelope& envelope)> fn);

/// The 25 values of the profile editor's full save, each sent under the key of its name.
struct ProfileDetails {
    std::string name, dob, hide_dob, location_type, latitude, longitude, city, country, hide_location, hide_distance,
        job_title, university_name, gender, from_latitude, from_longitude, from_city, from_country, live_latitude,
        live_longitude, live_city, live_country, live_country_code, from_country_code, live_state, from_state;
};

/// What the people search asks for; every text travels unchanged, empty ones too.
struct UserSearch {
    std::string country, city, searchText, gender, distance;
    std::string requestType;  // "by_current", "by_country" or "by_any"
    std::string longitude, latitude, minAge, maxAge;
    std::string sortBy;  // "recent", "near_by" or "chips_wallet"
};

class ApiFunctions {
public:
    using Callback = ApiCallback;

    /// Member kinds of the own profile record: the JSON tree reader's numbers for a string and an array.
    static constexpr int kTextMember = 4;
    static constexpr int kArrayMember = 5;

    // ---- accounts ----
    void sendSignInCall(Callback callback, const std::string& emailId, const std::string& password);
    /// A guest sends neither e-mail nor password, and an empty "user_token".
    void sendSignUpCall(Callback callback, const std::string& emailId, const std::string& password, bool guest);
    /// flag has no effect.
    void sendGetUserDetailsCall(Callback callback, const std::string& requestUserToken, bool flag, bool showLoader,
                                bool sendImmediate);
    /// The networks a sign-in may come from besides the e-mail address.
    enum class SignInKind { Email, Facebook, Apple };
    /// A social sign-in (Facebook or Apple): the network's id and name, this device and the guest account it may
    /// take over, with the profile fields empty for the sign-up to fill.
    void sendSocialSignInCall(Callback callback, SignInKind kind, const std::string& id, const std::string& name);
    /// The answer ("yes" or "no") to the server's question whether the guest account is to be restored, for the
    /// sign-in of that kind with its id (the e-mail address for Email) and name.
    void sendRestoreAccountCall(Callback callback, const std::string& answer, SignInKind kind, const std::string& id,
                                const std::string& name);
    void sendForgotPasswordCall(Callback callback, const std::string& emailId);
    void sendResetPasswordCall(Callback callback, const std::string& emailId, const std::string& otpCode,
                               const std::string& newPassword, const std::string& requestKey);
    void sendSignOutCall(Callback callback);
    /// A button handler: signs out and removes the tapped node.
    static void userLogoutSameId(eng::Node* sender);
    /// Sends nothing while the record has no "user_referral_id".
    static void sendUserAccountStatusCall();
    void sendGetAllGameImages(Callback callback, const std::string& versionId);
    void checkCurrentAppVersion(Callback callback, const std::string& versionId);
    /// Sends nothing and never calls back.
    void sendUserStatusUpdateRequest(Callback callback, const std::string& status);
    /// The completion of a sign-out, whatever shows: an accepted one, or one whose token the server no longer knows,
    /// leaves the signed-out state (resetLoginState) and then runs signedOut; a refusal shows the server's popup.
    static ApiCallback signOutReply(std::function<void()> signedOut = {});
    static void onSignOutRequestCompleted(const eng::HttpResponse& reply);
    static void onUserAccountStatusRequestCompleted(const eng::HttpResponse& reply);
    /// The state after a sign-out the server accepted: the signed-out record, "po_is_user_logged_in" "false",
    /// no guest token, no sign-up panels, and the host signed out.
    static void resetLoginState();

    // ---- profile and gallery ----
    void sendGetGameStatsCall(Callback callback, const std::string& userToken, const std::string& requestUserToken);
    void sendGetOptionDataCall(Callback callback, const std::string& requestUserToken);
    void sendUserNameUpdateRequest(Callback callback, const std::string& name);
    void sendGenderUpdateRequest(Callback callback, const std::string& gender);
    void sendUserDescUpdateRequest(Callback callback, const std::string& about);
    void sendUserAvatarUpdateRequest(Callback callback, const std::string& avatar);
    void sendLocationUpdateRequest(Callback callback, const std::string& country, const std::string& city);
    void sendBasicInfoUpdateRequest(Callback callback, const std::string& name, const std::string& dob,
                                    const std::string& hideDob, const std::string& gender);
    void sendGenderInfoUpdateRequest(Callback callback, const std::string& gender, const std::string& orientation,
                                     const std::string& relationshipStatus);
    void sendJobInfoUpdateRequest(Callback callback, const std::string& jobTitle, const std::string& companyName,
                                  const std::string& schoolName, const std::string& universityName);
    void sendUserOptionUpdateRequest(Callback callback, const std::string& featureKey, const std::string& optionKey);
    void sendLocationInfoUpdateRequest(Callback callback, const std::string& locationType, const std::string& latitude,
                                       const std::string& longitude, const std::string& city,
                                       const std::string& country, const std::string& hideLocation,
                                       const std::string& hideDistance, bool showLoader);
    void sendUserInfoUpdateRequest(Callback callback, const ProfileDetails& details);
    void sendUserGalleryDeleteRequest(Callback callback, const std::string& galleryImage);
    void sendSwapProfileImages(Callback callback, const std::string& userToken, const std::string& galleryImages,
                               const std::string& galleryFaceAreas);

    // ---- chips and economy ----
    void sendGetRewardDetailsListCall(Callback callback);
    void sendAddRewardChipsCall(Callback callback, int rewardId);
    void getNewUserFreeChips(Callback callback);
    void sendGetUserDailyBonusListCall(Callback callback);
    /// The same request without the loader: the home screen's quiet check for a claimable day.
    void sendDailyBonusCheckCall(Callback callback);
    void sendClaimDailyBonusCall(Callback callback, const std::string& day);
    void sendReClaimDailyBonusCall(Callback callback, const std::string& day);
    void getOffersList(Callback callback);
    void sendRequestToGetReferralList(Callback callback);
    /// A referral code the player was given, with this device.
    void sendReferralCodeCall(Callback callback, const std::string& referralCode);
    void sendClaimReferralBenefitCall(Callback callback, const std::string& referralBenefitId);
    void sendRequestToGetGiftList(Callback callback);
    /// Collects a chips gift or transfer; its type travels under "collection_type", where the server reads it.
    void sendCollectChipsCall(Callback callback, const std::string& transferId, const std::string& collectionType);
    void getTransferChipsDetails(Callback callback);
    void transferChipsToFriend(Callback callback, const std::string& receiverToken, const std::string& amount);
    /// Every key of the purchase travels, but "purpose", "class_name" and "user_token" stay the operation's own.
    void sendPurchaseVerifyAndConsumeCall(Callback callback, std::map<std::string, std::string> purchase);

    // ---- friends, bookmarks, blocking, lists, leaderboards ----
    void sendRequestToCancelFriendRequest(Callback callback, const std::string& friendToken);
    /// purpose: "acceptFriendshipRequest" or "declineFriendshipRequest", sent as given.
    void callFriendRequestAcceptedDeclined(Callback callback, const std::string& purpose,
                                           const std::string& friendshipRequestToken);
    /// Sends nothing while there is no own user token.
    void getFriendRequestList(Callback callback, bool showLoader);
    void sendUpdateBookmarkStatus(Callback callback, const std::string& userToken, bool remove);
    void sendAddDeleteFriendRequest(Callback callback, const std::string& userToken, bool add);
    void sendUserBlockUnblockCall(Callback callback, const std::string& userToken, bool unblock);
    void sendUserReportCall(Callback callback, const std::string& reason, const std::string& reportedUserToken);
    // Pages count from 1.
    void sendGetBookMarkedFriendsListCall(Callback callback, int pageIndex, int perPageItems, bool showLoader,
                                          bool sendImmediate);
    void sendGetOnlinePlayersListCall(Callback callback, int pageIndex, int perPageItems);
    void sendGetBlockedUserList(Callback callback, int pageIndex, int perPageItems);
    void sendGetRecentUserlistCall(Callback callback, int pageIndex, int perPageItems);
    void sendGetFriendsListCall(Callback callback, int pageIndex, int perPageItems, bool showLoader,
                                bool sendImmediate);
    void getChatFriendList(Callback callback, int pageIndex, int perPageItems, bool showLoader, bool sendImmediate);
    /// The chat friends who are "online" or "offline" (filterType): result.friends_list and friends_count.
    void getInviteFriendList(Callback callback, int pageIndex, int perPageItems, const std::string& filterType,
                             bool showLoader, bool sendImmediate);
    void sendSearchUsersCall(Callback callback, const UserSearch& search, int pageIndex, int perPageItems,
                             bool showLoader, bool sendImmediate);
    void sendGetLeaderboardTopListCall(Callback callback);
    void sendGetLeaderboardListCall(Callback callback);

    // ---- chat ----
    /// The ready-made table-chat texts; asked for without any user key.
    void getShortMessageList(Callback callback);
    void sendRequestToGetChatUsersList(Callback callback);
    void sendGetUserPersonalChatListCall(Callback callback, const std::string& friendUserToken);
    void sendDeleteFriendChatRequest(Callback callback, const std::string& friendUserToken);
    /// Marks the conversation with that user read; without the loader, queued behind earlier requests.
    void sendChatReadMarkCall(Callback callback, const std::string& friendUserToken);
    /// One personal chat message; without the loader, queued behind earlier requests.
    void sendChatMessageCall(Callback callback, const std::string& friendUserToken, const std::string& message);
    /// Sends nothing while there is no own user token.
    void sendRequestToGetUnreadList(Callback callback);

    // ---- the reply envelope ----
    /// The endpoint, read afresh each time: "NOT_SET" until the host has supplied it.
    static std::string getApiBASEURL();
    /// The reply body up to its first NUL byte.
    static std::string getResponseDataIntoChar(const eng::HttpResponse& reply);
    /// The parsed envelope when "status" is 1 (a number, or true; the text "1" is a refusal), else none. A refused
    /// reply shows the server's "messageTitle" and "message" with "OK" and keeps them in Common::suspendUserTitle and
    /// suspendUserMsg; an empty or unreadable body fails without a word.
    static std::optional<eng::Json> checkResponseDataValid(const std::string& body);
    /// The same for a reply already parsed: whether its "status" is 1, else the refusal's popup as above.
    static bool checkResponseDataValid(const eng::Json& reply);
    /// A refusal's popup as above, for a screen that shows it after its own.
    static void showRefusal(const ApiEnvelope& refusal);
    /// Writes "DEBUGG::rDATA <what> response DATA::<body>" to the debug log, with the values of "user_token",
    /// "password" and "security_key" left out, and never as the format.
    static void logReply(const char* what, const std::string& body);
    /// The body with those values replaced by "…".
    static std::string redacted(const std::string& body);

    // ---- the own profile record ----
    /// Stores text as the record; text that is not a JSON object (such as the writer's empty text for a reply
    /// without "result") is ignored, so the stored user token is never lost to it. A balance below zero, which no
    /// wallet can have, leaves the stored one as it was.
    static void saveUserDetails(const std::string& text);
    /// Kind 4: a text member, empty when missing. Kind 5: an array member as JSON text, "[]" when missing.
    static std::string getUserDetails(const std::string& key, int kind);
    /// A hide flag of the own record ("hide_location", "hide_distance") as the location update sends it:
    /// "Yes" for a stored "Yes" or a number other than 0, else "No".
    static std::string storedHideFlag(const std::string& key);
    /// Changes one existing member and saves; a key the record lacks is never added.
    static void updateUserDetails(const std::string& value, const std::string& key, int kind);
    /// The record format: string and array members only, arrays of flat objects of strings and whole numbers.
    static std::string convertJsonObjectToString(const eng::Json& value);
    static std::string convertJsonObjectArrayToString(const eng::Json& array);
    static bool isUserLoggedIn();
    /// Whether token is the own user token, without regard to case.
    static bool getIsSelfUser(const std::string& token);

private:
    static void post(const ApiForm& form, Callback callback, bool showLoader, bool sendImmediate);
    void postUsersList(Callback callback, const char* listType, int pageIndex, int perPageItems, bool showLoader,
                       bool sendImmediate);
};
