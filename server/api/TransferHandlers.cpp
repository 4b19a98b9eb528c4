// Chips sent from one player's wallet to another's.
#include <string>

#include "server/api/Handlers.h"

namespace srv::api {

namespace {

constexpr const char* kTitle = "Transfer Chips";

}  // namespace

// The receiver is named by the token other players see of him; it only names, it proves nothing. The sender
// is whoever the request's own token belongs to.
boost::json::value transferChips(ApiContext& context, const ApiRequest& request) {
    const UserId sender = request.user();
    const auto receiver = context.users.userForPublicId(request.text("receiver_token"));
    if (!receiver || *receiver == sender) throw Refusal(kNotFound, kTitle, "That player could not be found.");
    const std::int64_t amount = request.number("chips_transfer_amount", kMinTransfer, kMaxTransfer);
    if (context.ledger.balance(sender) < amount) throw Refusal(kConflict, kTitle, "You do not have that many chips.");
    context.ledger.transfer(sender, *receiver, amount, "chips transfer");
    context.reply.title = kTitle;
    context.reply.message = "The chips are on their way.";
    return boost::json::object{{"chips_balance", std::to_string(context.ledger.balance(sender))},
                               {"receiver_chips_balance", std::to_string(context.ledger.balance(*receiver))}};
}

}  // namespace srv::api
