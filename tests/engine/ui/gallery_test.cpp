// Every widget on one screen, drawn on the offscreen context: a picture to look at (written to the
// test's temporary folder, or to TAVLIN_GALLERY_DIR when set) and pixel checks of clipping and bars.

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/render/ColorLayer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "tests/engine/render/PixelFixture.h"
#include "tests/engine/ui/UiStage.h"

using namespace eng;

namespace {

// The scale has to match the size: 2400 by 1080 design points times 0.5 gives 1200 by 540 pixels.
// The pixel checks convert their design points with it.
constexpr int kShotWidth = 1200, kShotHeight = 540;  // half the design
constexpr float kShotScale = 0.5f;

// Blends each channel, alpha included, on a straight line from a at t = 0 to b at t = 1, rounding
// to the nearest step: 58 towards 39 at 0.5 is 48.5, which becomes 49. Callers keep t within 0 to
// 1, since a result beyond 0 to 255 would wrap in the 8-bit channel.
Color4 mix(Color4 a, Color4 b, float t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        return std::uint8_t(std::lround(float(x) + (float(y) - float(x)) * t));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

/// A rounded rectangle with a vertical gradient and a thin light edge, like the art's buttons and panels.
std::string roundedPicture(const std::string& name, int w, int h, Color4 top, Color4 bottom, float radius,
                           std::uint8_t hairline = 36) {
    // Starts fully transparent, four bytes per pixel. The sizes are widened to size_t before
    // multiplying.
    Image img{w, h, std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h) * 4, 0)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres, so the picture comes out symmetrical: the first and last
            // columns are both 0.5 from their edge.
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // The nearest point of the inner rectangle that remains when radius is taken off each
            // side. The radius may be at most half the shorter side, because std::clamp needs its
            // lower bound not to exceed the upper one; at exactly half, the two meet.
            float cx = std::clamp(px, radius, float(w) - radius), cy = std::clamp(py, radius, float(h) - radius);
            float d = std::hypot(px - cx, py - cy);  // distance into the rounded corner
            // Negative outside the rounded corner. For the first pixel of a picture with radius 28
            // the distance is about 38.9, so edge is about -10.9 and the pixel stays transparent.
            float edge = radius - d;                 // points inside the outline
            // Between the corners the outline is straight, so the distance to the top or bottom
            // side counts instead. The next line adds the left and right sides, and in the middle,
            // where both conditions hold, the nearest of the four sides wins.
            if (px > radius && px < float(w) - radius) edge = std::min(py, float(h) - py);
            if (py > radius && py < float(h) - radius) edge = std::min(edge, std::min(px, float(w) - px));
            // Turns the distance into a one-pixel soft edge: a pixel centre 0.5 inside the outline
            // gets half coverage, one 1.5 inside gets full coverage.
            float coverage = std::clamp(edge, 0.0f, 1.0f);
            Color4 c = mix(top, bottom, py / float(h));
            // The light rim is about two pixels wide, with centres 0.5 and 1.5 from a straight
            // side. The default hairline of 36 mixes in about 14 % white, and 0 leaves the colour
            // as it is.
            if (edge < 2) c = mix(c, {255, 255, 255, 255}, float(hairline) / 255);
            std::uint8_t* p = &img.rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            // Coverage goes into alpha alone; the colour channels are not multiplied by it.
            p[3] = std::uint8_t(float(c.a) * coverage);
        }
    // Registers the picture under its name, so widgets can ask for it as they would for a file.
    // Returning the name lets a call stand directly where a widget expects a picture.
    TextureCache::get().add(name, std::move(img));
    return name;
}

// With a radius of half the size no straight side is left and both straight-side tests in
// roundedPicture fail, which gives a circle. It darkens by up to 15 % towards the bottom and has
// no light rim.
std::string disc(const std::string& name, int size, Color4 c) {
    return roundedPicture(name, size, size, c, mix(c, {0, 0, 0, 255}, 0.15f), float(size) / 2, 0);
}

Label* text(const std::string& s, float size, Color4 color, const char* font = "Roboto-Medium.ttf") {
    auto* l = Label::create(s, font, size);
    l->setTextColor(color);
    return l;
}

class Gallery : public ui_test::UiStage {
protected:
    // Stays null when no context can be made and the test is skipped; the reset in TearDown then
    // does nothing.
    std::unique_ptr<OffscreenContext> gl;
    void TearDown() override {
        // The context goes before the base tears down the stage whose director it was attached to.
        gl.reset();
        UiStage::TearDown();
    }

    Button* button(const std::string& title, const std::string& pic, Color4 titleColor, Vec2 at) {
        auto* b = Button::create(pic);
        // The insets of 30 are larger than the pictures' corner radius of 24, so the corners keep
        // their shape while the middle stretches from 120 to 300 wide.
        b->setNinePatch(true, {30, 30, 30, 30});
        b->setContentSize({300, 96});
        b->setTitleText(title);
        b->setTitleFont("Roboto-Bold.ttf");
        b->setTitleFontSize(38);
        b->setTitleColor(titleColor);
        b->setPosition(at);
        scene->addChild(b);
        return b;
    }
};

TEST_F(Gallery, EveryWidgetDrawnTogether) {
    std::string why;
    gl = render_test::testContext(kShotWidth, kShotHeight, &why);
    // A machine without GL skips the test with the reason rather than failing it.
    if (!gl) GTEST_SKIP() << "no GL context can be made here: " << why;
    gl->attachToDirector();

    const Color4 white{255, 255, 255, 255}, body{228, 224, 255, 255}, quiet{185, 178, 240, 255},
        gold{255, 209, 102, 255}, ink{43, 29, 6, 255};
    scene->addChild(ColorLayer::radial({52, 40, 107, 255}, {12, 10, 29, 255}, {0.5f, 0.6f}, 0, {2400, 1080}));

    // ---- panels ----
    std::string panel = roundedPicture("g/panel.png", 120, 120, {42, 36, 82, 255}, {27, 23, 56, 255}, 28);
    // Takes a rectangle as origin and size. The panel is placed by its centre and the title by its
    // top left corner: for the first panel the top is 60 + 960 = 1020, so the title goes to (100,
    // 994).
    auto addPanel = [&](Rect r, const std::string& title) {
        auto* p = NineSlice::create(panel, {40, 40, 40, 40});
        p->setContentSize(r.size);
        p->setPosition(r.center());
        scene->addChild(p);
        auto* t = text(title, 34, gold, "Roboto-Bold.ttf");
        t->setAnchor({0, 1});
        t->setPosition(r.minX() + 40, r.maxY() - 26);
        scene->addChild(t);
    };
    addPanel({{60, 60}, {1260, 960}}, "Controls");
    addPanel({{1380, 60}, {960, 960}}, "Lists and pages");

    // ---- buttons ----
    button("Fold", roundedPicture("g/stop.png", 120, 96, {255, 107, 139, 255}, {214, 46, 92, 255}, 24), white,
           {260, 900});
    button("Call $2K", roundedPicture("g/go.png", 120, 96, {53, 211, 153, 255}, {14, 148, 99, 255}, 24), white,
           {590, 900});
    button("Raise", roundedPicture("g/main.png", 120, 96, {255, 224, 138, 255}, {224, 161, 47, 255}, 24), ink,
           {920, 900});
    Button* other =
        button("Lobby", roundedPicture("g/other.png", 120, 96, {139, 123, 255, 255}, {86, 64, 214, 255}, 24), white,
               {260, 780});
    other->setHighlighted(true);
    Button* neutral =
        button("Cancel", roundedPicture("g/neutral.png", 120, 96, {58, 53, 102, 255}, {39, 35, 73, 255}, 24), white,
               {590, 780});
    // Passes the bare name, which works because the Cancel button above has already put that
    // picture in the cache. This line has to stay after it.
    Button* off = button("Disabled", "g/neutral.png", quiet, {920, 780});
    off->setEnabled(false);
    off->setOpacity(140);
    (void)neutral;

    // ---- check boxes, radios, switches ----
    std::string box = roundedPicture("g/box.png", 56, 56, {58, 53, 102, 255}, {39, 35, 73, 255}, 12, 60);
    std::string tick = roundedPicture("g/tick.png", 32, 32, {53, 211, 153, 255}, {14, 148, 99, 255}, 8, 0);
    // Places a widget and a caption that starts 46 points right of the widget's position,
    // vertically centred on it. For a check box 56 wide that leaves a gap of 18.
    auto labelled = [&](Node* w, const std::string& s, Vec2 at) {
        w->setPosition(at);
        scene->addChild(w);
        auto* l = text(s, 30, body, "Roboto-Regular.ttf");
        l->setAnchor({0, 0.5f});
        l->setPosition(at.x + 46, at.y);
        scene->addChild(l);
    };
    auto* check = CheckBox::create(box, tick);
    check->setSelected(true);
    labelled(check, "Auto check", {150, 650});
    labelled(CheckBox::create(box, tick), "Call any", {450, 650});
    auto* group = RadioGroup::create();
    scene->addChild(group);
    std::string ring = disc("g/ring.png", 56, {58, 53, 102, 255});
    std::string dot = disc("g/dot.png", 28, gold);
    for (int i = 0; i < 3; ++i) {
        auto* r = RadioButton::create(ring, dot);
        labelled(r, std::to_string(i + 2) + " seats", {150 + 230.0f * float(i), 550});
        // The group is given the button for the choice only; labelled has already put it in the
        // scene. The three stand at x 150, 380 and 610.
        group->addRadioButton(r);
    }
    // Selects "3 seats", so it has to come after the loop that fills the group.
    group->setSelectedIndex(1);
    // Only the track has round ends, its radius of 28 being half its height. The on and off
    // pictures have radius 0 and square corners.
    std::string track = roundedPicture("g/track.png", 130, 56, {255, 255, 255, 255}, {255, 255, 255, 255}, 28, 0);
    std::string swOn = roundedPicture("g/sw-on.png", 130, 56, {53, 211, 153, 255}, {14, 148, 99, 255}, 0, 0);
    std::string swOff = roundedPicture("g/sw-off.png", 130, 56, {39, 35, 73, 255}, {27, 23, 56, 255}, 0, 0);
    std::string knob = disc("g/knob.png", 52, {255, 255, 255, 255});
    Switch* s1 = Switch::create(track, swOn, swOff, knob);
    Switch* s2 = Switch::create(track, swOn, swOff, knob);
    // Stops the test here if a switch could not be made, before either pointer is used.
    ASSERT_TRUE(s1 && s2);
    s2->setOn(false);
    // The captions are empty because a switch is 130 wide, and text starting 46 points from its
    // middle would lie on top of it.
    labelled(s1, "", {900, 650});
    labelled(s2, "", {1080, 650});

    // ---- slider, loading bar ----
    std::string groove = roundedPicture("g/groove.png", 60, 20, {27, 23, 56, 255}, {39, 35, 73, 255}, 10, 30);
    std::string fill = roundedPicture("g/fill.png", 60, 20, {255, 224, 138, 255}, {224, 161, 47, 255}, 10, 0);
    auto* slider = Slider::create(groove, fill, disc("g/thumb.png", 48, white));
    slider->setNinePatch(true, {10, 8, 10, 8});
    slider->setContentSize({700, 20});
    slider->setPercent(60);
    slider->setPosition(520, 440);
    scene->addChild(slider);
    auto* bar = LoadingBar::create(fill, 35);
    bar->setNinePatch(true, {10, 8, 10, 8});
    bar->setContentSize({700, 20});
    bar->setPosition(520, 360);
    // The groove has the same place and size as the bar and is added first, so that the fill is
    // drawn over it. The pixel checks at the end read the fill at one point and the groove at
    // another.
    auto* barTrack = NineSlice::create(groove, {10, 8, 10, 8});
    barTrack->setContentSize({700, 20});
    barTrack->setPosition(520, 360);
    scene->addChild(barTrack);
    scene->addChild(bar);

    // ---- edit boxes ----
    std::string field = roundedPicture("g/field.png", 80, 80, {20, 17, 44, 255}, {27, 23, 56, 255}, 18, 40);
    auto* empty = EditBox::create({540, 84}, field, "Roboto-Regular.ttf", 32);
    empty->setBackgroundNinePatch(true, {24, 24, 24, 24});
    empty->setPlaceholder("Search players");
    empty->setPlaceholderColor(quiet);
    empty->setPosition(360, 230);
    scene->addChild(empty);
    auto* typing = EditBox::create({540, 84}, field, "Roboto-Regular.ttf", 32);
    typing->setBackgroundNinePatch(true, {24, 24, 24, 24});
    typing->setFontColor(white);
    typing->setPosition(960, 230);
    scene->addChild(typing);
    // Focus comes first, because the director hands typed text to the focused box. This box then
    // shows text in two scripts, while the other one shows its placeholder.
    typing->openKeyboard();
    director.textInput("Nice hand! \u0928\u092e\u0938\u094d\u0924\u0947");

    // ---- a list, clipped ----
    auto* list = ListView::create({860, 520});
    list->setPosition(1430, 400);
    list->setItemsMargin(16);
    // Keeps the scroll bar in the picture; otherwise it could fade before the shot.
    list->setScrollBarAutoHide(false);
    std::string row = roundedPicture("g/row.png", 100, 100, {58, 53, 102, 255}, {39, 35, 73, 255}, 20, 30);
    const char* names[] = {"Asha", "Meera", "Ravi", "Kabir", "Zoya", "Ishaan", "Tara"};
    // Seven rows of 110 with six gaps of 16 make 866 points in a view of 520, so there are 346 to
    // scroll and rows to clip.
    for (int i = 0; i < 7; ++i) {
        auto* r = Button::create(row);
        r->setNinePatch(true, {30, 30, 30, 30});
        r->setContentSize({820, 110});
        auto* name = text(names[i], 34, white, "Roboto-Bold.ttf");
        name->setAnchor({0, 0.5f});
        // Positions here are in the row's own space of 820 by 110, so 55 is half its height. The
        // amount is anchored on its right side at 790, which lines up the right ends whatever the
        // number of digits.
        name->setPosition(110, 55);
        r->addChild(name);
        auto* chips = text("$" + std::to_string(12 + 7 * i) + "K", 32, gold, "Roboto-Bold.ttf");
        chips->setAnchor({1, 0.5f});
        chips->setPosition(790, 55);
        r->addChild(chips);
        // Each face needs a name of its own because its colour differs: i / 6 runs from 0 for the
        // first row to 1 for the seventh.
        auto* face = Sprite::create(disc("g/face" + std::to_string(i) + ".png", 76,
                                         mix({139, 123, 255, 255}, {53, 211, 153, 255}, float(i) / 6)));
        face->setPosition(60, 55);
        r->addChild(face);
        list->pushBackItem(r);
    }
    scene->addChild(list);
    // Needs the rows in place first: 30 % of the 346 points is about 104 down from the top.
    list->jumpToPercentVertical(30);

    // ---- pages with their dots ----
    auto* pages = PageView::create({860, 250});
    pages->setPosition(1430, 110);
    pages->setIndicatorEnabled(true);
    pages->setIndicatorPosition({430, 24});
    for (int i = 0; i < 4; ++i) {
        auto* page = NineSlice::create(
            roundedPicture("g/page" + std::to_string(i) + ".png", 100, 100,
                           mix({139, 123, 255, 255}, {255, 107, 139, 255}, float(i) / 3), {86, 64, 214, 255}, 24, 30),
            {30, 30, 30, 30});
        page->setContentSize({820, 200});
        auto* t = text(i == 0 ? "Weekend offer" : "Page " + std::to_string(i + 1), 44, white, "Roboto-Bold.ttf");
        t->setPosition(410, 110);
        page->addChild(t);
        pages->addPage(page);
    }
    scene->addChild(pages);
    // Shows the page titled "Page 2", so the marked dot is not simply the first one.
    pages->setCurrentPageIndex(1);

    // ---- a menu of label items ----
    auto* menu = Menu::create({MenuItemLabel::create(text("Sort: Name", 28, quiet), [](MenuItem*) {}),
                               MenuItemLabel::create(text("Chips", 28, quiet), [](MenuItem*) {}),
                               MenuItemLabel::create(text("Online", 28, quiet), [](MenuItem*) {})});
    menu->alignItemsHorizontally(40);
    menu->setPosition(1960, 975);
    scene->addChild(menu);

    frames(2);
    Image shot = gl->drawScene();
    ASSERT_EQ(shot.width, kShotWidth);
    const char* dir = std::getenv("TAVLIN_GALLERY_DIR");
    // The string returned by TempDir lives until the end of this full expression, so its
    // characters are copied before it goes.
    std::string out = std::string(dir ? dir : ::testing::TempDir().c_str()) + "/widgets.png";
    EXPECT_TRUE(shot.save(out)) << out;
    std::printf("gallery: %s\n", out.c_str());

    // Reads the shot at a design point: (1700, 392) is looked up at pixel (850, 196).
    auto pixel = [&](Vec2 design) {
        return render_test::at(shot, int(design.x * kShotScale), int(design.y * kShotScale));
    };
    // The rows stop at the list's edges: under its bottom edge lies the panel, not a row.
    Node* cut = list->closestItemTo({0.5f, 0});
    ASSERT_NE(cut, nullptr);
    Rect cutBox = cut->worldBox();
    // A condition for the check that follows: if no row reached below the list's bottom edge at
    // 400, finding the panel there would prove nothing about clipping.
    ASSERT_LT(cutBox.minY(), 400) << "a row reaches below the list, to be clipped";
    EXPECT_TRUE(render_test::near(pixel({1700, 392}), pixel({1700, 380}), 6)) << "clipped below the list";
    EXPECT_FALSE(render_test::near(pixel({1700, 410}), pixel({1700, 380}), 6)) << "the row shows inside it";
    // The loading bar is filled to 35 % of its 700 points, from the left.
    Color4 filled = pixel({170 + 700 * 0.2f, 360}), empty35 = pixel({170 + 700 * 0.6f, 360});
    // The fill's red runs from 255 to 224 and the groove's from 27 to 39, so the limits of 200 and
    // 80 tell them apart with room to spare.
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(empty35.r, 80);
}

TEST_F(Gallery, AStillScreenOfWidgetsIsNotDrawnAgain) {
    std::string why;
    gl = render_test::testContext(240, 108, &why);
    if (!gl) GTEST_SKIP() << "no GL context can be made here: " << why;
    gl->attachToDirector();
    std::string pic = roundedPicture("g/still.png", 100, 60, {139, 123, 255, 255}, {86, 64, 214, 255}, 16);
    auto* list = ListView::create({600, 400});
    // Eight buttons 60 high need at least 480 points in a view of 400, so the list can scroll and
    // the jump at the end has somewhere to go.
    for (int i = 0; i < 8; ++i) list->pushBackItem(Button::create(pic));
    scene->addChild(list);
    auto* pages = PageView::create({600, 300});
    pages->setPosition(1200, 200);
    pages->setIndicatorEnabled(true);
    pages->addPage(Button::create(pic));
    pages->addPage(Button::create(pic));
    scene->addChild(pages);
    auto* slider = Slider::create(pic, pic, pic);
    slider->setPosition(1800, 800);
    scene->addChild(slider);
    frames(120);  // the scroll bars have faded
    int drawn = 0;
    for (int i = 0; i < 30; ++i) {
        // One frame at a time, since lastFrameDrew tells only about the latest one. A single
        // redraw among the thirty fails the test.
        frames(1);
        drawn += director.lastFrameDrew() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 0);
    // Shows that a real change does cause drawing, so the zero above cannot come from a director
    // that had stopped drawing altogether.
    list->jumpToBottom();
    frames(1);
    EXPECT_TRUE(director.lastFrameDrew());
}

}  // namespace
