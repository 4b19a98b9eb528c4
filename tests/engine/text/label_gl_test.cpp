#include <gtest/gtest.h>

#include "engine/render/OffscreenContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "tests/engine/text/TextPixels.h"

using namespace eng;

namespace {

constexpr int kWidth = 400, kHeight = 160;
constexpr int kCorner = 20;  // where the label's box starts, in pixels from the lower left

class LabelOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Text is laid out for the window's pixels: here one design point is one pixel, whatever a test before set.
        Director::get().setDesignSize({2400, 1080});
        Director::get().setWindowSize({2400, 1080});
        std::string why;
        gl = OffscreenContext::create(kWidth, kHeight, &why);
        if (!gl) GTEST_SKIP() << "no GL context can be made here, so nothing is drawn: " << why;
    }
    Image draw(Node& root) { return gl->draw(root, {{0, 0}, {float(kWidth), float(kHeight)}}, {0, 0, 0, 255}); }

    /// A label whose box has whole-pixel corners, so its pixels meet the frame's one to one.
    Label* placed(Node* root, std::string_view text) {
        auto* label = Label::create(text, "Roboto-Bold.ttf", 40, {340, 60}, HAlign::Left, VAlign::Center);
        label->setAnchor({0, 0});
        label->setPosition(kCorner, kCorner);
        root->addChild(label);
        return label;
    }

    std::unique_ptr<OffscreenContext> gl;
};

/// The frame's pixel (x, y) from the top left, against the label's own picture over black.
int differingPixels(const Image& frame, const Image& picture, int margin) {
    int left = kCorner - margin, top = kHeight - kCorner + margin - picture.height;
    int differing = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const auto* want = picture.pixel(x, y);
            const auto* got = frame.pixel(left + x, top + y);
            for (int c = 0; c < 3; ++c)
                if (std::abs(got[c] - want[c] * want[3] / 255) > 4) {
                    ++differing;
                    break;
                }
        }
    return differing;
}

}  // namespace

TEST_F(LabelOnScreen, ShowsItsPicturePixelForPixel) {
    auto* root = Node::create();
    auto* label = placed(root, "Asha \xF0\x9F\x98\x80 $48.2K");
    label->setTextColor({255, 209, 102});
    label->enableOutline({90, 20, 160}, 2);
    Image frame = draw(*root);
    Image picture = label->renderImage();
    ASSERT_LE(picture.width + kCorner, kWidth);
    EXPECT_EQ(differingPixels(frame, picture, int(label->effectMargin())), 0);
    EXPECT_GT(textpixels::colouredPixels(frame), 300);
}

TEST_F(LabelOnScreen, TheNodesColourTintsTheText) {
    auto* root = Node::create();
    auto* label = placed(root, "HHHH");
    label->setTextColor({255, 255, 255});
    label->setColor({255, 0, 0});
    Image frame = draw(*root);
    EXPECT_GT(textpixels::pixelsNear(frame, 255, 0, 0, 10), 200);
    EXPECT_EQ(textpixels::pixelsNear(frame, 255, 255, 255, 60), 0);
    label->setOpacity(0);
    EXPECT_EQ(textpixels::pixelsNear(draw(*root), 255, 0, 0, 60), 0);
}
