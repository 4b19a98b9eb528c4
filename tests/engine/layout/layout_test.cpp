/*
 * Builds node trees from layout text and layout files and checks the type, place and fields of the
 * nodes that come out. Many of the tests parse the same small screen and look at one aspect of it
 * each; the others bring their own text or load a layout from the asset folder. The fixture sets
 * the asset root first, because pictures and layout files are found through it, and it collects
 * the names that Layout reports as missing, so that tests can check failures as well as results.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/layout/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"

namespace eng {
namespace {

// A small screen: a panel with a title, two buttons at different depths and z, and a list.
constexpr const char* kFixture = R"({
  "format": "tavlin-layout", "version": 1, "design": [2400, 1080],
  "nodes": [
    {"name": "Canvas", "size": [2400, 1080], "children": [
      {"kind": "sprite", "name": "panel", "picture": "popup_box.png", "position": [1200, 540],
       "opacity": 200, "colour": "#ffd166", "children": [
        {"kind": "label", "name": "title", "position": [700, 600], "text": "Hello", "font": "Roboto-Bold.ttf",
         "font_size": 56, "text_colour": "#ffd166", "dimensions": [1100, 300], "overflow": "shrink",
         "h_align": "left"},
        {"kind": "button", "name": "ok", "position": [1000, 130], "normal": "SGreen-btn.png", "title": "OK",
         "title_size": 50, "z": 5, "tag": 7},
        {"kind": "node", "name": "ok", "z": -1, "anchor": [0.5, 0.5], "scale": [2, -1], "rotation": 30,
         "visible": false}
      ]},
      {"kind": "scroll-view", "name": "list", "size": [600, 400], "inner_size": [600, 1200], "children": [
        {"kind": "label", "name": "row", "text": "first row"}
      ]}
    ]}
  ]
})";

class LayoutTest : public testing::Test {
protected:
    void SetUp() override {
        Files::get().setAssetRoot(TAVLIN_ASSET_DIR);
        Layout::setMissingHandler([this](const std::string& file, const std::string&) { missing.push_back(file); });
    }
    // Names passed to the missing handler, in the order of the reports; the handler's second
    // argument is dropped.
    std::vector<std::string> missing;
};

TEST_F(LayoutTest, TheTreeHasTheFilesDepthAndNamesSoPathsAndParentsWork) {
    Node* root = Layout::fromText(kFixture, "fixture");
    ASSERT_NE(root, nullptr);
    // The root is an extra node above the "nodes" list and takes the design size. Canvas, the
    // list's single entry, is therefore its only child, and paths start at Canvas.
    EXPECT_EQ(root->contentSize(), (Size{2400, 1080}));
    ASSERT_EQ(root->childCount(), 1u);

    auto* title = root->find<Label>("Canvas/panel/title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->parent()->name(), "panel");
    EXPECT_EQ(title->parent()->parent()->name(), "Canvas");
    EXPECT_EQ(title->parent()->parent()->parent(), root);

    // Two children named "ok": lookup takes the lowest z, the plain node.
    Node* first = root->findPath("Canvas/panel/ok");
    ASSERT_NE(first, nullptr);
    // The button comes first in the text but has z 5, while the plain node has z -1. A null cast
    // shows that z decided and not the order in the file.
    EXPECT_EQ(dynamic_cast<Button*>(first), nullptr);
    EXPECT_EQ(first->localZ(), -1);
}

TEST_F(LayoutTest, CommonFieldsPlaceAndColourTheNode) {
    Node* root = Layout::fromText(kFixture, "fixture");
    ASSERT_NE(root, nullptr);
    Node* panel = root->findPath("Canvas/panel");
    EXPECT_EQ(panel->position(), (Vec2{1200, 540}));
    EXPECT_EQ(panel->opacity(), 200);
    // The colour string is read as three hex pairs: ff, d1, 66.
    EXPECT_EQ(panel->color(), (Color3{0xff, 0xd1, 0x66}));

    // This path gives the plain node, since it has the lower z of the two named "ok".
    Node* plain = root->findPath("Canvas/panel/ok");
    EXPECT_EQ(plain->anchor(), (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(plain->scaleX(), 2);
    EXPECT_FLOAT_EQ(plain->scaleY(), -1);
    EXPECT_FLOAT_EQ(plain->rotation(), 30);
    EXPECT_FALSE(plain->isVisible());

    // A path cannot reach the button, whose name is shared with a node of lower z, so it is picked
    // out by its type.
    Button* ok = nullptr;
    for (const auto& c : panel->children())
        if (auto* b = dynamic_cast<Button*>(c.get())) ok = b;
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->tag(), 7);
    EXPECT_EQ(ok->localZ(), 5);
    EXPECT_EQ(ok->titleText(), "OK");
}

TEST_F(LayoutTest, PicturesComeFromTheBuiltAssetsAtTheirOwnSize) {
    Node* root = Layout::fromText(kFixture, "fixture");
    ASSERT_NE(root, nullptr);
    auto* panel = root->find<Sprite>("Canvas/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->file(), "popup_box.png");
    // The layout gives the panel no size, so it takes that of its picture.
    EXPECT_EQ(panel->contentSize(), (Size{1400, 720}));
    // The tag is unique where the name is not, so it leads straight to the button.
    auto* ok = root->find<Node>("Canvas/panel")->childByTag(7);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->contentSize(), (Size{440, 140}));
}

TEST_F(LayoutTest, LabelsTakeTheirTextAndLook) {
    Node* root = Layout::fromText(kFixture, "fixture");
    ASSERT_NE(root, nullptr);
    auto* title = root->find<Label>("Canvas/panel/title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_EQ(title->font(), "Roboto-Bold.ttf");
    EXPECT_FLOAT_EQ(title->fontSize(), 56);
    EXPECT_EQ(title->dimensions(), (Size{1100, 300}));
    EXPECT_EQ(title->overflow(), Overflow::Shrink);
    EXPECT_EQ(title->horizontalAlignment(), HAlign::Left);
    // The layout's colour has no alpha part; the label's text colour gets 0xff, fully opaque.
    EXPECT_EQ(title->textColor(), (Color4{0xff, 0xd1, 0x66, 0xff}));
}

TEST_F(LayoutTest, AScrollViewsChildrenAreItsContent) {
    Node* root = Layout::fromText(kFixture, "fixture");
    ASSERT_NE(root, nullptr);
    auto* list = root->find<ScrollView>("Canvas/list");
    ASSERT_NE(list, nullptr);
    // The content is three times as high as the view: 1200 points against 400.
    EXPECT_EQ(list->innerContainerSize(), (Size{600, 1200}));
    auto* row = list->child<Label>("row");
    ASSERT_NE(row, nullptr);
    // The list finds the row by name although the row's parent is the inner container. Code that
    // climbs from a row to its list has to count that extra step.
    EXPECT_EQ(row->parent(), list->innerContainer());
}

TEST_F(LayoutTest, AListsChildrenAreItsItemsInOrderAndAnEditBoxTakesItsFields) {
    // The first item has z 9 and the name "b", so sorting by z or by name would put it second.
    // Only the order of the text gives b, a.
    Node* root = Layout::fromText(R"({"format": "tavlin-layout", "version": 1, "nodes": [
        {"kind": "list-view", "name": "rows", "size": [400, 300], "spacing": 10, "children": [
          {"kind": "label", "name": "b", "text": "second", "z": 9}, {"kind": "label", "name": "a", "text": "first"}]},
        {"kind": "edit-box", "name": "email", "size": [600, 90], "picture": "Transparent-box.png",
         "placeholder": "E-mail", "max_length": 40, "password": true, "text": "ab"}]})",
                                  "list");
    ASSERT_NE(root, nullptr);
    auto* rows = root->child<ListView>("rows");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->itemCount(), 2u);
    EXPECT_EQ(rows->item(0)->name(), "b");
    EXPECT_EQ(rows->item(1)->name(), "a");
    EXPECT_FLOAT_EQ(rows->itemsMargin(), 10);

    auto* email = root->child<EditBox>("email");
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->placeholder(), "E-mail");
    EXPECT_EQ(email->maxLength(), 40);
    // The password flag does not change what text() returns: the real characters, not a mask.
    EXPECT_EQ(email->text(), "ab");
    EXPECT_EQ(email->contentSize(), (Size{600, 90}));
}

// Each bad input fails for its own reason: no such file, no format field, no text at all, and a
// version other than 1. All of them give null, so a caller has to test the pointer before using
// the tree.
TEST_F(LayoutTest, AMissingOrForeignFileGivesNullAndIsReportedOnce) {
    EXPECT_EQ(Layout::load("creator/NoSuchLayout.ccreator"), nullptr);
    // The second load fails like the first but adds no second entry to the list of reports.
    EXPECT_EQ(Layout::load("creator/NoSuchLayout.ccreator"), nullptr);
    EXPECT_EQ(Layout::fromText("{\"nodes\": []}", "foreign"), nullptr);
    EXPECT_EQ(Layout::fromText("", "empty"), nullptr);
    EXPECT_EQ(Layout::fromText(R"({"format": "tavlin-layout", "version": 2, "nodes": []})", "future"), nullptr);
    // For text that is parsed directly, the name reported is the second argument of fromText.
    EXPECT_EQ(missing, (std::vector<std::string>{"creator/NoSuchLayout.ccreator", "foreign", "empty", "future"}));
}

TEST_F(LayoutTest, AnUnknownKindStillKeepsItsPlaceInTheTree) {
    Node* root = Layout::fromText(R"({"format": "tavlin-layout", "version": 1, "nodes": [
        {"name": "Canvas", "children": [{"kind": "hologram", "name": "odd", "children": [{"name": "inside"}]}]}]})",
                                  "odd");
    ASSERT_NE(root, nullptr);
    // A path through the unknown node still resolves, so one unfamiliar kind does not cost the
    // layout the children below it.
    EXPECT_NE(root->findPath("Canvas/odd/inside"), nullptr);
}

// Ties the layout file to the paths that code looks up in it. Renaming or moving one of these
// nodes in the file breaks the lookup at run time, with nothing to show for it when compiling.
TEST_F(LayoutTest, TheMessagePopupsLayoutHasEveryNodeThePopupsLookFor) {
    Node* root = Layout::load("creator/MessagePopups.ccreator");
    ASSERT_NE(root, nullptr);
    for (const char* path : {"Canvas/MessagePopups/ExitPopup/exitLbl", "Canvas/MessagePopups/ExitPopup/descLbl",
                             "Canvas/MessagePopups/CommonPopup/exitLbl", "Canvas/MessagePopups/CommonPopup/descLbl"}) {
        EXPECT_NE(root->find<Label>(path), nullptr) << path;
    }
    for (const char* path : {"Canvas/MessagePopups/ExitPopup/yesBtn", "Canvas/MessagePopups/ExitPopup/noBtn",
                             "Canvas/MessagePopups/CommonPopup/CommonPopup/box/btn1",
                             "Canvas/MessagePopups/CommonPopup/CommonPopup/box/btn2",
                             "Canvas/MessagePopups/CommonPopup/CommonPopup/box/btn3"}) {
        EXPECT_NE(root->find<Button>(path), nullptr) << path;
    }
    // The popup climbs four parents from a button to itself: the button's ancestors are exactly these.
    Node* yes = root->findPath("Canvas/MessagePopups/ExitPopup/yesBtn");
    ASSERT_NE(yes, nullptr);
    // The four steps are ExitPopup, MessagePopups, Canvas and root. A wrapper node added between
    // them would make the climb end one node short.
    EXPECT_EQ(yes->parent()->parent()->parent()->parent(), root);
    // The popup is hidden in the file itself, so it has to be made visible before it can be drawn.
    EXPECT_FALSE(root->findPath("Canvas/MessagePopups/ExitPopup")->isVisible());
    EXPECT_TRUE(missing.empty());
}

}  // namespace
}  // namespace eng
