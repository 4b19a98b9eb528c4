/*
 * Checks labels and rich texts as scene nodes: their size, the pixels they make and when they make
 * or drop them. Sizes are read straight after a setter, with no frame in between. Colours are read
 * from the image a node renders of itself, and placement from the quads it sends to a recording
 * renderer. The counters of tiles, shapes and cache hits show how much work was done, so several
 * tests compare a counter before and after a step.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "tests/engine/text/RecordingRenderer.h"
#include "tests/engine/text/TextPixels.h"

using namespace eng;
using textpixels::inkBox;
using textpixels::RecordingRenderer;

namespace {

const std::string kChatLine = "Nice hand! See you at the next table, good luck with the river.";

/// A scene holding node, drawn once through the renderer.
void drawOnce(Scene* scene, RecordingRenderer& renderer) {
    // The renderer does not clear its quads by itself. The scene is visited directly, without
    // beginFrame, so the view stays what viewRect says.
    renderer.quads.clear();
    scene->visit(renderer, Affine{}, true);
}

std::string manyLines(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "Line " + std::to_string(i) + " of a very long text\n";
    return text;
}

}  // namespace

TEST(Label, SizeIsKnownAtOnce) {
    auto* label = Label::create("Hello", "arial.ttf", 30);
    Size hello = label->contentSize();
    EXPECT_GT(hello.width, 40);
    EXPECT_GT(hello.height, 25);
    // A label without dimensions is as large as the layout measures its text, here with both
    // alignments centred.
    EXPECT_EQ(hello, TextLayout::measure("Hello", {.font = "arial.ttf", .size = 30},
                                         {.h = HAlign::Center, .v = VAlign::Center})
                         .size);
    label->setText("Hello there, everyone");
    EXPECT_GT(label->contentSize().width, hello.width * 2);
    label->setFontSize(60);
    // Double the font size should give about double the height; 1.8 leaves room for rounding.
    EXPECT_GT(label->contentSize().height, hello.height * 1.8f);
    label->setDimensions({150, 0});
    // The width given is taken as it is, while the height of 0 leaves the height to the text.
    EXPECT_EQ(label->contentSize().width, 150);
    EXPECT_GE(label->lineCount(), 3);
    label->setContentSize({300, 400});  // the same as setting dimensions
    EXPECT_EQ(label->dimensions(), (Size{300, 400}));
    EXPECT_EQ(label->contentSize(), (Size{300, 400}));
    EXPECT_EQ(label->anchor(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(label->describe().kind, "label");
    EXPECT_EQ(label->describe().text, "Hello there, everyone");

    auto* plain = Label::create("Two\nlines", "Roboto-Regular.ttf", 24);
    Size before = plain->contentSize();
    plain->setBold(true);
    EXPECT_GT(plain->contentSize().width, before.width);
    plain->setLineHeight(50);
    // Two lines of 50 points each.
    EXPECT_NEAR(plain->contentSize().height, 100, 1);
    plain->setFont("BebasNeue-Regular.ttf");
    // Compared with the first width, that of regular Roboto, not with the bold one.
    EXPECT_LT(plain->contentSize().width, before.width);
}

TEST(Label, OverflowsChangeSizeAndFont) {
    auto* label = Label::create("A name far too long for its box", "Roboto-Bold.ttf", 30, {160, 40});
    label->setOverflow(Overflow::Shrink);
    EXPECT_LT(label->renderedFontSize(), 30);
    EXPECT_LE(label->textSize().width, 160.5f);
    // Shrinking changes the font, never the box.
    EXPECT_EQ(label->contentSize(), (Size{160, 40}));
    label->setOverflow(Overflow::Resize);
    EXPECT_EQ(label->renderedFontSize(), 30);
    // Resize goes back to the full 30 points and lets the box grow past its 40 points of height
    // instead.
    EXPECT_GT(label->contentSize().height, 80);
    label->setOverflow(Overflow::Clamp);
    // A box 40 points high has room for one whole line at this size.
    EXPECT_EQ(label->lineCount(), 1);
    label->setOverflow(Overflow::None);
    label->setMaxLines(2);
    // The line count is that of the lines shown, so the limit of 2 shows here although the text
    // wraps to more.
    EXPECT_EQ(label->lineCount(), 2);
}

TEST(Label, TextColourIsInThePixelsAndTheTintOnTop) {
    auto* label = Label::create("HHHH", "Roboto-Bold.ttf", 40);
    label->setTextColor({255, 0, 0});
    label->setColor({0, 255, 0});  // the node's tint does not reach the pixels
    Image pixels = label->renderImage();
    // The picture holds the text colour alone. The tint and the opacity arrive later as the colour
    // of the quad, so changing them needs no new pixels.
    EXPECT_GT(textpixels::pixelsNear(pixels, 255, 0, 0, 10), 100);
    EXPECT_EQ(textpixels::pixelsNear(pixels, 0, 255, 0, 60), 0);

    auto* scene = Scene::create();
    scene->addChild(label);
    label->setPosition(300, 300);
    label->setOpacity(128);
    RecordingRenderer renderer;
    drawOnce(scene, renderer);
    // The checks below index the first quad, so the test must stop here when there is none.
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_EQ(renderer.quads[0].color, (Color4{0, 255, 0, 128}));
    // Centred on its position, grown by no effect but the anti-aliasing margin.
    EXPECT_NEAR(renderer.quads[0].bounds.midX(), 300, 1);
    EXPECT_NEAR(renderer.quads[0].bounds.midY(), 300, 1);
    // The picture is wider than the box by the margin on both its left and its right.
    EXPECT_NEAR(renderer.quads[0].bounds.size.width, label->contentSize().width + 2 * label->effectMargin(), 1);
}

TEST(Label, ATallTextIsRasterisedOnlyWhereItIsSeen) {
    auto* scene = Scene::create();
    auto* label = Label::create(manyLines(900), "Roboto-Regular.ttf", 24, {1000, 0}, HAlign::Left, VAlign::Top);
    // 23 * 1080 = 24840 points, so the text is more than twenty views tall.
    EXPECT_GT(label->contentSize().height, 23 * 1080);
    EXPECT_EQ(label->rasterisedTiles(), 0u);  // measuring made no pixels
    // Anchored at the top left corner, so that the y of the position is the y of the text's top.
    label->setAnchor({0, 1});
    label->setPosition(0, 1080);  // its top at the top of the view
    scene->addChild(label);

    RecordingRenderer renderer;
    drawOnce(scene, renderer);
    // liveTiles counts the strips held now, rasterisedTiles those ever made; after the first draw
    // the two agree.
    const std::size_t onScreen = label->liveTiles();
    EXPECT_GE(onScreen, 2u);
    // 1080 / 512 is about 2.1, so three strips cover the view; the limits allow one fewer or one
    // more.
    EXPECT_LE(onScreen, 4u);  // 1080 points of strips 512 tall
    EXPECT_EQ(label->rasterisedTiles(), onScreen);
    for (const auto& q : renderer.quads) EXPECT_TRUE(q.bounds.intersects(renderer.viewRect));

    drawOnce(scene, renderer);  // nothing moved: nothing made again
    EXPECT_EQ(label->rasterisedTiles(), onScreen);

    label->setPositionY(1080 + 10 * 1080);  // scrolled ten screens down
    // The view now shows the part of the text 10800 to 11880 points below its top, still well
    // inside the text.
    drawOnce(scene, renderer);
    EXPECT_LE(label->liveTiles(), onScreen + 2);
    // The 10800 points skipped would fill about 21 strips; a total this small shows that they were
    // never made.
    EXPECT_LE(label->rasterisedTiles(), 3 * onScreen);

    label->setPositionY(-5000);  // scrolled out of view: no pixels are kept
    drawOnce(scene, renderer);
    EXPECT_EQ(label->liveTiles(), 0u);
    // drawOnce emptied the list first, so an empty list means that this visit drew nothing.
    EXPECT_TRUE(renderer.quads.empty());
}

TEST(Label, PixelsFollowTheWindowsDensity) {
    auto* scene = Scene::create();
    auto* label = Label::create(kChatLine, "Roboto-Regular.ttf", 24);
    label->setPosition(600, 500);
    scene->addChild(label);
    float drawnWidth = label->contentSize().width + 2 * label->effectMargin();
    RecordingRenderer renderer;
    for (float window : {1200.0f, 2400.0f, 4800.0f}) {
        // The height follows the width at the design's ratio, so only the density changes: half,
        // one and two pixels to a point.
        Director::get().setWindowSize({window, window * 1080 / 2400});
        drawOnce(scene, renderer);
        ASSERT_EQ(renderer.quads.size(), 1u);
        // The texture is counted in pixels and scales with the window: at 1200 it is half as wide
        // as drawnWidth, at 4800 twice.
        EXPECT_NEAR(renderer.quads[0].texture->width(), drawnWidth * window / 2400, 1) << window;
        EXPECT_NEAR(renderer.quads[0].bounds.size.width, drawnWidth, 0.5) << window;  // the same size on screen
    }
}

TEST(Label, AHiddenLabelKeepsNoPixels) {
    auto* scene = Scene::create();
    auto* label = Label::create(kChatLine, "Roboto-Regular.ttf", 24);
    label->setPosition(600, 500);
    scene->addChild(label);
    RecordingRenderer renderer;
    // Drawn once while visible, since a label that was never drawn holds no tiles anyway.
    drawOnce(scene, renderer);
    EXPECT_EQ(label->liveTiles(), 1u);  // a line is one picture
    EXPECT_EQ(renderer.quads.size(), 1u);
    label->setVisible(false);
    // The count is read after another visit of the scene, with the label now hidden.
    drawOnce(scene, renderer);
    EXPECT_EQ(label->liveTiles(), 0u);
}

TEST(Label, AChatOfHundredsOfLinesMeasuresEachTextOnce) {
    TextLayout::clearCache();
    // Read before the labels are made, so the difference covers only this test's misses.
    std::size_t misses = TextLayout::cacheMisses();
    auto* scene = Scene::create();
    for (int i = 0; i < 300; ++i) {
        // The remainder gives ten different texts for 300 labels, so 290 of them repeat a text
        // already measured.
        auto* line = Label::create("message " + std::to_string(i % 10), "Roboto-Regular.ttf", 24, {700, 0});
        scene->addChild(line);
    }
    // Ten texts; the empty text of a new label counts once too.
    EXPECT_LE(TextLayout::cacheMisses() - misses, 11u);
    EXPECT_GE(TextLayout::cacheHits(), 280u);
}

TEST(Label, AListScrolledOutOfViewIsNotShaped) {
    // Measured texts know their size; only the few that the view shows are shaped, plain or rich.
    using Make = Node* (*)(const std::string&);
    // The lambdas capture nothing and so convert to plain function pointers. They must state Node*
    // as their return type, for a pointer to a function returning Label* does not convert to Make.
    const std::pair<const char*, Make> kinds[] = {
        {"label",
         [](const std::string& t) -> Node* {
             return Label::create(t, "Roboto-Regular.ttf", 24, {700, 0});
         }},
        {"rich text",
         [](const std::string& t) -> Node* {
             return RichText::create(700)->addText(t, {255, 255, 255});
         }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        auto* scene = Scene::create();
        for (int i = 0; i < 200; ++i) {
            // The kind is part of the text, so the second round does not reuse texts measured in
            // the first.
            Node* line = make(std::string(kind) + " " + std::to_string(i % 10));
            line->setPosition(400, 40.0f * float(i) - 4000);  // about 27 of them on screen
            scene->addChild(line);
        }
        RecordingRenderer renderer;
        // Taken after the nodes are made and before the draw, so it isolates the shaping done by
        // the visit.
        const std::size_t measured = TextLayout::shapes();
        drawOnce(scene, renderer);
        // There are only ten different texts, yet at least 20 shapes: each visible node shapes its
        // own layout.
        EXPECT_GE(TextLayout::shapes() - measured, 20u);
        EXPECT_LE(TextLayout::shapes() - measured, 40u);
        EXPECT_GE(renderer.quads.size(), 20u);
    }
}

TEST(Label, UserTextIsShownAsItIs) {
    auto* label = Label::create("<b>&amp;</b> \xC3\x28 ok", "arial.ttf", 24);
    // The byte C3 opens a two-byte character, but 28 is a plain bracket. Only C3 becomes the
    // replacement character and the bracket survives. The tags and the entity stay as typed.
    EXPECT_EQ(label->text(), "<b>&amp;</b> \xEF\xBF\xBD( ok");
    EXPECT_FALSE(inkBox(label->renderImage()).empty());
}

TEST(Label, EffectsGrowThePictureNotTheBox) {
    auto* label = Label::create("Win", "BebasNeue-Regular.ttf", 50);
    Size box = label->contentSize();
    label->enableOutline({0, 0, 0}, 4);
    label->enableShadow({0, 0, 0, 128}, {3, -3}, 2);
    EXPECT_EQ(label->contentSize(), box);
    Image pixels = label->renderImage();
    // One pixel to a point here, rounded up so that a partly covered last column is kept.
    EXPECT_EQ(pixels.width, int(std::ceil(box.width + 2 * label->effectMargin())));
    label->disableEffects();
    // Below the outline's 4 points: what is left of the margin no longer has room for it.
    EXPECT_LT(label->effectMargin(), 4);
}

TEST(RichText, RunsKeepTheirOwnLook) {
    auto* text = RichText::create();
    text->addText("Asha: ", {255, 209, 102}, "Roboto-Bold.ttf", 30, true)
        ->addText("hello", {80, 80, 255}, "arial.ttf", 30);
    EXPECT_EQ(text->plainText(), "Asha: hello");
    EXPECT_EQ(text->describe().text, "Asha: hello");
    EXPECT_EQ(text->lineCount(), 1);
    Image pixels = text->renderImage();
    EXPECT_GT(textpixels::pixelsNear(pixels, 255, 209, 102, 12), 50);
    EXPECT_GT(textpixels::pixelsNear(pixels, 80, 80, 255, 12), 50);

    // Elements are replaced in place: a city, then ", country" in another colour.
    auto* place = RichText::create();
    TextStyle grey{.font = "Roboto-Medium.ttf", .size = 50, .color = {98, 98, 98}};
    // Two empty runs hold places 0 and 1 to be filled later; without text or a given width the
    // size is zero.
    place->addText("", grey)->addText("", grey);
    EXPECT_EQ(place->contentSize(), (Size{0, 0}));
    TextStyle light = grey;
    light.color = {174, 174, 174};
    // Replacing keeps the index and the number of runs, so the second call can still address run
    // 1.
    place->replaceRun(0, "Pune", light)->replaceRun(1, ", India", grey);
    EXPECT_EQ(place->plainText(), "Pune, India");
    EXPECT_EQ(place->runCount(), 2u);
    EXPECT_GT(place->contentSize().width, 150);
    Image shown = place->renderImage();
    EXPECT_GT(textpixels::pixelsNear(shown, 174, 174, 174, 8), 50);
    EXPECT_GT(textpixels::pixelsNear(shown, 98, 98, 98, 8), 50);
}

TEST(RichText, WrapsToItsWidthWithPicturesAndBreaks) {
    auto* text = RichText::create(300);
    Image chip;
    chip.width = chip.height = 8;
    chip.rgba.assign(8 * 8 * 4, 255);
    // The reference keeps the texture alive to the end of the test, so its address can be compared
    // with those in the quads.
    Ref<Texture> picture = Texture::fromImage(chip);
    text->addText(kChatLine, Color4{})->addImage(picture, {32, 32})->addText(" sent you chips", Color4{});
    EXPECT_EQ(text->contentSize().width, 300);
    int lines = text->lineCount();
    EXPECT_GE(lines, 3);
    text->addLineBreak()->addText("Thanks!", Color4{});
    // The break and the short word after it add exactly one line.
    EXPECT_EQ(text->lineCount(), lines + 1);

    auto rects = text->imageRects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].size, (Size{32, 32}));
    EXPECT_GE(rects[0].minX(), 0);
    EXPECT_LE(rects[0].maxX(), 300);

    auto* scene = Scene::create();
    scene->addChild(text);
    text->setPosition(600, 500);
    RecordingRenderer renderer;
    drawOnce(scene, renderer);
    // The picture is drawn with the texture it was given, which tells its quad from those of the
    // text.
    auto drawn = std::find_if(renderer.quads.begin(), renderer.quads.end(),
                              [&](const auto& q) { return q.texture == picture.get(); });
    ASSERT_NE(drawn, renderer.quads.end());
    // The size asked for counts, not the 8 pixels of the image itself.
    EXPECT_NEAR(drawn->bounds.size.width, 32, 0.5);

    // Runs count from 0 in the order added: the chat line is 0, the picture 1.
    text->removeRun(1);
    EXPECT_TRUE(text->imageRects().empty());
    text->clear();
    // The wrapping width outlives the runs; only the height falls to nothing.
    EXPECT_EQ(text->contentSize(), (Size{300, 0}));
}
