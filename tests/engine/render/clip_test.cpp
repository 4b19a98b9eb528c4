/*
 * Draws small scenes with Clip nodes and reads single pixels back to see where the content shows.
 * The usual scene has boxes as the stencil and a red fill as the content, on a black frame, so red
 * means shown and black means cut away. Points match pixels one to one in a frame of 200 x 120,
 * counted from the lower left, so the expected edges can be read straight from the box sizes.
 */
#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "engine/render/Clip.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EditBox.h"

using namespace eng;
using namespace render_test;

namespace {

/// A sprite of size w x h with its lower-left corner at (x, y).
Sprite* box(Ref<Texture> t, float x, float y, float w, float h) {
    auto* s = Sprite::create(std::move(t));
    s->setContentSize({w, h});
    // A sprite is placed by its centre, so half the size is added: a 160 x 80 box with its corner
    // at (20, 20) goes to (100, 60).
    s->setPosition(x + w / 2, y + h / 2);
    return s;
}

// Covers the whole frame, so a black pixel under a clip comes from the clipping and not from the
// fill's own edge.
Sprite* redFill() {
    return box(Texture::fromImage(solid(4, 4, kRed)), 0, 0, kWidth, kHeight);
}

// Full alpha everywhere, so a stencil made from it counts over its whole box.
Ref<Texture> opaque() {
    return Texture::fromImage(solid(4, 4, kWhite));
}

}  // namespace

using Clipping = PixelTest;

TEST_F(Clipping, ChildrenShowOnlyWhereTheStencilDrawsAboveTheThreshold) {
    // The stencil's left half is faint (alpha 0.2), its right half strong (0.8).
    Image stencilPicture = solid(2, 1, {255, 255, 255, 51});
    paint(stencilPicture, 1, 0, {255, 255, 255, 204});
    Ref<Texture> stencilTexture = Texture::fromImage(stencilPicture);
    // The two texels are stretched over 160 points. Linear filtering would blend their alphas
    // across the middle, while without it each half keeps one value: 51 / 255 = 0.2 and 204 / 255
    // = 0.8.
    stencilTexture->linearFilter = false;

    struct Case {
        float threshold;
        bool leftShown, rightShown;
    };
    for (Case c : {Case{0.0f, true, true}, Case{0.5f, false, true}, Case{0.9f, false, false}}) {
        auto* root = Node::create();
        auto* clip = Clip::create(box(stencilTexture, 20, 20, 160, 80));
        clip->setAlphaThreshold(c.threshold);
        clip->addChild(redFill());
        root->addChild(clip);
        Image frame = draw(*root);
        // The stencil spans x 20 to 180 with its middle at 100, so x 60 tests the faint half and x
        // 140 the strong one.
        EXPECT_TRUE(near(at(frame, 60, 60), c.leftShown ? kRed : kBlack)) << "threshold " << c.threshold;
        EXPECT_TRUE(near(at(frame, 140, 60), c.rightShown ? kRed : kBlack)) << "threshold " << c.threshold;
        EXPECT_TRUE(near(at(frame, 10, 10), kBlack));
    }
}

TEST_F(Clipping, NestedClipsShowOnlyWhereBothStencilsDraw) {
    auto* root = Node::create();
    auto* outer = Clip::create(box(opaque(), 0, 0, 120, 120));
    // The outer box ends at x 120 and this one covers x 80 to 200, y 0 to 60. Both draw only in x
    // 80 to 120, y 0 to 60.
    auto* inner = Clip::create(box(opaque(), 80, 0, 120, 60));
    inner->addChild(redFill());
    outer->addChild(inner);
    root->addChild(outer);
    // After the nested pair, drawing goes back to the outer clip alone.
    auto* after = box(Texture::fromImage(solid(4, 4, kGreen)), 0, 80, 200, 40);
    // Local z 1 puts the green box after the inner clip in drawing order, which is what makes it a
    // test of the state left behind.
    outer->addChild(after, 1);
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 100, 30), kRed));
    EXPECT_TRUE(near(at(frame, 40, 30), kBlack));   // only in the outer
    EXPECT_TRUE(near(at(frame, 160, 30), kBlack));  // only in the inner
    EXPECT_TRUE(near(at(frame, 100, 70), kBlack));  // in neither
    EXPECT_TRUE(near(at(frame, 40, 100), kGreen));
    // Inside the green box but right of the outer stencil, so the outer clip must still be in
    // force here.
    EXPECT_TRUE(near(at(frame, 160, 100), kBlack));
}

TEST_F(Clipping, AnInvertedClipShowsWhatLiesOutsideItsStencil) {
    auto* root = Node::create();
    auto* clip = Clip::create(box(opaque(), 50, 30, 100, 60));
    clip->setInverted(true);
    clip->addChild(redFill());
    root->addChild(clip);
    Image frame = draw(*root);
    // The stencil covers x 50 to 150 and y 30 to 90; inverted, that area becomes the hole.
    EXPECT_TRUE(near(at(frame, 100, 60), kBlack));
    EXPECT_TRUE(near(at(frame, 20, 60), kRed));
    EXPECT_TRUE(near(at(frame, 100, 100), kRed));
}

TEST_F(Clipping, AnInvertedClipNestsInsideAPlainOne) {
    auto* root = Node::create();
    auto* outer = Clip::create(box(opaque(), 0, 0, 100, 120));
    auto* hole = Clip::create(box(opaque(), 40, 40, 20, 20));
    hole->setInverted(true);
    hole->addChild(redFill());
    outer->addChild(hole);
    root->addChild(outer);
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 20, 20), kRed));
    EXPECT_TRUE(near(at(frame, 50, 50), kBlack));
    // Outside the hole, which alone would show red, but also outside the outer clip, which ends at
    // x 100.
    EXPECT_TRUE(near(at(frame, 150, 20), kBlack));
}

TEST_F(Clipping, AClipWithoutStencilDrawsItsChildrenWhole) {
    auto* root = Node::create();
    auto* clip = Clip::create();
    clip->addChild(redFill());
    root->addChild(clip);
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 5, 5), kRed));
    EXPECT_TRUE(near(at(frame, 195, 115), kRed));
}

TEST_F(Clipping, TheStencilMayBeAnEmptyNodeWithPicturesInside) {
    auto* stencil = Node::create();
    // The stencil node draws nothing itself. Its two children make up the stencil together, and
    // the gap between them stays cut.
    stencil->addChild(box(opaque(), 10, 10, 30, 30));
    stencil->addChild(box(opaque(), 150, 70, 30, 30));
    auto* root = Node::create();
    auto* clip = Clip::create(stencil);
    clip->addChild(redFill());
    root->addChild(clip);
    Image frame = draw(*root);
    EXPECT_TRUE(near(at(frame, 25, 25), kRed));
    EXPECT_TRUE(near(at(frame, 165, 85), kRed));
    EXPECT_TRUE(near(at(frame, 100, 60), kBlack));
}

TEST_F(Clipping, AClipInsideAScissoredViewIsCutByBoth) {
    struct Scrolled : Node {
        void visit(eng::Renderer& r, const Affine& parent, bool dirty) override {
            // The scissor is set before the children are visited and removed after, so both the
            // stencil and the content are drawn under it. Each push needs its pop, or the cut
            // would carry over to whatever is drawn next.
            r.pushScissor({{0, 0}, {100, 120}});
            Node::visit(r, parent, dirty);
            r.popScissor();
        }
    };
    auto* root = Node::make<Scrolled>();
    auto* clip = Clip::create(box(opaque(), 50, 0, 150, 60));
    clip->addChild(redFill());
    root->addChild(clip);
    Image frame = draw(*root);
    // The view ends at x 100 and the stencil starts at x 50 and ends at y 60, so red remains only
    // in x 50 to 100, y 0 to 60.
    EXPECT_TRUE(near(at(frame, 75, 30), kRed));
    EXPECT_TRUE(near(at(frame, 25, 30), kBlack));   // outside the stencil
    EXPECT_TRUE(near(at(frame, 150, 30), kBlack));  // outside the view
    EXPECT_TRUE(near(at(frame, 75, 90), kBlack));
}

TEST_F(Clipping, ClipsNestedBeyondTheStencilsDepthStillHonourTheOuterEight) {
    auto* root = Node::create();
    Node* parent = root;
    for (int level = 0; level < 10; ++level) {
        // Each level narrows the view from the left by 10 points.
        auto* clip = Clip::create(box(opaque(), float(level * 10), 0, 200, 120));
        parent->addChild(clip);
        parent = clip;
    }
    parent->addChild(redFill());
    Image frame = draw(*root);
    // The eighth clip, level 7, starts at x 70. The ninth and tenth start at 80 and 90, and no
    // pixel between 70 and 90 is checked, so the test leaves open what those two levels do.
    EXPECT_TRUE(near(at(frame, 65, 60), kBlack));  // cut by the eighth
    EXPECT_TRUE(near(at(frame, 95, 60), kRed));
}

TEST_F(Clipping, TheStencilMovesWithTheClip) {
    auto* root = Node::create();
    auto* clip = Clip::create(box(opaque(), 0, 0, 40, 40));
    clip->setPosition(100, 50);
    auto* fill = redFill();
    fill->setPosition(0, 0);  // centred on the clip's corner: covers the whole stencil
    clip->addChild(fill);
    root->addChild(clip);
    Image frame = draw(*root);
    // The stencil's box is in the clip's own coordinates: 0 to 40 becomes x 100 to 140 and y 50 to
    // 90.
    EXPECT_TRUE(near(at(frame, 120, 70), kRed));
    // Where the stencil would be had it not moved. The fill reaches this pixel, so only the clip
    // can keep it black.
    EXPECT_TRUE(near(at(frame, 20, 20), kBlack));
    EXPECT_TRUE(near(at(frame, 145, 70), kBlack));
}

TEST_F(Clipping, AFieldsScrolledTextShowsOnlyBetweenItsPaddingsOverItsWholeBackground) {
    // Put into the cache under a name, the picture can be given to the EditBox by that name
    // without a file.
    TextureCache::get().add("clip-test-field.png", solid(4, 4, kBlue));
    auto* root = Node::create();
    auto* field = EditBox::create({float(kWidth), 60}, "clip-test-field.png", "Roboto-Bold.ttf", 40);
    field->setAnchor({0, 0});
    field->setPosition(0, 30);
    field->setFontColor(kRed);
    field->setText(std::string(60, 'W'));  // the caret at its end: the line slid left, far past the box
    root->addChild(field);
    Image frame = draw(*root);
    // Finds text pixels in the field's rows, y 30 to 90. Asking for strong red and weak blue
    // leaves out the background and the faint edges of letters.
    auto redIn = [&frame](int fromX, int toX) {
        for (int x = fromX; x < toX; ++x)
            for (int y = 30; y < 90; ++y)
                if (at(frame, x, y).r > 128 && at(frame, x, y).b < 128) return true;
        return false;
    };
    const int padding = int(EditBox::kPadding);
    // Without this check the two below would also pass if no text were drawn at all.
    EXPECT_TRUE(redIn(padding, kWidth - padding));
    EXPECT_FALSE(redIn(0, padding)) << "the text reaches the field's left edge";
    EXPECT_FALSE(redIn(kWidth - padding, kWidth)) << "the text reaches the field's right edge";
    EXPECT_TRUE(near(at(frame, 2, 60), kBlue)) << "the background shows whole";
    EXPECT_TRUE(near(at(frame, kWidth - 2, 60), kBlue));
}
