// The driver's layout check on small scenes, each with one fault or its sound twin.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Clip.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "tools/drive/Driver.h"
#include "tools/drive/check/IntendedFindings.h"
#include "tools/drive/samples/ScreenCatalogue.h"

namespace {

using drive::Driver;

// A zero side in box leaves that side free: {300, 0} wraps the words at 300 points and lets the
// height grow, while {} sets no limit. The label is returned so that a case can go on changing it,
// as with setMaxLines.
eng::Label* text(eng::Node* parent, const std::string& words, eng::Vec2 at, eng::Size box = {}) {
    auto* label = eng::Label::create(words, "Roboto-Regular.ttf", 40, box);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// Four bytes of 255 for each pixel make opaque white. side has to be a whole number, as the
// picture's sides are cut to int while the byte count is taken from the float. It is not added to
// a parent, so it can also serve as a clip's stencil or as a child at a chosen depth.
eng::Sprite* opaqueSquare(float side, eng::Vec2 at) {
    eng::Image pixels{int(side), int(side), std::vector<std::uint8_t>(std::size_t(side * side * 4), 255)};
    auto* sprite = eng::Sprite::create(eng::Texture::fromImage(std::move(pixels)));
    sprite->setPosition(at);
    return sprite;
}

// An opaque white square of the given side, as a badge or a panel.
eng::Sprite* square(eng::Node* parent, float side, eng::Vec2 at) {
    auto* sprite = opaqueSquare(side, at);
    parent->addChild(sprite);
    return sprite;
}

// An opaque backdrop of the design's size at the design's centre, drawn from a tenth-size picture.
eng::Sprite* backdrop(eng::Node* parent) {
    // Scaled by 10 this gives 2400x1080, with 103,680 bytes of pixels in place of 10,368,000.
    constexpr int kWidth = 240, kHeight = 108;
    eng::Image pixels{kWidth, kHeight, std::vector<std::uint8_t>(std::size_t(kWidth * kHeight * 4), 255)};
    auto* sprite = eng::Sprite::create(eng::Texture::fromImage(std::move(pixels)));
    sprite->setScale(10);
    sprite->setPosition({1200, 540});
    parent->addChild(sprite);
    return sprite;
}

// A card behind a clip at (1150, 500) whose 200-point stencil passes all but its lowest clearRows rows of pixels;
// the card reaches far below the stencil, as a fan of cards under a mask.
void maskedCard(eng::Node* parent, int clearRows) {
    constexpr int kSide = 200;
    std::vector<std::uint8_t> bytes(std::size_t(kSide * kSide * 4), 255);
    // Rows count from the picture's top, so the lowest are the last ones: clearRows 30 clears the
    // alpha byte of rows 170 to 199, and 0 leaves the loop without a turn.
    for (int y = kSide - clearRows; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) bytes[std::size_t((y * kSide + x) * 4 + 3)] = 0;
    auto* stencil = eng::Sprite::create(eng::Texture::fromImage(eng::Image{kSide, kSide, std::move(bytes)}));
    // Puts the stencil's lower left corner on the clip's origin, so in the scene it spans 1150 to
    // 1350 across and 500 to 700 up.
    stencil->setPosition(kSide / 2, kSide / 2);
    auto* clip = eng::Clip::create(stencil);
    // Pixels of alpha 0 fall below the threshold and are masked out, those of 255 pass.
    clip->setAlphaThreshold(0.05f);
    clip->setPosition(1150, 500);
    parent->addChild(clip);
    // In the scene the card reaches from 400 to 700 in height, so below 500 only the stencil keeps
    // it from showing.
    square(clip, 300, {50, 50});
}

// Has a size but no picture. Cases that depend on what a button shows load one themselves.
eng::Button* button(eng::Node* parent, eng::Size size, eng::Vec2 at) {
    auto* made = eng::Button::create();
    made->setContentSize(size);
    made->setPosition(at);
    parent->addChild(made);
    return made;
}

// A layer that takes every touch, dimming what lies behind it by dim (of 255).
eng::ColorLayer* modal(eng::Node* parent, eng::Size size, std::uint8_t dim = 160) {
    // The layer starts at its parent's origin, so moving the parent or the layer moves the area
    // that takes touches.
    auto* layer = eng::ColorLayer::create({0, 0, 0, dim}, size);
    layer->addTouchListener(eng::TouchListener::claimingEverything());
    parent->addChild(layer);
    return layer;
}

// How much a list holds: no more than shows, or twice its height seen from its start or scrolled to its middle,
// where its rows pass under its edges.
enum class Scroll { None, AtStart, Halfway };

// A list of the given size with its lower left corner at `at`. What is added to it through a plain node lies on the
// list itself, in the list's own points; its content is its inner container.
eng::ScrollView* list(eng::Node* parent, eng::Size size, eng::Vec2 at, Scroll scroll = Scroll::None) {
    auto* made = eng::ScrollView::create(size);
    if (scroll != Scroll::None) made->setInnerContainerSize({size.width, 2 * size.height});
    // In a list 800 high the content is 1600 high, and its position runs from -800, where the top
    // shows, to 0, where the foot shows. Halfway is -400.
    if (scroll == Scroll::Halfway) made->setInnerContainerPosition({0, -size.height / 2});
    made->setPosition(at);
    parent->addChild(made);
    return made;
}

// A layer over the whole design that takes every touch and dims nothing.
eng::ColorLayer* clearBlocker(eng::Node* parent) {
    return modal(parent, {2400, 1080}, 0);
}

// The lobby's carousel of tables: a list across the window, scrolled a table on from its start.
eng::ScrollView* carousel(eng::Node* parent) {
    auto* made = eng::ScrollView::create({2400, 620}, eng::ScrollView::Direction::Horizontal);
    made->setInnerContainerSize({4000, 620});
    // Content of 4000 in a window of 2400 can move from 0 to -1600. At -1000 the window shows the
    // content from 1000 to 3400.
    made->setInnerContainerPosition({-1000, 0});
    made->setPosition({0, 316});
    parent->addChild(made);
    return made;
}

// The framed panel of a popup, 1100x520 with a gold border drawn in its picture, at the design's middle.
eng::Sprite* framedPanel(eng::Node* parent) {
    auto* panel = eng::Sprite::create("Lobby/messageBoxBg.png");
    panel->setPosition({1200, 540});
    parent->addChild(panel);
    return panel;
}

// A screen of the design's size holding the framed panel and, beside it, a column of actions whose "Delete Friend"
// stands inset points in from the panel's right edge: drawn on the panel, though not held by it.
void columnBesidePanel(eng::Scene* s, float inset) {
    auto* screen = eng::Node::create();
    screen->setContentSize({2400, 1080});
    s->addChild(screen);
    // With the picture 1100 wide the right edge is at 1200 + 550 = 1750, so an inset of 125
    // centres the words on 1625.
    const float panelRight = 1200 + framedPanel(screen)->contentSize().width / 2;
    auto* column = eng::Node::create();
    column->setPosition({panelRight - inset, 540});
    screen->addChild(column);
    text(column, "Delete Friend", {0, 0});
}

// A screen holding the framed panel and, as a later child beside it, a tab whose list of the given size, at the given
// place, has content twice its height and a row at its foot: the list is drawn on the panel, though not held by it.
void tabListBesidePanel(eng::Scene* s, eng::Vec2 tabAt, eng::Size size) {
    auto* screen = eng::Node::create();
    s->addChild(screen);
    framedPanel(screen);
    auto* tab = eng::Node::create();
    tab->setPosition(tabAt);
    screen->addChild(tab);
    auto* list = eng::ScrollView::create(size);
    list->setInnerContainerSize({size.width, 2 * size.height});
    tab->addChild(list);
    // Added through a plain node, the row lies on the list itself, 20 points above its foot, and
    // does not move with the content.
    text(list, "Terms of service", {size.width / 2, 20});
}

// One row of the table below. The window defaults to the design's size, and cases about wider or
// narrower screens name their own.
struct Case {
    const char* what;
    std::function<void(eng::Scene*)> build;
    const char* finding;  // the start of the one line expected; null for none
    eng::Size window{2400, 1080};
};

// Builds small scenes and compares what Driver::check reports with what the case expects. A faulty
// scene must yield exactly one line and a sound one none, so a new case has to be free of other
// faults, such as words that happen to cross the window's edge. The design is 2400x1080. A 2520
// window shows more than the design at both sides, and a 1920 window shows only 240 to 2160 of it.
TEST(LayoutCheck, FindsEachKindOfFaultAndLeavesItsSoundTwinAlone) {
    const std::vector<Case> cases{
        {"a text longer than its box",
         [](eng::Scene* s) {
             // The words wrap at 120 points, and a box 50 high has no room for a second line at
             // size 40.
             text(s, "Three of a Kind", {1200, 500}, {120, 50});
         },
         "overflow: label \"Three of a Kind\""},
        {"a text that fits its box",
         [](eng::Scene* s) {
             text(s, "Pair", {1200, 500}, {300, 60});
         },
         nullptr},
        {"a text whose label cut lines",
         [](eng::Scene* s) {
             // The box's height is free here, so nothing can overflow. The line limit drops the
             // rest of the words, which is reported as a cut.
             text(s, "Three of a Kind", {1200, 500}, {120, 0})->setMaxLines(1);
         },
         "cut: label \"Three of a Kind\""},
        {"a count that spills out of its badge",
         [](eng::Scene* s) {
             // The badge is 40 points wide and the count is wider. {20, 20} is the badge's own
             // middle, as a child's position counts from the parent's lower left corner.
             text(square(s, 40, {1200, 500}), "99+", {20, 20});
         },
         "overflow: label \"99+\""},
        {"a count on a badge large enough",
         [](eng::Scene* s) {
             text(square(s, 120, {1200, 500}), "99+", {60, 60});
         },
         nullptr},
        {"a text across the visible area's edge",
         [](eng::Scene* s) {
             // Centred 2 points from the left edge, so almost half of the word is outside. A word
             // wholly outside, as in a later case, is not reported.
             text(s, "Exit", {2, 500});
         },
         "outside: text label \"Exit\""},
        {"a password longer than its field, scrolled to its end inside it",
         [](eng::Scene* s) {
             auto* field = eng::EditBox::create({700, 110}, "login_field.png");
             field->setPosition({1200, 540});
             field->setInputFlag(eng::EditBox::InputFlag::Password);
             field->setText(std::string(80, 'x'));
             s->addChild(field);
         },
         nullptr},
        {"a field's long text, scrolled inside it, yet wider than the picture drawn under it",
         [](eng::Scene* s) {
             auto* field = eng::EditBox::create({1000, 110});
             field->setPosition({1200, 540});
             // Depth -1 draws the picture under the field's text. It spans 300 to 700 of a field
             // 1000 wide, so the scrolled text is within the field but runs past the picture.
             field->addChild(opaqueSquare(400, {500, 55}), -1);
             field->setText(std::string(80, 'x'));
             s->addChild(field);
         },
         "overflow: label \"xxxx"},
        {"a text wholly out of view, as a panel slid away",
         [](eng::Scene* s) {
             text(s, "Exit", {-300, 500});
         },
         nullptr},
        {"a text that a scroll view cuts at its edge",
         [](eng::Scene* s) {
             // Centred on the list's lower edge, so the lower half of the words is cut there.
             text(list(s, {400, 300}, {0, 400}), "A row half scrolled away", {200, 0});
         },
         nullptr},
        {"a modal layer narrower than the visible area",
         [](eng::Scene* s) {
             // Leaves 480 points at the right where a touch would reach the screen behind.
             modal(s, {1920, 1080});
         },
         "modal: layer"},
        {"a modal layer over the whole visible area",
         [](eng::Scene* s) {
             modal(s, {2400, 1080});
         },
         nullptr},
        {"a modal layer of the design's width in the widest window",
         [](eng::Scene* s) {
             // The same layer that fills the design's window leaves a strip open at either side of
             // this one.
             modal(s, {2400, 1080});
         },
         "modal: layer",
         {2520, 1080}},
        {"a scene that takes every touch in the widest window: it is the whole screen",
         [](eng::Scene* s) { s->addTouchListener(eng::TouchListener::claimingEverything()); },
         nullptr,
         {2520, 1080}},
        {"a popup in the middle of a modal layer of the design's size, placed at the visible origin at 16:9",
         [](eng::Scene* s) {
             auto* layer = modal(s, {2400, 1080});
             // The layer now spans 240 to 2640 and covers the whole window, but its middle is at
             // 1440 while the window's is at 1200. The report is about the popup standing 240
             // points off centre, not about an open strip.
             layer->setPosition({240, 0});
             square(layer, 400, {1200, 540});
         },
         "modal: layer",
         {1920, 1080}},
        {"a popup in the middle of a modal layer of the design's size at the design's origin at 16:9",
         [](eng::Scene* s) {
             // Without the shift the popup's middle and the window's are both at 1200, although
             // the layer reaches past the window on both sides.
             square(modal(s, {2400, 1080}), 400, {1200, 540});
         },
         nullptr,
         {1920, 1080}},
        {"a popup that puts its blocker first under its panel, laid out on the design at the visible origin at 16:9",
         [](eng::Scene* s) {
             auto* popup = eng::Node::create();
             // The same 240 points of shift, but on a common parent. The blocker and the panel are
             // siblings here, so the panel is not found among the blocker's children.
             popup->setPosition({240, 0});
             s->addChild(popup);
             modal(popup, {2400, 1080});
             square(popup, 400, {1200, 540});
         },
         "modal: layer",
         {1920, 1080}},
        {"a panel kept to the left side of a modal layer of the design's size at the visible origin at 16:9",
         [](eng::Scene* s) {
             auto* layer = modal(s, {2400, 1080});
             layer->setPosition({240, 0});
             // The layer is shifted as before, but a panel at 300 of 2400 does not claim the
             // middle, so there is no centring to miss.
             square(layer, 400, {300, 540});
         },
         nullptr,
         {1920, 1080}},
        {"a modal layer whose dim covers the visible area",
         [](eng::Scene* s) {
             auto* dim = eng::ColorLayer::create({0, 0, 0, 160}, {2400, 1080});
             // The layer that takes touches is only 600x400. Its child, the dim, covers the window
             // and makes up for it.
             modal(s, {600, 400})->addChild(dim);
         },
         nullptr},
        {"a modal layer whose dim is drawn behind it",
         [](eng::Scene* s) {
             auto* dim = eng::ColorLayer::create({0, 0, 0, 160}, {2400, 1080});
             // The layer stands at 240, so -240 inside it brings the dim back to the scene's
             // origin, where it covers 0 to 2400.
             dim->setPosition({-240, 0});
             auto* layer = modal(s, {1920, 1080});
             layer->setPosition({240, 0});
             layer->addChild(dim, -1);
         },
         nullptr},
        {"a backdrop of the design's width in the widest window",
         [](eng::Scene* s) { backdrop(s); },
         "band: a backdrop stops at the design's edge (left, right)",
         {2520, 1080}},
        {"a dim of the design's size, its touches taken by a blocker inside it, in the widest window",
         [](eng::Scene* s) {
             auto* dim = eng::ColorLayer::create({0, 0, 0, 160}, {2400, 1080});
             s->addChild(dim);
             // The blocker covers the visible area and is in order by itself, which leaves only
             // the dim's bare strips at both sides to report.
             modal(dim, {2400, 1080})->setCoverVisibleArea(true);
         },
         "band: layer",
         {2520, 1080}},
        {"a dim of the design's size drawn over the visible area in the widest window",
         [](eng::Scene* s) {
             auto* dim = eng::ColorLayer::create({0, 0, 0, 160}, {2400, 1080});
             dim->setCoverVisibleArea(true);
             s->addChild(dim);
             modal(dim, {2400, 1080})->setCoverVisibleArea(true);
         },
         nullptr,
         {2520, 1080}},
        {"a backdrop drawn over the visible area in the widest window",
         [](eng::Scene* s) { backdrop(s)->setCoverVisibleArea(true); },
         nullptr,
         {2520, 1080}},
        {"a popup's backdrop of the design's width over the screen's, which covers the window",
         [](eng::Scene* s) {
             // The screen's own backdrop and the popup's layer both reach the window's edges, so
             // the single finding must come from the popup's backdrop, even with a picture showing
             // behind its strips.
             backdrop(s)->setCoverVisibleArea(true);
             auto* popup = modal(s, {2400, 1080});
             popup->setCoverVisibleArea(true);
             backdrop(popup);
         },
         "band: a backdrop stops at the design's edge (left, right)",
         {2520, 1080}},
        {"a bar of the design's width over the screen's backdrop, stretched across the visible width",
         [](eng::Scene* s) {
             backdrop(s)->setCoverVisibleArea(true);
             auto* bar = square(s, 100, {1200, 1025});
             // 100 points scaled by 24 are 2400, the design's width, and by 1.1 are 110 high,
             // which puts the bar's top at 1025 + 55 = 1080.
             bar->setScale(24, 1.1f);
             bar->setSpanVisibleWidth(true);
         },
         nullptr,
         {2520, 1080}},
        {"a panel that ends a little short of the window's edge, past the design's",
         [](eng::Scene* s) {
             square(s, 400, {2310, 540})->setScaleY(2.5f);
         },
         nullptr,
         {2520, 1080}},
        {"a modal layer of the design's width drawn over the visible area in the widest window",
         [](eng::Scene* s) {
             modal(s, {2400, 1080})->setCoverVisibleArea(true);
         },
         nullptr,
         {2520, 1080}},
        {"a modal layer drawn over the visible area but made smaller than the design",
         [](eng::Scene* s) {
             // The flag alone does not excuse a layer: at 1920 it is smaller than the design and
             // is reported even in a window of the design's size.
             modal(s, {1920, 1080})->setCoverVisibleArea(true);
         },
         "modal: layer",
         {2400, 1080}},
        {"a backdrop of the design's width in a 16:9 window",
         [](eng::Scene* s) { backdrop(s); },
         nullptr,
         {1920, 1080}},
        {"a card across the visible area's edge",
         [](eng::Scene* s) {
             // Spans -30 to 70, so the window's edge cuts it.
             square(s, 100, {20, 500});
         },
         "outside: picture sprite"},
        {"a backdrop that reaches past the visible area",
         [](eng::Scene* s) {
             // Spans -300 to 900 and is cut as well, but a picture this large counts as a
             // backdrop. A square of 500 in a later case is still reported.
             square(s, 1200, {300, 540});
         },
         nullptr},
        {"two texts on each other",
         [](eng::Scene* s) {
             text(s, "Please wait for the next hand", {1200, 500});
             text(s, "Emoji", {1200, 510});
         },
         "overlap: label \"Please wait for the next hand\""},
        {"a text of the screen under a popup's text",
         [](eng::Scene* s) {
             text(s, "Please wait for the next hand", {1200, 500});
             // The popup's words are held by the layer that takes the touches, so the screen's
             // text 10 points below belongs to what is behind the popup and does not count as an
             // overlap.
             text(modal(s, {2400, 1080}), "Leave the table?", {1200, 510});
         },
         nullptr},
        {"a text of the screen under a popup whose blocker lies first beneath its content",
         [](eng::Scene* s) {
             text(s, "Please wait for the next hand", {1200, 500});
             auto* popup = eng::Node::create();
             s->addChild(popup);
             // The blocker holds nothing here. The panel and the words are its later siblings, and
             // still the screen's text counts as lying behind the popup.
             modal(popup, {2400, 1080});
             square(popup, 900, {1200, 500});
             text(popup, "Leave the table?", {1200, 510});
         },
         nullptr},
        {"a text of the screen under a popup's panel whose blocker lies behind it as its child",
         [](eng::Scene* s) {
             text(s, "Players like to see who they sit with", {1200, 500});
             auto* panel = square(s, 900, {1200, 500});
             auto* blocker = modal(panel, {2400, 1080});
             // The panel's lower left corner is at (750, 50), so the scene's origin is (-750, -50)
             // in its points. Without this the blocker would start at the panel's corner and leave
             // part of the window open.
             blocker->setPosition(panel->toLocal({0, 0}));
             blocker->setLocalZ(-1);
         },
         nullptr},
        {"a screen's text drawn after its blocker over one drawn before it",
         [](eng::Scene* s) {
             text(s, "Please wait for the next hand", {1200, 500});
             modal(s, {2400, 1080});
             // Both texts hang on the scene itself, so the blocker between them in drawing order
             // does not make the second one a popup's.
             text(s, "Emoji", {1200, 510});
         },
         "overlap: label \"Please wait for the next hand\""},
        {"a row of a list passing under a bar across the list's top edge",
         [](eng::Scene* s) {
             // The list spans 100 to 900 in height, so 790 inside it is 890 in the scene, just
             // under the list's top edge.
             text(list(s, {1000, 800}, {700, 100}, Scroll::Halfway), "Don't show my age", {500, 790});
             // Scaled to 200 high, the bar covers 850 to 1050 and so lies across that edge.
             // Scrolling brings the row out again, which is why nothing is reported.
             square(s, 1000, {1200, 950})->setScaleY(0.2f);
         },
         nullptr},
        {"a row of a list scrolled partly under a title bar, where the bar's title reaches it",
         [](eng::Scene* s) {
             text(list(s, {1000, 800}, {700, 100}, Scroll::Halfway), "Hide my distance", {500, 780});
             // The bar covers 860 to 1060, so the title at 900 stands on the bar and the row
             // centred on 880 is mostly beneath it.
             square(s, 1000, {1200, 960})->setScaleY(0.2f);
             text(s, "Edit Profile", {1200, 900});
         },
         nullptr},
        {"a row of a list partly under a title bar, with a title that stands below the bar on the row",
         [](eng::Scene* s) {
             text(list(s, {1000, 800}, {700, 100}, Scroll::Halfway), "Hide my distance", {500, 780});
             // Its foot is now at 885. The title and the row are both centred on 880, just below
             // it, where the bar no longer parts them.
             square(s, 1000, {1200, 985})->setScaleY(0.2f);
             text(s, "Edit Profile", {1200, 880});
         },
         "overlap: label \"Hide my distance\""},
        {"a row of a list under a picture over the list's middle",
         [](eng::Scene* s) {
             text(list(s, {1000, 800}, {700, 100}), "Don't show my age", {500, 400});
             // The bar covers 400 to 600 and the row is at 100 + 400 = 500. That is the list's
             // middle and not an edge where rows pass, so the row counts as covered.
             square(s, 1000, {1200, 500})->setScaleY(0.2f);
         },
         "covered: label \"Don't show my age\""},
        {"a list switched off for touches under a panel laid over it, with the panel's field over a row's button",
         [](eng::Scene* s) {
             auto* rows = list(s, {1000, 800}, {700, 100});
             // Switching the list off is what makes it background. The panel over it covers 750 to
             // 1650, the row's button at (1200, 400) and the field at (1200, 420) lie on each
             // other, and neither the hidden row nor the button is reported.
             rows->setTouchEnabled(false);
             text(rows, "Aarav, 30", {500, 400});
             button(rows, {200, 200}, {500, 300});
             square(s, 900, {1200, 500});
             button(s, {400, 90}, {1200, 420});
         },
         nullptr},
        {"the same list taking touches, its row's button under the panel's field",
         [](eng::Scene* s) {
             // The places are the same as in the case before. Only the touches differ: the list
             // still takes them, so its button and the panel's field compete for a finger.
             button(list(s, {1000, 800}, {700, 100}), {200, 200}, {500, 300});
             square(s, 900, {1200, 500});
             button(s, {400, 90}, {1200, 420});
         },
         "overlap: control button"},
        {"two buttons of a panel that run into each other over a list switched off for touches",
         [](eng::Scene* s) {
             auto* rows = list(s, {1000, 800}, {700, 100});
             rows->setTouchEnabled(false);
             button(rows, {200, 200}, {500, 300});
             square(s, 900, {1200, 500});
             // Spans 995 to 1205 and the next one 1188 to 1252, so they share 17 points. Switching
             // off the list must not silence the panel's own buttons, and the list's button must
             // not add a second line.
             button(s, {210, 70}, {1100, 700});
             button(s, {64, 64}, {1220, 700});
         },
         "overlap: control button"},
        {"a photo whose touch is switched off, beside a button that it runs into",
         [](eng::Scene* s) {
             // The boxes share 17 points, as in the case of the close button, but a button that
             // takes no touches cannot take the other's.
             button(s, {210, 70}, {1900, 900})->setTouchEnabled(false);
             button(s, {64, 64}, {2020, 900});
         },
         nullptr},
        {"a text hidden under a card that another text lies on",
         [](eng::Scene* s) {
             text(s, "Kabir", {1200, 500});
             square(s, 400, {1200, 500});
             // Meera lies on the card and not on Kabir, which the card hides. One finding is
             // expected, for the covered text, with no overlap added.
             text(s, "Meera", {1200, 510});
         },
         "covered: label \"Kabir\""},
        {"a text under an opaque picture drawn after it",
         [](eng::Scene* s) {
             text(s, "$2.5K", {1200, 500});
             square(s, 200, {1250, 500});
         },
         "covered: label \"$2.5K\""},
        {"a text on a card that the card in front of it hides whole",
         [](eng::Scene* s) {
             text(square(s, 300, {1200, 500}), "5 MIN", {150, 150});
             // Hides the first card and its words together, as in a stack, so nothing half hidden
             // remains to be seen.
             square(s, 300, {1200, 500});
         },
         nullptr},
        {"a text under the part of a masked card that its mask lets through",
         [](eng::Scene* s) {
             // Centred on 490, so only the top of the words rises above 500, where the masked card
             // begins to show.
             text(s, "$21K", {1200, 490});
             maskedCard(s, 0);
         },
         "covered: label \"$21K\""},
        {"a text under the rows that a card's mask leaves clear",
         [](eng::Scene* s) {
             text(s, "$21K", {1200, 490});
             // The 30 clear rows lift the card's visible foot from 500 to 530, above the top of
             // the words.
             maskedCard(s, 30);
         },
         nullptr},
        {"a text on a card that the card in front of it hides in part",
         [](eng::Scene* s) {
             text(square(s, 300, {1200, 500}), "5 MIN", {150, 150});
             // Covers 1150 to 1450, so 100 points of the first card still show while its words,
             // centred on 1200, are hidden.
             square(s, 300, {1300, 500});
         },
         "covered: label \"5 MIN\""},
        {"a button that runs into the close button beside it",
         [](eng::Scene* s) {
             // Spans 1795 to 2005 and the close button 1988 to 2052, so a touch in the 17 shared
             // points falls on both.
             button(s, {210, 70}, {1900, 900});
             button(s, {64, 64}, {2020, 900});
         },
         "overlap: control button"},
        {"a panel slid away over the top, with the conversation opened on it whose buttons lie on the panel's",
         [](eng::Scene* s) {
             auto* panel = eng::Node::create();
             // Raises the children by 2052, far above the window's top at 1080. They repeat the
             // button, overlap and covered faults of other cases, and none may be reported while
             // out of view.
             panel->setPosition({0, 2052});
             s->addChild(panel);
             button(panel, {210, 70}, {1900, 900});
             button(panel, {64, 64}, {2020, 900});
             text(panel, "Please wait for the next hand", {1200, 500});
             text(panel, "Emoji", {1200, 510});
             text(panel, "5 MIN", {600, 500});
             square(panel, 300, {650, 500});
         },
         nullptr},
        {"two buttons that meet just inside the window's top edge",
         [](eng::Scene* s) {
             // The top is at 1030 + 35 = 1065, still inside the window, so the shared 17 points
             // count here, unlike those of the panel slid away.
             button(s, {210, 70}, {1900, 1030});
             button(s, {64, 64}, {2020, 1030});
         },
         "overlap: control button"},
        {"a close button laid whole in a card's corner, and a button beside it",
         [](eng::Scene* s) {
             button(s, {400, 300}, {1200, 500});
             // Spans 1318 to 1382 and 568 to 632, wholly inside the card's 1000 to 1400 and 350 to
             // 650. Lying whole on a larger button is allowed, running over its edge is not.
             button(s, {64, 64}, {1350, 600});
             button(s, {210, 70}, {1600, 500});
         },
         nullptr},
        {"two table-sized picture buttons whose boxes meet in their clear margins",
         [](eng::Scene* s) {
             // Spans 550 to 1850 and its neighbour 1840 to 2400. Ten shared points are little
             // beside buttons of this size, while 17 are reported for a button 64 wide.
             button(s, {1300, 740}, {1200, 620});
             button(s, {560, 670}, {2120, 620});
         },
         nullptr},
        {"a transparent layer that takes every touch over the buttons of the screen",
         [](eng::Scene* s) {
             button(s, {210, 70}, {1600, 500});
             // Dims nothing, so the button behind looks ready to press and yet gets no touch.
             clearBlocker(s);
         },
         "modal: layer"},
        {"a screen's own transparent layer that takes every touch over nothing that answers one",
         [](eng::Scene* s) {
             // The button is a child of the layer and belongs to the same screen, so no bright
             // control is left behind the layer.
             button(clearBlocker(s), {210, 70}, {1600, 500});
         },
         nullptr},
        {"a transparent panel over the buttons of the screen that the first touch anywhere closes",
         [](eng::Scene* s) {
             button(s, {210, 70}, {1600, 500});
             auto* panel = eng::ColorLayer::create({0, 0, 0, 0}, {2400, 1080});
             eng::TouchListener closing = eng::TouchListener::claimingEverything();
             // A panel that goes away at the first touch does not hold the player up, so it may
             // leave the screen behind it bright.
             closing.dismisses = true;
             panel->addTouchListener(std::move(closing));
             s->addChild(panel);
         },
         nullptr},
        {"a transparent popup over a dimmed one, whose box hides the button of the one below",
         [](eng::Scene* s) {
             button(s, {210, 70}, {1600, 200});
             // The button's place in the scene is (900 + 300, 240 + 100) = (1200, 340), as the
             // box's lower left corner is at (900, 240).
             button(square(modal(s, {2400, 1080}), 600, {1200, 540}), {210, 70}, {300, 100});
             // This box has the same size and place as the one below, so it hides that popup's
             // button, and the screen's own button is already behind the dim.
             square(clearBlocker(s), 600, {1200, 540});
         },
         nullptr},
        {"a transparent popup over a dimmed one, whose button shows beside its box",
         [](eng::Scene* s) {
             button(s, {210, 70}, {1600, 200});
             button(square(modal(s, {2400, 1080}), 600, {1200, 540}), {210, 70}, {300, 100});
             // Spans 440 to 840 in height, so the lower popup's button at 340 shows below it,
             // bright and out of reach.
             square(clearBlocker(s), 400, {1200, 640});
         },
         "modal: layer"},
        {"a transparent blocker whose popup draws a dim under it",
         [](eng::Scene* s) {
             button(s, {210, 70}, {1600, 500});
             auto* popup = eng::Node::create();
             s->addChild(popup);
             // Comes before the blocker as its sibling. A dim drawn beneath the blocker does the
             // blocker's dimming for it.
             popup->addChild(eng::ColorLayer::create({0, 0, 0, 160}, {2400, 1080}));
             clearBlocker(popup);
         },
         nullptr},
        {"a text that reads a missing key",
         [](eng::Scene* s) {
             text(s, "Bets: $NOT", {1200, 500});
         },
         "placeholder: label \"Bets: $NOT\""},
        {"a text that reads the amount it was sent",
         [](eng::Scene* s) {
             text(s, "Bets: $5K", {1200, 500});
         },
         nullptr},
        {"a banner's words that run past the bubble laid under them",
         [](eng::Scene* s) {
             auto* banner = eng::Node::create();
             s->addChild(banner);
             // The bubble is a sibling of the words and not their parent. The words are still
             // measured against it, since it is the picture laid under them.
             square(banner, 200, {1200, 500});
             text(banner, "Meera invites you to her table", {1200, 500});
         },
         "overflow: label \"Meera invites you to her table\""},
        {"a banner's words on a bubble wide enough",
         [](eng::Scene* s) {
             auto* banner = eng::Node::create();
             s->addChild(banner);
             square(banner, 700, {1200, 500});
             text(banner, "Meera invites you", {1200, 500});
         },
         nullptr},
        {"a text that a strip's clip cuts",
         [](eng::Scene* s) {
             // The stencil's middle is at (100, 100), so the clip lets through 0 to 200 of its own
             // points. Words centred on 200 lose their right half, and a clip, unlike a list,
             // cannot be scrolled to show it.
             auto* clip = eng::Clip::create(opaqueSquare(200, {100, 100}));
             clip->setPosition(1100, 400);
             s->addChild(clip);
             text(clip, "$1K/$2K stakes", {200, 100});
         },
         "cut: label \"$1K/$2K stakes\""},
        {"the top row of a list at its start, cut by the list's top edge",
         [](eng::Scene* s) {
             auto* rows = list(s, {400, 300}, {1000, 400});
             rows->setInnerContainerSize({400, 900});
             // The content is 900 high and the row is centred on its upper end, so half of the row
             // is above the list's top even at the start, and no scrolling can bring it down.
             text(rows->innerContainer(), "Blocked: Meera", {200, 900});
         },
         "cut: label \"Blocked: Meera\""},
        {"a row of a list scrolled on, passing under the list's top edge",
         [](eng::Scene* s) {
             auto* rows = list(s, {400, 300}, {1000, 400});
             rows->setInnerContainerSize({400, 900});
             // Content of 900 in a list of 300 starts at -600 and ends at 0, so -300 is halfway,
             // and the row can still be scrolled back into view.
             rows->setInnerContainerPosition({0, -300});
             text(rows->innerContainer(), "Blocked: Meera", {200, 900});
         },
         nullptr},
        {"a table of a carousel that the list's edge cuts to a strip, under a corner button drawn after it",
         [](eng::Scene* s) {
             // Spans 2 to 1192 of the content, which at -1000 is -998 to 192 of the window. A
             // strip of 192 out of 1190 points is left, and the corner button touches only a small
             // part of that.
             button(carousel(s)->innerContainer(), {1190, 620}, {597, 310});
             button(s, {130, 130}, {174, 975});
         },
         nullptr},
        {"a finger's button of a carousel, cut by the list's edge, under a corner button drawn after it",
         [](eng::Scene* s) {
             // Spans 75 to 225 in the window and is cut only at the list's top, at 936. The corner
             // button takes a visible bite, from 910 up, out of a target that is meant for a
             // finger and nearly whole.
             button(carousel(s)->innerContainer(), {150, 150}, {1150, 584});
             button(s, {130, 130}, {174, 975});
         },
         "overlap: control button"},
        {"a button partly under a large one drawn after it",
         [](eng::Scene* s) {
             // Spans 1048 to 1112 and the large one starts at 1090, so 22 of its 64 points are
             // lost. The measure is the smaller button, however large the other is.
             button(s, {64, 64}, {1080, 500});
             button(s, {1300, 740}, {1740, 600});
         },
         "overlap: control button"},
        {"a close button laid whole in a large card's corner",
         [](eng::Scene* s) {
             button(s, {1300, 740}, {1740, 600});
             // Spans 1168 to 1232 and 868 to 932, wholly inside the large card, which reaches from
             // 1090 to 2390 and from 230 to 970.
             button(s, {64, 64}, {1200, 900});
         },
         nullptr},
        {"a text under a picture drawn before it",
         [](eng::Scene* s) {
             // Drawn before the text, so the text lies on it. The same two in the other order give
             // the covered case further up.
             square(s, 200, {1250, 500});
             text(s, "$2.5K", {1200, 500});
         },
         nullptr},
        // The box classes: what a player sees cut, hidden or left bright though no two texts meet.
        {"a chosen tab's marker hanging under a strip of tabs, cut at the strip's foot",
         [](eng::Scene* s) {
             auto* strip = eng::ScrollView::create({1800, 245}, eng::ScrollView::Direction::Horizontal);
             strip->setInnerContainerSize({2400, 245});
             strip->setPosition({300, 680});
             s->addChild(strip);
             // The tab's foot is 25 points above the strip's, so a marker at -30 is centred 5
             // points below the strip's foot and spans -25 to 15. The strip cuts off 25 of its 40
             // points.
             square(square(strip, 200, {150, 125}), 40, {100, -30});
         },
         "under: picture sprite"},
        {"a chosen tab's marker inside the strip, at the tab's foot",
         [](eng::Scene* s) {
             auto* strip = eng::ScrollView::create({1800, 245}, eng::ScrollView::Direction::Horizontal);
             strip->setInnerContainerSize({2400, 245});
             strip->setPosition({300, 680});
             s->addChild(strip);
             // Centred on 25 - 8 = 17 and 20 high, it spans 7 to 27 and stays inside the strip,
             // though it still hangs over the tab's foot.
             square(square(strip, 200, {150, 125}), 20, {100, -8});
         },
         nullptr},
        {"a menu button whose top peeks out above a panel laid over it",
         [](eng::Scene* s) {
             // The picture gives the button something to be seen. It spans 930 to 1030 in height
             // and the panel reaches up to 1000, so 30 points peek out over it.
             button(s, {100, 100}, {2150, 980})->loadPictures("popupClose.png");
             square(s, 600, {2050, 700});
         },
         "under: control button"},
        {"a slider's fill laid inside its track",
         [](eng::Scene* s) {
             square(s, 60, {1200, 500})->setScaleX(10);
             // The track is 600x60 and the fill 560x40. The fill leaves a rim of 20 points at the
             // ends and 10 above and below, which is how a slider is meant to look and not a
             // picture half hidden.
             square(s, 40, {1200, 500})->setScaleX(14);
         },
         nullptr},
        {"a clear tap area under the field it opens",
         [](eng::Scene* s) {
             button(s, {500, 60}, {1200, 500})->loadPictures("EditProfileImg/clear.png");
             // The field is 450x50 on a button of 500x60, so a rim of the button remains, but its
             // picture is clear and shows nothing there.
             square(s, 50, {1200, 500})->setScaleX(9);
         },
         nullptr},
        {"a phrase wrapped to two lines whose second runs under the input bar",
         [](eng::Scene* s) {
             // The words wrap at 300 points into two lines around 540, so the second line runs
             // below 540, while the bar reaches up to 530.
             text(s, "Nice hand, well played", {1200, 540}, {300, 0});
             button(s, {600, 60}, {1200, 500});
         },
         "under: label \"Nice hand, well played\""},
        {"a phrase on one line above the input bar",
         [](eng::Scene* s) {
             // One line centred on 600 stays well above 530, where the bar ends.
             text(s, "Nice hand", {1200, 600}, {300, 0});
             button(s, {600, 60}, {1200, 500});
         },
         nullptr},
        {"an action's words on a row, reaching the border drawn in the panel that holds the row",
         [](eng::Scene* s) {
             auto* panel = framedPanel(s);
             auto* action = eng::Node::create();
             // The words are centred on 800 + 180 = 980 of the panel's 1100 points, 120 short of
             // its edge. They do not leave the picture, so only the border drawn inside it can be
             // what they cross.
             action->setPosition({800, 220});
             panel->addChild(action);
             text(action, "Delete Friend", {180, 40});
         },
         "border: label \"Delete Friend\""},
        {"an action's words in a column that stands beside the panel picture it is drawn on, reaching its border",
         [](eng::Scene* s) { columnBesidePanel(s, 125); }, "border: label \"Delete Friend\""},
        {"the same column well within the border of the panel beside it",
         [](eng::Scene* s) { columnBesidePanel(s, 300); }, nullptr},
        {"the same words well within the panel's border",
         [](eng::Scene* s) {
             auto* panel = framedPanel(s);
             auto* action = eng::Node::create();
             // Centred on 780 and so 320 points from the edge, 200 more than in the case that is
             // reported.
             action->setPosition({600, 220});
             panel->addChild(action);
             text(action, "Delete Friend", {180, 40});
         },
         nullptr},
        {"a list on a framed panel whose window runs past the panel's border, with a row there",
         [](eng::Scene* s) {
             // The list's foot is 10 points below the panel's, so the row at 20 is centred only 10
             // points above the panel's lower edge, on its border.
             text(list(framedPanel(s), {900, 500}, {100, -10}), "Terms of service", {450, 20});
         },
         "border: label \"Terms of service\""},
        {"a tab's list run past the border of the panel drawn before the tab, as an earlier sibling",
         [](eng::Scene* s) {
             // The tab is at (750, 270) and the row at 290, while the panel's foot is at 540 - 260
             // = 280. The row is again 10 points above the edge, this time with no parent in
             // common but the screen.
             tabListBesidePanel(s, {1200 - 450, 540 - 270}, {900, 400});
         },
         "border: label \"Terms of service\""},
        {"the same tab's list within the border of the panel before it",
         [](eng::Scene* s) {
             // The row is at 360 + 20 = 380, which is 100 points above the panel's foot.
             tabListBesidePanel(s, {1200 - 400, 540 - 180}, {800, 360});
         },
         nullptr},
        {"a list within the panel's border",
         [](eng::Scene* s) {
             text(list(framedPanel(s), {800, 360}, {150, 80}), "Terms of service", {400, 60});
         },
         nullptr},
        {"the last pack of a shop's row, which ends at the window's edge, cut there at the row's start",
         [](eng::Scene* s) {
             auto* row = eng::ScrollView::create({1400, 500}, eng::ScrollView::Direction::Horizontal);
             row->setInnerContainerSize({2000, 500});
             row->setPosition({1000, 300});
             s->addChild(row);
             // Spans 1150 to 1450 of a row 1400 wide that ends at the window's edge, 2400, so the
             // last 50 points are cut. At the row's start this looks like a picture running off
             // the screen.
             square(row, 300, {1300, 250});
         },
         "outside: picture sprite"},
        {"the same row turned on, as a carousel to its middle",
         [](eng::Scene* s) {
             auto* row = eng::ScrollView::create({1400, 500}, eng::ScrollView::Direction::Horizontal);
             row->setInnerContainerSize({2000, 500});
             row->setInnerContainerPosition({-300, 0});
             row->setPosition({1000, 300});
             s->addChild(row);
             square(row, 300, {1600, 250});
         },
         nullptr},
        {"a large card of an animation past the window's left edge at 16:9",
         [](eng::Scene* s) {
             // Spans 50 to 550, while a 1920 window begins at 240. At 500 points it is still a
             // picture that a player expects to see whole, unlike the backdrop of 1200.
             square(s, 500, {300, 540});
         },
         "outside: picture sprite",
         {1920, 1080}},
        {"the first row of a list at its start under the header laid over the list's top",
         [](eng::Scene* s) {
             // The content is 1200 high and at its start hangs at -600, so the row is at 570 in
             // the list and at 670 in the scene.
             text(list(s, {1000, 600}, {700, 100}, Scroll::AtStart)->innerContainer(), "HANDS", {500, 1170});
             // The header covers 670 to 770, the upper half of the row. The list is at its start
             // and cannot move the row lower, so the row stays cut.
             square(s, 1000, {1200, 720})->setScaleY(0.1f);
         },
         "cut: label \"HANDS\""},
        {"the last quick phrase of a list that cannot scroll, under the input bar laid over the list's foot",
         [](eng::Scene* s) {
             // The row is at 120 in the scene and the bar covers 60 to 160. The content is no
             // larger than the list, so the player has no way to bring the row out.
             text(list(s, {500, 900}, {100, 100}), "Unlucky", {250, 20});
             square(s, 1000, {500, 110})->setScaleY(0.1f);
         },
         "cut: label \"Unlucky\""},
        {"the same phrase in a list scrolled halfway, passing under the bar",
         [](eng::Scene* s) {
             // The places are the same, but this list can scroll, so the bar hides the row only in
             // passing.
             text(list(s, {500, 900}, {100, 100}, Scroll::Halfway), "Unlucky", {250, 20});
             square(s, 1000, {500, 110})->setScaleY(0.1f);
         },
         nullptr},
        {"a modal layer that dims the screen behind it to four fifths",
         [](eng::Scene* s) {
             button(s, {210, 70}, {1600, 500});
             // The opacity takes the place of the dim of 160. 54 of 255 leaves about 79 % of the
             // light behind, too much for the button there to look switched off.
             modal(s, {2400, 1080})->setOpacity(54);
         },
         "modal: layer"},
        {"a modal layer that dims the screen behind it by the one dim",
         [](eng::Scene* s) {
             button(s, {210, 70}, {1600, 500});
             // 127 of 255 leaves about half of the light, which is enough.
             modal(s, {2400, 1080})->setOpacity(127);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene and a new Driver for each case, so nothing is carried over from one to the
        // next.
        auto* scene = eng::Scene::create();
        c.build(scene);
        Driver app({.size = c.window}, scene);
        const auto found = app.check();
        if (!c.finding) {
            // The message is put together only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(found.empty()) << found.front();
            continue;
        }
        std::string all;
        for (const auto& line : found) all += line + "\n";
        // Returns from the whole test on a wrong count, so the cases after this one do not run
        // until it is settled. The list of lines shows what else was reported.
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? "nothing found" : all);
        // Searching backwards from 0 can match only at the start, so this means "begins with". The
        // rest of the line, with places and paths, is free to change.
        EXPECT_EQ(found.front().rfind(c.finding, 0), 0u) << found.front();
    }
}

// The asset builder writes the area within each drawn border beside the picture's size; a text on the picture
// that reaches into its border is cut by it as a player sees it, though it lies on the picture.
TEST(LayoutCheck, ATextOnAPanelStaysWithinTheBorderDrawnInItsPicture) {
    auto* scene = eng::Scene::create();
    // The scene is changed below while the driver runs it, so each change is followed by a short
    // wait before the next check.
    Driver app({.size = {2400, 1080}}, scene);
    auto* panel = eng::Sprite::create("Lobby/messageBoxBg.png");  // a 1100x520 panel with a gold border
    ASSERT_NE(panel, nullptr);
    panel->setPosition({1200, 540});
    scene->addChild(panel);
    auto* centred = text(panel, "Leaving already?", {550, 260});
    app.wait(0.1);
    EXPECT_TRUE(app.check().empty()) << app.check().front();
    // Its left end 8 points in from the picture's edge: on the shadow's margin and the border.
    centred->setPosition({centred->contentSize().width / 2 + 8, 260});
    app.wait(0.1);
    const auto found = app.check();
    ASSERT_EQ(found.size(), 1u) << (found.empty() ? "nothing found" : found.back());
    EXPECT_NE(found.front().find("\"Leaving already?\""), std::string::npos) << found.front();
    // The message has to name the border too, as a plain overflow of the picture would also
    // mention the label.
    EXPECT_NE(found.front().find("crosses the border drawn in its picture sprite \"Lobby/messageBoxBg.png\""),
              std::string::npos)
        << found.front();
    // Back to the middle, so that the next findings can come only from the button.
    centred->setPosition({550, 260});
    // A button within the panel, and then straddling its top right corner as a close button drawn half off it.
    auto* close = button(panel, {80, 80}, {1000, 420});
    app.wait(0.1);
    EXPECT_TRUE(app.check().empty()) << app.check().front();
    // Centred on the panel's corner, so only 40x40 of its 80x80 points lie on the panel.
    close->setPosition({1100, 520});
    app.wait(0.1);
    const auto straddling = app.check();
    ASSERT_EQ(straddling.size(), 1u) << (straddling.empty() ? "nothing found" : straddling.back());
    EXPECT_EQ(straddling.front().rfind("overflow: control button", 0), 0u) << straddling.front();
    EXPECT_NE(straddling.front().find("straddles the edge of the panel it lies on"), std::string::npos)
        << straddling.front();
}

TEST(LayoutCheck, ASampleThatNoLongerShowsWhatItIsNamedForIsAFinding) {
    Driver app({.size = {2400, 1080}}, eng::Scene::create());
    // Keeps the lines about samples and drops the rest, since this test does not depend on what
    // else the check says about a full screen.
    auto samples = [&app] {
        std::string said;
        for (const auto& line : app.check())
            if (line.rfind("sample: ", 0) == 0) said += line + "\n";
        return said;
    };
    app.open("home-exit");
    // The sample must be in order first, or the finding after the event would prove nothing.
    EXPECT_EQ(samples(), "");
    // The connection drops: its popup lies over the one the sample is named for.
    app.event(R"({"cmd":"connection","connection":"false"})");
    app.wait(1);
    EXPECT_NE(samples().find("sample: \"Leaving already?\" lies under "), std::string::npos) << samples();
}

// Finding is intended in scene; the same finding with its last `from` written `to` is not.
void intendedButNotAs(const char* scene, const std::string& finding, std::string_view from, std::string_view to) {
    EXPECT_NE(drive::intendedInScene(scene, finding), nullptr) << finding;
    std::string changed = finding;
    // Takes the last match, because these findings name the node that lies on top after the one
    // beneath it, and the change is meant for the one on top.
    const std::size_t at = changed.rfind(from);
    // A part that is not found would leave no changed finding to try. The assertion leaves only
    // this helper, and the calling test goes on.
    ASSERT_NE(at, std::string::npos) << from;
    changed.replace(at, from.size(), to);
    EXPECT_EQ(drive::intendedInScene(scene, changed), nullptr) << changed;
}

TEST(LayoutCheck, TheFindingsThatAreTheDesignStayAShortListOfNamedSamplesWithReasons) {
    // An upper limit, so the test fails as soon as a longer list is tried, and a shorter one
    // passes.
    constexpr std::size_t kMostIntended = 23;
    EXPECT_LE(drive::intendedFindings().size(), kMostIntended) << "mend the layout instead";
    for (const auto& intended : drive::intendedFindings()) {
        // A name that the screen catalogue does not have would leave an entry that belongs to no
        // sample.
        EXPECT_NE(drive::findScreen(intended.sample), nullptr) << intended.sample;
        EXPECT_TRUE(intended.scene.empty() || intended.scene == "*" || intended.scene.ends_with("_SCENE"))
            << intended.scene;
        EXPECT_FALSE(intended.finding.empty()) << intended.sample;
        EXPECT_FALSE(intended.reason.empty()) << intended.sample;
    }
    // A close across a popup's corner is the design on every sample; another button over a panel's edge is not.
    const std::string close =
        "overflow: control button \"popupClose.png\" (HOME_SCENE) [1,2,3,4] straddles the edge "
        "of the panel it lies on, sprite \"bg.png\" (HOME_SCENE) [1,2,3,4]";
    EXPECT_NE(drive::intendedFinding("leaderboard", close), nullptr);
    std::string cross = close;
    // 10 is the length of "popupClose", so the ending ".png" and the rest of the line stay as they
    // were, and only the button's picture tells the two apart.
    cross.replace(cross.find("popupClose"), 10, "chipShop/cross_button");
    EXPECT_EQ(drive::intendedFinding("leaderboard", cross), nullptr);
    // A journey meets the banner in any scene; what lies beside it there is no part of it.
    const std::string banner =
        "overlap: control button \"newsbg.png\" (LOBBY_SCENE) [1,2,3,4] and control button "
        "\"u-details-default-image.png\" (LOBBY_SCENE/NOTIFICATION_LAYER/a.png) [1,2,3,4]";
    EXPECT_NE(drive::intendedInScene("LOBBY_SCENE", banner), nullptr);
    // The first 60 characters end right after the banner's own place, so the part about the photo
    // is missing and the match must fail.
    EXPECT_EQ(drive::intendedInScene("LOBBY_SCENE", banner.substr(0, 60)), nullptr);
    // The banner slid down across the top of a list reads as the list's header there, and is the same design.
    const std::string header =
        "cut: label \"Recently Played with 6 Players\" (LOBBY_SCENE/USER_FRIENDS_LAYER/scrollview) [1,2,3,4], the "
        "first row of scrollview (LOBBY_SCENE/USER_FRIENDS_LAYER/scrollview) at its start, lies under its header "
        "nine-slice \"chatLayer/text_bubble.png\" (LOBBY_SCENE/NOTIFICATION_LAYER) [1,2,3,4]";
    intendedButNotAs("LOBBY_SCENE", header, "NOTIFICATION_LAYER", "USER_FRIENDS_LAYER");
    // The sender's photo on the banner, over a back button at the top of a screen, is the same banner.
    const std::string photo =
        "under: control button \"GameStats/btnBack.png\" (LOBBY_SCENE/USER_STATS_LAYER/btnBack) [1,2,3,4] lies under "
        "sprite \"u-details-default-image.png\" (LOBBY_SCENE/NOTIFICATION_LAYER/a.png....263) [1,2,3,4], which hides "
        "30% of it";
    intendedButNotAs("LOBBY_SCENE", photo, "NOTIFICATION_LAYER", "USER_STATS_LAYER");
    // The picture has the same name as the banner's photo but lies in a row of the screen and not
    // in the notification layer, so the name alone must not be enough.
    EXPECT_EQ(drive::intendedInScene("LOBBY_SCENE",
                                     "overlap: control button \"newsbg.png\" (LOBBY_SCENE) and control "
                                     "button \"u-details-default-image.png\" (LOBBY_SCENE/ROW)"),
              nullptr);
    // A conversation's menu over its newest messages is the design wherever the conversation opens; another panel
    // over them is not.
    const std::string menu =
        "covered: label \"Ha, I knew you had the flush.\" (LOBBY_SCENE/PERSONAL_CHAT_LAYER/Canvas/chatPanel/midPanel/"
        "scrollview/messages/chatLayer/textBubbleSmall2.png) [1,2,3,4] lies under nine-slice "
        "\"chatLayer/WhiteBackground.png\" (LOBBY_SCENE/PERSONAL_CHAT_LAYER/chatMenu) [1,2,3,4]";
    // The paths in the finding say LOBBY_SCENE while the scene asked about is HOME_SCENE, so the
    // match must not depend on where the conversation was opened.
    EXPECT_NE(drive::intendedInScene("HOME_SCENE", menu), nullptr);
    intendedButNotAs("LOBBY_SCENE", menu, "chatMenu", "giftPanel");
    // The recording voice panel over the lower right seat's portrait is its design; the panel's own parts over that
    // portrait are not.
    const std::string portrait =
        "under: control button \"DegaultUserImg.png\" (GAME_PLAY_SCENE/PLAYER_SPRITE) [1,2,3,4] lies under sprite "
        "\"audio_chat_bg.png\" (GAME_PLAY_SCENE/VOICE_LAYER) [1,2,3,4], which hides 21% of it";
    intendedButNotAs("GAME_PLAY_SCENE", portrait, "audio_chat_bg", "audio_cancel_icn");
    // The toast's words over a row of the screen are its design; the same row over another label is not.
    const std::string toast =
        "overlap: label \"Lisbon\" (HOME_SCENE/EDIT_SELF_DETAILS_LAYER/Canvas/editProfile/scrollview/Panel_location/"
        "panel/lblCity) [1,2,3,4] and label \"Profile Saved!\" (HOME_SCENE/TOAST) [1,2,3,4]";
    intendedButNotAs("HOME_SCENE", toast, "TOAST", "EDIT_SELF_DETAILS_LAYER/Canvas/title");
}

}  // namespace
