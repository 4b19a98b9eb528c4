#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "tests/engine/render/PixelFixture.h"

using namespace eng;
using namespace render_test;

namespace {

// The design drawn at half size: one pixel for two points.
constexpr int kFrameWidth = 1200, kFrameHeight = 540;
constexpr float kScale = 0.5f;

Color4 pixelAtPoint(const Image& frame, float x, float y) {
    return at(frame, int(x * kScale), int(y * kScale));
}

class LayoutDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        Files::get().setAssetRoot(TAVLIN_ASSET_DIR);
        std::string why;
        gl = testContext(kFrameWidth, kFrameHeight, &why);
        if (!gl) GTEST_SKIP() << "no GL context can be made here, so nothing is drawn: " << why;
    }
    std::unique_ptr<OffscreenContext> gl;
};

// The message popup as the game shows it: the box in the middle, the green first button on the right,
// the neutral second one on the left, the title in gold.
TEST_F(LayoutDrawing, TheMessagePopupDrawsItsBoxButtonsAndTitleFromTheBuiltPictures) {
    Node* root = Layout::load("creator/MessagePopups.ccreator");
    ASSERT_NE(root, nullptr);
    Node* box = root->findPath("Canvas/MessagePopups/ExitPopup");
    ASSERT_NE(box, nullptr);
    box->setVisible(true);
    root->find<Label>("Canvas/MessagePopups/ExitPopup/exitLbl")->setText("WWWWWWWW");

    const Image frame = gl->draw(*root, {{0, 0}, {2400, 1080}}, kBlack);

    // The box spans 1400 x 720 points about the centre; the buttons sit 130 points above its bottom.
    const float left = 1200 - 700, bottom = 540 - 360;
    const Color4 yes = pixelAtPoint(frame, left + 1000, bottom + 110);
    EXPECT_GT(yes.g, yes.r + 60) << "the first button is green";
    EXPECT_GT(yes.g, yes.b + 20);
    const Color4 no = pixelAtPoint(frame, left + 400, bottom + 110);
    EXPECT_LT(std::abs(int(no.r) - int(no.g)), 30) << "the second button is a neutral grey-violet";
    EXPECT_GT(no.b, no.g);
    const Color4 inside = pixelAtPoint(frame, 1200, bottom + 300);
    EXPECT_TRUE(near(inside, {0x22, 0x1d, 0x45, 0xff}, 12)) << "the panel's dark violet";
    EXPECT_TRUE(near(pixelAtPoint(frame, 100, 100), kBlack)) << "nothing outside the box";

    // Somewhere along the title's line the gold text shows.
    bool gold = false;
    for (float x = 1200 - 200; x < 1200 + 200 && !gold; x += 2) {
        const Color4 c = pixelAtPoint(frame, x, bottom + 600);
        gold = c.r > 200 && c.g > 160 && c.b < 140;
    }
    EXPECT_TRUE(gold);
}

}  // namespace
