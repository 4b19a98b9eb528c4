// Chips sent from one player's wallet to another's.
#include <string>

#include <SQLiteCpp/Statement.h>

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
    SQLite::Statement blocked(
        context.db.sql(),
        "SELECT 1 FROM blocks WHERE (user_id = ?1 AND other_id = ?2) OR (user_id = ?2 AND other_id = ?1)");
    blocked.bind(1, sender);
    blocked.bind(2, *receiver);
    if (blocked.executeStep()) throw Refusal(kConflict, kTitle, "This player is not accepting chips at the moment.");
    const std::int64_t amount = request.number("chips_transfer_amount", kMinTransfer, kMaxTransfer);
    if (context.ledger.balance(sender) < amount) throw Refusal(kConflict, kTitle, "You do not have that many chips.");
    context.db.transaction([&] {
        context.ledger.transfer(sender, *receiver, amount, "chips transfer");
        noteTransfer(context, sender, *receiver, amount);
    });
    context.reply.title = kTitle;
    context.reply.message = "The chips are on their way.";
    return boost::json::object{{"chips_balance", std::to_string(context.ledger.balance(sender))},
                               {"receiver_chips_balance", std::to_string(context.ledger.balance(*receiver))}};
}

}  // namespace srv::api
