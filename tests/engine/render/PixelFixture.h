#pragma once
// Pixel tests draw on the offscreen context, one point to one pixel, and read the frame back.

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/OffscreenContext.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Node.h"

namespace render_test {

inline constexpr int kWidth = 200;
inline constexpr int kHeight = 120;

/// A picture of one colour.
inline eng::Image solid(int w, int h, eng::Color4 c) {
    eng::Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = c.r;
        image.rgba[i + 1] = c.g;
        image.rgba[i + 2] = c.b;
        image.rgba[i + 3] = c.a;
    }
    return image;
}

inline void paint(eng::Image& image, int x, int y, eng::Color4 c) {
    std::uint8_t* p = &image.rgba[(std::size_t(y) * image.width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

/// The pixel at (x, y) counted from the lower left, as the world counts.
inline eng::Color4 at(const eng::Image& frame, int x, int y) {
    const std::uint8_t* p = frame.pixel(x, frame.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

inline ::testing::AssertionResult near(eng::Color4 actual, eng::Color4 expected, int tolerance = 3) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", " << int(actual.a)
               << "), wanted (" << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ", "
               << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}

inline constexpr eng::Color4 kBlack{0, 0, 0, 255};
inline constexpr eng::Color4 kRed{255, 0, 0, 255};
inline constexpr eng::Color4 kGreen{0, 255, 0, 255};
inline constexpr eng::Color4 kBlue{0, 0, 255, 255};
inline constexpr eng::Color4 kWhite{255, 255, 255, 255};

/// The software rasteriser's worker threads, still winding down at exit, can crash the leak checker;
/// the tests' small frames draw as well on one thread.
inline std::unique_ptr<eng::OffscreenContext> testContext(int width, int height, std::string* why) {
    ::setenv("LP_NUM_THREADS", "0", 0);
    return eng::OffscreenContext::create(width, height, why);
}

class PixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        gl = testContext(kWidth, kHeight, &why);
        if (!gl) GTEST_SKIP() << "no GL context can be made here, so nothing is drawn: " << why;
    }

    /// Draws root with the world shown one point to one pixel.
    eng::Image draw(eng::Node& root, eng::Color4 clear = kBlack) {
        return gl->draw(root, {{0, 0}, {float(kWidth), float(kHeight)}}, clear);
    }
    eng::GlRenderer& renderer() { return gl->renderer(); }

    std::unique_ptr<eng::OffscreenContext> gl;
};

}  // namespace render_test
