/*
 * Checks how font names are mapped to faces and how texts are measured, wrapped, shrunk and turned
 * into pixels. Helpers build a style, shape a single run and render it, and most tests then
 * compare widths from the metrics or the ink found in the image. Measuring needs no layout object
 * and goes through a cache shared by the whole process, so tests that count hits and misses clear
 * it first. Node space has y pointing up while image rows run down from the top, which matters
 * wherever a test compares a rectangle with pixels.
 */
#include <gtest/gtest.h>

#include "engine/text/FontMap.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/text/TextPixels.h"

using namespace eng;
using textpixels::inkBox;

namespace {

TextStyle styled(const std::string& font = "Roboto-Regular.ttf", float size = 24, Color4 color = {}) {
    return TextStyle{.font = font, .size = size, .color = color};
}

// One run without an object: the last, empty member is the size that ObjectsFlowWithTheText fills
// in.
std::unique_ptr<TextLayout> shapeText(std::string_view text, const TextStyle& style = styled(),
                                      const TextFrame& frame = {}) {
    return TextLayout::shape({TextRun{std::string(text), style, {}}}, frame);
}

Image renderText(std::string_view text, const TextStyle& style = styled(), const TextFrame& frame = {},
                 const TextEffects& effects = {}) {
    return shapeText(text, style, frame)->renderAll(effects);
}

float widthOf(std::string_view text, const TextStyle& style = styled()) {
    // Takes textSize, the extent of the text itself, where size would be that of the box. The
    // empty frame means no wrapping.
    return TextLayout::measure(text, style, {}).textSize.width;
}

const std::string kParagraph =
    "The quick brown fox jumps over the lazy dog, and then it naps under the warm afternoon sun for a while.";

}  // namespace

TEST(FontMap, NamesMapToTheAppsFaces) {
    struct Case {
        const char* file;
        const char* family;
        int weight;
        bool italic;
    };
    // Directories and extensions do not matter, and the style may follow a hyphen or a blank. An
    // unknown family falls back to Roboto but keeps its weight, so the SemiBold name gives 600.
    // The regular Bebas Neue is asked for at 700, not 400.
    const Case cases[] = {
        {"arial.ttf", "Roboto", 400, false},
        {"Roboto-Regular.ttf", "Roboto", 400, false},
        {"Roboto-Bold.ttf", "Roboto", 700, false},
        {"fonts/Roboto-Medium.ttf", "Roboto", 500, false},
        {"Roboto-LightItalic.ttf", "Roboto", 300, true},
        {"Roboto-Black.ttf", "Roboto", 900, false},
        {"RobotoCondensed-Bold.ttf", "Roboto Condensed", 700, false},
        {"BebasNeue-Regular.ttf", "Bebas Neue", 700, false},
        {"BebasNeue-Light.otf", "Bebas Neue", 300, false},
        {"fonts/BebasNeue Bold.otf", "Bebas Neue", 700, false},
        {"MaterialIcons-Regular.ttf", "Material Icons", 400, false},
        {"NotoColorEmoji.ttf", "Noto Color Emoji", 400, false},
        {"Lohit-Devanagari.ttf", "Lohit Devanagari", 400, false},
        {"Some Font-SemiBold.ttf", "Roboto", 600, false},
        {"", "Roboto", 400, false},
    };
    for (const auto& c : cases) {
        FontFace face = fontFaceFor(c.file);
        EXPECT_EQ(face.family, c.family) << c.file;
        EXPECT_EQ(face.weight, c.weight) << c.file;
        EXPECT_EQ(face.italic, c.italic) << c.file;
        // rfind from position 0 is a test for a prefix: the face's own family must lead the list,
        // with the fallbacks behind it.
        EXPECT_EQ(face.familyList.rfind(c.family, 0), 0u) << c.file;
        EXPECT_NE(face.familyList.find("Lohit Devanagari"), std::string::npos) << c.file;
    }
}

TEST(FontMap, EveryFaceIsInstalled) {
    // Compares the family really found for a file with the one asked for, so a face replaced by
    // another shows up by name.
    for (const char* file :
         {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "RobotoCondensed-Regular.ttf", "BebasNeue-Regular.ttf",
          "MaterialIcons-Regular.ttf", "NotoColorEmoji.ttf", "Lohit-Devanagari.ttf"})
        EXPECT_EQ(installedFamilyFor(file), fontFaceFor(file).family) << file;
}

TEST(TextLayout, FacesDiffer) {
    // Bebas Neue is narrow capitals; Material Icons turns a word into one square icon.
    EXPECT_LT(widthOf("PLAY NOW", styled("BebasNeue-Regular.ttf")), widthOf("PLAY NOW") * 0.85f);
    // The four letters join into one icon, about as wide as the font size of 48; shown as letters
    // they would be much wider.
    float icon = widthOf("home", styled("MaterialIcons-Regular.ttf", 48));
    EXPECT_NEAR(icon, 48, 4);
    EXPECT_GT(widthOf("homehome", styled("Roboto-Regular.ttf", 48)), icon * 2);
    // Bold is heavier than regular; a bold name is no bolder for it.
    TextStyle bold = styled();
    bold.bold = true;
    auto inkOf = [](const Image& image) {
        long sum = 0;
        // Every fourth byte, from index 3, is an alpha value; their sum grows with the weight of
        // the strokes.
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) sum += image.rgba[i];
        return sum;
    };
    EXPECT_GT(inkOf(renderText("Weekend offer", bold)), inkOf(renderText("Weekend offer")) * 1.25);
    // Asking for bold on the regular name must lead to the same face as the bold name, so the
    // widths match exactly.
    EXPECT_EQ(widthOf("Weekend offer", bold), widthOf("Weekend offer", styled("Roboto-Bold.ttf")));
    // Italic slants: the ink of an upright "l" leans to the right at its top.
    TextStyle italic = styled("Roboto-Regular.ttf", 80);
    italic.italic = true;
    auto leanOf = [&](const TextStyle& style) {
        Image image = renderText("l", style);
        auto box = inkBox(image);
        // The first inked column of a row, or -1 for a row without ink.
        auto firstInk = [&](int y) {
            for (int x = 0; x < image.width; ++x)
                if (image.pixel(x, y)[3] >= textpixels::kInk) return x;
            return -1;
        };
        // Two rows in from each end, away from the soft edges of the stroke. A positive result
        // means that the top lies further right than the bottom.
        return firstInk(box.top + 2) - firstInk(box.bottom - 2);
    };
    // The upright letter is measured the same way, which shows that the lean below comes from the
    // style.
    EXPECT_LE(std::abs(leanOf(styled("Roboto-Regular.ttf", 80))), 1);
    EXPECT_GT(leanOf(italic), 5);
    // An underline draws below the baseline, where plain letters have no ink.
    TextStyle underlined = styled("Roboto-Regular.ttf", 40);
    underlined.underline = true;
    // The letters have no descenders, so added height can only come from the line beneath them.
    EXPECT_GT(inkBox(renderText("ace", underlined)).height(), inkBox(renderText("ace")).height() + 2);
}

TEST(TextLayout, ColourEmojiAreInColourInEveryFace) {
    for (const char* font : {"arial.ttf", "Roboto-Bold.ttf", "BebasNeue-Regular.ttf", "MaterialIcons-Regular.ttf"}) {
        // Each of the two characters takes four bytes in UTF-8.
        Image emoji = renderText("\xF0\x9F\x98\x80\xF0\x9F\x8E\x81", styled(font, 48));  // grinning face, gift
        EXPECT_GT(textpixels::colouredPixels(emoji), 400) << font;
    }
    // Digits and suits are emoji characters too, but of text presentation: they stay in the text's face.
    EXPECT_EQ(
        textpixels::colouredPixels(renderText("$48.2K 1# \xE2\x99\xA0\xE2\x99\xA5", styled("Roboto-Bold.ttf", 48))), 0);
    // Three digits and a narrow point are about 1.7 times as wide as two digits in one face;
    // digits taken from a wider face would upset this.
    EXPECT_NEAR(widthOf("48.2", styled("Roboto-Bold.ttf", 48)), widthOf("48", styled("Roboto-Bold.ttf", 48)) * 1.7f, 8);
}

TEST(TextLayout, DevanagariIsShaped) {
    // A conjunct is narrower than its three parts shown one by one, and not a row of boxes.
    const char* ka = "\xE0\xA4\x95";
    const char* virama = "\xE0\xA5\x8D";
    const char* ssa = "\xE0\xA4\xB7";
    // The virama between the two letters joins them into a single shape.
    std::string conjunct = std::string(ka) + virama + ssa;
    float parts = widthOf(ka) + widthOf(virama) + widthOf(ssa);
    EXPECT_LT(widthOf(conjunct), parts * 0.8f);

    std::string namaste = "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87";
    std::string unknown = "\xF4\x8F\xBF\xBD\xF4\x8F\xBF\xBD\xF4\x8F\xBF\xBD\xF4\x8F\xBF\xBD";  // unassigned: boxes
    // Characters without a glyph appear as boxes, so a width clearly different from that of the
    // boxes speaks for real letters.
    EXPECT_GT(std::abs(widthOf(namaste) - widthOf(unknown)), 4.0f);
    EXPECT_FALSE(inkBox(renderText(namaste)).empty());
}

TEST(TextLayout, OutlineDrawsOutsideTheGlyphs) {
    TextStyle white = styled("Roboto-Bold.ttf", 40, {255, 255, 255});
    TextEffects outline{.outlineColor = {255, 0, 0}, .outlineWidth = 3};
    auto layout = shapeText("Il", white);
    // Same margin for both, so the pictures line up pixel for pixel.
    Image plain =
        layout->render({{-8, -8}, {layout->metrics().size.width + 16, layout->metrics().size.height + 16}}, {});
    Image outlined =
        layout->render({{-8, -8}, {layout->metrics().size.width + 16, layout->metrics().size.height + 16}}, outline);
    auto inner = inkBox(plain), outer = inkBox(outlined);
    // An outline of 3 points adds 3 on each side, so 6 in all; 2 pixels of slack cover the soft
    // edges.
    EXPECT_NEAR(outer.width() - inner.width(), 6, 2);
    EXPECT_NEAR(outer.height() - inner.height(), 6, 2);
    EXPECT_GT(textpixels::pixelsNear(outlined, 255, 0, 0), 100);
    EXPECT_GT(textpixels::pixelsNear(outlined, 255, 255, 255), 100);  // the fill stays on top
}

TEST(TextLayout, ShadowFallsWhereItIsCast) {
    TextEffects shadow{.shadowColor = {0, 0, 255}, .shadowOffset = {6, -6}};
    auto layout = shapeText("I", styled("Roboto-Bold.ttf", 40, {255, 255, 255}));
    // Ten points of room on each side, enough for the shift of 6 not to be cut off.
    Rect area{{-10, -10}, {layout->metrics().size.width + 20, layout->metrics().size.height + 20}};
    auto glyph = inkBox(layout->render(area, {}));
    Image withShadow = layout->render(area, shadow);
    auto all = inkBox(withShadow);
    // The shadow goes right and down, so the left edge is still the letter's own.
    EXPECT_EQ(all.left, glyph.left);
    EXPECT_NEAR(all.right - glyph.right, 6, 1);    // right
    EXPECT_NEAR(all.bottom - glyph.bottom, 6, 1);  // and down, since y is up in node space
    EXPECT_GT(textpixels::pixelsNear(withShadow, 0, 0, 255), 50);
}

TEST(TextLayout, WrappingGivesSeveralLines) {
    // A height of 0 leaves the height open; only the width limits the text.
    TextFrame narrow{.box = {200, 0}};
    auto m = TextLayout::measure(kParagraph, styled(), narrow);
    EXPECT_GE(m.lines, 4);
    EXPECT_LE(m.textSize.width, 200.5f);
    // size takes the width of the box, while textSize is how wide the wrapped lines really are.
    EXPECT_EQ(m.size.width, 200);
    EXPECT_NEAR(m.size.height, m.textSize.height, 0.01);
    auto one = TextLayout::measure(kParagraph, styled(), {});
    EXPECT_EQ(one.lines, 1);
    EXPECT_GT(m.textSize.height, one.textSize.height * 3.5f);
}

TEST(TextLayout, LongWordsBreakOnlyWhenTheyMust) {
    std::string word = "Supercalifragilisticexpialidocious";
    TextFrame narrow{.box = {120, 0}};
    EXPECT_GE(TextLayout::measure(word, styled(), narrow).lines, 3);  // a word wider than the box still breaks
    // The box ends inside the second word: "ab cdef" fits with one point to spare, "ab cdefgh"
    // does not.
    auto words = TextLayout::measure("ab cdefgh", styled(), {.box = {widthOf("ab cdef") + 1, 0}});
    EXPECT_EQ(words.lines, 2);
    // The lines are "ab" and "cdefgh", and the text is as wide as the longer one.
    EXPECT_NEAR(words.textSize.width, widthOf("cdefgh"), 1);  // broken at the blank
    TextFrame inside{.box = {widthOf("ab cdef") + 1, 0}, .breakInsideWords = true};
    auto chars = TextLayout::measure("ab cdefgh", styled(), inside);
    EXPECT_EQ(chars.lines, 2);
    // Had the line broken at the blank, its first part would be just "ab"; a width beyond "ab cd"
    // needs letters of the second word on it.
    EXPECT_GT(chars.textSize.width, widthOf("ab cd"));  // broken inside the word, the first line full
}

TEST(TextLayout, ShrinkReducesTheSizeToFit) {
    TextFrame box{.box = {150, 40}, .overflow = Overflow::Shrink};
    auto m = TextLayout::measure("A rather long player name", styled("Roboto-Regular.ttf", 30), box);
    EXPECT_LT(m.fontScale, 0.9f);
    // Half a point of slack for rounding, here and in the other width checks.
    EXPECT_LE(m.textSize.width, 150.5f);
    EXPECT_LE(m.textSize.height, 40.5f);
    EXPECT_EQ(m.size, (Size{150, 40}));
    // A text that fits keeps its size.
    EXPECT_EQ(TextLayout::measure("Ok", styled("Roboto-Regular.ttf", 30), box).fontScale, 1);
    // No height: one line.
    TextFrame line{.box = {150, 0}, .overflow = Overflow::Shrink};
    // The same height of 0 that lets a text wrap without Shrink asks for a single line with it.
    auto single = TextLayout::measure(kParagraph, styled(), line);
    EXPECT_EQ(single.lines, 1);
    EXPECT_LE(single.textSize.width, 150.5f);
    // Lines of their own stay, and so does a text with no box to fit.
    EXPECT_EQ(TextLayout::measure("One\nTwo", styled(), line).fontScale, 1);
    // A line break in the text is kept even where Shrink would hold a text to one line, and since
    // both words fit the width, the scale stays 1.
    EXPECT_EQ(TextLayout::measure("One\nTwo", styled(), line).lines, 2);
    // Without a box there is nothing to fit into, so even a long text keeps its scale.
    EXPECT_EQ(TextLayout::measure(kParagraph + "\n" + kParagraph, styled(), {.overflow = Overflow::Shrink}).fontScale,
              1);
    // With room for several lines, a long word shrinks rather than breaks.
    TextFrame tall{.box = {100, 200}, .overflow = Overflow::Shrink};
    auto word = TextLayout::measure("Congratulations", styled("Roboto-Regular.ttf", 30), tall);
    // The box has the height for a broken word, yet the font gets smaller first.
    EXPECT_EQ(word.lines, 1);
    EXPECT_LT(word.fontScale, 1);
}

TEST(TextLayout, OverflowOfATallText) {
    TextStyle style = styled();
    float line = TextLayout::measure("x", style, {}).textSize.height;
    // Two and a half lines high, so that a rule counting whole lines gives a different answer from
    // one that cuts at the edge.
    TextFrame box{.box = {200, line * 2.5f}};
    auto none = TextLayout::measure(kParagraph, style, box);
    // None reports the box's height and lets the text run past it; no line is dropped.
    EXPECT_EQ(none.size.height, line * 2.5f);
    EXPECT_GT(none.textSize.height, none.size.height);
    EXPECT_EQ(none.shownLines, none.lines);

    box.overflow = Overflow::Clamp;
    auto clamp = TextLayout::measure(kParagraph, style, box);
    // Only whole lines count: 2 fit into 2.5, and textSize shrinks to those two.
    EXPECT_EQ(clamp.shownLines, 2);
    EXPECT_NEAR(clamp.textSize.height, line * 2, 1);

    box.overflow = Overflow::Resize;
    auto resize = TextLayout::measure(kParagraph, style, box);
    // Here the box follows the text, so the height of 2.5 lines that was given no longer counts.
    EXPECT_EQ(resize.size.height, resize.textSize.height);
    EXPECT_GT(resize.size.height, line * 3.5f);

    // The frame is reused, so the mode must be set back for the line limit to act alone.
    box.overflow = Overflow::None;
    box.maxLines = 3;
    auto limited = TextLayout::measure(kParagraph, style, box);
    EXPECT_EQ(limited.shownLines, 3);
    // lines still counts the whole wrapped text; only shownLines obeys the limit.
    EXPECT_GT(limited.lines, 3);

    // Hidden lines draw nothing: only the two shown lines' worth of ink.
    box = {.box = {200, 0}, .maxLines = 2};
    auto twoLines = inkBox(renderText(kParagraph, style, box));
    // Two line heights and 4 pixels of slack; a third line of ink would exceed this.
    EXPECT_LT(twoLines.height(), line * 2 + 4);
}

TEST(TextLayout, LineHeightSpacesBaselines) {
    TextStyle spaced = styled();
    spaced.lineHeight = 60;
    auto m = TextLayout::measure("one\ntwo\nthree", spaced, {});
    EXPECT_EQ(m.lines, 3);
    // Three lines of 60 points each, whatever the font's own line height is.
    EXPECT_NEAR(m.textSize.height, 180, 2);
}

TEST(TextLayout, AlignmentPlacesTheTextInItsBox) {
    TextStyle style = styled();
    float w = widthOf("Hi", style);
    struct Case {
        HAlign h;
        VAlign v;
        float left;  // expected ink left in points, roughly
        bool top;
    };
    // The ink should start at 0 on the left, at half the spare width when centred and at the full
    // spare width on the right.
    const Case cases[] = {{HAlign::Left, VAlign::Top, 0, true},
                          {HAlign::Center, VAlign::Center, (300 - w) / 2, false},
                          {HAlign::Right, VAlign::Bottom, 300 - w, false}};
    for (const auto& c : cases) {
        TextFrame frame{.box = {300, 200}, .h = c.h, .v = c.v};
        // The area rendered is the box itself, so pixel columns and rows are distances from its
        // left and top edges.
        auto ink = inkBox(shapeText("Hi", style, frame)->render({{0, 0}, {300, 200}}, {}));
        EXPECT_NEAR(ink.left, c.left, 6) << int(c.h);
        if (c.v == VAlign::Top) {
            EXPECT_LT(ink.top, 30);
        } else if (c.v == VAlign::Center) {
            // The middle of the ink against half of the box's 200 points; the slack is there
            // because letters do not fill their line evenly.
            EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 100, 12);
        } else {
            EXPECT_GT(ink.bottom, 170);
        }
    }
}

TEST(TextLayout, TextHasItsColour) {
    Image red = renderText("HHH", styled("Roboto-Bold.ttf", 40, {230, 20, 20}));
    EXPECT_GT(textpixels::pixelsNear(red, 230, 20, 20, 10), 100);
    EXPECT_EQ(textpixels::pixelsNear(red, 255, 255, 255, 30), 0);
}

TEST(TextLayout, InvalidUtf8IsReplaced) {
    // The literal is split because a hex escape takes in every hex digit that follows: joined, the
    // c and d would become part of it. FF and FE never occur in UTF-8, and E0 cannot be followed
    // by 80.
    std::string broken =
        "ab\xFF\xFE"
        "cd\xE0\x80";
    std::string shown = TextLayout::sanitise(broken);
    EXPECT_NE(shown.find("\xEF\xBF\xBD"), std::string::npos);
    // A prefix test again: the good text before and after the bad bytes must survive.
    EXPECT_EQ(shown.rfind("ab", 0), 0u);
    EXPECT_NE(shown.find("cd"), std::string::npos);
    auto layout = shapeText(broken);
    // Shaping cleans its input in the same way, so callers may pass raw bytes.
    EXPECT_EQ(layout->shapedText(), shown);
    // The replacement characters take up room of their own beyond the four letters.
    EXPECT_GT(layout->metrics().textSize.width, widthOf("abcd") + 10);
    EXPECT_FALSE(inkBox(layout->renderAll({})).empty());
    // The length is given because a string built from the literal alone would end at the zero
    // byte.
    std::string withNul("a\0b", 3);
    EXPECT_NO_FATAL_FAILURE((void)shapeText(withNul)->renderAll({}));
}

TEST(TextLayout, MarkupIsShownLiterally) {
    std::string text = "<b>&amp;</b>";
    auto layout = shapeText(text);
    EXPECT_EQ(layout->shapedText(), text);
    // Adds up the characters as typed: two each of <, b and >, the entity's five characters and
    // one slash. The slack of 3 covers kerning between them.
    EXPECT_NEAR(layout->metrics().textSize.width,
                widthOf("<") * 2 + widthOf("b") * 2 + widthOf(">") * 2 + widthOf("&amp;") + widthOf("/"), 3);
    // Read as markup, the text would be a single ampersand; it must be wider than six.
    EXPECT_GT(layout->metrics().textSize.width, widthOf("&") * 6);
}

TEST(TextLayout, MeasuringIsCached) {
    TextLayout::clearCache();
    // Differences are compared, so it does not matter where the counters stand after the clearing.
    std::size_t misses = TextLayout::cacheMisses(), hits = TextLayout::cacheHits();
    TextFrame frame{.box = {300, 0}};
    auto first = TextLayout::measure(kParagraph, styled(), frame);
    auto second = TextLayout::measure(kParagraph, styled(), frame);
    // The first call fills the entry and the second, identical one finds it.
    EXPECT_EQ(TextLayout::cacheMisses(), misses + 1);
    EXPECT_EQ(TextLayout::cacheHits(), hits + 1);
    EXPECT_EQ(first.size, second.size);
    // Anything that shapes differently is a different entry.
    (void)TextLayout::measure(kParagraph, styled(), {.box = {301, 0}});
    (void)TextLayout::measure(kParagraph, styled("Roboto-Bold.ttf"), frame);
    (void)TextLayout::measure(kParagraph, styled("Roboto-Regular.ttf", 25), frame);
    (void)TextLayout::measure(kParagraph, styled(), {.box = {300, 0}, .breakInsideWords = true});
    // One miss for the first text and four for a changed width, face, size and breaking rule.
    EXPECT_EQ(TextLayout::cacheMisses(), misses + 5);
    // Colour does not shape.
    (void)TextLayout::measure(kParagraph, styled("Roboto-Regular.ttf", 24, {1, 2, 3}), frame);
    // Only the colour differs from the first entry, so this is a second hit and no sixth miss.
    EXPECT_EQ(TextLayout::cacheHits(), hits + 2);
}

// A text shaped after it was measured takes the measured size and wrapping instead of searching again: its lines
// and pixels must be those that shaping it afresh gives.
TEST(TextLayout, ShapingAMeasuredTextGivesTheSameLayout) {
    struct Case {
        const char* name;
        std::string text;
        TextFrame frame;
    };
    // Each way through the fitting appears once: no change, one line, several lines, a long word,
    // a text that cannot fit, breaking inside words and plain wrapping.
    const Case cases[] = {
        {"fits as it is", "Ok", {.box = {150, 40}, .overflow = Overflow::Shrink}},
        {"shrunk to one line", "A rather long player name", {.box = {150, 40}, .overflow = Overflow::Shrink}},
        {"shrunk, several lines", kParagraph, {.box = {160, 60}, .overflow = Overflow::Shrink}},
        {"a long word shrinks rather than breaks",
         "Congratulations",
         {.box = {100, 200}, .overflow = Overflow::Shrink}},
        {"too long even at the smallest size",
         kParagraph + kParagraph + kParagraph + kParagraph,
         {.box = {30, 8}, .overflow = Overflow::Shrink}},
        {"breaking inside words",
         "Congratulations, everyone",
         {.box = {90, 200}, .overflow = Overflow::Shrink, .breakInsideWords = true}},
        {"wrapped, not shrunk", kParagraph, {.box = {200, 0}}},
    };
    const TextStyle style = styled("Roboto-Regular.ttf", 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each of the two ways, so that the first shaping works without a measured
        // result and the measuring cannot draw on what the first shaping left.
        TextLayout::clearCache();
        auto fresh = shapeText(c.text, style, c.frame);
        const Image freshPixels = fresh->renderAll({});
        TextLayout::clearCache();
        const TextMetrics measured = TextLayout::measure(c.text, style, c.frame);
        auto again = shapeText(c.text, style, c.frame);
        const TextMetrics& m = again->metrics();
        // Compared exactly, without slack: a slightly different scale could already move a line
        // break.
        EXPECT_EQ(m.fontScale, fresh->metrics().fontScale);
        EXPECT_EQ(m.fontScale, measured.fontScale);
        EXPECT_EQ(m.lines, fresh->metrics().lines);
        EXPECT_EQ(m.shownLines, fresh->metrics().shownLines);
        EXPECT_EQ(m.textSize, fresh->metrics().textSize);
        EXPECT_EQ(m.size, fresh->metrics().size);
        const Image pixels = again->renderAll({});
        // The sizes must agree before the bytes are compared, and a mismatch here says more than
        // unequal bytes would.
        ASSERT_EQ(pixels.width, freshPixels.width);
        ASSERT_EQ(pixels.height, freshPixels.height);
        EXPECT_TRUE(pixels.rgba == freshPixels.rgba);
    }
}

TEST(TextLayout, APartRendersAsTheSameCutOfTheWhole) {
    TextEffects outline{.outlineColor = {0, 0, 0}, .outlineWidth = 2};
    auto layout = shapeText(kParagraph, styled(), {.box = {200, 0}});
    // The whole picture reaches this far beyond the box on each side, so its left edge is at
    // -margin and its top at the height plus margin.
    float margin = outline.margin();
    Image whole = layout->renderAll(outline);
    constexpr int kLeft = 40, kTop = 30;  // pixels into the whole picture
    // Pixel row 30 counted down from the top, turned into a y that points up.
    float partTop = layout->metrics().size.height + margin - kTop;
    // A rectangle starts at its lower edge, hence the 48 taken off its top. Pixel (0, 0) of the
    // cut is then pixel (40, 30) of the whole.
    Rect part{{-margin + kLeft, partTop - 48}, {64, 48}};
    Image cut = layout->render(part, outline);
    ASSERT_EQ(cut.width, 64);
    ASSERT_EQ(cut.height, 48);
    int top = kTop;
    int differing = 0;
    for (int y = 0; y < cut.height; ++y)
        for (int x = 0; x < cut.width; ++x)
            for (int c = 0; c < 4; ++c)
                if (std::abs(cut.pixel(x, y)[c] - whole.pixel(x + kLeft, y + top)[c]) > 2) ++differing;
    EXPECT_EQ(differing, 0);
    // Two blank pictures would agree as well, so the part must contain ink.
    EXPECT_FALSE(inkBox(cut).empty());
}

TEST(TextLayout, ObjectsFlowWithTheText) {
    TextStyle style = styled();
    // The middle run has no text but a size of 40 by 30: space kept free in the line for an
    // object.
    std::vector<TextRun> runs{{"Hello there ", style, {}}, {"", style, {40, 30}}, {" and more words here", style, {}}};
    // Only 20 points are left after the first words, too few for the object's 40, so it has to
    // move to the next line.
    auto layout = TextLayout::shape(runs, {.box = {widthOf("Hello there") + 20, 0}});
    auto rects = layout->objectRects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].size, (Size{40, 30}));
    EXPECT_GE(layout->metrics().lines, 2);
    // On the second line, at its start.
    EXPECT_LT(rects[0].minX(), 5);
    // With y pointing up, a top edge well below the full height means that a line stands above the
    // object.
    EXPECT_LT(rects[0].maxY(), layout->metrics().size.height - 20);
}

TEST(TextLayout, EmptyTextHasNoSize) {
    auto m = TextLayout::measure("", styled(), {});
    EXPECT_EQ(m.size, (Size{0, 0}));
    // An empty text shows no line at all, yet a given box keeps its size in the next check.
    EXPECT_EQ(m.shownLines, 0);
    auto boxed = TextLayout::measure("", styled(), {.box = {100, 50}});
    EXPECT_EQ(boxed.size, (Size{100, 50}));
    // Rendering must cope with a layout that has nothing to draw.
    EXPECT_TRUE(inkBox(shapeText("")->renderAll({})).empty());
}

TEST(TextLayout, TheCaretStandsBetweenCharacters) {
    std::string text = "ab\xE0\xA4\x95 cd\nsecond";  // a Devanagari letter of three bytes inside
    auto layout = shapeText(text, styled(), {.box = {400, 0}});
    // Offsets count bytes: a and b are 0 and 1, the Devanagari letter covers 2 to 4, so 3 points
    // into its middle.
    Rect start = layout->caretRect(0), afterB = layout->caretRect(2), inside = layout->caretRect(3);
    EXPECT_NEAR(start.minX(), 0, 0.5);
    EXPECT_NEAR(afterB.minX(), widthOf("ab"), 1);
    EXPECT_EQ(inside.minX(), afterB.minX());  // inside a character: before it
    EXPECT_GT(start.size.height, 20);
    Rect secondLine = layout->caretRect(text.find("second"));
    EXPECT_NEAR(secondLine.minX(), 0, 0.5);
    // Lower on the screen is a smaller y, so the second line's top is at most the first line's
    // bottom.
    EXPECT_LT(secondLine.maxY(), start.minY() + 1);  // a line lower
    // An offset past the end counts as the end, behind the last letter of the last line.
    Rect end = layout->caretRect(text.size() + 10);
    EXPECT_NEAR(end.minX(), widthOf("second"), 1);
    EXPECT_NEAR(end.minY(), 0, 1);  // the bottom line of a text as tall as its lines
}
