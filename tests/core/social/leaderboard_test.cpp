/*
 * Checks the leaderboard's card grid, its handling of refused, broken and late replies, and the
 * two card types on their own. Replies are scripted by purpose on a fake web, a request is
 * triggered through the layer or card, and a frame brings the answer. What was drawn is then read
 * back from the node tree: the helpers find the scroll view under the board and collect its cards
 * in child order. The expected state after a bad reply is the state before it, so the tests first
 * put something on screen or in the stored record.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/net/ApiFunctions.h"
#include "core/social/FriendCard.h"
#include "core/social/LeaderboardLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/core/app/AppFixture.h"
#include "tests/support/Stage.h"

namespace {

/// A success of count entries, the second one the signed-in player's.
std::string ranking(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        // Doubled braces print as single ones. Entry i = 1 becomes token p1 with 999 chips, rank 2
        // and self_user "TRUE"; the others carry a lower-case "false", so the flag has to be read
        // without regard to case.
        rows += fmt::format(R"({}{{"user_token":"p{}","name":"Player {}","profile_image":"","chips_amount":"{}",)"
                            R"("rank":"{}","self_user":"{}"}})",
                            i ? "," : "", i, i, 1000 - i, i + 1, i == 1 ? "TRUE" : "false");
    }
    return fmt::format(R"({{"status":1,"statusCode":200,"message":"","messageTitle":"","result":[{}]}})", rows);
}

// Accepts null, so a board without a list container yields null instead of a crash. The search is
// depth first and stops at the first scroll view, without looking for others inside it.
eng::ScrollView* findView(eng::Node* node) {
    if (!node) return nullptr;
    if (auto* view = dynamic_cast<eng::ScrollView*>(node)) return view;
    for (const auto& child : node->children()) {
        if (auto* view = findView(child.get())) return view;
    }
    return nullptr;
}

std::vector<LeaderboardCard*> cards(const LeaderboardLayer& board) {
    std::vector<LeaderboardCard*> out;
    eng::ScrollView* view = findView(board.listContainer());
    if (!view) return out;
    // A std::function, since the lambda has to call itself by name. It does not descend into a
    // card once found, so the result holds the cards in the order they were added.
    std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
        for (const auto& child : node->children()) {
            if (auto* card = dynamic_cast<LeaderboardCard*>(child.get()))
                out.push_back(card);
            else
                walk(child.get());
        }
    };
    walk(view);
    return out;
}

class LeaderboardTest : public ::testing::Test {
protected:
    LeaderboardTest() {
        // An empty ranking is set before the board is created, so a request it makes while opening
        // is answered and the tests start from a list with no cards.
        web.server->onPurpose("getLeaderBoard", 200, ranking(0));
        board = LeaderboardLayer::create();
        stage.scene()->addChild(board, 10);
        stage.frames(2);
    }
    /// The server answers the Leaderboard tab's request with body, which then comes.
    void leaderboardAnswers(const std::string& body) {
        web.server->onPurpose("getLeaderBoard", 200, body);
        board->getLeaderBoardData();
        stage.frames(1);
    }

    Stage stage;
    apptest::FakeWeb web;
    LeaderboardLayer* board = nullptr;
};

// Rows are the entries divided by three, rounded up: 7 entries need 3 rows and 10 need 4.
TEST_F(LeaderboardTest, ThreeCardsARowFromTheTopAndTheViewNeverShorterThanItsWindow) {
    struct Case {
        int entries;
        int rows;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{7, 3}, Case{10, 4}}) {
        leaderboardAnswers(ranking(c.entries));
        const auto shown = cards(*board);
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.entries)) << c.entries;
        eng::ScrollView* view = findView(board->listContainer());
        ASSERT_NE(view, nullptr);
        const float window = view->contentSize().height;
        const float inner = view->innerContainerSize().height;
        // With no entries there is no first card to measure, so this case ends here, before
        // shown[0] is read.
        if (c.entries == 0) {
            EXPECT_FLOAT_EQ(inner, window);
            continue;
        }
        const float row = shown[0]->contentSize().height;
        // Rows stand 1.1695 card heights apart and the last adds just its own height. Seven
        // entries make 2 x 1.1695 + 1 = 3.339 card heights, unless the window is taller.
        EXPECT_FLOAT_EQ(inner, std::max(window, row * 1.1695f * static_cast<float>(c.rows - 1) + row)) << c.entries;
        // Reading order: the fourth card starts the second row at the left.
        if (c.entries >= 4) {
            EXPECT_FLOAT_EQ(shown[3]->position().x, shown[0]->position().x);
            // The y axis points up, so a smaller y is further down.
            EXPECT_LT(shown[3]->position().y, shown[0]->position().y);
            EXPECT_GT(shown[1]->position().x, shown[0]->position().x);
        }
    }
}

TEST_F(LeaderboardTest, RefusedOrMalformedRepliesKeepTheListAndLateOnesAreDropped) {
    leaderboardAnswers(ranking(5));
    ASSERT_EQ(cards(*board).size(), 5u);
    // The last body differs from a valid one by its status, the text "1" instead of a number. Its
    // empty list would clear the five cards if it were accepted.
    for (const std::string& body :
         {std::string(R"({"status":0,"statusCode":400,"message":"No","messageTitle":"Leaderboard"})"),
          std::string("[]"), std::string(R"({"status":"1","result":[]})")}) {
        leaderboardAnswers(body);
        EXPECT_EQ(cards(*board).size(), 5u) << body;
    }
    web.server->onPurpose("getLeaderBoard",
                          [](const apptest::Sent&) { return reply(eng::HttpResponse::kNoStatus, ""); });
    board->getLeaderBoardData();
    stage.frames(1);
    EXPECT_EQ(cards(*board).size(), 5u);
    // A valid reply without a list draws an empty one.
    leaderboardAnswers(R"({"status":1,"statusCode":200,"message":""})");
    EXPECT_TRUE(cards(*board).empty());

    // After the change to Top 10, the Leaderboard's late answer draws nothing; the Top 10 answer draws.
    web.server->onPurpose("getLeaderBoard", 200, ranking(4));
    // The two answers differ in length, four entries against ten, so the number of cards tells
    // which of them was drawn. Both requests go out before a frame runs, so the first answer
    // arrives when its tab is no longer the current one.
    web.server->onPurpose("getTopTenUsers", 200, ranking(10));
    board->getLeaderBoardData();
    board->clickOnTab(board->tabButton(LeaderboardLayer::kTopTenTab));
    EXPECT_EQ(board->currentTab(), LeaderboardLayer::kTopTenTab);
    stage.frames(1);
    EXPECT_EQ(cards(*board).size(), 10u);
    stage.frames(2);
}

TEST_F(LeaderboardTest, TheOwnEntryIsMarkedInAnyCaseAndCardsNameTheirPlayer) {
    leaderboardAnswers(ranking(3));
    const auto shown = cards(*board);
    ASSERT_EQ(shown.size(), 3u);
    // The own card holds the highlight behind everything else: one child more than the others.
    EXPECT_EQ(shown[1]->children().size(), shown[0]->children().size() + 1);
    EXPECT_EQ(shown[2]->children().size(), shown[0]->children().size());
    bool named = false;
    // Looks at direct children only; the card gives one of them the player's token as its name.
    for (const auto& child : shown[2]->children()) named = named || child->name() == "p2";
    EXPECT_TRUE(named);
}

// A rank as a peer may send it, a number of twenty digits written with its decimals, keeps to its one line in its box,
// ending in dots; a usual one shows whole.
TEST(LeaderboardCard, ARankOfManyDigitsStaysOnItsLine) {
    Stage stage;
    // The long rank is 2 to the power of 64, one more than an unsigned 64-bit integer can hold.
    for (const char* rank : {"7", "18446744073709551616.000000"}) {
        // The rank goes in without quotes, so it is parsed as a JSON number, whereas ranking()
        // sends it as text.
        const auto entry = eng::Json::parse(fmt::format(
            R"({{"user_token":"p1","name":"Meera","profile_image":"","chips_amount":"900","rank":{}}})", rank));
        ASSERT_TRUE(entry);
        auto* card = LeaderboardCard::create(nullptr, *entry);
        ASSERT_TRUE(card);
        stage.scene()->addChild(card);
        int ranks = 0;
        std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
            for (const auto& child : node->children()) {
                if (auto* label = dynamic_cast<eng::Label*>(child.get()); label && label->text().starts_with("Rank:")) {
                    ++ranks;
                    EXPECT_EQ(label->lineCount(), 1) << label->text();
                    EXPECT_FALSE(label->cutShort()) << label->text();
                    if (std::string_view(rank) == "7") {
                        EXPECT_EQ(label->text(), "Rank: 7");
                    }
                }
                walk(child.get());
            }
        };
        walk(card);
        // Without this count, a card with no rank label would pass, as the checks inside the walk
        // would never run.
        EXPECT_EQ(ranks, 1) << rank;
    }
}

/// A bookmark card over a stored own record holding one bookmark.
class FriendCardTest : public ::testing::Test {
protected:
    FriendCardTest() {
        ApiFunctions::saveUserDetails(R"({"user_token":"me","name":"Asha","bookmarks":[{"user_token":"old"}]})");
        // The first of the two numbers is the switch's starting state: bookmarked() is still 0
        // after the refused replies below.
        card = FriendCard::create("", nullptr, "Meera Kapoor", "Pune", 0, 1, "p7");
        stage.scene()->addChild(card, 10);
    }
    std::string stored() const { return ApiFunctions::getUserDetails("bookmarks", ApiFunctions::kArrayMember); }
    /// The card's switch is tapped and the server answers body, whichever way the switch stood.
    void switchAnswered(const std::string& body) {
        // Which of the two requests goes out depends on the switch's state, so both get the same
        // answer.
        web.server->onPurpose("addBookmark", 200, body);
        web.server->onPurpose("removeBookmark", 200, body);
        card->callUpdateBookmarkFriendRequest();
        stage.frames(1);
    }

    Stage stage;
    apptest::FakeWeb web;
    FriendCard* card = nullptr;
};

// The switch and the stored list are separate effects of an accepted reply. The first acceptance
// turns the switch from 0 to 1 without touching the list. The second turns it back to 0, yet
// stores the reply's list with p7 in it: the list is taken as the server sent it, replacing the
// old one whole, and is not worked out from the switch.
TEST_F(FriendCardTest, OnlyAnAcceptedReplyFlipsTheSwitchAndStoresItsList) {
    const std::string before = stored();
    for (const std::string& body :
         {std::string(R"({"status":0,"statusCode":409,"message":"No","messageTitle":"Bookmark"})"),
          std::string("[]")}) {
        switchAnswered(body);
        EXPECT_EQ(card->bookmarked(), 0) << body;
        EXPECT_EQ(stored(), before) << body;
    }
    // Accepted without a list: the switch flips, the stored bookmarks stay.
    switchAnswered(R"({"status":1,"statusCode":200,"message":"Done","messageTitle":"Bookmark"})");
    EXPECT_EQ(card->bookmarked(), 1);
    EXPECT_EQ(stored(), before);
    switchAnswered(
        R"({"status":1,"statusCode":200,"message":"Done","messageTitle":"Bookmark","result":[{"user_token":"p7"}]})");
    EXPECT_EQ(card->bookmarked(), 0);
    EXPECT_NE(stored().find("p7"), std::string::npos);
    EXPECT_EQ(stored().find("old"), std::string::npos);
    stage.frames(2);
}

}  // namespace
