/*
 * Checks the driver's commands against small scenes built by hand. Most tests fill a scene with
 * Shown nodes, put a recording listener on it, hand it to a Driver and compare the touches that
 * arrive with the places expected. Places are design points, and a child's box is relative to its
 * parent, so expected centres are sums along the tree. Failures are compared as exact texts
 * through failureOf(), which makes the wording of the driver's messages part of what is tested.
 * The director and its clock are shared, so times are measured as differences.
 */
#include <array>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "engine/action/Action.h"
#include "engine/layout/Layout.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "tools/drive/Driver.h"
#include "tools/screen/ScreenReader.h"

namespace {

using drive::Driver;
using drive::DriverError;
using drive::Target;

// A plain node that says what it shows, so that the driver's reading of the screen can be checked
// without any particular kind of node.
struct Shown : eng::Node {
    // Kind, text and picture, in that order; this is what targets, tree() and the walk of the
    // screen get to read.
    Description said;
    [[nodiscard]] Description describe() const override { return said; }
};

// Puts the node at the box's origin in the parent's coordinates. The name goes to addChild, so a
// node can be sought by it as well as by what it says it shows. With equal z, a node added later
// is drawn later.
Shown* addShown(eng::Node* parent, const char* name, eng::Rect box, Shown::Description said = {"shown", {}, {}},
                int z = 0) {
    auto* node = eng::Node::make<Shown>();
    node->said = std::move(said);
    node->setContentSize(box.size);
    node->setPosition(box.origin);
    parent->addChild(node, z, name);
    return node;
}

// Records every touch the scene sees, with no hit test of its own.
struct Touches {
    // In order of arrival, in design points.
    std::vector<eng::Vec2> began, moved, ended;
};

// Claims each touch wherever it falls, so a tap that misses its target is still recorded, at the
// wrong place, rather than lost. The listener keeps the pointer, so the Touches must live as long
// as touches can come.
void recordTouches(eng::Node* node, Touches* into) {
    eng::TouchListener listener;
    listener.began = [into](const eng::Touch& t) {
        into->began.push_back(t.location);
        return true;
    };
    listener.moved = [into](const eng::Touch& t) { into->moved.push_back(t.location); };
    listener.ended = [into](const eng::Touch& t) { into->ended.push_back(t.location); };
    node->addTouchListener(std::move(listener));
}

// Allows half a design point on each axis, which at halfSize() is a quarter of a pixel.
void expectNear(eng::Vec2 actual, eng::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
}

// Turns a command's outcome into text. A command that should fail but passes gives "(no failure)",
// which shows up in the comparison; exceptions other than DriverError pass through.
std::string failureOf(const std::function<void()>& command) {
    try {
        command();
    } catch (const DriverError& e) {
        return e.what();
    }
    return "(no failure)";
}

// The window has the design's own shape, so design points and pixels differ only by the scale.
Driver::Options halfSize() {
    // Half of 2400 by 1080 on both axes, so the design point (300, 200) is 150 pixels across and
    // 100 up.
    return {.size = {1200, 540}};
}

}  // namespace

TEST(Driver, TapsTheCentreOfANodeNamedByTextNameOrPicture) {
    auto* scene = eng::Scene::create();
    addShown(scene, "greeting", {{100, 100}, {200, 100}}, {"label", "Hello there", {}});
    addShown(scene, "play", {{600, 300}, {300, 120}});
    addShown(scene, "chip", {{1000, 700}, {80, 80}}, {"sprite", {}, "lobby/chip red.png"});
    Touches touches;
    recordTouches(scene, &touches);
    Driver app(halfSize(), scene);

    struct Case {
        const char* target;
        eng::Vec2 centre;
    };
    // The box of "play" starts at (600, 300) and measures 300 by 120, so its centre is (750, 360).
    // The chip is asked for twice, by its whole path and by its file name alone.
    for (const Case& c : {Case{"Hello there", {200, 150}}, Case{"play", {750, 360}},
                          Case{"lobby/chip red.png", {1040, 740}}, Case{"chip red.png", {1040, 740}}}) {
        SCOPED_TRACE(c.target);
        touches = {};
        app.tap(Target::text(c.target));
        ASSERT_EQ(touches.began.size(), 1u);
        ASSERT_EQ(touches.ended.size(), 1u);
        expectNear(touches.began[0], c.centre);
        expectNear(touches.ended[0], c.centre);
    }
}

TEST(Driver, APictureTargetNamesAPictureAloneWithOrWithoutItsFolders) {
    auto* scene = eng::Scene::create();
    auto* chip = addShown(scene, "chip", {{1000, 700}, {80, 80}}, {"sprite", {}, "lobby/chip.png"});
    // Its text is the same as the chip's file name. It is added after the chip at the same z, so
    // it is the front one when both match.
    auto* caption = addShown(scene, "caption", {{100, 100}, {200, 100}}, {"label", "chip.png", {}});
    auto* named = addShown(scene, "close.png", {{600, 300}, {100, 100}});
    Driver app(halfSize(), scene);

    EXPECT_EQ(app.find(Target::picture("chip.png")), chip);
    EXPECT_EQ(app.find(Target::picture("lobby/chip.png")), chip);
    EXPECT_EQ(app.find(Target::text("chip.png")), caption);  // the front one of what the text names
    EXPECT_EQ(app.find(Target::text("close.png")), named);
    // A picture target ignores names and texts: "close.png" is a node's name here, and "chip" is a
    // name as well, or the picture's file name without its ending.
    EXPECT_EQ(app.find(Target::picture("close.png")), nullptr);
    EXPECT_EQ(app.find(Target::picture("chip")), nullptr);
}

TEST(Driver, TapsTheFrontmostOfNodesWithTheSameText) {
    auto* scene = eng::Scene::create();
    // Added first but with z 5, so it is the z and not the order of adding that puts it in front.
    // Its centre is (850, 150).
    addShown(scene, "top", {{800, 100}, {100, 100}}, {"label", "OK", {}}, 5);
    addShown(scene, "bottom", {{100, 100}, {100, 100}}, {"label", "OK", {}}, 0);
    Touches touches;
    recordTouches(scene, &touches);
    Driver app(halfSize(), scene);

    app.tap(Target::text("OK"));
    ASSERT_EQ(touches.began.size(), 1u);
    expectNear(touches.began[0], {850, 150});
}

TEST(Driver, ReadsATextWithoutTheBlanksAroundIt) {
    auto* scene = eng::Scene::create();
    addShown(scene, "banner", {{100, 900}, {400, 100}}, {"label", " hello from omar\n", {}});
    Driver app(halfSize(), scene);

    EXPECT_NE(app.find(Target::text("hello from omar")), nullptr);
    // Blanks at the ends make no difference, whether the target has them or not. Part of a text,
    // as in the next line, is no match.
    EXPECT_NE(app.find(Target::text(" hello from omar\n")), nullptr);
    EXPECT_EQ(app.find(Target::text("hello")), nullptr);
}

TEST(Driver, FindsTheOneInTheRowOfAnotherText) {
    // Two columns of rows, each with a name over a line of details and an Invite button in the middle of the
    // row, as a list of friends shows them.
    auto* scene = eng::Scene::create();
    struct Row {
        const char* name;
        eng::Vec2 at;
    };
    // Sofia's row is level with Lena's but starts at x 1300, so height alone does not tell whose
    // button is meant.
    for (const Row& row :
         {Row{"Priya", {100, 800}}, Row{"Lena", {100, 640}}, Row{"Omar", {100, 480}}, Row{"Sofia", {1300, 640}}}) {
        auto* line = addShown(scene, "", {row.at, {1000, 150}});
        addShown(line, "", {{20, 90}, {300, 50}}, {"label", row.name, {}});
        // The same details stand in each row, as does "Invite" below, so the name is the one text
        // that tells the rows apart.
        addShown(line, "", {{20, 20}, {300, 40}}, {"label", "Mumbai, India", {}});
        addShown(line, "", {{700, 25}, {200, 100}}, {"button", "Invite", {}});
    }
    Touches touches;
    recordTouches(scene, &touches);
    Driver app(halfSize(), scene);

    struct Case {
        const char* beside;
        eng::Vec2 centre;
    };
    // Priya's row starts at (100, 800) and its button at (700, 25) within it, 200 by 100. The
    // centre is 100 + 700 + 100 = 900 across and 800 + 25 + 50 = 875 up.
    for (const Case& c : {Case{"Priya", {900, 875}}, Case{"Lena", {900, 715}}, Case{"Sofia", {2100, 715}}}) {
        SCOPED_TRACE(c.beside);
        touches = {};
        app.tap(Target::text("Invite").besides(c.beside));
        ASSERT_EQ(touches.began.size(), 1u);
        expectNear(touches.began[0], c.centre);
    }
    // Both parts must be there: a button beside an unknown name is not found, nor is an unknown
    // button beside a known name.
    EXPECT_EQ(app.find(Target::text("Invite").besides("Nobody")), nullptr);
    EXPECT_EQ(app.find(Target::text("Join").besides("Lena")), nullptr);
    EXPECT_EQ(failureOf([&] { app.tap(Target::text("Invite").besides("Nobody")); }),
              "nothing visible is called \"Invite\" beside \"Nobody\"");

    // The same search in script form. The expect only looks, so the count stays at the one tap on
    // Omar's button, whose centre is 480 + 25 + 50 = 555 up.
    std::istringstream script("tap \"Invite\" beside \"Omar\"\nexpect \"Invite\" beside \"Lena\" 1\n");
    std::ostringstream out;
    touches = {};
    app.runScript(script, out);
    ASSERT_EQ(touches.began.size(), 1u);
    expectNear(touches.began[0], {900, 555});
}

TEST(Driver, TapsARowBesideAnotherOnceItStandsStill) {
    // The panel slides up into place over a second, as panels do when they open or come back.
    auto* scene = eng::Scene::create();
    // At y -600 the button already shows, from y 20 to 120, so the tap finds it at once. What is
    // tested is that the tap waits for the panel to stop.
    auto* panel = addShown(scene, "panel", {{0, -600}, {2400, 1080}});
    addShown(panel, "name", {{100, 640}, {300, 60}}, {"label", "Lena", {}});
    addShown(panel, "invite", {{700, 620}, {200, 100}}, {"button", "Invite", {}});
    panel->run(eng::moveTo(1, {0, 0}));
    Touches touches;
    recordTouches(scene, &touches);
    Driver app(halfSize(), scene);

    app.tap(Target::text("Invite").besides("Lena"));
    ASSERT_EQ(touches.began.size(), 1u);
    // The place of rest, 620 + 50 = 670. A tap on the first frame would have landed near y 70.
    expectNear(touches.began[0], {800, 670});
}

TEST(Driver, ATapGivenAnswersAnswersWhatShowsUntilItsRowIsBack) {
    // The panel is away, above the screen, for the own turn; it comes back once CHECK is tapped.
    auto* scene = eng::Scene::create();
    // At y 1200 the row is above the 1080 points of the screen: visible as a node, yet not to be
    // found.
    auto* panel = addShown(scene, "panel", {{0, 1200}, {2400, 1080}});
    addShown(panel, "name", {{100, 640}, {300, 60}}, {"label", "Lena", {}});
    addShown(panel, "invite", {{700, 620}, {200, 100}}, {"button", "Invite", {}});
    const eng::Rect checkBox{{1800, 100}, {200, 100}};
    auto* check = addShown(scene, "check", checkBox, {"button", "CHECK", {}});
    Touches touches;
    eng::TouchListener listener;
    listener.began = [&](const eng::Touch& t) {
        touches.began.push_back(t.location);
        // Reacts to CHECK while it still shows, so that a second touch there cannot start the
        // slide again. The panel then takes 0.4 s to come down.
        if (check->isVisible() && checkBox.contains(t.location)) {
            check->setVisible(false);
            panel->run(eng::moveTo(0.4f, {0, 0}));
        }
        return true;
    };
    scene->addTouchListener(std::move(listener));
    Driver app(halfSize(), scene);

    // Without answers to give, the tap waits its one second in vain and touches nothing, not even
    // CHECK.
    EXPECT_EQ(failureOf([&] { app.tap(Target::text("Invite").besides("Lena"), 1); }),
              "nothing visible is called \"Invite\" beside \"Lena\"");
    EXPECT_TRUE(touches.began.empty());
    std::ostringstream out;
    // Up to 5 s for the row, answering CHECK meanwhile. Two touches follow: the middle of CHECK,
    // then Invite where the panel comes to rest.
    app.runCommand("tap \"Invite\" beside \"Lena\" 5 tapping \"CHECK\"", out);
    ASSERT_EQ(touches.began.size(), 2u);
    expectNear(touches.began[0], {1900, 150});
    expectNear(touches.began[1], {800, 670});
}

TEST(Driver, AnswersEachOfferOnceEachTimeItComesIntoViewWhileWaiting) {
    // CALL shows, goes for a second and comes back; the hand is over at 3 s and its result goes at 5 s.
    auto* scene = eng::Scene::create();
    auto* call = addShown(scene, "call", {{1800, 100}, {200, 100}}, {"button", "CALL", {}});
    auto* over = addShown(scene, "over", {{1000, 500}, {300, 100}}, {"label", "Over", {}});
    over->setVisible(false);
    auto show = [](eng::Node* node, bool shown) { return eng::call([node, shown] { node->setVisible(shown); }); };
    // CALL shows from 0 to 1 s and again from 2 s on; "Over" shows from 3 to 5 s.
    scene->run(eng::sequence(eng::delay(1), show(call, false), eng::delay(1), show(call, true), eng::delay(1),
                             show(over, true), eng::delay(2), show(over, false)));
    Touches touches;
    recordTouches(scene, &touches);
    Driver app(halfSize(), scene);

    // "CHECK" does not exist in this scene, and an answer that is not there is passed over. CALL
    // stays in view for about a second each time but gets one tap for each time it appears, two in
    // all.
    std::istringstream script("expect \"Over\" 5 tapping \"CHECK\" \"CALL\"\n");
    std::ostringstream out;
    app.runScript(script, out);
    ASSERT_EQ(touches.began.size(), 2u);
    expectNear(touches.began[1], {1900, 150});
    // The script ended when "Over" came, at about 3 s, and it stays until 5 s. Half a second is
    // too short to see it go, and the 3 s of the next command are enough.
    EXPECT_EQ(failureOf([&] { app.expectGone(Target::text("Over"), 0.5); }), "\"Over\" was still there after 0.5 s");
    app.runCommand("expect-gone \"Over\" 3", out);
    // Given no answers, waiting for something to go taps nothing, though CALL is in view.
    EXPECT_EQ(touches.began.size(), 2u);
    // CALL has been in view all along, but each command keeps its own account of what it has
    // answered, so this one taps it once more: three touches.
    EXPECT_EQ(failureOf([&] { app.expect(Target::text("Over"), 0.5, {Target::text("CALL")}); }),
              "\"Over\" did not appear within 0.5 s");
    EXPECT_EQ(touches.began.size(), 3u);
}

TEST(Driver, NeverFindsHiddenOrOffScreenNodes) {
    auto* scene = eng::Scene::create();
    addShown(scene, "hidden", {{100, 100}, {100, 100}})->setVisible(false);
    // "inside" is itself set visible; it must be missed because its parent is hidden.
    auto* closed = addShown(scene, "panel", {{300, 100}, {400, 400}});
    closed->setVisible(false);
    addShown(closed, "inside", {{10, 10}, {50, 50}});
    // Starts at x 5000, far beyond the 2400 points of the width.
    addShown(scene, "away", {{5000, 100}, {100, 100}});
    Driver app(halfSize(), scene);

    for (const char* name : {"hidden", "inside", "away"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(app.find(Target::text(name)), nullptr);
        EXPECT_EQ(failureOf([&] { app.tap(Target::text(name)); }),
                  std::string("nothing visible is called \"") + name + "\"");
    }
}

// The one walk of the shown tree that finding, the checks, the monkey and the hostile sights share: from any node,
// in drawing order, and nothing of what is hidden.
TEST(Driver, WalksWhatShowsBelowANodeInDrawingOrder) {
    auto* scene = eng::Scene::create();
    addShown(scene, "beside", {{0, 0}, {10, 10}});
    auto* panel = addShown(scene, "panel", {{100, 100}, {400, 400}});
    addShown(panel, "front", {{10, 10}, {50, 50}}, {"shown", {}, {}}, 1);
    // A negative z puts a child behind its parent, so "back" comes before "panel" in the walk and
    // "front" after it.
    addShown(panel, "back", {{10, 10}, {50, 50}}, {"shown", {}, {}}, -1);
    auto* closed = addShown(panel, "closed", {{10, 10}, {50, 50}});
    closed->setVisible(false);
    addShown(closed, "inside", {{10, 10}, {50, 50}});
    Driver app(halfSize(), scene);

    const auto walked = [](eng::Node& root) {
        std::vector<std::string> names;
        screen::forEachShown(root, [&](eng::Node& node) { names.push_back(node.name()); });
        return names;
    };
    EXPECT_EQ(walked(*panel), (std::vector<std::string>{"back", "panel", "front"}));
    // A hidden node gives nothing even when the walk starts from it.
    EXPECT_TRUE(walked(*closed).empty());
    std::vector<std::string> all;
    // Without a root the walk starts at the scene that runs, and so lists the scene itself first.
    screen::forEachShown([&](eng::Node& node) { all.push_back(node.name()); });
    EXPECT_EQ(all, (std::vector<std::string>{scene->name(), "beside", "back", "panel", "front"}));
}

TEST(Driver, TapsAndDragsAtDesignPoints) {
    auto* scene = eng::Scene::create();
    Touches touches;
    recordTouches(scene, &touches);
    Driver app(halfSize(), scene);

    app.tap(Target::at(300, 200));
    ASSERT_EQ(touches.began.size(), 1u);
    expectNear(touches.began[0], {300, 200});

    touches = {};
    // A drag is one touch: it begins once, ends once and moves in between.
    app.drag({100, 500}, {900, 500});
    ASSERT_EQ(touches.began.size(), 1u);
    ASSERT_EQ(touches.ended.size(), 1u);
    expectNear(touches.began[0], {100, 500});
    expectNear(touches.ended[0], {900, 500});
    ASSERT_FALSE(touches.moved.empty());
    // Each move must be further right than the last, so the finger neither stands still nor jumps
    // back on its way.
    for (std::size_t i = 1; i < touches.moved.size(); ++i) EXPECT_GT(touches.moved[i].x, touches.moved[i - 1].x);
}

// Beside a list nothing is dragged; on a list of fifteen rows that shows the first two, the drags go on until
// "Row 14", far below the screen, shows.
TEST(Driver, DragsAListUntilTheRowSoughtShowsButOnlyWhereAListIs) {
    std::ostringstream out;
    {
        // A scene that takes touches but holds no list, so the drags have nothing to act on and
        // the command just waits out its 2 s.
        auto* scene = eng::Scene::create();
        Touches touches;
        recordTouches(scene, &touches);
        Driver app(halfSize(), scene);
        EXPECT_EQ(failureOf([&] { app.runCommand("drag 600 150 600 450 until \"Row 14\" 2", out); }),
                  "\"Row 14\" did not appear within 2 s");
        EXPECT_TRUE(touches.began.empty()) << "dragged where no list is";
    }
    auto* scene = eng::Scene::create();
    auto* list = eng::ScrollView::create({600, 400});
    list->setPosition(300, 100);
    // Fifteen rows of 200 points make 3000, and the view of 400 holds two of them.
    list->setInnerContainerSize({600, 3000});
    scene->addChild(list);
    for (int i = 0; i < 15; ++i) {
        const std::string text = "Row " + std::to_string(i);
        auto* row = eng::Node::make<Shown>();
        row->said = {"label", text, {}};
        row->setContentSize({600, 200});
        // y grows upwards, so Row 0 is at 2800, the top, and Row 14 at 0, the bottom.
        row->setPosition(0, 2800.0f - 200.0f * float(i));
        list->addChild(row);
    }
    Driver app(halfSize(), scene);
    ASSERT_FALSE(app.find(Target::text("Row 14")));
    // The drag goes up 300 points inside the list, which spans y 100 to 500. Row 14's top is 2400
    // points below the view at first, so one drag's length does not reach it and the command has
    // to repeat.
    EXPECT_EQ(failureOf([&] { app.runCommand("drag 600 150 600 450 until \"Row 14\" 30", out); }), "(no failure)");
    EXPECT_TRUE(app.find(Target::text("Row 14")));
    // A row that does not exist: the time limit ends the drags.
    EXPECT_EQ(failureOf([&] { app.runCommand("drag 600 150 600 450 until \"Row 99\" 3", out); }),
              "\"Row 99\" did not appear within 3 s");
}

TEST(Driver, WaitsInVirtualTimeAndExpectsWhatAppearsLate) {
    auto* scene = eng::Scene::create();
    auto* late = addShown(scene, "late", {{100, 100}, {100, 100}});
    late->setVisible(false);
    // Counted in the driver's virtual time, so the test does not sleep for two real seconds.
    scene->scheduleOnce(
        "show", [late] { late->setVisible(true); }, 2.0f);
    Driver app(halfSize(), scene);

    double before = eng::Director::get().time();
    EXPECT_EQ(failureOf([&] { app.expect(Target::text("late"), 1); }), "\"late\" did not appear within 1 s");
    app.expect(Target::text("late"), 3);
    double waited = eng::Director::get().time() - before;
    // The failed wait used 1 s, and the second returned when the node came, about 1 s later. Had
    // it sat out its full 3 s, the sum would be 4.
    EXPECT_GT(waited, 1.9);
    EXPECT_LT(waited, 2.2);

    before = eng::Director::get().time();
    app.wait(1.5);
    // Time moves in whole frames, so a wait may differ from what was asked by up to one.
    EXPECT_NEAR(eng::Director::get().time() - before, 1.5, Driver::kFrameSeconds);
}

TEST(Driver, ExpectsTheSceneThatReplacesTheRunningOne) {
    auto* first = eng::Scene::create();
    first->setName("First");
    // Swaps the running scene one second in, while the driver is inside a command.
    first->scheduleOnce(
        "next",
        [] {
            auto* next = eng::Scene::create();
            next->setName("Next");
            eng::Director::get().replaceScene(next);
        },
        1.0f);
    Driver app(halfSize(), first);

    app.expectScene("First", 0);
    // The message gives the scene that runs as well as the one wanted. The half second it used
    // brings the change within reach of the next line's 1 s.
    EXPECT_EQ(failureOf([&] { app.expectScene("Next", 0.5); }), "the scene is \"First\", not \"Next\", after 0.5 s");
    app.expectScene("Next", 1);
}

TEST(Driver, TreeListsEveryVisibleNodeAsJson) {
    auto* scene = eng::Scene::create();
    scene->setName("Lobby");
    auto* panel = addShown(scene, "panel", {{100, 200}, {400, 300}});
    addShown(panel, "title", {{10, 20}, {200, 50}}, {"label", "Say \"hi\"", {}});
    addShown(scene, "gone", {{0, 0}, {10, 10}})->setVisible(false);
    Driver app(halfSize(), scene);

    auto lines = app.tree();
    // The scene, the panel and its title, parents before children here; the hidden node is left
    // out. The title is therefore lines[2].
    ASSERT_EQ(lines.size(), 3u);
    rapidjson::Document first, title;
    first.Parse(lines[0].c_str());
    title.Parse(lines[2].c_str());
    ASSERT_FALSE(first.HasParseError()) << lines[0];
    ASSERT_FALSE(title.HasParseError()) << lines[2];
    EXPECT_STREQ(first["kind"].GetString(), "scene");
    EXPECT_STREQ(first["name"].GetString(), "Lobby");
    EXPECT_STREQ(title["kind"].GetString(), "label");
    // The quotes in the text must be escaped in the line, or it would not parse back to the same
    // text.
    EXPECT_STREQ(title["text"].GetString(), "Say \"hi\"");
    EXPECT_STREQ(title["picture"].GetString(), "");
    const auto& box = title["box"];
    ASSERT_EQ(box.Size(), 4u);
    // The box is given in the scene's coordinates: 100 + 10 and 200 + 20, with the node's own size
    // after them.
    EXPECT_DOUBLE_EQ(box[0].GetDouble(), 110);
    EXPECT_DOUBLE_EQ(box[1].GetDouble(), 220);
    EXPECT_DOUBLE_EQ(box[2].GetDouble(), 200);
    EXPECT_DOUBLE_EQ(box[3].GetDouble(), 50);
}

TEST(Driver, KeysArriveAsPressAndRelease) {
    auto* scene = eng::Scene::create();
    std::vector<std::string> keys;
    eng::KeyListener listener;
    listener.pressed = [&](eng::KeyEvent& e) { keys.push_back("down " + std::to_string(int(e.key))); };
    listener.released = [&](eng::KeyEvent& e) { keys.push_back("up " + std::to_string(int(e.key))); };
    scene->addKeyListener(std::move(listener));
    Driver app(halfSize(), scene);

    app.key(eng::Key::Back);
    app.key(eng::Key::Enter);
    std::string back = std::to_string(int(eng::Key::Back)), enter = std::to_string(int(eng::Key::Enter));
    // Each key is released before the next goes down, and a key gives one press and one release.
    EXPECT_EQ(keys, (std::vector<std::string>{"down " + back, "up " + back, "down " + enter, "up " + enter}));
}

TEST(Driver, BackgroundAndForegroundReachTheApp) {
    auto* scene = eng::Scene::create();
    std::vector<std::string> heard;
    auto& director = eng::Director::get();
    director.listen(scene, "background", [&] { heard.push_back("background"); });
    director.listen(scene, "foreground", [&] { heard.push_back("foreground"); });
    Driver app(halfSize(), scene);

    app.background();
    // Already in the background, so this call must not be announced a second time.
    app.background();
    app.foreground();
    EXPECT_EQ(heard, (std::vector<std::string>{"background", "foreground"}));
}

TEST(Driver, FailsOnAnAssetThatDoesNotExist) {
    auto* scene = eng::Scene::create();
    Driver app(halfSize(), scene);
    // With a delay of 0 the load happens inside a frame of the wait below. The failure therefore
    // has to come out of whichever command runs that frame, not out of the load itself.
    scene->scheduleOnce(
        "picture", [] { eng::TextureCache::get().load("nowhere/missing.png"); }, 0);
    EXPECT_EQ(failureOf([&] { app.wait(0.1); }),
              "the app asked for a picture that does not exist: \"nowhere/missing.png\"");
    app.wait(0.1);  // reported once

    scene->scheduleOnce(
        "layout", [] { eng::Layout::load("creator/Nowhere.ccreator"); }, 0);
    std::string failure = failureOf([&] { app.wait(0.1); });
    // Compares just the beginning of the message, so that more may follow the path.
    EXPECT_EQ(failure.rfind("the app asked for a layout that cannot be loaded: \"creator/Nowhere.ccreator\"", 0), 0u)
        << failure;
}

TEST(Driver, ScriptsRunLineByLineAndNameTheLineThatFails) {
    auto* scene = eng::Scene::create();
    addShown(scene, "play", {{600, 300}, {300, 120}}, {"label", "Play \"now\"", {}});
    Touches touches;
    recordTouches(scene, &touches);
    Driver app(halfSize(), scene);

    std::istringstream script(
        "# a comment\n"
        "\n"
        "tap \"Play \\\"now\\\"\"   # the label\n"
        "tap 10 20\n"
        "wait 0.5\n"
        "tree\n"
        "tap \"Nowhere\"\n"
        "tap 1 2\n");
    std::ostringstream out;
    // The failure names the line, and shows what was on the screen instead.
    const std::string failure = failureOf([&] { app.runScript(script, out); });
    EXPECT_EQ(failure.substr(0, failure.find('\n')), "line 7: nothing visible is called \"Nowhere\"");
    EXPECT_NE(failure.find("\n  on screen: scene \""), std::string::npos) << failure;
    // The list of what is on the screen gives texts as they are, with bare quotes, while the
    // tree's JSON at the end of this test escapes them.
    EXPECT_NE(failure.find(", \"Play \"now\"\""), std::string::npos) << failure;
    ASSERT_EQ(touches.began.size(), 2u);
    expectNear(touches.began[0], {750, 360});
    expectNear(touches.began[1], {10, 20});
    // What was written before the failure is kept in the output.
    EXPECT_NE(out.str().find("\"text\":\"Play \\\"now\\\"\""), std::string::npos) << out.str();
}

TEST(Driver, RefusesMalformedCommandsWithOneClearLine) {
    const char* kDragUsage = "drag: usage: drag X1 Y1 X2 Y2 [until TARGET [SECONDS] [tapping \"text\"...]]";
    const char* kNotAnEvent =
        "event: expected one JSON object of texts, or {\"list\":[...]}, {\"tables\":[[...]]} or "
        "{\"snapshot\":{\"users\":[...],\"extras\":[...]}}";
    // One driver takes all the lines in turn, so a refused command must leave it able to take the
    // next.
    Driver app(halfSize(), eng::Scene::create());
    std::ostringstream out;
    struct Case {
        const char* line;
        const char* failure;
    };
    // The cases cover unknown commands, missing or unquoted targets, "tapping" with no text after
    // it, bad numbers, and names or files that do not exist. Each message starts with the
    // command's name, save for an unknown command and an unclosed quote.
    for (const Case& c : {
             Case{"jump", "unknown command \"jump\""},
             Case{"tap", "tap: expected a target: \"text\", \"name\", \"picture.png\" or X Y"},
             Case{"tap Play", "tap: expected a target: \"text\", \"name\", \"picture.png\" or X Y"},
             Case{"tap \"Play", "a text has no closing quote"},
             Case{"tap \"Play\" 5 tapping", "tap: usage: tap TARGET [SECONDS] [tapping \"text\"...]"},
             Case{"expect \"Over\" 5 tapping", "expect: usage: expect TARGET [SECONDS] [tapping \"text\"...]"},
             Case{"expect-gone \"Over\" soon", "expect-gone: expected a number, not \"soon\""},
             Case{"drag 1 2 3", kDragUsage},
             Case{"drag 1 2 3 4 until", kDragUsage},
             Case{"drag 1 2 3 4 to \"Row\"", kDragUsage},
             Case{"drag 1 2 3 4 until \"Row\" 5 tapping", kDragUsage},
             Case{"wait soon", "wait: expected a number, not \"soon\""},
             Case{"wait -1", "wait: seconds cannot be negative"},
             Case{"key space", "key: unknown key \"space\" (back or enter)"},
             Case{"type hello", "type: expected a text in double quotes, not hello"},
             Case{"event", "event: usage: event JSON"},
             Case{"event [1]", kNotAnEvent},
             Case{"event {\"cmd\": 1}", kNotAnEvent},
             Case{"event {\"cmd\": \"connection\"", kNotAnEvent},
             Case{"screens all", "screens: usage: screens"},
             Case{"open Home", "open: no screen is called \"Home\"; `screens` lists them"},
             Case{"open", "open: usage: open NAME"},
             Case{"gallery", "gallery: usage: gallery DIR"},
             Case{"monkey 1.5", "monkey: expected a whole number of inputs"},
             Case{"monkey many", "monkey: expected a number, not \"many\""},
             Case{"replay hands.txt", "replay: cannot read \"hands.txt\""},
         }) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(failureOf([&] { app.runCommand(c.line, out); }), c.failure);
    }
}

TEST(Driver, KeepsItsTemporaryDataFolderOnlyWhileItRuns) {
    std::string dir;
    {
        Driver app(halfSize(), eng::Scene::create());
        // Copied out, since the driver is gone when the path is looked at again.
        dir = app.dataDir();
        EXPECT_TRUE(std::filesystem::is_directory(dir));
    }
    // Leaving the block ended the driver, and the folder must go with it.
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(Driver, ShotsArePicturesOfTheFrameAtTheWindowSize) {
    auto* scene = eng::Scene::create();
    // 1200 design points wide, the left half of the scene; at half size that is pixels 0 to 599.
    scene->addChild(eng::ColorLayer::create({230, 40, 60, 255}, {1200, 1080}));
    Driver app(halfSize(), scene);
    // Written into the driver's own temporary folder, so it goes away together with the driver.
    std::string file = app.dataDir() + "/frame.png";

    app.shot(file);
    auto picture = eng::Image::load(file);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 1200);
    ASSERT_EQ(picture->height, 540);
    // Pixel 300 is in the middle of the coloured half and pixel 900 in the middle of the bare one,
    // both well clear of the edge at 600.
    const std::uint8_t* left = picture->pixel(300, 270);
    const std::uint8_t* right = picture->pixel(900, 270);
    EXPECT_EQ((std::array<int, 3>{left[0], left[1], left[2]}), (std::array<int, 3>{230, 40, 60}));
    EXPECT_NE(right[0], 230);

    // The folder does not exist, so the file cannot be opened; the command has to fail rather than
    // pass without a picture.
    EXPECT_EQ(failureOf([&] { app.shot("/nonexistent folder/frame.png"); }),
              "shot: cannot write /nonexistent folder/frame.png");
}
