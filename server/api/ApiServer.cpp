/*
 * Turns one form-encoded body into one JSON reply. answerBody checks the size, decodes the form
 * and passes it to handle, which finds the route by "purpose", works out the caller from the token
 * and runs the route's handler. Handlers report a "no" by throwing; handle catches that and builds
 * the refusal in the route's envelope, while a plain return becomes a success. Handlers may leave
 * a title, message or status in the shared context.reply, so handle clears it before each one
 * runs.
 */
#include "server/api/ApiServer.h"

#include <array>
#include <string_view>

#include <SQLiteCpp/Exception.h>
#include <boost/json.hpp>
#include <fmt/format.h>

#include "server/api/Handlers.h"

namespace srv {

namespace {

// SignedIn makes handle refuse a request without a good token before the handler runs, which is
// what lets such a handler call request.user(). An Anyone route still gets the caller when the
// token is good.
enum class Access { Anyone, SignedIn };
/// Login-type replies also carry a popup record under "response", which their clients decide by.
enum class Envelope { Plain, Login };

/// What a success says to the player; most say nothing.
struct Notice {
    // Views, not copies: the text must outlive the table, as the string literals in kRoutes do.
    std::string_view title;
    std::string_view message;
};

// One row of kRoutes. The notice comes last and has a default, so a route that says nothing on
// success leaves it out.
struct Route {
    std::string_view purpose;
    Access access;
    Envelope envelope;
    Handler handler;
    Notice notice = {};
};

// Every operation the server knows, by "purpose". Finer choices ("request_type", "list_type") are the handler's.
constexpr std::array kRoutes = {
    Route{"signUp", Access::Anyone, Envelope::Login, api::signUp},
    Route{"login", Access::Anyone, Envelope::Login, api::login},
    Route{"localSocialIdentity", Access::Anyone, Envelope::Plain, api::socialIdentity},
    Route{"forgotPassword",
          Access::Anyone,
          Envelope::Plain,
          api::forgotPassword,
          {"Code sent", "We sent a code to your e-mail address. It works once, for 15 minutes."}},
    Route{"resetPassword",
          Access::Anyone,
          Envelope::Plain,
          api::resetPassword,
          {"Password changed", "Your password has been changed. Please sign in with the new password."}},
    Route{"logout", Access::SignedIn, Envelope::Plain, api::logout},
    Route{"accountStatus", Access::Anyone, Envelope::Login, api::accountStatus},
    Route{"userDetails", Access::SignedIn, Envelope::Login, api::userDetails},
    Route{"updateUserDetails", Access::SignedIn, Envelope::Plain, api::updateUserDetails},
    Route{"updateProfile",
          Access::SignedIn,
          Envelope::Plain,
          api::updateProfile,
          {"Profile updated", "Your details have been saved."}},
    Route{"addGalleryImage", Access::SignedIn, Envelope::Plain, api::addGalleryImage},
    Route{"deleteGalleryImage", Access::SignedIn, Envelope::Plain, api::deleteGalleryImage},
    Route{"getUserStats", Access::SignedIn, Envelope::Plain, api::userStats},
    Route{"getUsersList", Access::SignedIn, Envelope::Plain, api::usersList},
    Route{"getProfileOptions", Access::SignedIn, Envelope::Plain, api::profileOptions},
    Route{"addBookmark", Access::SignedIn, Envelope::Plain, api::addBookmark},
    Route{"removeBookmark", Access::SignedIn, Envelope::Plain, api::removeBookmark},
    Route{"blockUser", Access::SignedIn, Envelope::Plain, api::blockUser},
    Route{"unblockUser", Access::SignedIn, Envelope::Plain, api::unblockUser},
    Route{"getTransferChipsDetails", Access::SignedIn, Envelope::Plain, api::transferChipsDetails},
    Route{"reportUser", Access::SignedIn, Envelope::Plain, api::reportUser},
    Route{"getLeaderBoard", Access::SignedIn, Envelope::Plain, api::leaderBoard},
    Route{"getTopTenUsers", Access::SignedIn, Envelope::Plain, api::topTenUsers},
    Route{"getFriendshipRequestLists", Access::SignedIn, Envelope::Plain, api::friendshipRequestLists},
    Route{"addAsFriend", Access::SignedIn, Envelope::Plain, api::addAsFriend},
    Route{"removeAsFriend", Access::SignedIn, Envelope::Plain, api::removeAsFriend},
    Route{"cancelFriendRequest", Access::SignedIn, Envelope::Plain, api::cancelFriendRequest},
    Route{"acceptFriendshipRequest", Access::SignedIn, Envelope::Plain, api::acceptFriendship},
    Route{"declineFriendshipRequest", Access::SignedIn, Envelope::Plain, api::declineFriendship},
    Route{"getAppResources", Access::Anyone, Envelope::Plain, api::appResources},
    Route{"getAppVersion", Access::Anyone, Envelope::Plain, api::appVersion},
    Route{"getOffers", Access::Anyone, Envelope::Plain, api::offers},
    Route{"getDailyBonusOptions", Access::SignedIn, Envelope::Plain, api::dailyBonusOptions},
    Route{"claimDailyBonus", Access::SignedIn, Envelope::Plain, api::claimDailyBonus},
    Route{"getRewardsList", Access::Anyone, Envelope::Plain, api::rewardsList},
    Route{"addRewardChips", Access::SignedIn, Envelope::Plain, api::addRewardChips},
    Route{"getStartupBenefit", Access::SignedIn, Envelope::Plain, api::startupBenefit},
    Route{"verifyPurchase", Access::SignedIn, Envelope::Plain, api::verifyPurchase},
    Route{"applyForReferralBenefit", Access::SignedIn, Envelope::Plain, api::applyForReferralBenefit},
    Route{"referralsList", Access::SignedIn, Envelope::Plain, api::referralsList},
    Route{"claimForReferralBenefit", Access::SignedIn, Envelope::Plain, api::claimForReferralBenefit},
    Route{"transferChips", Access::SignedIn, Envelope::Plain, api::transferChips},
    Route{"getTransferChipsList", Access::SignedIn, Envelope::Plain, api::transferChipsList},
    Route{"collectChips", Access::SignedIn, Envelope::Plain, api::collectChips},
    Route{"getChatPredefinedMessages", Access::Anyone, Envelope::Plain, api::chatPredefinedMessages},
    Route{"getUserChatListNew", Access::SignedIn, Envelope::Plain, api::chatConversations},
    Route{"getUserChatList", Access::SignedIn, Envelope::Plain, api::chatConversations},
    Route{"sendChatMessage", Access::SignedIn, Envelope::Plain, api::sendChatMessage},
    Route{"getUserChat", Access::SignedIn, Envelope::Plain, api::userChat},
    Route{"changeChatReadStatus", Access::SignedIn, Envelope::Plain, api::changeChatReadStatus},
    Route{"deleteChats", Access::SignedIn, Envelope::Plain, api::deleteChats},
};

// Serves both as the HTTP status and as the default "statusCode" in the JSON. A refusal with code
// 400 therefore still travels with HTTP 200; only the JSON tells it apart.
constexpr int kOk = 200;

// Exact, case-sensitive match; null when no route fits, as for an empty purpose. The pointer leads
// into the constant table and stays valid.
const Route* findRoute(std::string_view purpose) {
    for (const auto& route : kRoutes) {
        if (route.purpose == purpose) return &route;
    }
    return nullptr;
}

// Told apart on the decoded form, the one the handler reads: the raw text can spell a key in many ways.
bool isPhotoUpload(const Form& form) {
    // A missing key reads as empty text. The views point into the form and hold no copy.
    const auto field = [&](const char* key) {
        const auto found = form.find(key);
        return found == form.end() ? std::string_view() : std::string_view(found->second);
    };
    // An "updateProfile" with an empty or missing "gallery_image" is an ordinary request and gets
    // the smaller limit.
    const std::string_view purpose = field("purpose");
    return purpose == "addGalleryImage" || (purpose == "updateProfile" && !field("gallery_image").empty());
}

/// Form keys that any operation may carry and store, with the most bytes each may hold.
struct KeyLimit {
    std::string_view key;
    std::size_t bytes;
};
// handle checks these before it looks up the caller, so the limit holds on every route and a
// handler such as signUp can store the value without measuring it.
constexpr std::array kKeyLimits = {KeyLimit{"device_id", kMaxDeviceId}};

boost::json::object noAction() {
    return {{"type", "no_action"}};
}

// The flags "strict" and "style" are sent as strings, not numbers.
boost::json::object popup(const std::string& title, const std::string& message) {
    return {
        {"type", "popup"},
        {"title", title},
        {"message", message},
        {"strict", "0"},
        {"buttons", boost::json::array{boost::json::object{{"text", "OK"}, {"style", "1"}, {"action", "no_action"}}}}};
}

// The handler's words replace the route's notice as a pair: if it sets only a title, the message
// goes out empty instead of mixing with the route's text. A statusCode of 0 means the handler
// chose none and becomes 200.
std::string success(const Route& route, const ApiContext& context, boost::json::value result) {
    const bool own = !context.reply.title.empty() || !context.reply.message.empty();
    boost::json::object reply{{"status", 1},
                              {"statusCode", context.reply.statusCode != 0 ? context.reply.statusCode : kOk},
                              {"message", own ? context.reply.message : std::string(route.notice.message)},
                              {"messageTitle", own ? context.reply.title : std::string(route.notice.title)},
                              {"result", std::move(result)}};
    if (route.envelope == Envelope::Login) reply["response"] = noAction();
    return boost::json::serialize(reply);
}

// The same keys as a success, with "status" 0 and an empty "result", so a client can read either
// reply the same way.
std::string refusal(Envelope envelope, const Refusal& why) {
    boost::json::object reply{{"status", 0},
                              {"statusCode", why.statusCode},
                              {"message", why.what()},
                              {"messageTitle", why.title},
                              {"result", boost::json::object()}};
    // The login-type client still needs a "response" record when it shows its own alert, so it
    // then gets "no_action" in place of the popup.
    if (envelope == Envelope::Login) reply["response"] = why.clientExplains ? noAction() : popup(why.title, why.what());
    return boost::json::serialize(reply);
}

}  // namespace

// The limits are divided as whole numbers, so one that is not a full multiple of a KB or MB would
// be shown rounded down.
Refusal tooLarge() {
    constexpr std::size_t kKiB = 1024, kMiB = 1024 * 1024;
    return Refusal(kTooLarge, "Request too large",
                   fmt::format("The server reads requests of at most {} KB, and pictures of at most {} MB.",
                               kMaxApiBody / kKiB, kMaxPictureBytes / kMiB));
}

// The text depends on constants alone and comes out the same at each call; answerBody relies on
// that when it compares replies.
std::string ApiServer::tooLargeReply() {
    return refusal(Envelope::Plain, tooLarge());
}

// Plain envelope, because without a readable request there is no route to name another.
std::string ApiServer::refusalReply(int statusCode, std::string title, const std::string& message) {
    return refusal(Envelope::Plain, Refusal(statusCode, std::move(title), message));
}

// Size is judged twice: first the raw body against the largest limit, before any decoding, then
// the decoded bytes against the limit of the operation, which is known only once the form can be
// read.
ApiServer::Reply ApiServer::answerBody(std::string_view body, std::string_view address) {
    constexpr int kHttpTooLarge = 413;
    // No operation takes more than a photo upload; nothing larger is decoded.
    if (body.size() > kMaxUploadBody) return {kHttpTooLarge, tooLargeReply()};
    std::size_t decodedBytes = 0;
    const auto form = decodeForm(body, &decodedBytes);
    // An unreadable form is a refusal in JSON with HTTP status 200, not an HTTP error.
    if (!form) {
        return {kOk, refusal(Envelope::Plain,
                             Refusal(kBadRequest, "Invalid request", "The request form could not be read."))};
    }
    // The operation's limit, on what was decoded: the form that the handler reads is the form that was measured.
    const bool upload = isPhotoUpload(*form);
    if (decodedBytes > (upload ? kMaxUploadBody : kMaxApiBody)) return {kHttpTooLarge, tooLargeReply()};
    // The handler's "too large" comes back as text, so it is recognised by comparing whole
    // replies. This works because both photo routes, "addGalleryImage" and "updateProfile", use
    // the Plain envelope; a Login envelope would add "response" and the texts would differ.
    std::string reply = handle(*form, address);
    // A picture found too large once decoded gets the same answer as a body refused unread.
    if (upload && reply == tooLargeReply()) return {kHttpTooLarge, std::move(reply)};
    return {kOk, std::move(reply)};
}

std::string ApiServer::handle(const Form& form, std::string_view address) {
    const auto purposeField = form.find("purpose");
    const std::string purpose = purposeField == form.end() ? std::string() : purposeField->second;
    const Route* route = findRoute(purpose);
    if (!route) {
        // No route means no envelope to follow, so the reply is Plain. A missing "purpose" ends
        // here too, with an empty name in the message.
        return refusal(Envelope::Plain, Refusal(kNotFound, "Unknown request",
                                                fmt::format("The server does not offer \"{}\".", purpose)));
    }
    try {
        for (const auto& limit : kKeyLimits) {
            const auto found = form.find(std::string(limit.key));
            if (found != form.end() && found->second.size() > limit.bytes) {
                throw Refusal(kBadRequest, "Invalid request",
                              fmt::format("\"{}\" is too long: at most {} bytes.", limit.key, limit.bytes));
            }
        }
        // A token that names no session leaves the caller empty and is no error by itself; routes
        // open to anyone carry on without a player.
        std::optional<UserId> caller;
        if (const auto token = form.find("user_token"); token != form.end()) {
            caller = context.users.userForToken(token->second);
        }
        if (route->access == Access::SignedIn && !caller) {
            throw Refusal(kUnauthorised, "Signed out", "Your session has ended. Please sign in again.");
        }
        // The context outlives the request. Without this reset, a title set by deleteChats would
        // appear in the next success whose handler sets nothing.
        context.reply = {};
        // ApiRequest keeps a reference to the form, not a copy, so a handler must not hold on to
        // the request after it returns.
        auto result = route->handler(context, ApiRequest(form, caller, std::string(address)));
        // Reached only when the handler returned; a refused request does not touch the player.
        if (caller) context.users.touch(*caller);
        return success(*route, context, std::move(result));
    } catch (const Refusal& why) {
        return refusal(route->envelope, why);
    } catch (const LedgerError& error) {
        // The ledger's own message goes to the player as it stands, under code 409.
        return refusal(route->envelope, Refusal(kConflict, "Not enough chips", error.what()));
    } catch (const SQLite::Exception&) {
        // The database's error text stays out of the reply. This clause must come before the one
        // for std::exception, which would catch it as well.
        return refusal(route->envelope,
                       Refusal(kServerError, "Server error", "The server could not store that. Please try again."));
    } catch (const std::exception&) {
        // Whatever went wrong, the client gets JSON: any other body would end the app.
        return refusal(route->envelope,
                       Refusal(kServerError, "Server error", "The server could not do that. Please try again."));
    }
}

}  // namespace srv
