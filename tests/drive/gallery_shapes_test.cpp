// Every screen and popup of the catalogue at the narrowest, the usual and the widest window shape, checked for
// what a player would see cut, shifted or overlapping.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;

class GalleryAtShape : public ::testing::TestWithParam<eng::Size> {};

TEST_P(GalleryAtShape, ShowsNoFindingButTheIntendedOnes) {
    Driver app({.size = GetParam()}, eng::Scene::create());
    std::ostringstream said;
    const Driver::GalleryResult result = app.gallery("", said);
    EXPECT_EQ(std::size_t(result.screens), app.screens().size());
    EXPECT_EQ(result.findings, 0) << said.str();
}

INSTANTIATE_TEST_SUITE_P(Shapes, GalleryAtShape,
                         ::testing::Values(eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}),
                         [](const ::testing::TestParamInfo<eng::Size>& shape) {
                             return std::to_string(int(shape.param.width)) + "x" +
                                    std::to_string(int(shape.param.height));
                         });

}  // namespace
