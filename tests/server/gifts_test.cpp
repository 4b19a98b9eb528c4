/*
 * Follows chips given to players through two lists: gifts still waiting to be collected, and
 * transfers already made. The tests sign players up, read both lists, collect or send chips, and
 * then read the lists and balances again to see that chips are paid once and to the right player.
 */
#include "ServerFixture.h"

namespace srv::testing {
namespace {

class Gifts : public ServerTest {
protected:
    // extra is taken by value because merge moves entries out of its argument.
    boost::json::object ask(const std::string& token, const char* purpose, Form extra = {}) {
        Form form = {{"purpose", purpose}, {"user_token", token}};
        form.merge(extra);
        return call(form);
    }
    // Different device ids give different players. The record returned holds both the user_token
    // and the public user_referral_id.
    boost::json::object newcomer(const char* device) {
        return call({{"purpose", "signUp"}, {"device_id", device}, {"user_token", ""}}).at("result").as_object();
    }
    boost::json::object gifts(const std::string& token) {
        return ask(token, "getTransferChipsList").at("result").as_object();
    }
    // The amount arrives as text; stoll throws if it is not a number, which fails the test.
    std::int64_t balance(const std::string& token) {
        return std::stoll(text(ask(token, "userDetails").at("result").as_object(), "chips_amount"));
    }
    boost::json::object collect(const std::string& token, const boost::json::value& id) {
        return ask(token, "collectChips", {{"transfer_id", std::string(id.as_string())}, {"collection_type", "admin"}});
    }
};

TEST_F(Gifts, ANewcomerFindsAGiftToCollectAndAHouseFriendsTransfer) {
    const std::string token = guestToken();
    const auto list = gifts(token);
    ASSERT_EQ(list.at("collection_list").as_array().size(), 1u);
    ASSERT_EQ(list.at("transfered_list").as_array().size(), 1u);
    const auto& waiting = list.at("collection_list").at(0).as_object();
    EXPECT_NE(waiting.at("transfer_type"), "user");  // collectable
    EXPECT_TRUE(waiting.at("is_collected").is_int64());
    const auto& transfer = list.at("transfered_list").at(0).as_object();
    EXPECT_EQ(transfer.at("transfer_type"), "user");
    EXPECT_EQ(transfer.at("is_friend"), "1");
    EXPECT_FALSE(transfer.at("user_referral_id").as_string().empty());
    // Members of a transfer are all strings, numbers included, while is_collected of a waiting
    // gift is an integer.
    for (const auto& member : transfer) EXPECT_TRUE(member.value().is_string()) << member.key();

    // The transfer is in the wallet already; the gift pays once, on its Collect.
    const std::int64_t before = balance(token);
    const auto reply = collect(token, waiting.at("transfer_id"));
    EXPECT_EQ(reply.at("statusCode"), 200);
    EXPECT_FALSE(reply.at("messageTitle").as_string().empty());
    EXPECT_FALSE(reply.at("message").as_string().empty());
    const std::int64_t after = balance(token);
    EXPECT_GT(after, before);
    // A second Collect of the same gift is refused and leaves the balance alone.
    EXPECT_EQ(collect(token, waiting.at("transfer_id")).at("status"), 0);
    EXPECT_EQ(balance(token), after);

    const auto later = gifts(token);
    EXPECT_TRUE(later.at("collection_list").as_array().empty());
    // The collected gift has moved over to join the house friend's transfer, so one and one make
    // two.
    ASSERT_EQ(later.at("transfered_list").as_array().size(), 2u);
    bool collectedShown = false;
    for (const auto& item : later.at("transfered_list").as_array()) {
        // Both fields are needed: the friend's transfer has the type "user" as well. The loop
        // makes no assumption about which comes first.
        const bool collected = item.at("collection_type") == "admin" && item.at("transfer_type") == "user";
        collectedShown |= collected;
        // Its row reads "Gift from <first name> recieved".
        if (collected) {
            EXPECT_EQ(item.at("name"), "Tavlin");
        }
        EXPECT_FALSE(item.at("name").as_string().empty());
    }
    EXPECT_TRUE(collectedShown);
}

TEST_F(Gifts, OnlyTheOwnerCollects) {
    const std::string owner = text(newcomer("device-a"), "user_token");
    const std::string other = text(newcomer("device-b"), "user_token");
    const auto id = gifts(owner).at("collection_list").at(0).at("transfer_id");
    const std::string before = storedState();
    // A real gift of someone else, an id that matches no gift, and one that is not a number must
    // all be refused alike.
    for (const std::string& transferId : {std::string(id.as_string()), std::string("999999"), std::string("x")}) {
        EXPECT_EQ(ask(other, "collectChips", {{"transfer_id", transferId}}).at("status"), 0) << transferId;
    }
    EXPECT_EQ(storedState(), before);
    EXPECT_EQ(gifts(owner).at("collection_list").as_array().size(), 1u);
}

TEST_F(Gifts, AChipsTransferIsListedForItsReceiver) {
    const auto sender = newcomer("device-a");
    const std::string receiver = text(newcomer("device-b"), "user_token");
    // The receiver already has a transfer from signing up. Ten seconds later the new one has a
    // later time, and it is expected first in the list.
    clock.advance(std::chrono::seconds(10));
    // Despite its name, receiver_token carries the receiver's referral id and not the token they
    // sign in with.
    const auto receiverId = text(ask(receiver, "userDetails").at("result").as_object(), "user_referral_id");
    ASSERT_EQ(ask(text(sender, "user_token"), "transferChips",
                  {{"receiver_token", receiverId}, {"chips_transfer_amount", "1500"}})
                  .at("status"),
              1);
    const auto list = gifts(receiver);
    const auto& first = list.at("transfered_list").at(0).as_object();
    EXPECT_EQ(first.at("chips_amount"), "1500");
    EXPECT_EQ(first.at("user_referral_id"), boost::json::value(text(sender, "user_referral_id")));
    // These two players never became friends, unlike the house friend, whose transfer shows "1".
    EXPECT_EQ(first.at("is_friend"), "0");
}

}  // namespace
}  // namespace srv::testing
