/*
 * Plays the table lobby against a recording host: the lobby's commands are collected in host.sent,
 * and the host's answers are fed back through AndroidToCpp. The usual path is open(), which stores
 * the player's chips and shows the scene, then withZones(), which answers the zone list and waits
 * until a zone's tables are requested, then answerTables(), which also takes the loader away.
 * Settings and the fields of Common are global and outlive a lobby, so cases write the ones they
 * start from before they open one. The commands are cleared wherever only the later ones count.
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "engine/io/Settings.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

// The order matters: the sliders show the stakes in this order, the first is the fallback for an
// unknown stored zone, and the private-table cases step through it with one tap a stake and expect
// to stop before "Pro".
const char* const kZones[] = {"250", "500", "1000", "5000", "Pro"};

HostEventRecords zones() {
    HostEventRecords list;
    for (const char* zone : kZones)
        list.push_back({{"cmd", "getLobbies"}, {"zoneName", zone}, {"zoneDisplayName", zone}});
    return list;
}

// The record that opens a table's list; the records of its seated players follow it. The least
// amount is what the player's chips are compared with.
HostEventRecord table(const char* room, const char* chairs, const char* least) {
    return {{"roomName", room},          {"chairCount", chairs},        {"roomMinAmount", least},
            {"roomMaxAmount", "500000"}, {"roomMinMoveAmount", "2500"}, {"totalOnlineFriend", "12"},
            {"totalOnlineBookmark", "0"}};
}

// Name and money are the same for every seat, so a test can count how many players a table draws
// by counting equal labels. Only the chair and the public token differ.
HostEventRecord seat(int chair) {
    return {{"chairId", std::to_string(chair)},
            {"userDisplayName", "Meera Kapoor"},
            {"userMoney", "48200"},
            {"userPic", ""},
            {"userPublicToken", "p" + std::to_string(chair)}};
}

// Returns the first match in depth-first order, the node itself included. A scroll view's inner
// container is searched separately from its children, otherwise zones and tables would not be
// found. A matcher that always returns false makes this a walk over the whole tree.
eng::Node* findNode(eng::Node* node, const std::function<bool(eng::Node&)>& match) {
    if (!node) return nullptr;
    if (match(*node)) return node;
    for (const auto& child : node->children())
        if (eng::Node* found = findNode(child.get(), match)) return found;
    if (auto* scroll = dynamic_cast<eng::ScrollView*>(node))
        if (eng::Node* found = findNode(scroll->innerContainer(), match)) return found;
    return nullptr;
}

/// A lobby on stage with a host that records its commands and an own record with some chips.
class LobbyTest : public ::testing::Test {
protected:
    Stage stage;
    RecordingHost host;

    // The own record is saved before the scene is created, so the lobby starts with these chips.
    // Use the returned pointer only until the next scene change, since another call replaces this
    // lobby.
    GameTableSelectionScene* open(const std::string& chips = "150000") {
        ApiFunctions::saveUserDetails(R"({"user_token":"own","chips_amount":")" + chips + R"("})");
        auto* lobby = dynamic_cast<GameTableSelectionScene*>(GameTableSelectionScene::createScene());
        eng::Director::get().replaceScene(lobby);
        stage.frames(2);
        return lobby;
    }
    /// Zones answered, and the settled zone's tables requested.
    GameTableSelectionScene* withZones(const std::string& chips = "150000") {
        auto* lobby = open(chips);
        // The lobby asks for its zones only after 0.1 s, so the wait lets that request out before
        // the answer comes.
        stage.wait(0.2f);
        AndroidToCpp::callFromAndroidArrayMapDetails(zones(), "getLobbies");
        stage.wait(1);
        return lobby;
    }
    // One inner list is one table: its table record first, then a record for each seat taken. An
    // empty outer list is a valid answer too and also removes the loader.
    void answerTables(LobbyTableList tables) {
        AndroidToCpp::callFromAndroidArrayMap(std::move(tables));
        stage.frames(2);
    }
    /// A quick drag that lets the list glide before it snaps.
    void fling(eng::Vec2 from, eng::Vec2 to) {
        auto& director = eng::Director::get();
        // Four frames for the whole way, with no rest before the finger lifts, keep it fast at the
        // release, and that speed is what makes the list glide. Slow drags in the tests below take
        // twenty steps instead.
        constexpr int kSteps = 4;
        director.touchBegan(0, director.designToWindow(from));
        for (int i = 1; i <= kSteps; ++i) {
            stage.frames();
            director.touchMoved(0, director.designToWindow(from + (to - from) * (float(i) / kSteps)));
        }
        director.touchEnded(0, director.designToWindow(to));
        stage.frames();
    }
    // Looks only at the direct children of the scene, where the lobby puts its loaders.
    int loaders() const {
        int count = 0;
        for (const auto& child : stage.scene()->children())
            if (dynamic_cast<LoaderLayer*>(child.get())) ++count;
        return count;
    }
    // The button carries the number of its table as its tag. Only the table drawn in detail has
    // one, so null tells that a table is not in detail. The table itself must exist, as its image
    // is used unchecked.
    eng::Node* playButton(GameTableSelectionScene* lobby, int tableNumber) {
        eng::Node* image = lobby->tableImage(tableNumber);
        for (const auto& child : image->children())
            if (child->tag() == tableNumber) return child.get();
        return nullptr;
    }
};

TEST_F(LobbyTest, TheLobbyAsksForTheZonesOfItsGame) {
    struct Case {
        int game;
        const char* variant;  // stored "GAME_TYPE", null for none
        const char* sent;
    } cases[] = {{1, "TP_HUKUM", "POKER"}, {2, nullptr, "TP_CLASSIC"}, {2, "TP_HUKUM", "TP_HUKUM"}};
    for (const Case& c : cases) {
        Common::gameType = c.game;
        Common::setUserDefaultStringValue("GAME_TYPE", c.variant ? c.variant : "");
        // A stored empty string is still a stored value; the case without a variant needs the key
        // to be absent.
        if (!c.variant) eng::Settings::get().remove("GAME_TYPE");
        host.sent.clear();
        open();
        EXPECT_FALSE(host.last("getLobbies")) << "not before 0.1 s";
        stage.wait(0.15f);
        ASSERT_TRUE(host.last("getLobbies"));
        EXPECT_EQ(host.last("getLobbies")->at("gameType"), c.sent);
    }
}

// A stake's name gets the currency mark; a name below zero, which no stake has, shows as the text it is.
TEST_F(LobbyTest, AZoneShowsItsNameAsAStakeUnlessTheNameIsBelowZero) {
    open();
    stage.wait(0.2f);
    HostEventRecords list;
    // The "z" keeps the zone's name apart from its display name, so a button is found by the one
    // and its title checked against the other.
    for (const char* name : {"250", "-1e308", "-0", "Pro"})
        list.push_back({{"cmd", "getLobbies"}, {"zoneName", std::string("z") + name}, {"zoneDisplayName", name}});
    AndroidToCpp::callFromAndroidArrayMapDetails(list, "getLobbies");
    stage.wait(1);
    // "-0" equals zero as a number, yet it keeps its text and gets no currency mark, because of
    // its sign. "Pro" is no number and gets none either.
    for (auto [zone, title] : {std::pair{"z250", "$250"}, {"z-1e308", "-1e308"}, {"z-0", "-0"}, {"zPro", "Pro"}}) {
        auto* button = dynamic_cast<eng::Button*>(
            findNode(eng::Director::get().runningScene(), [name = zone](eng::Node& n) { return n.name() == name; }));
        ASSERT_TRUE(button) << zone;
        EXPECT_EQ(button->titleText(), title);
    }
}

TEST_F(LobbyTest, TheLastZoneIsPreselectedAndItsTablesAskedForWithTheFilters) {
    struct Case {
        const char* stored;
        // Without a stored zone, or with one that is not in the list, the first zone is taken.
        // "Pro_teenpatti" is not a zone's name as it stands but still leads to "Pro".
        const char* requested;
    } cases[] = {{"", "250"}, {"1000", "1000"}, {"Pro_teenpatti", "Pro"}, {"nowhere", "250"}};
    for (const Case& c : cases) {
        Common::setUserDefaultStringValue("currentZoneName", c.stored);
        // Drops the commands of the previous lobby, so that the request read below can only come
        // from this one.
        host.sent.clear();
        auto* lobby = withZones();
        const HostCommand* asked = host.last("getLobbyTables");
        ASSERT_TRUE(asked) << c.stored;
        EXPECT_EQ(asked->at("zoneName"), c.requested);
        EXPECT_EQ(asked->at("chairCount"), "ANY");
        EXPECT_EQ(asked->at("roomSpeedType"), "ANY_SPEED");
        EXPECT_EQ(asked->at("roomFullStatus"), "HIDE") << "the lobby's own default, before any launch wrote one";
        EXPECT_EQ(lobby->zoneSlider()->centerItem()->name(), c.requested) << "the slider shows it in the middle";
        EXPECT_EQ(lobby->proZoneSelected(), std::string(c.requested) == "Pro");
    }
}

TEST_F(LobbyTest, AFlungSliderAsksOnceForTheZoneItComesToRestOn) {
    auto* lobby = withZones();
    answerTables({{table("A", "9", "5000")}});
    // The start decides the direction: from 1700 the drag goes 700 to the left, from 700 it goes
    // 700 to the right, so the slider is flung both ways.
    for (eng::Vec2 from : {eng::Vec2{1700, 140}, eng::Vec2{700, 140}}) {
        host.sent.clear();
        fling(from, from + eng::Vec2{from.x > 1200 ? -700.0f : 700.0f, 0});
        stage.wait(3);
        int asked = 0;
        // Adds one for each table request. The zones that pass the middle during the glide must
        // not ask, so the sum stays 1 however far the slider runs.
        for (const auto& command : host.sent) asked += command.at("funcName") == "getLobbyTables";
        EXPECT_EQ(asked, 1);
        ASSERT_TRUE(host.last("getLobbyTables"));
        EXPECT_EQ(host.last("getLobbyTables")->at("zoneName"), lobby->zoneSlider()->centerItem()->name());
        EXPECT_FALSE(lobby->buyInShown()) << "the box goes when the snap after the glide has ended too";
        // Answers the request of this fling; its loader would otherwise still lie over the lobby
        // at the next drag. The three tables also give the carousel something to move through.
        answerTables({{table("A", "9", "5000")}, {table("B", "9", "5000")}, {table("C", "9", "5000")}});
    }
    fling({1800, 600}, {900, 600});
    stage.wait(3);
    eng::Node* centre = lobby->tableCarousel()->centerItem();
    ASSERT_TRUE(centre);
    EXPECT_NE(centre->tag(), 1) << "the fling moved the carousel";
    // A spacer at rest stands for the table next to it.
    const int shown = centre->tag() > 0 ? centre->tag() : centre->tag() == -3 ? 3 : 1;
    EXPECT_EQ(lobby->tableInDetail(), shown) << "the table at rest in the middle is drawn in detail";
}

// The empty place beside an end table does not snap; a drag let go at rest with it in the middle leaves the carousel
// still, and the carousel goes on from there to rest on that table in the middle, in detail.
TEST_F(LobbyTest, TheCarouselLetGoWithTheEmptyPlaceBesideAnEndTableInTheMiddleGoesOnToThatTable) {
    auto* lobby = withZones();
    answerTables({{table("A", "9", "5000")}, {table("B", "9", "5000")}, {table("C", "9", "5000")}});
    auto& director = eng::Director::get();
    struct Case {
        int table;
        int spacer;
    } cases[] = {{1, -2}, {3, -3}};
    for (const Case& c : cases) {
        eng::ListView* carousel = lobby->tableCarousel();
        // A fling may pass more than one table, so it is repeated until the wanted one is in the
        // middle, four times at most. The assertion after the loop catches the case where it never
        // gets there.
        for (int turn = 0; turn < 4 && carousel->centerItem()->tag() != c.table; ++turn) {
            fling({1800, 600}, {900, 600});
            stage.wait(3);
        }
        ASSERT_EQ(lobby->tableInDetail(), c.table);
        // Just inside the list's end, where the empty place is nearer the middle than the table.
        const float x = carousel->innerContainerPosition().x;
        // The inner container's x is 0 at the left end and the list's width minus the container's
        // width at the right end: a list of 2000 over a container of 3000 ends at -1000.
        const float end = c.spacer == -2 ? 0 : carousel->contentSize().width - carousel->innerContainerSize().width;
        // How far the finger has to travel to bring the container to 5 points inside the end. With
        // the container at -400 and the left end wanted, that is -5 + 400 = 395 points to the
        // right.
        const float by = (c.spacer == -2 ? end - 5 : end + 5) - x;
        const eng::Vec2 from{1200, 600}, to{1200 + by, 600};
        director.touchBegan(0, director.designToWindow(from));
        for (int i = 1; i <= 20; ++i) {
            stage.frames();
            director.touchMoved(0, director.designToWindow(from + (to - from) * (float(i) / 20)));
        }
        stage.wait(0.3f);  // the finger rests, so that nothing glides
        ASSERT_EQ(carousel->centerItem()->tag(), c.spacer) << c.table;
        director.touchEnded(0, director.designToWindow(to));
        stage.wait(3);
        EXPECT_EQ(carousel->centerItem()->tag(), c.table);
        EXPECT_EQ(lobby->tableInDetail(), c.table);
        // The first spacer is item 0, so table n is item n of the list.
        const eng::Rect item = carousel->item(std::size_t(c.table))->worldBox();
        EXPECT_NEAR(item.center().x, carousel->worldBox().center().x, 1) << c.table;
    }
}

TEST_F(LobbyTest, OnlyTheNewestRequestKeepsALoaderAndTheAnswerRemovesIt) {
    auto* lobby = withZones();
    EXPECT_EQ(loaders(), 1);
    // Neither request is answered, so three are open by now, counting the one withZones() left
    // behind, and still a single loader may remain.
    lobby->getLobbyData("500", false);
    lobby->getLobbyData("1000", false);
    stage.frames();
    EXPECT_EQ(loaders(), 1) << "an earlier loader would block the lobby for ever";
    answerTables({});
    EXPECT_EQ(loaders(), 0);
    lobby->getLobbyData("1000", false);
    EXPECT_EQ(loaders(), 0) << "the same zone is not asked again";
}

TEST_F(LobbyTest, ALostTableListBlocksTheLobbyOnlyForAWhile) {
    auto* lobby = withZones();
    EXPECT_EQ(loaders(), 1);
    // No table list is ever sent in this test, so the loader has to go by itself within this time.
    stage.wait(16);
    EXPECT_EQ(loaders(), 0);
    host.sent.clear();
    lobby->getLobbyData("500", false);  // the player picks a zone again
    EXPECT_TRUE(host.last("getLobbyTables"));
    stage.key(eng::Key::Back);
    stage.frames(3);
    EXPECT_EQ(runningSceneName(), HomeScene::kSceneName) << "the back key leaves even while the loader shows";
}

TEST_F(LobbyTest, TheCentredTableShowsPlayOrViewByTheOwnChips) {
    struct Case {
        // The table asks for 20000: exactly that much is enough to play, and one chip less makes
        // the table view-only. With all nine chairs taken the picture is the view button too,
        // although the chips would do and viewOnlyTable() stays false.
        const char* chips;
        HostEventRecords table;
        bool viewOnly;
        const char* picture;
    } cases[] = {
        {"20000", {table("A", "5", "20000")}, false, "LobbyScreen/new/play button.png"},
        {"19999", {table("A", "5", "20000")}, true, "LobbyScreen/new/view button.png"},
        {"999999",
         {table("A", "9", "20000"), seat(1), seat(2), seat(3), seat(4), seat(5), seat(6), seat(7), seat(8), seat(9)},
         false,
         "LobbyScreen/new/view button.png"},
    };
    for (const Case& c : cases) {
        auto* lobby = withZones(c.chips);
        answerTables({c.table, {table("B", "9", "20000")}});
        EXPECT_EQ(lobby->tableInDetail(), 1);
        EXPECT_EQ(lobby->viewOnlyTable(), c.viewOnly) << c.chips;
        EXPECT_EQ(lobby->roomInDetail(), "A");
        auto* play = dynamic_cast<eng::Button*>(playButton(lobby, 1));
        ASSERT_TRUE(play);
        EXPECT_EQ(play->normalFile(), c.picture) << c.chips;
        EXPECT_FALSE(playButton(lobby, 2)) << "only the centred table is drawn in detail";
    }
}

// A hidden node ends the search of its whole subtree, so only labels under visible parents count.
// Null counts as 0. Unlike findNode(), it does not enter a scroll view's inner container.
int labelsReading(eng::Node* node, const std::string& text) {
    if (!node || !node->isVisible()) return 0;
    auto* label = dynamic_cast<eng::Label*>(node);
    int count = label && label->text() == text ? 1 : 0;
    for (const auto& child : node->children()) count += labelsReading(child.get(), text);
    return count;
}

// A chair holds one player: records that name a taken chair again draw no second name and chips on the first, nor
// fill the table; and a list answered again replaces the one drawn.
TEST_F(LobbyTest, EachChairShowsOnePlayerWhateverTheRecordsRepeatAndANewAnswerReplacesTheOld) {
    auto* lobby = withZones();
    const HostEventRecords repeated{table("A", "5", "20000"), seat(1), seat(1), seat(1), seat(1), seat(1)};
    for (int answer = 1; answer <= 2; ++answer) {
        answerTables({repeated, {table("B", "9", "20000"), seat(2)}});
        // The search is limited to the first table's image because table B seats a Meera as well.
        // In the second round a drawing left over from the first answer would make the count 2.
        eng::Node* image = lobby->tableImage(1);
        ASSERT_TRUE(image) << answer;
        EXPECT_EQ(labelsReading(image, "Meera"), 1) << answer;
        EXPECT_EQ(labelsReading(image, "$48.2K"), 1) << answer;
        auto* play = dynamic_cast<eng::Button*>(playButton(lobby, 1));
        ASSERT_TRUE(play);
        EXPECT_EQ(play->normalFile(), "LobbyScreen/new/play button.png")
            << "one player at five chairs is no full table";
    }
}

TEST_F(LobbyTest, PlayFillsTheTableValuesAndEntersTheTable) {
    // The full table shows the chair numbers of a five-chair table: 1, 3, 5, 6 and 8. With 1, 3
    // and 5 taken, 6 or 8 is left. Players at 2 and 4 take none of the five, so all stay open. The
    // table for 900000 is beyond the 150000 chips, so a chair is picked but the player does not
    // sit down directly. A full table gives chair 0.
    struct Case {
        HostEventRecords table;
        std::vector<int> chairs;  // those the chosen chair may be
        bool directSit;
    } cases[] = {
        {{table("Five", "5", "20000"), seat(1), seat(3), seat(5)}, {6, 8}, true},
        {{table("Five", "5", "20000"), seat(2), seat(4)}, {1, 3, 5, 6, 8}, true},
        {{table("Dear", "5", "900000"), seat(1)}, {3, 5, 6, 8}, false},
        {{table("Full", "5", "20000"), seat(1), seat(3), seat(5), seat(6), seat(8)}, {0}, false},
    };
    for (const Case& c : cases) {
        Common::setUserDefaultStringValue("currentZoneName", "1000");
        // Something has to be stored here for the check at the end to show that entering a table
        // empties it.
        Common::setUserDefaultStringValue("po_player_gift_icon", "a gift");
        auto* lobby = withZones();
        answerTables({c.table});
        stage.tap(playButton(lobby, 1));
        stage.frames(2);
        EXPECT_EQ(runningSceneName(), GamePlay::kSceneName);
        EXPECT_EQ(Common::roomName, c.table.front().at("roomName"));
        EXPECT_EQ(Common::zoneName, "1000");
        EXPECT_EQ(Common::roomMinAmt, c.table.front().at("roomMinAmount"));
        EXPECT_EQ(Common::roomChairCount, 5);
        EXPECT_FALSE(Common::isProTable);
        EXPECT_EQ(Common::isSitDirectChair, c.directSit) << c.table.front().at("roomName");
        // More than one chair can be free and the test does not fix which one is picked, so it
        // only checks that the choice is among the free ones.
        EXPECT_NE(std::find(c.chairs.begin(), c.chairs.end(), Common::rooChiarId), c.chairs.end())
            << "chair " << Common::rooChiarId;
        EXPECT_EQ(Common::getUserDefaultStringValue("currentZoneName", ""), "1000");
        // The default "x" tells a value stored as empty from a key that is missing.
        EXPECT_EQ(Common::getUserDefaultStringValue("po_player_gift_icon", "x"), "");
    }
}

TEST_F(LobbyTest, AFilterChoiceIsStoredAndAsksAgainExceptInAProZone) {
    struct Case {
        const char* zone;
        bool sent;
    } cases[] = {{"Pro", false}, {"1000", true}};
    // The Pro case has to come first: it expects no seat filter to be stored, and the other case
    // stores "5" for good.
    for (const Case& c : cases) {
        Common::setUserDefaultStringValue("currentZoneName", c.zone);
        auto* lobby = withZones();
        answerTables({{table("A", "9", "20000")}});
        lobby->showFilterCall();
        stage.frames();
        host.sent.clear();
        // The tag alone would not do, since the lobby's back sprite has the tag 6 as well; the
        // name picks the choice of five seats.
        stage.tap(findNode(stage.scene(), [](eng::Node& n) { return n.tag() == 6 && n.name() == "5"; }));
        EXPECT_EQ(bool(host.last("getLobbyTables")), c.sent) << c.zone;
        EXPECT_EQ(Common::getUserDefaultStringValue("po_table_seat_type", "none"), c.sent ? "5" : "none");
        if (c.sent) {
            EXPECT_EQ(host.last("getLobbyTables")->at("chairCount"), "5");
        }
        EXPECT_TRUE(lobby->filterPopup()) << "the popup stays open after a choice";
        answerTables({{table("A", "5", "20000")}});  // the loader of the new request goes
        stage.tap(eng::Vec2{2300, 100});             // outside the panel
        stage.frames(2);
        EXPECT_FALSE(lobby->filterPopup());
    }
}

// The dialog starts at the first stake whatever zone the lobby is on, so one step right from a
// lobby at 1000 gives 500. There 10000 chips are enough and 9999 are not. Nine steps from 250 end
// at 5000, because the dialog does not go on to Pro.
TEST_F(LobbyTest, CreateMakesThePrivateTableAtTheCentredStake) {
    struct Case {
        const char* lobbyZone;
        const char* chips;
        int rightTaps;
        const char* zone;  // entered, or null for the short-chips message
    } cases[] = {
        {"1000", "10000", 1, "500"},
        {"1000", "9999", 1, nullptr},
        {"Pro", "999999", 0, "250"},
        {"250", "999999", 9, "5000"},  // the last stake that is not Pro
    };
    for (const Case& c : cases) {
        Common::setUserDefaultStringValue("currentZoneName", c.lobbyZone);
        Common::isShowtableDemo = false;
        auto* lobby = withZones(c.chips);
        answerTables({{table("A", "9", "20000")}});
        lobby->showPrivateTable();
        stage.wait(1);
        for (int i = 0; i < c.rightTaps; ++i) {
            stage.tap(findNode(lobby->privateTableDialog(), [](eng::Node& n) { return n.name() == "RIGHT"; }));
            // The table is made at the stake in the middle, so the slider has to come to rest
            // before the next step or before the table is created.
            stage.wait(1);
        }
        EXPECT_EQ(lobby->selectedZone(), c.lobbyZone) << "the dialog keeps its own stake";
        stage.tap(findNode(lobby->privateTableDialog(), [](eng::Node& n) { return n.name() == "btnSeats9"; }));
        stage.tap(findNode(lobby->privateTableDialog(), [](eng::Node& n) { return n.name() == "btnCreate"; }));
        stage.frames(3);
        if (!c.zone) {
            EXPECT_TRUE(sceneShows("You don't have enough chips to create private table."));
            EXPECT_TRUE(lobby->privateTableDialog());
            EXPECT_EQ(runningSceneName(), GameTableSelectionScene::kSceneName);
            continue;
        }
        EXPECT_EQ(runningSceneName(), GamePlay::kSceneName) << c.lobbyZone;
        EXPECT_EQ(Common::zoneName, c.zone);
        EXPECT_EQ(Common::roomName, "PRIVATE_ROOM");
        EXPECT_EQ(Common::roomChairCount, 9);
        EXPECT_FALSE(Common::isProTable) << "a private table is never a Pro table";
        EXPECT_FALSE(Common::isSitDirectChair);
    }
}

TEST_F(LobbyTest, ThePrivateStakeSliderStaysInsideItsDialogAtEveryShape) {
    constexpr float kFrameInset = 20;  // design points from the dialog picture's edge to its frame
    for (eng::Size window : {eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}}) {
        // The size is set before the lobby is opened, so the lobby and its dialog are laid out for
        // this window from the start.
        eng::Director::get().setWindowSize(window);
        Common::isShowtableDemo = false;
        auto* lobby = withZones();
        answerTables({{table("A", "9", "20000")}});
        lobby->showPrivateTable();
        stage.wait(1);
        const auto named = [](const char* name) { return [name](eng::Node& n) { return n.name() == name; }; };
        // A step of the slider lays its background out again once it rests.
        stage.tap(findNode(lobby->privateTableDialog(), named("RIGHT")));
        stage.wait(1);
        eng::Node* dialog = findNode(lobby->privateTableDialog(), named("CreatePrivateTable"));
        eng::Node* slider = findNode(lobby->privateTableDialog(), [](eng::Node& n) {
            return n.describe().picture == "LobbyScreen/new/stakesSliderBg.png";
        });
        ASSERT_TRUE(dialog && slider) << window.width;
        const eng::Rect frame = dialog->worldBox(), bar = slider->worldBox();
        // Half a point is allowed on both sides for rounding in the world coordinates.
        EXPECT_GE(bar.minX(), frame.minX() + kFrameInset - 0.5f) << window.width;
        EXPECT_LE(bar.maxX(), frame.maxX() - kFrameInset + 0.5f) << window.width;
    }
}

TEST_F(LobbyTest, TheOccupiedMessageShowsOnce) {
    // Set by hand to what a failed search for a private table leaves behind. Showing the message
    // turns it to "true", and that is why the second lobby below stays silent.
    Common::isChairFound = "FALSE";
    open();
    stage.wait(0.1f);
    EXPECT_TRUE(sceneShows("All private tables are occupied at the moment. Try at different stakes."));
    EXPECT_EQ(Common::isChairFound, "true");
    open();
    stage.wait(0.1f);
    EXPECT_FALSE(sceneShows("All private tables are occupied at the moment. Try at different stakes."));
}

TEST_F(LobbyTest, TheMessageBadgeCountsUpTo99AndHidesAtNothing) {
    auto* lobby = open();
    struct Case {
        int pending, unread;
        const char* shown;
    } cases[] = {{60, 39, "99"}, {60, 40, "99+"}, {2, INT_MAX, "99+"}, {0, 1, "1"}};
    for (const Case& c : cases) {
        Common::totalNotifications = c.pending;
        Common::totalUnreadChatCounter = c.unread;
        lobby->updateUnreadChatCounter();
        EXPECT_TRUE(sceneShows(c.shown)) << c.shown;
    }
    Common::totalNotifications = 0;
    Common::totalUnreadChatCounter = 0;
    lobby->updateUnreadChatCounter();
    // With nothing to count the label keeps its last text, "1", and its parent is hidden, so the
    // badge can still be found by that text.
    auto* badge = findNode(lobby, [](eng::Node& n) {
        auto* label = dynamic_cast<eng::Label*>(&n);
        return label && label->text() == "1";
    });
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->parent()->isVisible());
}

TEST_F(LobbyTest, TheOnlineFriendAndBookmarkBadgesCountUpTo99AndHideAtNothing) {
    struct Case {
        const char* friends;
        const char* bookmarks;
        std::vector<std::string> shown;  // the bookmark badge's, then the friend badge's
    } cases[] = {
        {"12", "0", {"12"}},
        {"99", "100", {"99+", "99"}},
        {"2147483648", "123456789012", {"99+", "99+"}},
        {"-3", "NOT_FOUND", {}},
    };
    for (const Case& c : cases) {
        auto* lobby = withZones();
        HostEventRecord first = table("A", "9", "20000");
        first["totalOnlineFriend"] = c.friends;
        first["totalOnlineBookmark"] = c.bookmarks;
        answerTables({{first}});
        std::vector<std::string> shown;
        // The matcher never accepts a node, so findNode() visits the whole lobby and the lambda
        // only collects the text of each label that sits on a visible counter picture.
        findNode(lobby, [&shown](eng::Node& n) {
            auto* label = dynamic_cast<eng::Label*>(&n);
            auto* badge = label ? dynamic_cast<eng::Sprite*>(label->parent()) : nullptr;
            if (badge && badge->file() == "counterIcon.png" && badge->isVisible()) shown.push_back(label->text());
            return false;
        });
        EXPECT_EQ(shown, c.shown) << c.friends << " and " << c.bookmarks;
    }
}

TEST_F(LobbyTest, BackGoesHomeAfterAStillTouchOnTheBackSpriteOrTheBackKey) {
    auto& director = eng::Director::get();
    open();
    auto* back =
        findNode(stage.scene(), [](eng::Node& n) { return n.tag() == 6 && dynamic_cast<eng::NineSlice*>(&n); });
    ASSERT_TRUE(back);
    const eng::Vec2 at = back->worldBox().center();
    // Moves and end are both given from the middle of the sprite. What decides is how far the
    // finger moved before it lifted: 40 points make a drag, 6 points do not, and after those 6
    // even an end 300 points away still counts as a tap.
    auto touch = [&](eng::Vec2 moveBy, eng::Vec2 endBy) {
        director.touchBegan(0, director.designToWindow(at));
        director.touchMoved(0, director.designToWindow(at + moveBy));
        director.touchEnded(0, director.designToWindow(at + endBy));
        stage.frames(3);
    };
    touch({40, 0}, {40, 0});
    EXPECT_EQ(runningSceneName(), GameTableSelectionScene::kSceneName) << "a drag is no tap";
    touch({6, 0}, {300, 0});
    EXPECT_EQ(runningSceneName(), HomeScene::kSceneName) << "it may end anywhere once the finger kept still";

    // The tap has left for the home screen, so the back key needs a lobby of its own.
    open();
    stage.key(eng::Key::Back);
    stage.frames(3);
    EXPECT_EQ(runningSceneName(), HomeScene::kSceneName);
}

TEST_F(LobbyTest, BackClosesTheOpenDialogFirst) {
    auto* lobby = withZones();
    lobby->showPrivateTable();
    stage.frames();
    stage.key(eng::Key::Back);
    stage.frames(2);
    EXPECT_FALSE(lobby->privateTableDialog());
    EXPECT_EQ(runningSceneName(), GameTableSelectionScene::kSceneName);
    lobby->showFilterCall();
    stage.frames();
    stage.key(eng::Key::Back);
    stage.frames(2);
    EXPECT_FALSE(lobby->filterPopup());
    EXPECT_EQ(runningSceneName(), GameTableSelectionScene::kSceneName);
}

}  // namespace

// The buy-in box tells the range of the stake passing the middle while the slider moves; opening the lobby on a
// stake puts that stake in the middle without showing it, for however long the scroll to the same place takes.
TEST_F(LobbyTest, TheBuyInBoxShowsWhileTheSliderIsMovedNotWhenTheLobbyOpensOnAStake) {
    for (const char* stored : {"250", "1000", "5000"}) {
        Common::setUserDefaultStringValue("currentZoneName", stored);
        // Not withZones(), because its wait of one second would let the scroll to the stored stake
        // pass unseen. The zones are answered here, and the loop then looks at each of the 40
        // frames that follow.
        auto* lobby = open();
        stage.wait(0.2f);
        AndroidToCpp::callFromAndroidArrayMapDetails(zones(), "getLobbies");
        for (int frame = 0; frame < 40; ++frame) {
            stage.frames();
            ASSERT_FALSE(lobby->buyInShown()) << stored << ", frame " << frame;
        }
        ASSERT_EQ(lobby->zoneSlider()->centerItem()->name(), stored);
        // Takes away the loader of the table request, which would keep the drag below from
        // reaching the slider.
        answerTables({{table("A", "9", "5000")}});

        auto& director = eng::Director::get();
        const eng::Vec2 from{1200, 140};
        director.touchBegan(0, director.designToWindow(from));
        for (int i = 1; i <= 20; ++i) {
            stage.frames();
            // Twenty steps of 6 points bring the finger to 120, the place where it is lifted
            // below. The box is checked before that, while the finger is still down.
            director.touchMoved(0, director.designToWindow(from + eng::Vec2{6.0f * float(i), 0}));
        }
        EXPECT_TRUE(lobby->buyInShown()) << stored << ": while the finger drags it";
        director.touchEnded(0, director.designToWindow(from + eng::Vec2{120, 0}));
        stage.wait(3);
        EXPECT_FALSE(lobby->buyInShown()) << stored << ": once it rests";
    }
}
