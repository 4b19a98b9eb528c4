/*
 * Checks the emoji picker for a seat, the column of chat icons and the emoji wheel: what they
 * show, what a tap sends and what closes them. The picker takes its set and its list of names from
 * the user defaults and shows a name only if its icon file is there, so settings and files are
 * prepared before it is created. After a touch or key the tests let some time pass, then look the
 * overlay up under the table to see whether it has gone.
 */
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/table/overlays/EmojiLayer.h"
#include "core/table/overlays/Game_Emoji_Layer.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "tests/core/table/overlays/OverlayFixture.h"

using namespace overlaytest;

namespace {

/// Writes the downloaded icon of each listed number, as start-up would.
void downloadIcons(const std::string& set, std::initializer_list<int> numbers) {
    // The same picture is written for every number and set, because the tests depend on a file
    // being there and not on what it shows.
    auto bytes = eng::Files::get().readBytes("server/resources/Emoji/boy/icon-1.png");
    // In a helper a failed assertion leaves only the helper; the calling test goes on and fails
    // later for want of icons.
    ASSERT_TRUE(bytes);
    for (int number : numbers)
        eng::Files::get().writeBytes(Game_Emoji_Layer::iconFile(set, number), bytes->data(), bytes->size());
}

// Collects the panel's direct children named "big" in child order, so an index here is the emoji's
// place in the picker.
std::vector<eng::Node*> icons(Game_Emoji_Layer* picker) {
    std::vector<eng::Node*> out;
    for (const auto& child : picker->panel()->children())
        if (child->name() == "big") out.push_back(child.get());
    return out;
}

}  // namespace

TEST(EmojiPicker, ShowsTheListedEmojiWithIconsAndSkipsTheMissingOnes) {
    Stage stage;
    // The value 1 selects the girl set and its list; the next test uses 0 for the boy set.
    Common::setUserDefaultIntegerValue("po_show_girl_emoji", 1);
    Common::setUserDefaultStringValue("Girl_emo_list", "angry,cry,love,whistle,brand_new");
    downloadIcons("girl", {1, 9, 12, 8});  // no icon for "cry"; the unknown name takes number 8's
    auto* table = showTable();
    auto* picker = Game_Emoji_Layer::create(4);
    table->addChild(picker);
    stage.wait(0.3f);
    auto shown = icons(picker);
    ASSERT_EQ(shown.size(), 4u);
    std::vector<int> tags;
    for (auto* icon : shown) tags.push_back(icon->tag());
    // The order is that of the list, not of the numbers. "cry" leaves no hole: "whistle", fourth
    // in the list, becomes the third icon, and "brand_new" comes last with number 8.
    EXPECT_EQ(tags, (std::vector<int>{1, 9, 12, 8}));
    // Three to a row: the fourth starts the next row under the first.
    EXPECT_FLOAT_EQ(shown[3]->position().x, shown[0]->position().x);
    EXPECT_LT(shown[3]->position().y, shown[0]->position().y);
    EXPECT_GT(shown[1]->position().x, shown[0]->position().x);
}

TEST(EmojiPicker, AnIconThrowsTheEmojiOnceAtTheOwnSeatAndATapOutsideOnlyCloses) {
    Stage stage;
    RecordingHost host;
    Common::setUserDefaultIntegerValue("po_show_girl_emoji", 0);
    Common::setUserDefaultStringValue("Boy_emo_list", "angry,love,brand_new");
    downloadIcons("boy", {1, 9, 8});
    auto* table = showTable();
    auto* picker = Game_Emoji_Layer::create(4);
    table->addChild(picker);
    stage.wait(0.3f);
    // Index 2 is "brand_new", which falls back to number 8. The command therefore carries that
    // number's name, "bye_bye", and not the name from the list.
    stage.tap(icons(picker)[2]);
    stage.wait(0.3f);
    EXPECT_EQ(host.sent.size(), 1u);
    ASSERT_TRUE(host.last("sendEmoji"));
    // The whole command is compared, so an extra entry fails as well as a wrong one. The 4 is the
    // seat given to create.
    EXPECT_EQ(*host.last("sendEmoji"), (HostCommand{{"funcName", "sendEmoji"},
                                                    {"receiveChairId", "4"},
                                                    {"emojiName", "bye_bye"},
                                                    {"emoji_folder_name", "boy"}}));
    EXPECT_FALSE(table->childByName(Game_Emoji_Layer::kNodeName));

    picker = Game_Emoji_Layer::create(4);
    table->addChild(picker);
    stage.wait(0.3f);
    stage.key(eng::Key::Back);
    // The back key must leave the picker open; the tap outside the panel is what closes it.
    EXPECT_TRUE(table->childByName(Game_Emoji_Layer::kNodeName));
    stage.tap(eng::Vec2{2200, 1000});
    stage.wait(0.3f);
    EXPECT_FALSE(table->childByName(Game_Emoji_Layer::kNodeName));
    EXPECT_EQ(host.sent.size(), 1u);
}

TEST(ChatIcons, OpensAColumnAndAnyTapClosesAndRemovesIt) {
    Stage stage;
    auto* table = showTable();
    auto* icons = ChatIconsLayer::create();
    table->addChild(icons);
    stage.wait(0.5f);
    EXPECT_TRUE(icons->isOpen());
    stage.tap(eng::Vec2{600, 600});
    stage.wait(0.5f);
    // Counting the table's children, and not looking for one name, shows that nothing else was
    // left behind.
    EXPECT_EQ(table->children().size(), 0u);
}

TEST(EmojiWheel, TheBackKeyOrASwipeAcrossClosesItAndATapDoesNot) {
    // The slides differ in their sideways distance: 25 units leave the wheel open and 40 close it,
    // in either direction. Moving 600 units straight up does not count.
    struct Case {
        const char* what;
        eng::Vec2 from, to;  // equal: a tap; none: the back key
        bool closes;
    } cases[] = {
        {"a tap", {1200, 540}, {1200, 540}, false},
        {"a short slide", {1200, 540}, {1225, 540}, false},
        {"a slide upwards", {1200, 300}, {1200, 900}, false},
        {"a swipe to the left", {1200, 540}, {1160, 540}, true},
        {"a swipe to the right", {1200, 540}, {1400, 600}, true},
        {"the back key", {}, {}, true},
    };
    for (const Case& c : cases) {
        Stage stage;
        auto* table = showTable();
        table->addChild(EmojiLayer::create(0));
        // This test must come first. The back key case has from and to both at zero, so the
        // comparison below would take it for a tap.
        if (c.from == eng::Vec2{})
            stage.key(eng::Key::Back);
        else if (c.from == c.to)
            stage.tap(c.from);
        else
            stage.drag(c.from, c.to);
        stage.wait(0.3f);
        EXPECT_EQ(table->childByName(EmojiLayer::kNodeName) == nullptr, c.closes) << c.what;
    }
}
