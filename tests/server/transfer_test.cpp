/*
 * Sends chip transfers between two signed-up accounts through the request call of the fixture and
 * compares the replies with the ledger. The sender is known by a token, the receiver by a public
 * id, and balances are read by the internal user id, so the set-up gathers all three. Refused
 * transfers are judged by the reply and by wallets that have not moved.
 */
#include "ServerFixture.h"
#include "server/api/Handlers.h"

namespace srv::testing {
namespace {

class ChipsTransfer : public ServerTest {
protected:
    ChipsTransfer() {
        sender = guestToken();
        const auto other =
            call({{"purpose", "signUp"}, {"device_id", "device-2"}, {"user_token", ""}}).at("result").as_object();
        receiverToken = text(other, "user_token");
        receiverPublic = text(other, "user_referral_id");
        receiver = *backend.users().userForPublicId(receiverPublic);
    }
    // The amount travels as text, so a test can pass malformed input such as "12abc" unchanged.
    boost::json::object send(const std::string& to, const std::string& amount, const std::string& token) {
        return call({{"purpose", "transferChips"},
                     {"class_name", "Account"},
                     {"receiver_token", to},
                     {"chips_transfer_amount", amount},
                     {"user_token", token}});
    }
    static bool accepted(const boost::json::object& reply) { return reply.at("status").as_int64() == 1; }
    std::int64_t wallet(UserId user) { return backend.ledger().balance(user); }

    std::string sender, receiverToken, receiverPublic;
    UserId receiver = 0;
};

TEST_F(ChipsTransfer, MovesChipsToThePlayerNamedAndAnswersBothBalancesAsText) {
    const UserId from = *backend.users().userForToken(sender);
    const std::int64_t before = wallet(from), theirs = wallet(receiver);
    const auto reply = send(receiverPublic, "2500", sender);
    ASSERT_TRUE(accepted(reply));
    const auto& result = reply.at("result").as_object();
    EXPECT_EQ(text(result, "chips_balance"), std::to_string(before - 2500));
    EXPECT_EQ(text(result, "receiver_chips_balance"), std::to_string(theirs + 2500));
    EXPECT_TRUE(result.at("chips_balance").is_string());
    EXPECT_EQ(wallet(from), before - 2500);
}

TEST_F(ChipsTransfer, RefusesWhatBreaksTheLimitsTheWalletOrNamesNobodyAndMovesNothing) {
    const UserId from = *backend.users().userForToken(sender);
    const std::int64_t before = wallet(from), theirs = wallet(receiver);
    // One chip below the minimum, one above the maximum, a negative amount, trailing letters, an
    // unknown receiver and the sender's own public id.
    struct Case {
        std::string to, amount;
    } cases[] = {{receiverPublic, std::to_string(api::kMinTransfer - 1)},
                 {receiverPublic, std::to_string(api::kMaxTransfer + 1)},
                 {receiverPublic, "-500"},
                 {receiverPublic, "12abc"},
                 {"nobody", "1000"},
                 {backend.users().publicId(from), "1000"}};
    for (const auto& c : cases) EXPECT_FALSE(accepted(send(c.to, c.amount, sender))) << c.to << " " << c.amount;
    // The token other players see names the receiver; it signs nobody in.
    EXPECT_FALSE(accepted(send(backend.users().publicId(from), "1000", receiverPublic)));
    // Leaves exactly 500 only if the refusals above moved nothing: with 10000 before, the movement
    // is -9500. The transfer of 1000 that follows is then more than the wallet holds.
    backend.ledger().apply({Movement{from, 500 - before, "spent", ""}});
    EXPECT_FALSE(accepted(send(receiverPublic, "1000", sender)));
    EXPECT_EQ(wallet(from), 500);
    EXPECT_EQ(wallet(receiver), theirs);
}

}  // namespace
}  // namespace srv::testing
