/*
 * Checks the menu at the side of the table and the hand history that opens from it. Menu tests tap
 * its buttons by path and look at the commands sent, the running scene and which layers remain on
 * the table. History tests write a log into the user defaults before the layer is created, then
 * compare its rows with the expected texts and pictures.
 */
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/table/overlays/HandHistoryLayer.h"
#include "core/table/overlays/RightMenuLayer.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "tests/core/table/overlays/OverlayFixture.h"

using namespace overlaytest;

namespace {

RightMenuLayer* openMenu(GamePlay* table) {
    // For a watcher the own player is null, so the menu gets false and a null pointer.
    auto* menu = RightMenuLayer::create(table->seats().ownPlayer() != nullptr, table->seats().ownPlayer());
    table->addChild(menu, 1000);
    return menu;
}

std::string winner(const char* id, const char* cards, const char* name = "Maya") {
    // Builds one JSON object. Callers join several with commas and add no brackets around them,
    // which is the form the stored log has. The arguments go in without escaping, so they must not
    // contain quotes or backslashes.
    return std::string(R"({"winningGameId":")") + id + R"(","winningTime":"21:04 ","winnerBestFiveCards":")" + cards +
           R"(","winnerUserName":")" + name + R"(","winningAmount":"2500000"})";
}

/// The texts and pictures of one row, left to right.
std::vector<std::string> rowContent(const eng::Node* row) {
    std::vector<std::string> out;
    // Visits a node before its children and the children in order, so the result follows the order
    // in which the row was built.
    std::function<void(const eng::Node*)> walk = [&](const eng::Node* node) {
        if (auto* label = dynamic_cast<const eng::Label*>(node)) out.emplace_back(label->text());
        if (auto* sprite = dynamic_cast<const eng::Sprite*>(node)) out.push_back(sprite->describe().picture);
        for (const auto& child : node->children()) walk(child.get());
    };
    walk(row);
    return out;
}

}  // namespace

TEST(TableMenu, ExitAlwaysTellsTheServerAndOpensTheLobby) {
    struct Case {
        bool seated;
        bool seatDroppedWhileOpen;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        Stage stage;
        RecordingHost host;
        auto* table = showTable();
        if (c.seated) seatOwnPlayer(table, 4, 1000);
        auto* menu = openMenu(table);
        // The menu was given this player when it was created. Removing the player now shows that
        // leaving does not depend on the seat still being taken.
        if (c.seatDroppedWhileOpen) table->seats().ownPlayer()->removeFromParent();
        stage.frames();
        stage.tap(buttonAt(menu, "Canvas/GameMenu/btnExitLobby"));
        stage.frames(3);
        ASSERT_TRUE(host.last("leaveRoom")) << c.seated << c.seatDroppedWhileOpen;
        // The command has a single entry, so no seat or player goes along with it.
        EXPECT_EQ(host.last("leaveRoom")->size(), 1u);
        EXPECT_EQ(runningSceneName(), GameTableSelectionScene::kSceneName);
    }
}

TEST(TableMenu, AWatcherCannotStandUpAndEveryButtonSlidesTheMenuAway) {
    Stage stage;
    RecordingHost host;
    auto* table = showTable();
    auto* menu = openMenu(table);
    stage.frames();
    auto* standUp = buttonAt(menu, "Canvas/GameMenu/btnStandUp");
    ASSERT_TRUE(standUp);
    EXPECT_FALSE(standUp->isEnabled());
    stage.tap(buttonAt(menu, "Canvas/GameMenu/btnHandHistory"));
    EXPECT_TRUE(table->childByName(HandHistoryLayer::kNodeName));
    stage.key(eng::Key::Back);  // the history closes first, being on top
    EXPECT_FALSE(table->childByName(HandHistoryLayer::kNodeName));
    // A new menu is needed because the tap on the history button already sent the first one away.
    auto* second = openMenu(table);
    stage.frames();
    stage.tap(buttonAt(second, "Canvas/GameMenu/btnSettings"));
    EXPECT_TRUE(table->childByName("SETTING_LAYER"));
    stage.wait(0.6f);
    // The wait gives the slide time to end. As the lookup is by name, it would find either of the
    // two menus if one had stayed.
    EXPECT_FALSE(table->childByName(RightMenuLayer::kNodeName));
    // The disabled button was never tapped, and none of the other taps may stand the player up
    // either.
    EXPECT_EQ(host.last("standUp"), nullptr);
}

TEST(HandHistory, RowsShareABandPerHandAndShowCardsAsRankAndSuit) {
    Stage stage;
    // The four hands have the ids 7, a7, A7 and 8. Ids are compared without regard to case, so the
    // two in the middle share a band and the opacities run 0, 50, 50, 0.
    Common::setUserDefaultStringValue("po_hand_history", winner("7", "s_14,h_13,c_12,c_11,s_10") + "," +
                                                             winner("a7", "NOT_FOUND", "Jonas") + "," +
                                                             winner("A7", "") + "," + winner("8", "x_2,blank,h_9"));
    auto* table = showTable();
    auto* history = HandHistoryLayer::create();
    table->addChild(history);
    auto rows = history->list()->innerContainer()->children();
    ASSERT_EQ(rows.size(), 4u);
    auto alpha = [&](int i) { return static_cast<int>(rows[i]->opacity()); };
    EXPECT_EQ(alpha(0), 0);   // hand 7: the band flips from dark to clear
    EXPECT_EQ(alpha(1), 50);  // a7 differs from 7
    EXPECT_EQ(alpha(2), 50);  // A7 continues a7
    EXPECT_EQ(alpha(3), 0);
    // Ranks 14 to 11 become A, K, Q and J while 10 stays a number. A card gives its rank and then
    // its suit picture, between the time and the winner's name.
    EXPECT_EQ(rowContent(rows[0].get()),
              (std::vector<std::string>{"21:04 ", "A", "s-icon.png", "K", "h-icon.png", "Q", "c-icon.png", "J",
                                        "c-icon.png", "10", "s-icon.png", "Maya", "2500000"}));
    // Index 1 comes right after the time. Cards given as NOT_FOUND and cards left empty both show
    // a single dash there.
    EXPECT_EQ(rowContent(rows[1].get())[1], "-");
    EXPECT_EQ(rowContent(rows[2].get())[1], "-");
    // An unknown suit gets no picture of its own name; a card without "_" shows as text.
    EXPECT_EQ(rowContent(rows[3].get()),
              (std::vector<std::string>{"21:04 ", "2", "blank", "9", "h-icon.png", "Maya", "2500000"}));
}

TEST(HandHistory, ALogThatIsNotJsonOrEmptyShowsAnEmptyListAndTheBackKeyCloses) {
    // The three logs are an empty one, an object that breaks off, and valid JSON that is not an
    // object.
    for (const char* log : {"", "{\"winningGameId\":", "12"}) {
        Stage stage;
        Common::setUserDefaultStringValue("po_hand_history", log);
        auto* table = showTable();
        table->addChild(HandHistoryLayer::create());
        stage.frames();
        auto* history = table->child<HandHistoryLayer>(HandHistoryLayer::kNodeName);
        ASSERT_TRUE(history);
        // For "12" the list may hold rows or not; what counts there is that the layer opens and
        // closes.
        EXPECT_TRUE(history->list()->innerContainer()->children().empty() || std::string(log) == "12");
        stage.key(eng::Key::Back);
        stage.frames();
        EXPECT_FALSE(table->childByName(HandHistoryLayer::kNodeName));
    }
}
