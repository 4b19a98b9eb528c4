// The statistics of the profile screen against a web server that answers as each case says: one column on
// the own profile, two on another player's, the higher of each pair coloured, and refused or lost replies.

#include "core/common/Common.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/GameStats.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/io/Log.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

const std::string kOwnRecord = R"({"user_token":"own-token","name":"Asha Rao","profile_image":"","gender":"Female",)"
                               R"("friends":[],"bookmarks":[],"gallery_images":"","gallery_face_area":""})";
// This is a whole reply with the record under "result", whereas kOwnRecord is the bare record,
// because that one is also saved directly.
const std::string kOtherRecord =
    R"({"status":1,"message":"","messageTitle":"","result":{"user_token":"pub-77","name":"Meera Kapoor",)"
    R"("gender":"Female","is_friend":"0","friend_req":"0","is_bookmarked":"0","is_blocked":"",)"
    R"("gallery_images":"","gallery_face_area":"","profile_image":""}})";
const std::string kOptions = R"({"status":1,"message":"","messageTitle":"","result":[]})";
const std::string kRefused = R"({"status":0,"message":"Try again later.","messageTitle":"No statistics","result":{}})";

std::string user(const std::string& members) {
    return "{" + members + "}";
}

// Both arguments are JSON objects as text and go in unquoted. The own numbers travel as "mainuser"
// and the other player's as "otheruser".
std::string statsReply(const std::string& own, const std::string& other) {
    return R"({"status":1,"message":"","messageTitle":"","result":{"mainuser":)" + own + R"(,"otheruser":)" + other +
           "}}";
}

// The numbers are chosen against kOtherStats so that the pairs go each way: lower chips and hands
// played, more hands won, and an equal biggest win of 900. One win in three also gives a rate that
// does not divide evenly.
const std::string kOwnStats =
    user(R"("chips_amount":"5000","poker_game_played":"3","poker_game_won":"1","poker_biggest_win":"900",)"
         R"("poker_best_strength":"h_14,../x,,h_13,s_15,h_12,h_11,h_10","poker_winning_hand_text":"Royal Flush",)"
         R"("poker_best_strength_val":"10","teenpatti_game_played":"0","started_playing":"3 Mar 2025")");
// Four poker games without a win give 0%, and six Teen Patti wins in six give 100%, so switching
// the tab visibly changes both label and ring.
const std::string kOtherStats =
    user(R"("chips_amount":"7000","poker_game_played":"4","poker_game_won":"0","poker_biggest_win":"900",)"
         R"("poker_best_strength":"","poker_best_strength_val":"2","teenpatti_game_played":"6",)"
         R"("teenpatti_game_won":"6","started_playing":"20 Dec 2026")");

class Statistics : public AppTest {
protected:
    // The record and the answers are in place before a profile opens, since opening one already
    // sends requests.
    Statistics() {
        setAddresses();
        ApiFunctions::saveUserDetails(kOwnRecord);
        server->onPurpose("getProfileOptions", 200, kOptions);
        // Both profiles ask with the same purpose, so the requested token decides the answer:
        // "pub-77" gets the other player's record, and any other token gets the own one.
        server->onPurpose("userDetails", [](const Sent& sent) {
            if (sent.form.at("request_user_token") == "pub-77") return reply(200, kOtherRecord);
            return reply(200, std::string(R"({"status":1,"message":"","messageTitle":"",)") + kNoAction +
                                  R"(,"result":)" + kOwnRecord + "}");
        });
        // This is the default answer; a test that needs other numbers, a refusal or a lost reply
        // registers its own before openStats.
        server->onPurpose("getUserStats", 200, statsReply(kOwnStats, kOtherStats));
        scene = eng::Scene::create();
        eng::Director::get().replaceScene(scene);
        run(0.1f);
    }
    /// Opens the profile of token and taps its statistics button.
    GameStats* openStats(const std::string& token) {
        profile = UserProfileLayer::create(1, 0, token);
        profile->setAnchor({0, 0});
        scene->addChild(profile, 100);
        run(0.3f);
        eng::Node* button = findShown(profile, "btnGameState");
        EXPECT_TRUE(button);
        // The EXPECT above records the failure but does not leave the function, so a missing
        // button has to be caught before the tap.
        if (!button) return nullptr;
        stage.tap(button);
        run(0.5f);
        // Named only once it is built.
        for (const auto& child : profile->children())
            if (auto* stats = dynamic_cast<GameStats*>(child.get())) return stats;
        // Null means that no statistics layer hangs under the profile, as after a refusal. After a
        // lost reply the layer is still there and is returned.
        return nullptr;
    }
    static eng::Label* label(eng::Node* column, const char* name) { return column->child<eng::Label>(name); }
    // The column must contain a label of this name, because the label is read straight away.
    static eng::Color4 colour(eng::Node* column, const char* name) { return label(column, name)->textColor(); }
    // Reaches the columns of the comparison view only. The single column of the own profile lies
    // under "userStats/midLayer" instead.
    static eng::Node* column(GameStats* stats, const char* name) {
        auto* mid = stats->find<eng::ScrollView>("Canvas/StatsCompare/statsCompair/midScroll");
        return mid ? mid->child<eng::Node>(name) : nullptr;
    }

    eng::Scene* scene = nullptr;
    UserProfileLayer* profile = nullptr;
};

// Marks the higher number of a pair. The lower one and both of an equal pair keep kNeutral.
constexpr eng::Color4 kHigher{66, 124, 61, 255};
constexpr eng::Color4 kNeutral{166, 148, 154, 255};

TEST_F(Statistics, TheOwnProfileShowsOneColumnOfTheOwnNumbers) {
    std::string logged;
    eng::Log::setEnabled(true);
    // The sink writes into a local string, so it must be taken away before the test returns. That
    // happens right after openStats, ahead of the first ASSERT that could leave early.
    eng::Log::setSink([&](eng::LogLevel, std::string_view, std::string_view line) { logged += std::string(line); });
    Common::isShowLogs = true;
    GameStats* stats = openStats("own-token");
    eng::Log::setSink(nullptr);
    eng::Log::setEnabled(false);
    Common::isShowLogs = false;
    // The reply reaches the debug log as it came.
    EXPECT_NE(logged.find("DEBUGG::rDATA user leader board list response DATA::" + statsReply(kOwnStats, kOtherStats)),
              std::string::npos)
        << logged;
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->name(), GameStats::kNodeName);
    const auto sent = server->sentWith("getUserStats");
    // Has to be an ASSERT, as the next lines index the first request.
    ASSERT_EQ(sent.size(), 1u);
    // On the own profile the asking player and the player asked about are the same, so both fields
    // carry the own token.
    EXPECT_EQ(sent[0].form.at("user_token"), "own-token");
    EXPECT_EQ(sent[0].form.at("request_user_token"), "own-token");
    EXPECT_TRUE(stats->isSelf());
    EXPECT_TRUE(stats->find<eng::Node>("Canvas/StatsCompare/userStats")->isVisible());
    // The reply holds numbers for a second player as well, yet the comparison stays hidden,
    // because the profile decides the view and not the reply.
    EXPECT_FALSE(stats->find<eng::Node>("Canvas/StatsCompare/statsCompair")->isVisible());
    auto* own = stats->find<eng::Node>("Canvas/StatsCompare/userStats/midLayer");
    EXPECT_EQ(label(own, "lblHandsPlayed")->text(), "3");
    // One win in three games is 33.3 percent, which the label shows without decimals.
    EXPECT_EQ(label(own, "progressTxt")->text(), "33%");
    EXPECT_EQ(label(own, "lblBestHandName")->text(), "Royal Flush");
    // Compared with itself nothing is higher.
    for (const char* name : {"lblHandsPlayed", "lblHandsWon", "lblBigestPot", "progressTxt", "lblBestHandName"})
        EXPECT_EQ(colour(own, name), kNeutral) << name;
}

TEST_F(Statistics, AnotherPlayersProfileComparesTwoColumnsAndColoursTheHigher) {
    GameStats* stats = openStats("pub-77");
    ASSERT_TRUE(stats);
    EXPECT_EQ(server->sentWith("getUserStats").at(0).form.at("request_user_token"), "pub-77");
    EXPECT_FALSE(stats->find<eng::Node>("Canvas/StatsCompare/userStats")->isVisible());
    eng::Node* own = column(stats, "selfData");
    eng::Node* other = column(stats, "selfOppData");
    ASSERT_TRUE(own && other);
    EXPECT_EQ(label(own, "lblName")->text(), "You");
    // The record says "Meera Kapoor"; the column has only the first name.
    EXPECT_EQ(label(other, "lblName")->text(), "Meera");
    EXPECT_EQ(label(other, "lblDate")->text(), "20 Dec 2026");
    struct Case {
        const char* label;
        eng::Color4 own, other;
    } cases[] = {
        {"lblWalletAmount", kNeutral, kHigher},  // 5000 against 7000
        {"lblHandsPlayed", kNeutral, kHigher},   // 3 against 4
        {"lblHandsWon", kHigher, kNeutral},      // 1 against 0
        {"lblBigestPot", kNeutral, kNeutral},    // equal
        {"progressTxt", kHigher, kNeutral},      // 33 % against 0 %
        {"lblBestHandName", kHigher, kNeutral},  // strength 10 against 2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colour(own, c.label), c.own) << c.label;
        EXPECT_EQ(colour(other, c.label), c.other) << c.label;
    }
    EXPECT_EQ(label(other, "progressTxt")->text(), "0%");  // played, never won
    // Only well-formed card codes become pictures.
    auto* hand = own->child<eng::Node>("bestHandPanel");
    // The list has eight entries: "../x", the empty one and "s_15" are dropped, and the five left
    // are h_14, h_13, h_12, h_11 and h_10. An entry becomes part of a file path, so one that is
    // not a card code must not get through.
    ASSERT_EQ(hand->childCount(), 5u);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(hand->children()[0].get())->file(), "Cards/Card_3/h_14.png");
    EXPECT_EQ(other->child<eng::Node>("bestHandPanel")->childCount(), 0u);
}

TEST_F(Statistics, TheTabsSwitchGamesAndTheRingsFollow) {
    GameStats* stats = openStats("pub-77");
    ASSERT_TRUE(stats);
    eng::Node* own = column(stats, "selfData");
    eng::Node* other = column(stats, "selfOppData");
    // The ring is found by its type among the direct children of the column.
    const auto ringOf = [](eng::Node* column) {
        for (const auto& child : column->children())
            if (auto* ring = dynamic_cast<eng::ProgressTimer*>(child.get())) return ring;
        // The cast gives both returns the same type; a plain nullptr would make the deduced return
        // types of the lambda differ, and it would not compile.
        return static_cast<eng::ProgressTimer*>(nullptr);
    };
    ASSERT_TRUE(ringOf(own));
    // The ring keeps the fraction that the label drops: 33.33 lies within the tolerance, a rounded
    // 33 does not.
    EXPECT_NEAR(ringOf(own)->percent(), 100.0f / 3, 0.01f);
    auto* top = stats->find<eng::ScrollView>("Canvas/StatsCompare/statsCompair/topScroll");
    ASSERT_TRUE(top);
    auto* teenPatti = top->child<eng::Node>("tabBg")->child<eng::Button>("btnTeenpatti");
    stage.tap(teenPatti);
    run(0.5f);
    EXPECT_EQ(stats->selectedGame(), GameStats::kTeenPatti);
    EXPECT_EQ(teenPatti->opacity(), 255);
    // Without a game there is no rate, so the label is a bare "0"; "0%" is kept for a player who
    // has played and never won.
    EXPECT_EQ(label(own, "progressTxt")->text(), "0");  // no Teen Patti played
    EXPECT_FLOAT_EQ(ringOf(own)->percent(), 0);
    EXPECT_EQ(label(other, "progressTxt")->text(), "100%");
    EXPECT_FLOAT_EQ(ringOf(other)->percent(), 100);
    EXPECT_EQ(colour(other, "lblHandsPlayed"), kHigher);
}

// A count the server should never send still shows a rate a player can read, and fills the ring no further
// than whole.
TEST_F(Statistics, AWinRateFromImpossibleCountsStaysWithinNoneAndAll) {
    struct Case {
        const char* won;
        const char* played;
        const char* shown;
        float ring;
    } cases[] = {
        {"9000000000000", "1", "100%", 100},  // a ratio far outside an int
        {"7", "4", "100%", 100},              // more won than played
        {"-5", "4", "0%", 0},
        {"5", "-4", "0", 0},  // played below zero reads as none played
        {"1", "9000000000000", "0%", 0},
    };
    // The label and the ring are checked separately, since both must be limited: 7 won of 4 would
    // be 175 percent and is shown as 100%, and -5 of 4 would be -125 and is shown as 0%.
    for (const Case& c : cases) {
        // The numbers go out as quoted text, the way the other replies here carry them, so
        // 9000000000000 reaches the reader digit by digit.
        const std::string own = user(std::string(R"("chips_amount":"5000","poker_game_played":")") + c.played +
                                     R"(","poker_game_won":")" + c.won + R"(","teenpatti_game_played":"0")");
        server->onPurpose("getUserStats", 200, statsReply(own, kOtherStats));
        GameStats* stats = openStats("own-token");
        ASSERT_TRUE(stats) << c.won << " of " << c.played;
        auto* column = stats->find<eng::Node>("Canvas/StatsCompare/userStats/midLayer");
        EXPECT_EQ(label(column, "progressTxt")->text(), c.shown) << c.won << " of " << c.played;
        run(1.0f);
        eng::ProgressTimer* ring = nullptr;
        for (const auto& child : column->children())
            if (auto* found = dynamic_cast<eng::ProgressTimer*>(child.get())) ring = found;
        ASSERT_TRUE(ring);
        EXPECT_FLOAT_EQ(ring->percent(), c.ring) << c.won << " of " << c.played;
        // Each round opens a new profile, so the old one has to go first. isLayerOpen is static
        // and does not vanish with the layer, so it is put back by hand.
        profile->removeFromParent();
        GameStats::isLayerOpen = false;
        run(0.1f);
    }
}

// No wallet, pot or count is below zero: such a number in the reply reads as a missing one, and the column
// that shows it is never the higher.
TEST_F(Statistics, ANumberBelowZeroReadsAsNone) {
    // The biggest win is the smallest signed 64-bit number, which has no positive counterpart.
    // Flipping its sign would overflow, so the check has to work on the value as it is.
    const std::string other =
        user(R"("chips_amount":"-1","poker_game_played":"-4","poker_game_won":"-2",)"
             R"("poker_biggest_win":"-9223372036854775808","teenpatti_game_played":"0","started_playing":"")");
    server->onPurpose("getUserStats", 200, statsReply(kOwnStats, other));
    GameStats* stats = openStats("pub-77");
    ASSERT_TRUE(stats);
    eng::Node* own = column(stats, "selfData");
    eng::Node* theirs = column(stats, "selfOppData");
    ASSERT_TRUE(own && theirs);
    struct Case {
        const char* label;
        const char* shown;
    } cases[] = {
        {"lblWalletAmount", "$0"}, {"lblBigestPot", "$0"}, {"lblHandsPlayed", "0"},
        {"lblHandsWon", "0"},      {"progressTxt", "0"},  // no games played
    };
    // The own numbers in all five rows are above zero (5000, 900, 3, 1 and 33 percent), so the own
    // column is the higher in each.
    for (const Case& c : cases) {
        EXPECT_EQ(label(theirs, c.label)->text(), c.shown) << c.label;
        EXPECT_EQ(colour(theirs, c.label), kNeutral) << c.label;
        EXPECT_EQ(colour(own, c.label), kHigher) << c.label;
    }
}

TEST_F(Statistics, ATeenPattiPlayerOpensOnTheTeenPattiTab) {
    // The game type is global and is read while the layer opens. It is set just for openStats and
    // put back before the ASSERT, so that a failure here does not carry over into later tests.
    Common::gameType = 2;
    GameStats* stats = openStats("pub-77");
    Common::gameType = 1;
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->selectedGame(), GameStats::kTeenPatti);
    // Six is the Teen Patti count; the poker tab would show 4.
    EXPECT_EQ(label(column(stats, "selfOppData"), "lblHandsPlayed")->text(), "6");
}

TEST_F(Statistics, ARefusedReplyLeavesNothingOverTheProfile) {
    server->onPurpose("getUserStats", 200, kRefused);
    GameStats* stats = openStats("pub-77");
    EXPECT_FALSE(stats);
    // The flag has to be down again after a refusal, although no layer is left that could lower it
    // later.
    EXPECT_FALSE(GameStats::isLayerOpen);
    ASSERT_TRUE(findShown(profile, "btnGameState"));  // the profile takes taps again
}

TEST_F(Statistics, AfterALostReplyATapLetsThePlayerOut) {
    // This answer carries no HTTP status at all, unlike a refusal, which is a normal reply with
    // "status":0.
    server->onPurpose("getUserStats", [](const Sent&) { return reply(eng::HttpResponse::kNoStatus, ""); });
    GameStats* stats = openStats("pub-77");
    ASSERT_TRUE(stats);
    // The handle turns false once the layer is destroyed; the raw pointer could not be asked about
    // that.
    eng::Handle<GameStats> held(stats);
    stage.tap(eng::Vec2{1200, 540});
    run(0.1f);
    EXPECT_FALSE(held);
    EXPECT_FALSE(GameStats::isLayerOpen);
}

TEST_F(Statistics, TheBackButtonClosesOnlyTheStatistics) {
    GameStats* stats = openStats("own-token");
    ASSERT_TRUE(stats);
    eng::Handle<GameStats> held(stats);
    stage.tap(stats->find<eng::Node>("Canvas/StatsCompare/userStats/topBar/btnBack"));
    run(0.1f);
    EXPECT_FALSE(held);
    EXPECT_FALSE(GameStats::isLayerOpen);
    // The layer hangs under the profile, so closing it must not take its parent along.
    EXPECT_TRUE(profile->isRunning());
}

}  // namespace
}  // namespace apptest
