/*
 * Checks chat, gifts, emojis and top-ups by sending records as a connected host would and reading
 * back what the hosts receive. Each test connects its hosts, seats them, sends a record selected
 * by its funcName, then looks at the last record of a given name, the number of events, the wallet
 * or the seat's stack. Chair, price and picture are expected to come from the server's own state,
 * so several requests carry values that must not come back. Where nothing should be sent, events
 * are counted before and after, because lastRecord could still find an older record.
 */
#include <gtest/gtest.h>

#include "TableHosts.h"

namespace srv::testing {
namespace {

class TableSocialTest : public TableHostsTest {
protected:
    /// Two players at one Hold'em table; the first is seated with a wallet the test sets.
    CardTable& twoAtTable(Host& alice, Host& bob) {
        CardTable& table = sitDown(alice, "POKER", "250", 10000);
        send(bob, {{"funcName", "joinRoom"}, {"roomName", table.name()}});
        // Read after Alice has sat down, so the chair picked for Bob cannot be hers; at() throws
        // if the table is full.
        send(bob, {{"funcName", "playerSitOnTable"}, {"chairId", std::to_string(table.seats().freeChairs().at(0))}});
        send(bob, {{"funcName", "setPlayerTableLimit"}, {"userTableLimitMoney", "10000"}});
        return table;
    }
    // Only for a seated host: the result of find is dereferenced without a check.
    int chairOf(const CardTable& table, const Host& host) { return table.seats().find(host.user)->chair; }
    std::int64_t wallet(const Host& host) { return backend.ledger().balance(host.user); }
};

TEST_F(TableSocialTest, ChatGoesToEveryoneWithTheSendersOwnChairAndABoundedText) {
    Host& alice = connect();
    Host& bob = connect();
    CardTable& table = twoAtTable(alice, bob);
    const std::string longText(500, 'x');
    // The ends are trimmed and the inner newline becomes a space, giving "hi there". Chair 9 is a
    // false claim that must be replaced by Alice's real chair.
    send(alice, {{"funcName", "sendTableChat"}, {"chatMsg", " hi\nthere "}, {"chatUserChairId", "9"}});
    for (Host* host : {&alice, &bob}) {
        auto chat = lastRecord(*host, "get-table-chat-msg");
        ASSERT_TRUE(chat);
        EXPECT_EQ(chat->at("chatMsg"), "hi there");
        EXPECT_EQ(chat->at("chatUserChairId"), std::to_string(chairOf(table, alice)));
        EXPECT_EQ(chat->at("chatTime").size(), 5u);
    }
    send(bob, {{"funcName", "sendTableChat"}, {"chatMsg", longText}});
    // An overlong text is cut to the limit and still delivered, not refused.
    EXPECT_EQ(lastRecord(alice, "get-table-chat-msg")->at("chatMsg").size(), CardTable::kMaxChatCharacters);
    const auto before = alice.events.size();
    send(bob, {{"funcName", "sendTableChat"}, {"chatMsg", "  \n "}});
    EXPECT_EQ(alice.events.size(), before);
}

TEST_F(TableSocialTest, AGiftIsChargedFromTheCatalogueAndItsPictureNamedByTheServer) {
    Host& alice = connect();
    Host& bob = connect();
    CardTable& table = twoAtTable(alice, bob);
    // A gift to chair -1 is paid once for each seated player, the sender included, so the count is
    // read from the table: two seated players would make 2 * 200 = 400.
    const auto seats = static_cast<std::int64_t>(table.seats().players().size());
    const std::int64_t start = wallet(alice);
    // Sender chair, icon name and flip flag are all false here. The picture must follow from
    // category 6 and item 2 alone, and the flag must come back as 0.
    send(alice, {{"funcName", "sendGift"},
                 {"senderChairId", "7"},
                 {"receiveChairId", "-1"},
                 {"giftIconName", "../../secret.png"},
                 {"giftCategoryId", "6"},
                 {"giftItemId", "2"},
                 {"giftIsFlipped", "1"}});
    EXPECT_EQ(wallet(alice), start - 200 * seats);
    for (Host* host : {&alice, &bob}) {
        auto gift = lastRecord(*host, "send-gift");
        ASSERT_TRUE(gift);
        EXPECT_EQ(gift->at("senderChairId"), std::to_string(chairOf(table, alice)));
        EXPECT_EQ(gift->at("receiveChairId"), "-1");
        EXPECT_EQ(gift->at("giftIconName"), "Hearts/2.png");
        EXPECT_EQ(gift->at("giftIsFlipped"), "0");
    }
    send(alice, {{"funcName", "sendGift"},
                 {"receiveChairId", std::to_string(chairOf(table, bob))},
                 {"giftCategoryId", "1"},
                 {"giftItemId", "7"}});
    // A gift to one chair is charged once, on top of the earlier charge for the whole table.
    EXPECT_EQ(wallet(alice), start - 200 * seats - 100);
    EXPECT_EQ(lastRecord(bob, "send-gift")->at("giftIconName"), "Drinks/7.png");
}

TEST_F(TableSocialTest, AnUnaffordableOrUnknownGiftChargesNothing) {
    Host& alice = connect();
    Host& bob = connect();
    twoAtTable(alice, bob);
    // Brings the wallet to exactly 1000 whatever it held: from 9000 the movement is -8000.
    backend.ledger().apply({Movement{alice.user, 1000 - wallet(alice), "spent", ""}});
    const std::int64_t start = wallet(alice);
    const auto bobEvents = bob.events.size();
    for (auto [category, item] : {std::pair{"6", "11"}, std::pair{"14", "1"}, std::pair{"1", "0"}}) {
        send(alice,
             {{"funcName", "sendGift"}, {"receiveChairId", "-1"}, {"giftCategoryId", category}, {"giftItemId", item}});
    }
    EXPECT_EQ(wallet(alice), start);
    // The refusal is a send-gift record too, told apart by its receiver NOT_SET. It reaches Alice
    // only; Bob's event count must not move.
    auto refused = lastRecord(alice, "send-gift");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->at("receiveChairId"), "NOT_SET");
    EXPECT_EQ(bob.events.size(), bobEvents);
}

TEST_F(TableSocialTest, AnEmojiPlaysAtTheSendersChairForEveryone) {
    Host& alice = connect();
    Host& bob = connect();
    CardTable& table = twoAtTable(alice, bob);
    send(bob,
         {{"funcName", "sendEmoji"}, {"receiveChairId", "1"}, {"emojiName", "love"}, {"emoji_folder_name", "girl"}});
    for (Host* host : {&alice, &bob}) {
        auto emoji = lastRecord(*host, "send-emoji");
        ASSERT_TRUE(emoji);
        EXPECT_EQ(emoji->at("receiveChairId"), std::to_string(chairOf(table, bob)));
        EXPECT_EQ(emoji->at("emojiName"), "love");
        EXPECT_EQ(emoji->at("emoji_folder_name"), "girl");
    }
    const auto before = alice.events.size();
    // A name with a path in it is dropped without a record to the other player.
    send(bob, {{"funcName", "sendEmoji"}, {"emojiName", "../x"}, {"emoji_folder_name", "boy"}});
    EXPECT_EQ(alice.events.size(), before);
}

TEST_F(TableSocialTest, ATopUpNamesTheNewTotalAtTheTable) {
    Host& alice = connect();
    CardTable& table = sitDown(alice, "POKER", "250", 10000);
    EXPECT_EQ(table.seats().find(alice.user)->stack, 10000);
    // The limit is the new total, not an amount to add: 10000 becomes 15000, not 25000.
    send(alice, {{"funcName", "setPlayerTableLimit"}, {"userTableLimitMoney", "15000"}});
    EXPECT_EQ(table.seats().find(alice.user)->stack, 15000);
}

}  // namespace
}  // namespace srv::testing
