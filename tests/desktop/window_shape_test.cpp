// The shapes the app is laid out for, and the bars around a window of another shape.
#include <gtest/gtest.h>

#include "desktop/WindowShape.h"

namespace {

struct Case {
    eng::Size window;
    eng::Rect area;  // pixels from the top left
};

TEST(WindowShape, AWindowOfAnotherShapeShowsTheNearestSupportedOneCentredInBars) {
    for (const Case& c : {
             // 16:9 to 21:9, and a screen that misses 16:9 by rounding: the whole window.
             Case{{1920, 1080}, {{0, 0}, {1920, 1080}}},
             Case{{2400, 1080}, {{0, 0}, {2400, 1080}}},
             Case{{2520, 1080}, {{0, 0}, {2520, 1080}}},
             Case{{1366, 768}, {{0, 0}, {1366, 768}}},
             // 4:3, 16:10 and portrait: 16:9 across the width, bars above and below.
             Case{{1600, 1200}, {{0, 150}, {1600, 900}}},
             Case{{1920, 1200}, {{0, 60}, {1920, 1080}}},
             Case{{1080, 1920}, {{0, 656}, {1080, 608}}},
             // Wider than 21:9: 21:9 across the height, bars left and right.
             Case{{3440, 1080}, {{460, 0}, {2520, 1080}}},
             Case{{1000, 300}, {{150, 0}, {700, 300}}},
         }) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        EXPECT_EQ(desktop::appArea(c.window), c.area);
        EXPECT_EQ(desktop::supportedShape(c.window), c.area.size == c.window);
        EXPECT_TRUE(desktop::supportedShape(desktop::appArea(c.window).size)) << "the core would see a bad shape";
    }
}

}  // namespace
