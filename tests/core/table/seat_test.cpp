#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/net/ApiFunctions.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/io/Files.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

/// A running table scene whose table picture holds the seats a test makes.
struct SeatTable {
    Stage stage;
    RecordingHost host;
    GamePlay* table = nullptr;

    SeatTable() {
        table = GamePlay::createScene();
        eng::Director::get().replaceScene(table);
        stage.frames(1);
    }

    Player* seat(int chairId, int index, const HostEventRecord& record = {{"userMoney", "5000"}}, bool own = false) {
        Player* player = Player::create(chairId, record);
        if (own) player->markOwnSeat();
        player->setPosition(1200, 540);
        table->tablePicture()->addChild(player);
        table->seatPlayer(player);
        if (own) table->setOwnPlayer(player);
        player->drawPositionRelatedItems(index);
        return player;
    }

    [[nodiscard]] int count(const std::string& funcName) const {
        int n = 0;
        for (const auto& record : host.sent)
            if (auto it = record.find("funcName"); it != record.end() && it->second == funcName) ++n;
        return n;
    }
};

TEST(Seat, CreationReadsTheSitDownRecord) {
    SeatTable t;
    Player* seat = t.seat(4, 3, {{"userMoney", "1500000"}, {"userDisplayName", "Meera K"}, {"userPublicToken", "p4"}});
    EXPECT_EQ(seat->tableChips(), 1500000);
    EXPECT_EQ(seat->shownChips(), seat->tableChips());
    EXPECT_EQ(seat->balanceLine()->text(), Common::convertNumberIntoNumberString(1500000, true));
    EXPECT_NE(seat->balanceLine()->text().find("1.5M"), std::string::npos);
    EXPECT_EQ(seat->publicId(), "p4");
    EXPECT_EQ(seat->getPlayerName(), "Meera K");
    EXPECT_TRUE(seat->isAlive());
    EXPECT_TRUE(seat->dimLayer()->isVisible()) << "a new seat is dimmed until its first turn";
    EXPECT_EQ(Player::create(1, {})->tableChips(), 0) << "a missing amount reads as none";
}

TEST(Seat, TheNameLineShowsTheFirstWordOfAtMostTenCharactersWithoutBackslashes) {
    SeatTable t;
    struct Case {
        const char* name;
        const char* shown;
    };
    for (Case c : {Case{"Asha Rao Lee", "Asha"}, Case{"Bartholomewson", "Bartholome"}, Case{"O\\'Neil x", "O'Neil"}}) {
        Player* seat = t.seat(2, 1, {{"userDisplayName", c.name}});
        EXPECT_EQ(seat->shortName(), c.shown) << c.name;
        EXPECT_EQ(seat->nameLine()->text(), c.shown);
        seat->updateTurnTextLabel("Raise");
        EXPECT_EQ(seat->nameLine()->text(), "Raise");
        seat->updateTurnTextLabel("");
        EXPECT_EQ(seat->nameLine()->text(), c.shown);
    }
}

TEST(Seat, TheBalanceCountsTowardItsTargetAndStops) {
    SeatTable t;
    Player* seat = t.seat(1, 0, {{"userMoney", "1000"}});
    seat->updatePlayerTableBalance(1003);
    for (std::int64_t expected : {1001, 1002, 1003}) {
        t.stage.frames(1);
        EXPECT_EQ(seat->shownChips(), expected);
    }
    EXPECT_FALSE(seat->isScheduled("Player::updateScore"));
    seat = t.seat(2, 1, {{"userMoney", "1000"}});
    seat->updatePlayerTableBalance(0);
    t.stage.frames(1);
    EXPECT_EQ(seat->shownChips(), 500);
    t.stage.frames(1);
    EXPECT_EQ(seat->shownChips(), 450);
    t.stage.frames(200);
    EXPECT_EQ(seat->shownChips(), 0);
    EXPECT_EQ(seat->balanceLine()->text(), Common::convertNumberIntoNumberString(0, true));
}

TEST(Seat, AFriendOrBookmarkMarkShowsForAnotherSeat) {
    SeatTable t;
    ApiFunctions::saveUserDetails(R"({"user_token":"t","user_referral_id":"AbC12"})");
    auto mark = [](Player* seat) { return seat->knownMark() ? seat->knownMark()->describe().picture : "none"; };
    EXPECT_EQ(mark(t.seat(2, 1, {{"is_friend", "1"}, {"is_bookmark", "1"}})), "friendIcon.png");
    EXPECT_EQ(mark(t.seat(3, 2, {{"bookmarkedList", "x9,abc12,zz"}})), "bookMarkIcon.png");
    EXPECT_EQ(mark(t.seat(4, 3, {{"friendsList", "x9,zz"}})), "none");
    EXPECT_EQ(mark(t.seat(5, 0, {{"is_friend", "1"}}, true)), "none") << "the own seat has no mark";
}

TEST(Seat, AReLayoutKeepsALiveBetInView) {
    SeatTable t;
    Player* seat = t.seat(3, 2);
    seat->updatePlayerTableRoundAmount(false, 400);
    ASSERT_TRUE(seat->betPile()->isVisible());
    seat->drawPositionRelatedItems(6);
    ASSERT_TRUE(seat->betPile());
    EXPECT_TRUE(seat->betPile()->isVisible());
    EXPECT_EQ(seat->betPile()->targetAmount(), 400);
    EXPECT_EQ(seat->betPile()->position(), (eng::Vec2{seat->contentSize().width * playerCallChipsPositionX[6],
                                                      seat->contentSize().height * playerCallChipsPositionY[6]}));
    seat->updatePlayerTableRoundAmount(false, 0);
    seat->drawPositionRelatedItems(2);
    EXPECT_FALSE(seat->betPile()->isVisible());
}

TEST(Seat, EachSeatsBetPileStandsAtItsShareOfTheSeat) {
    // Shares of the seat's width and height, seat index 0 (the own seat) to 8, clockwise.
    const eng::Vec2 shares[9] = {{1.15f, 0.75f}, {0.4f, 1.05f},    {1.15f, 0.85f},  {1.15f, -0.05f}, {0.4f, -0.2f},
                                 {0.0f, -0.2f},  {-0.99f, -0.05f}, {-0.99f, 0.85f}, {0.0f, 1.05f}};
    SeatTable t;
    Player* seat = t.seat(3, 0);
    const eng::Size size = seat->contentSize();
    for (int index = 0; index < 9; ++index) {
        seat->drawPositionRelatedItems(index);
        ASSERT_TRUE(seat->betPile());
        EXPECT_NEAR(seat->betPile()->position().x, size.width * shares[index].x, 0.01f) << index;
        EXPECT_NEAR(seat->betPile()->position().y, size.height * shares[index].y, 0.01f) << index;
    }
}

/// The world box of what a node and its shown descendants draw.
std::optional<eng::Rect> drawnBox(const eng::Node* node) {
    if (!node->isVisible()) return std::nullopt;
    std::optional<eng::Rect> box;
    if (node->contentSize().width > 0 && node->contentSize().height > 0) box = node->worldBox();
    for (const auto& child : node->children()) {
        auto inner = drawnBox(child.get());
        if (!inner) continue;
        if (!box) {
            box = inner;
            continue;
        }
        const float minX = std::min(box->minX(), inner->minX()), minY = std::min(box->minY(), inner->minY());
        const float maxX = std::max(box->maxX(), inner->maxX()), maxY = std::max(box->maxY(), inner->maxY());
        box = eng::Rect{{minX, minY}, {maxX - minX, maxY - minY}};
    }
    return box;
}

TEST(Seat, AWideBetPillClearsTheSeatsCardAndNameAtEveryPlace) {
    SeatTable t;
    for (int index = 0; index < 9; ++index) {
        Player* seat = t.seat(index + 1, index);
        seat->showDistributeCards({});
        seat->updateTurnTextLabel("Raise");
        seat->updatePlayerTableRoundAmount(false, 3'400'000);
        t.stage.frames(1);
        ASSERT_TRUE(seat->betPile() && seat->firstCard() && seat->nameLine());
        auto pill = drawnBox(seat->betPile());
        ASSERT_TRUE(pill) << "place " << index;
        // Touching edges are allowed: the pill's own outline is soft.
        const eng::Rect inner{{pill->minX() + 2, pill->minY() + 2}, {pill->size.width - 4, pill->size.height - 4}};
        EXPECT_FALSE(inner.intersects(*drawnBox(seat->firstCard()))) << "covers the card at place " << index;
        EXPECT_FALSE(inner.intersects(seat->nameLine()->worldBox())) << "covers the name at place " << index;
        seat->removeFromParent();
        t.table->unseatPlayer(seat);
    }
}

TEST(Seat, FoldingDarkensTheCardsThatExist) {
    SeatTable t;
    Player* remote = t.seat(3, 2);
    remote->showDistributeCards({});
    ASSERT_TRUE(remote->firstCard());
    EXPECT_FALSE(remote->secondCard());
    remote->setPlayerFold(false);
    EXPECT_EQ(remote->nameLine()->text(), "Fold");
    EXPECT_TRUE(remote->dimLayer()->isVisible());

    Player* own = t.seat(1, 0, {{"userMoney", "10"}}, true);
    own->holdCards("s_14,h_13");
    own->showDistributeCards({});
    ASSERT_TRUE(own->secondCard());
    own->showDisablePlayer(false);
    EXPECT_TRUE(own->firstCard()->blackLayer()->isVisible());
    EXPECT_TRUE(own->secondCard()->blackLayer()->isVisible());
}

TEST(Seat, OwnHoleCardsSkipCodesThatAreNotCards) {
    SeatTable t;
    Player* own = t.seat(1, 0, {}, true);
    struct Case {
        const char* text;
        const char* first;
        const char* second;
    };
    for (Case c : {Case{"s_14,h_13", "s_14", "h_13"}, Case{"blank,d_9", "d_9", nullptr},
                   Case{"c_2,../x", "c_2", nullptr}, Case{"s_14", "s_14", nullptr}}) {
        own->holdCards(c.text);
        own->showDistributeCards({});
        ASSERT_TRUE(own->firstCard()) << c.text;
        EXPECT_EQ(own->firstCard()->cardCode(), c.first);
        if (c.second) {
            ASSERT_TRUE(own->secondCard());
            EXPECT_EQ(own->secondCard()->cardCode(), c.second);
            EXPECT_EQ(own->secondCard()->parent(), own->firstCard());
            EXPECT_EQ(own->secondCard()->tag(), Player::kSecondCardTag);
        } else {
            EXPECT_FALSE(own->secondCard()) << c.text;
        }
    }
    own->holdCards("blank,,x");
    own->showDistributeCards({});
    EXPECT_FALSE(own->firstCard());
    EXPECT_FALSE(own->secondCard());
    own->holdCards("");
    own->showDistributeCards({});
    EXPECT_FALSE(own->firstCard()) << "an empty text changes nothing";
}

TEST(Seat, ANewHandHidesCardsAtTheFirstMoveAndRemovesBothOtherwise) {
    SeatTable t;
    Player* own = t.seat(1, 0, {{"userMoney", "900"}}, true);
    own->holdCards("s_14,h_13");
    own->showDistributeCards({});
    own->setRoundBet(50);
    own->autoTurnActionCode = 301;
    own->resetPlayerToStartNewGame({{"prevTurnType", "first_move"}});
    ASSERT_TRUE(own->firstCard());
    EXPECT_FALSE(own->firstCard()->isVisible());
    EXPECT_TRUE(own->secondCard());
    EXPECT_EQ(own->roundBet(), 0);
    EXPECT_EQ(own->autoTurnActionCode, 0);
    EXPECT_FALSE(own->dimLayer()->isVisible());
    own->resetPlayerToStartNewGame({{"prevTurnType", "GAME OVER"}});
    EXPECT_FALSE(own->firstCard());
    EXPECT_FALSE(own->secondCard()) << "the second card goes with the first";
    const HostCommand* toast = t.host.last("showToastMessage");
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->at("message"), "remove cardsGAME OVER");
}

TEST(Seat, OwnActionsSendExactlyTheTurnRecord) {
    SeatTable t;
    Player* own = t.seat(1, 0, {{"userMoney", "5000"}}, true);
    struct Case {
        const char* action;
        const char* sent;
        const char* amount;
        const char* label;
    };
    for (Case c : {Case{"RAISE", "RAISE", "500", "Raise"}, Case{"CALL", "CALL", "500", "Call"},
                   Case{"ALLIN", "ALLIN", "500", "All In"}, Case{"CHECK", "CHECK", "0", "Check"},
                   Case{"CALLANY", "CALLANY", "0", "Call Any"}, Case{"SIT", "SATOUT", "0", "Sat Out"}}) {
        Common::turnAmount = 500;
        own->myTurnComplete({{"isRemoteUser", "false"}, {"turnAction", c.action}});
        const HostCommand* sent = t.host.last("turnComplete");
        ASSERT_TRUE(sent);
        EXPECT_EQ(*sent, (HostCommand{{"funcName", "turnComplete"}, {"turnAction", c.sent}, {"turnAmount", c.amount}}))
            << c.action;
        EXPECT_EQ(own->nameLine()->text(), c.label);
    }
    EXPECT_EQ(own->tableChips(), 5000 - 3 * 500);
}

TEST(Seat, ARaiseCyclesTheChipPictureAndFliesIntoThePile) {
    SeatTable t;
    Player* seat = t.seat(3, 2, {{"userMoney", "1000"}});
    for (int raise = 0; raise < 8; ++raise) t.table->countRaise();
    seat->showCallAmountWithAnimation(305, 0, 200, 800);
    EXPECT_EQ(t.table->betChipPicture(), 0);
    EXPECT_TRUE(seat->betPile()->isVisible());
    EXPECT_EQ(seat->betPile()->targetAmount(), 200);
    EXPECT_EQ(seat->tableChips(), 800);
    seat->showCallAmountWithAnimation(305, 0, 400, 600);
    EXPECT_EQ(t.table->betChipPicture(), 1);
}

TEST(Seat, AnotherSeatsActionKeepsOrHidesItsPile) {
    SeatTable t;
    struct Case {
        const char* action;
        bool pileShows;
    };
    for (Case c : {Case{"FOLD", true}, Case{"CHECK", true}, Case{"CHECKNFOLD", false}, Case{"CALLANY", false},
                   Case{"BOGUS", false}, Case{"CALL", true}}) {
        Player* seat = t.seat(4, 3, {{"userMoney", "1000"}});
        seat->updatePlayerTableRoundAmount(false, 100);
        seat->completeRemoteUserTurn({{"turnAction", c.action},
                                      {"prevTurnText", "Text"},
                                      {"prevUserMoneyOnTableForThisRound", "100"},
                                      {"prevUserMoneyBalance", "900"}});
        EXPECT_EQ(seat->betPile()->isVisible(), c.pileShows) << c.action;
        EXPECT_EQ(seat->nameLine()->text(), "Text");
        EXPECT_EQ(seat->roundBet(), 100);
    }
    Player* own = t.seat(1, 0, {{"userMoney", "1000"}}, true);
    own->completeRemoteUserTurn({{"turnAction", "CALL"}, {"prevUserMoneyOnTableForThisRound", "70"}});
    EXPECT_EQ(own->roundBet(), 70);
    EXPECT_EQ(own->nameLine()->text(), own->shortName()) << "the own seat shows nothing more";
}

TEST(Seat, ATimeOutChecksWhereACheckIsFreeAndFoldsOtherwise) {
    SeatTable t;
    Player* own = t.seat(1, 0, {{"userMoney", "1000"}}, true);
    own->playerTurnTimerCompleted({{"isShowCheckBtn", "TRUE"}});
    EXPECT_EQ(*t.host.last("turnComplete"),
              (HostCommand{{"funcName", "turnComplete"}, {"turnAction", "CHECK"}, {"turnAmount", "0"}}));
    EXPECT_EQ(own->autoTurnActionCode, 303);
    EXPECT_EQ(t.table->missedTurns(), 1);
    t.table->clearMissedTurns();  // the user acted in between
    Common::turnAmount = 300;
    own->playerTurnTimerCompleted({});
    EXPECT_EQ(*t.host.last("turnComplete"),
              (HostCommand{{"funcName", "turnComplete"}, {"turnAction", "FOLD"}, {"turnAmount", "0"}}));
    EXPECT_EQ(own->autoTurnActionCode, 301);
    EXPECT_EQ(t.table->missedTurns(), 1);
}

TEST(Seat, LeavingSendsOnlyTheCommandName) {
    SeatTable t;
    for (const char* command : {"standUp", "leaveRoom"}) {
        Player* own = t.seat(1, 0, {{"userMoney", "1000"}}, true);
        own->removePlayer(command);
        const HostCommand* sent = t.host.last(command);
        ASSERT_TRUE(sent) << command;
        EXPECT_EQ(*sent, (HostCommand{{"funcName", command}}));
    }
}

TEST(Seat, AGiftPictureMustComeFromTheCatalogue) {
    SeatTable t;
    Player* seat = t.seat(3, 2);
    seat->setGiftImageName("../../etc/passwd", "3", "12", 0);
    EXPECT_EQ(seat->giftPicture(), "gift-icon.png");
    seat->setGiftImageName("Drinks/2.png", "1", "2", 1);
    EXPECT_EQ(seat->giftPicture(), "Drinks/2.png");
    seat->updateGiftImage();
    EXPECT_EQ(seat->giftButton()->name(), "1");
    EXPECT_GT(seat->giftButton()->scaleX(), 0) << "position 2 is not mirrored";
    seat->drawPositionRelatedItems(7);
    EXPECT_LT(seat->giftButton()->scaleX(), 0) << "position 7 is mirrored";
    EXPECT_EQ(seat->giftButton()->describe().picture, "Drinks/2.png");
}

TEST(Seat, TheOwnGiftIsKeptForTenMinutes) {
    SeatTable t;
    std::time_t clock = 1'700'000'000;
    Common::setClock([&clock] { return clock; });
    Player* own = t.seat(1, 0, {}, true);
    own->setGiftImageName("Drinks/2.png", "1", "2", 0);
    EXPECT_EQ(Common::getUserDefaultStringValue("po_player_gift_icon", ""), "1#2#1700000000");
    Player* again = t.seat(1, 0, {}, true);
    again->showGiftIcon();
    EXPECT_EQ(again->giftPicture(), "Drinks/2.png");
    clock += 601;
    Player* later = t.seat(1, 0, {}, true);
    later->showGiftIcon();
    EXPECT_EQ(later->giftPicture(), "gift-icon.png");
    Common::setClock({});
}

TEST(Seat, EmojiFilesComeOnlyFromTheTwoFoldersAndTheDownloadedList) {
    SeatTable t;
    Common::setUserDefaultStringValue("Girl_emo_list", "Angry,sleeping,cry");
    Common::setUserDefaultStringValue("Boy_emo_list", "love");
    struct Case {
        const char* name;
        const char* folder;
        bool plays;
        const char* set;
        const char* emoji;
    };
    for (Case c : {Case{"angry", "GIRL", true, "girl", "Angry"}, Case{"sleeping", "girl", true, "girl", "sleeping"},
                   Case{"love", "girl", true, "girl", "bye_bye"}, Case{"love", "Boy", true, "boy", "love"},
                   Case{"../../x", "boy", true, "boy", "bye_bye"}, Case{"love", "../boy", false, "", ""},
                   Case{"love", "", false, "", ""}}) {
        std::string set, emoji;
        EXPECT_EQ(Player::emojiSkeletonName(c.name, c.folder, set, emoji), c.plays) << c.name << " " << c.folder;
        if (!c.plays) continue;
        EXPECT_EQ(set, c.set);
        EXPECT_EQ(emoji, c.emoji);
    }
    Player* seat = t.seat(3, 2);
    seat->playEmojiAnimation("angry", "..");
    EXPECT_FALSE(seat->childByName(Player::kEmojiLayerName));
    seat->playEmojiAnimation("angry", "girl");
    EXPECT_TRUE(seat->childByName(Player::kEmojiLayerName)) << "a skeleton that cannot load leaves the empty layer";
}

TEST(Seat, AnEmojiPlaysOnceAndGoes) {
    SeatTable t;
    auto& files = eng::Files::get();
    auto bytes = files.readBytes("server/resources/skeletons/girl/sleeping.json");
    ASSERT_TRUE(bytes);
    files.createDirectories(files.writableDir() + "girl");
    files.writeBytes(files.writableDir() + "girl/sleeping.json", bytes->data(), bytes->size());
    Common::setUserDefaultStringValue("Girl_emo_list", "sleeping");
    Player* seat = t.seat(3, 2);
    seat->playEmojiAnimation("sleeping", "girl");
    ASSERT_TRUE(seat->emojiStage());
    eng::Handle<eng::ColorLayer> first = seat->emojiStage();
    auto* skeleton = dynamic_cast<eng::SkeletonNode*>(first->children().front().get());
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->current(), "sleeping_2");
    float seconds = skeleton->duration("sleeping_2");
    ASSERT_GT(seconds, 0);
    seat->playEmojiAnimation("sleeping", "girl");
    EXPECT_TRUE(!first || !first->parent()) << "a new emoji cuts the running one short";
    EXPECT_NE(seat->emojiStage(), first.get());
    t.stage.wait(seconds + 0.1f);
    EXPECT_FALSE(seat->childByName(Player::kEmojiLayerName));
}

TEST(Seat, TheChatBubbleSizeFollowsTheMessageLength) {
    SeatTable t;
    Player* seat = t.seat(2, 1);
    auto* probe = eng::NineSlice::create("play-tbl-bg.png");
    ASSERT_TRUE(probe);
    const float w = probe->contentSize().width + 130;
    const float h = probe->contentSize().height;
    struct Case {
        std::string message;
        eng::Size size;
    };
    for (const Case& c : {Case{std::string(10, 'a'), {200, h / 3 + 50}}, Case{std::string(15, 'a'), {300, h / 3 + 50}},
                          Case{std::string(30, 'a'), {w + 130, h / 2 + 50}}, Case{std::string(50, 'a'), {w + 150, h}},
                          Case{std::string(100, 'a'), {w + 150, 1.25f * h}}}) {
        seat->showChatMessage(c.message);
        ASSERT_TRUE(seat->chatBubbleBox());
        EXPECT_EQ(seat->chatBubbleBox()->contentSize(), c.size) << c.message.size();
        EXPECT_EQ(seat->chatBubbleBox()->parent(), t.table->tablePicture());
    }
    bool found = false;
    for (const auto& child : seat->chatBubbleBox()->children())
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) {
            found = true;
            EXPECT_EQ(label->text(), std::string(77, 'a') + "...");
            EXPECT_EQ(label->fontSize(), 28);
        }
    EXPECT_TRUE(found);
}

TEST(Seat, ANewBubbleReplacesTheOldAndEachLastsFiveSeconds) {
    SeatTable t;
    Player* seat = t.seat(5, 4);
    seat->showChatMessage("first");
    eng::Handle<eng::NineSlice> first = seat->chatBubbleBox();
    EXPECT_TRUE(first->flippedY()) << "the top row's bubble hangs down";
    t.stage.wait(3);
    seat->showChatMessage("second");
    t.stage.frames(1);
    EXPECT_FALSE(first) << "the first bubble is gone";
    t.stage.wait(4);
    EXPECT_TRUE(seat->chatBubbleBox()) << "the second lasts its own five seconds";
    t.stage.wait(1.2f);
    EXPECT_FALSE(seat->chatBubbleBox());
    seat->updateTableChatStatus(true);
    seat->showChatMessage("blocked");
    EXPECT_FALSE(seat->chatBubbleBox());
}

TEST(Seat, TheLeaveAnimationSqueezesTheSeat) {
    SeatTable t;
    Player* stays = t.seat(3, 2);
    eng::Handle<Player> goes = t.seat(4, 3);
    stays->playSatOutFoldAnimation(false, true);
    goes->showChatMessage("bye");
    goes->playSatOutFoldAnimation(true, false);
    EXPECT_FALSE(goes->chatBubbleBox());
    for (const auto& seat : std::vector(t.table->seatedPlayers())) t.table->unseatPlayer(seat.get());
    t.stage.wait(0.5f);
    EXPECT_FALSE(goes);
    EXPECT_EQ(stays->scaleX(), 0);
    EXPECT_TRUE(stays->parent());
}

}  // namespace
