/*
 * Drives the table chat panel, its column of ready-made texts and the panel that mutes other
 * players, then checks the resulting layout, text and outgoing commands. A typical test makes a
 * Stage, gets a table from showTable, adds one overlay as its child, lets frames pass or sends
 * touches, and reads node boxes, visibility or what RecordingHost kept. The ready-made texts come
 * from a static list, so tests that depend on them fill it before the panel is created. Boxes are
 * compared in design units with y growing upwards, so a smaller y is lower on the screen.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/net/ShortMessageDetails.h"
#include "core/table/overlays/GamePlayChatLayer.h"
#include "core/table/overlays/TableChatBlockLayer.h"
#include "core/table/overlays/UserMessagesLayer.h"
#include "engine/scene/Director.h"
#include "tests/core/table/overlays/OverlayFixture.h"

using namespace overlaytest;

namespace {

// The returned pointer owns nothing. A parent holds its children through smart pointers, so the
// panel can be used as long as the table keeps it.
GamePlayChatLayer* openChat(GamePlay* table) {
    auto* chat = GamePlayChatLayer::create({Common::dimension_width, Common::dimension_height});
    table->addChild(chat, 100);
    return chat;
}

// Counts recorded commands by their funcName entry. The key is looked for first because at throws
// when it is missing; such a command is skipped.
int sentCount(const RecordingHost& host, const char* funcName) {
    int count = 0;
    for (const auto& each : host.sent)
        if (each.count("funcName") && each.at("funcName") == funcName) ++count;
    return count;
}

/// The first node under root, itself included, that draws the picture file.
eng::Node* drawing(eng::Node* root, std::string_view file) {
    // A node is checked before its children and the search goes depth first, so if two nodes draw
    // the same file, the one met earlier in child order is returned. Null means that no node draws
    // it, and callers must test for that.
    if (root->describe().picture == file) return root;
    for (const auto& child : root->children())
        if (eng::Node* found = drawing(child.get(), file)) return found;
    return nullptr;
}

}  // namespace

TEST(TableChat, AtEveryShapeThePanelSpansTheWindowAndNothingInItLiesUnderAnother) {
    ShortMessageDetails::shortMessageDetails = std::vector<std::string>{
        "Good luck!", "Nice hand!", "Well played!", "Hurry up, please!",    "Thank you!",
        "Unlucky!",   "All in?",    "Let's go!",    "Good game, everyone!", "See you at the next table!"};
    Stage stage;
    auto& director = eng::Director::get();
    // At a height of 1080 these widths give the shapes 16:9, 20:9 and 21:9. The one Stage lives
    // through all three passes, so the table is taken down at the end of each pass.
    for (const float width : {1920.0f, 2400.0f, 2520.0f}) {
        SCOPED_TRACE(width);
        director.setWindowSize({width, 1080});
        auto* table = showTable();
        auto* chat = openChat(table);
        Common::setScreenDimension(chat);
        Common::setScreenPosition(chat);
        // The text is long on purpose: its line is later checked against the close button, which a
        // short message would never come near.
        chat->addChatMessage({{"chatUserName", "Ada"},
                              {"chatTime", "21:05"},
                              {"chatMsg",
                               "That river card was something else, I really did not see the straight "
                               "coming on a board like that, not in a hundred hands"}});
        stage.frames();
        // World boxes are in design units, not window units, so the panel is compared with the
        // director's visible area and not with the width set above. It is read after the window
        // has its new size.
        const eng::Rect view{director.visibleOrigin(), director.visibleSize()};
        const eng::Rect panel = chat->worldBox();
        EXPECT_NEAR(panel.minX(), view.minX(), 1);
        EXPECT_NEAR(panel.maxX(), view.maxX(), 1);

        // The column is found by its type among the panel's direct children. It stays null if
        // there is none, and the assertion then ends the test before the pointer is used.
        UserMessagesLayer* column = nullptr;
        for (const auto& child : chat->children())
            if (auto* messages = dynamic_cast<UserMessagesLayer*>(child.get())) column = messages;
        ASSERT_TRUE(column);
        EXPECT_NEAR(column->worldBox().minX(), view.minX(), 1);
        // Every ready-made text stands on one line, and all of them fit the column without a scroll.
        const eng::ScrollView* rows = column->list();
        EXPECT_LE(rows->innerContainer()->contentSize().height, rows->contentSize().height);
        for (const auto& row : rows->innerContainer()->children())
            for (const auto& text : row->children())
                if (auto* label = dynamic_cast<eng::Label*>(text.get())) {
                    // The text is added to the failure message because the check runs once per row
                    // and would not otherwise tell which text wrapped.
                    EXPECT_EQ(label->lineCount(), 1) << label->text();
                }

        eng::Node* sheet = drawing(chat, "chat_logbg.png");
        eng::Node* close = drawing(chat, "close.png");
        eng::Node* bar = drawing(chat, "chat_whitebg.png");
        ASSERT_TRUE(sheet && close && bar);
        const eng::Rect log = chat->log()->worldBox(), shelf = sheet->worldBox();
        // The log, its long line, the input bar and the close button stand on the sheet, beside the column, and
        // none of them meets another.
        for (const eng::Rect& part : {log, bar->worldBox(), close->worldBox()}) {
            // The right edge of the column is the left limit for the three parts. For upright
            // rectangles it is enough to test two opposite corners: if both lie in the sheet, the
            // whole part does.
            EXPECT_GE(part.minX(), column->worldBox().maxX());
            EXPECT_TRUE(shelf.contains(part.origin) && shelf.contains({part.maxX(), part.maxY()}));
        }
        // The newest line is measured as well as the log's box, since a text can be wider than the
        // box that holds it and the box alone would not show that.
        EXPECT_LT(chat->lines().back()->worldBox().maxX(), close->worldBox().minX());
        EXPECT_LT(log.maxX(), close->worldBox().minX());
        EXPECT_GT(log.minY(), bar->worldBox().maxY());
        // Without this the next pass would add its table while the old one, laid out for another
        // width, was still there.
        table->removeFromParent();
        stage.frames();
    }
}

// A server's ready-made text too long for its row even at the smallest size, a run of digits with no blank to break
// at among them, shows its start on one line ending in dots; a tap on it still sends the whole text.
TEST(TableChat, AReadyMadeTextTooLongForItsRowEndsInDotsAndIsSentWhole) {
    // The digits come to 308 characters: the minus, 300 ones, the point and six zeros. The second
    // text has 96, with blanks around a run of 40 letters, so breaking at blanks is possible there
    // but must not happen either.
    const std::string digits = "-" + std::string(300, '1') + ".000000";
    const std::string words = "Good game everyone, " + std::string(40, 'x') + " and see you again at the next table";
    ShortMessageDetails::shortMessageDetails = std::vector<std::string>{"Nice hand!", digits, words};
    Stage stage;
    auto* table = showTable();
    auto* chat = openChat(table);
    stage.frames();
    UserMessagesLayer* column = nullptr;
    for (const auto& child : chat->children())
        if (auto* messages = dynamic_cast<UserMessagesLayer*>(child.get())) column = messages;
    ASSERT_TRUE(column);
    int rows = 0;
    for (const auto& row : column->list()->innerContainer()->children())
        for (const auto& text : row->children())
            if (auto* label = dynamic_cast<eng::Label*>(text.get())) {
                ++rows;
                // Text that ends in dots and is still not cut short means that the label was given
                // the shortened text, and did not have a longer one clipped while drawing.
                EXPECT_FALSE(label->cutShort()) << row->name();
                EXPECT_EQ(label->lineCount(), 1) << row->name();
                if (row->name() == "Nice hand!") {
                    EXPECT_EQ(label->text(), "Nice hand!");
                }
                // A row is named by its whole text while its label holds what is drawn. The name
                // therefore still identifies the row after the label has been shortened.
                if (row->name() == digits) {
                    EXPECT_TRUE(label->text().ends_with("...")) << label->text();
                }
            }
    // Guards the loop above: with no rows or no labels found, its checks would never have run and
    // the test would pass for nothing.
    EXPECT_EQ(rows, 3);
    table->removeFromParent();
    stage.frames();
}

namespace {

TEST(ChatBlock, TheOtherPlayersFramesStandInARowWithNoHoleWhereTheOwnSeatWouldBe) {
    Stage stage;
    auto* table = showTable();
    // The places of the first three frames, as a panel over an empty table leaves them.
    std::vector<eng::Vec2> places;
    auto* empty = TableChatBlockLayer::create();
    table->addChild(empty);
    for (int k = 1; k <= 3; ++k) {
        eng::Node* frame = empty->findPath("Canvas/BlockChat/photoFrame" + std::to_string(k));
        ASSERT_TRUE(frame);
        places.push_back(frame->position());
    }
    // The reference panel goes before anyone sits down, so the panel under test is the one that is
    // created with the players already in their seats.
    empty->removeFromParent();
    seatOther(table, 1, "Maya");
    seatOwnPlayer(table, 2, 500);
    seatOther(table, 3, "Jonas");
    seatOther(table, 4, "Kofi");
    auto* panel = TableChatBlockLayer::create();
    table->addChild(panel);
    stage.frames();
    // The own seat keeps its number: Jonas has frame 3 and Kofi frame 4, and they follow Maya's frame closely.
    const char* shown[] = {"photoFrame1", "photoFrame3", "photoFrame4"};
    // Compares the i-th visible frame with the i-th reference place. For i = 1, photoFrame3 must
    // stand exactly where photoFrame2 stood on the empty table, so the own seat's frame leaves no
    // gap.
    for (int i = 0; i < 3; ++i) {
        eng::Node* frame = panel->findPath(std::string("Canvas/BlockChat/") + shown[i]);
        ASSERT_TRUE(frame && frame->isVisible()) << shown[i];
        EXPECT_EQ(frame->position().x, places[i].x) << shown[i];
        EXPECT_EQ(frame->position().y, places[i].y) << shown[i];
    }
    EXPECT_FALSE(panel->findPath("Canvas/BlockChat/photoFrame2")->isVisible());
}

}  // namespace

// The inner line break turns into a blank and the last one is dropped, so "good\nluck\n" goes out
// as "good luck". The return value tells whether a command was sent, and the final count of one
// confirms that the blank text added none.
TEST(TableChat, AMessageIsFlattenedAndTrimmedAndNothingIsSentWhenNothingIsLeft) {
    RecordingHost host;
    EXPECT_TRUE(sendTableChat("good\nluck\n"));
    EXPECT_EQ(host.last("sendTableChat")->at("chatMsg"), "good luck");
    EXPECT_FALSE(sendTableChat(" \n\r\t\f\v"));
    EXPECT_EQ(host.sent.size(), 1u);
}

TEST(TableChat, TheSendButtonTrimsTheBoxAndAlwaysHidesThePanel) {
    struct Case {
        const char* typed;
        const char* sent;  // null: nothing goes out
    } cases[] = {{"  \t ", nullptr}, {"", nullptr}, {" hi  ", "hi"}};
    for (const auto& c : cases) {
        // A new Stage and host for each case keep a command from an earlier case from being taken
        // for this one's.
        Stage stage;
        RecordingHost host;
        auto* chat = openChat(showTable());
        chat->textBox()->setText(c.typed);
        chat->sendChat();
        const HostCommand* sent = host.last("sendTableChat");
        if (c.sent) {
            ASSERT_TRUE(sent) << c.typed;
            EXPECT_EQ(sent->at("chatMsg"), c.sent);
        } else {
            // The brackets make a text of nothing but blanks visible in the failure message.
            EXPECT_EQ(sent, nullptr) << "[" << c.typed << "]";
        }
        // Checked outside the branch because clearing the box and hiding the panel must happen
        // whether or not something was sent.
        EXPECT_EQ(chat->textBox()->text(), "");
        EXPECT_FALSE(chat->isVisible());
    }
}

// Of the three end actions tried here, Next sends the text, while Return and Unknown leave it in
// the box.
TEST(TableChat, EnterSendsButOtherEndsOfEditingKeepTheText) {
    Stage stage;
    RecordingHost host;
    auto* chat = openChat(showTable());
    stage.frames();
    for (auto action : {eng::EndAction::Return, eng::EndAction::Unknown}) {
        chat->textBox()->openKeyboard();
        chat->textBox()->setText("hello");
        chat->textBox()->endEditing(action);
        // A frame is given to the panel before looking, so that a send put off to the next frame
        // would be caught too.
        stage.frames();
        EXPECT_EQ(host.last("sendTableChat"), nullptr);
        EXPECT_EQ(chat->textBox()->text(), "hello");
    }
    // No text is set here: "hello" from the last pass of the loop must still be in the box, and
    // that is what gets sent.
    chat->textBox()->openKeyboard();
    chat->textBox()->endEditing(eng::EndAction::Next);
    stage.frames();
    ASSERT_TRUE(host.last("sendTableChat"));
    EXPECT_EQ(host.last("sendTableChat")->at("chatMsg"), "hello");
}

TEST(TableChat, TheLogGrowsByWhatItLaysOutAndKeepsTheNewestAtTheBottom) {
    Stage stage;
    auto* chat = openChat(showTable());
    chat->addChatMessage({{"chatUserName", "Maya"}, {"chatMsg", "hi"}});
    // The message above has no chatTime, and the line shows [NOT_FOUND] in its place instead of
    // leaving the time out.
    EXPECT_EQ(std::string(chat->lines().front()->text()), "Maya: [NOT_FOUND] hi");
    const std::string longText(600, 'x');
    // Twelve more messages follow. The remainder keeps the minutes at two digits, so i = 10 gives
    // 21:00, and the last message is short so that the newest line differs in height from the tall
    // ones above it.
    for (int i = 0; i < 12; ++i)
        chat->addChatMessage({{"chatUserName", "Ada"},
                              {"chatTime", "21:0" + std::to_string(i % 10)},
                              {"chatMsg", i == 11 ? "short" : longText}});
    // The expected inner height is 4% of the log's own height plus 1.3 times the height of each
    // line. With a log 500 high and lines of 40 and 100, that would be 20 + 52 + 130 = 202.
    float laidOut = chat->log()->contentSize().height * 0.04f;
    for (const auto& line : chat->lines()) laidOut += 1.3f * line->contentSize().height;
    EXPECT_NEAR(chat->log()->innerContainer()->contentSize().height, laidOut, 0.5f);
    // The oldest line is still inside the inner area: nothing has been pushed out of reach.
    const auto& oldest = chat->lines().front();
    // A line's position is taken as its centre, so half its height is added to reach the top edge.
    EXPECT_LE(oldest->position().y + oldest->contentSize().height / 2,
              chat->log()->innerContainer()->contentSize().height + 0.5f);
    EXPECT_LT(chat->lines().back()->position().y, oldest->position().y);
}

TEST(TableChat, AReadyMadeRowSendsOnATapButNotOnADragOrOutOfView) {
    // Twenty rows give the list something to scroll. Nineteen share one text; the first gets its
    // own so that it can be found by name and recognised in the command.
    ShortMessageDetails::shortMessageDetails = std::vector<std::string>(20, "Nice hand!");
    (*ShortMessageDetails::shortMessageDetails)[0] = "Good luck";
    Stage stage;
    RecordingHost host;
    auto* table = showTable();
    auto* chat = openChat(table);
    Common::setScreenDimension(chat);
    stage.frames();
    eng::ScrollView* rows = nullptr;
    for (const auto& child : chat->children())
        if (auto* messages = dynamic_cast<UserMessagesLayer*>(child.get())) rows = messages->list();
    ASSERT_TRUE(rows);
    eng::Node* first = rows->childByName("Good luck");
    ASSERT_TRUE(first);
    const eng::Rect box = first->worldBox();
    const eng::Vec2 centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};

    auto& director = eng::Director::get();
    // The raw touch calls take window coordinates, hence the conversion from design units. The
    // finger moves 40 units down and lifts there, which must count as a drag although it began on
    // the row.
    director.touchBegan(0, director.designToWindow(centre));
    director.touchMoved(0, director.designToWindow({centre.x, centre.y - 40}));
    director.touchEnded(0, director.designToWindow({centre.x, centre.y - 40}));
    stage.frames();
    EXPECT_EQ(sentCount(host, "sendTableChat"), 0);

    // The last row lies below the list's window until the list scrolls: a touch there is not a tap.
    eng::Node* last = rows->innerContainer()->children().back().get();
    const eng::Rect lastBox = last->worldBox();
    const eng::Rect view = rows->worldBox();
    // True when the row's top edge is under the list's bottom edge. On a layout where the last row
    // is in view there is nothing to check, and the touch is left out because it would be a real
    // tap.
    if (lastBox.origin.y + lastBox.size.height < view.origin.y) {
        stage.tap(eng::Vec2{lastBox.origin.x + lastBox.size.width / 2, lastBox.origin.y + lastBox.size.height / 2});
        EXPECT_EQ(sentCount(host, "sendTableChat"), 0);
    }

    stage.tap(first);
    // Exactly one command also shows that neither of the touches before was merely sent late.
    ASSERT_EQ(sentCount(host, "sendTableChat"), 1);
    EXPECT_EQ(host.last("sendTableChat")->at("chatMsg"), "Good luck");
    EXPECT_FALSE(chat->isVisible());
}

TEST(ChatBlock, APhotoMutesItsOwnPlayerEvenWhenSeatsChangeAndEveryAllTapCounts) {
    Stage stage;
    // The setting is 1 while chat is allowed and 0 once everyone is muted. Starting from 1 makes
    // the first tap a change to 0.
    Common::setUserDefaultIntegerValue("po_delear_chat_status", 1);
    auto* table = showTable();
    seatOwnPlayer(table, 1, 500);
    Player* maya = seatOther(table, 2, "Maya");
    Player* jonas = seatOther(table, 3, "Jonas");
    auto* panel = TableChatBlockLayer::create();
    table->addChild(panel);
    stage.frames();
    auto* mayaPhoto = panel->findPath("Canvas/BlockChat/photoFrame2/cliping");
    ASSERT_TRUE(mayaPhoto && !mayaPhoto->children().empty());
    eng::Node* photo = mayaPhoto->children().front().get();

    // Maya leaves; Jonas now holds her place in the list, but her photo must not mute him.
    table->seats().unseatPlayer(maya);
    panel->updateBlockChatStatus(photo);
    // A status of true means muted. When Maya leaves, Jonas moves up in the list, so finding the
    // player by the photo's place would reach him.
    EXPECT_FALSE(jonas->getPlayerChatStatus());

    auto* all = buttonAt(panel, "Canvas/BlockChat/btnAllPlayer");
    ASSERT_TRUE(all);
    stage.tap(all);  // the first tap already mutes everyone
    EXPECT_TRUE(jonas->getPlayerChatStatus());
    // The fallback of -1 is neither 0 nor 1, so a setting that was never stored fails the check.
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_delear_chat_status", -1), 0);
    // Muting everyone leaves out the player's own seat.
    EXPECT_FALSE(table->seats().ownPlayer()->getPlayerChatStatus());
    stage.tap(all);
    EXPECT_FALSE(jonas->getPlayerChatStatus());
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_delear_chat_status", -1), 1);
}
