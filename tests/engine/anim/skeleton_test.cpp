/*
 * Tests skeleton data on its own, without a node or scene: reading the file, computing poses at a
 * given time, and refusing broken input. The shared fixture is loaded afresh for each test that
 * needs it, and poseAt() picks one bone from the full pose. A pose depends only on the animation
 * and time passed in, so times may be asked in any order, even before the start or past the end.
 */
#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"

using namespace eng;

namespace {

const std::string kFixture = std::string(TAVLIN_SOURCE_DIR) + "/tests/engine/anim/fixtures/card.json";

std::shared_ptr<SkeletonData> card() {
    std::string error;
    auto data = SkeletonData::load(kFixture, {}, &error);
    // Prints the loader's reason when the fixture can't be read, which a null pointer alone
    // wouldn't tell.
    EXPECT_TRUE(data) << error;
    return data;
}

// Both names must exist in the fixture, since the bone index is used as it comes.
BonePose poseAt(const SkeletonData& data, const char* animation, float time, const char* bone) {
    return data.pose(data.animation(animation), time)[std::size_t(data.boneIndex(bone))];
}

}  // namespace

TEST(SkeletonData, ReadsBonesRegionsAndAnimations) {
    auto data = card();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->size(), (Size{100, 140}));
    ASSERT_EQ(data->bones().size(), 3u);
    // A parent is stored as an index into the same list, and must be listed before its children.
    EXPECT_EQ(data->bones()[2].parent, data->boneIndex("card"));
    EXPECT_EQ(data->atlasImage(), "card.png");
    ASSERT_TRUE(data->region("front"));
    EXPECT_EQ(data->region("front")->pixels, (Rect{{50, 0}, {50, 70}}));
    // The names come in alphabetical order.
    EXPECT_EQ(data->animationNames(), (std::vector<std::string>{"blink", "flip", "pulse", "slide"}));
    EXPECT_FLOAT_EQ(data->animation("flip")->duration, 1);  // from its last key
    EXPECT_FLOAT_EQ(data->animation("pulse")->duration, 0.5f);
    EXPECT_FALSE(data->hasAnimation("missing"));
}

TEST(SkeletonData, KeysAreInterpolatedInTime) {
    auto data = card();
    ASSERT_TRUE(data);
    // A one-second track at half a second is half way.
    EXPECT_FLOAT_EQ(poseAt(*data, "slide", 0.5f, "card").x, 50);
    EXPECT_FLOAT_EQ(poseAt(*data, "slide", 0.5f, "card").y, 70);
    // The width is half at both a quarter and three quarters of the flip, and in between, at 0.5
    // s, the attachment changes from back to front.
    EXPECT_FLOAT_EQ(poseAt(*data, "flip", 0.25f, "card").scaleX, 0.5f);
    EXPECT_FLOAT_EQ(poseAt(*data, "flip", 0.75f, "card").scaleX, 0.5f);
    EXPECT_FLOAT_EQ(poseAt(*data, "flip", 0.75f, "card").scaleY, 1);
    // A step holds until the next key; before the first key and after the last the ends hold.
    EXPECT_FLOAT_EQ(poseAt(*data, "slide", 0.99f, "card").rotation, 0);
    EXPECT_FLOAT_EQ(poseAt(*data, "slide", 1.0f, "card").rotation, 90);
    EXPECT_FLOAT_EQ(poseAt(*data, "slide", 5.0f, "card").x, 100);
    EXPECT_FLOAT_EQ(poseAt(*data, "slide", -1.0f, "card").x, 0);
    // Attachments switch exactly at their key.
    EXPECT_EQ(poseAt(*data, "flip", 0.49f, "card").attachment, "back");
    EXPECT_EQ(poseAt(*data, "flip", 0.5f, "card").attachment, "front");
    // An eased segment is not linear: sine in-out is behind at a quarter of the way.
    float quarter = poseAt(*data, "pulse", 0.0625f, "glow").opacity;
    // Sine in-out gives (1 - cos(45°)) / 2, about 0.15, at a quarter of the way. The upper bound
    // lies below 0.25, so a linear blend would fail.
    EXPECT_GT(quarter, 0.05f);
    EXPECT_LT(quarter, 0.2f);
    // Bones that no track moves keep their set-up pose.
    EXPECT_FLOAT_EQ(poseAt(*data, "slide", 0.5f, "glow").opacity, 0);
    // With no animation the result is the set-up pose of all bones.
    EXPECT_EQ(data->pose(nullptr, 0)[1].attachment, "back");
}

TEST(SkeletonData, BrokenFilesAreRefusedWithAReason) {
    // Each text breaks one rule: no content, not an object, a parent listed after its child, an
    // unknown bone, an unknown property, no keys, a translate key with one number where it needs
    // two, an unknown ease, and a region with three numbers instead of four.
    const char* cases[] = {
        "",
        "[1, 2]",
        R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"tracks": [{"bone": "z", "property": "rotate", "keys": [[0, 1]]}]}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"tracks": [{"bone": "a", "property": "spin", "keys": [[0, 1]]}]}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"tracks": [{"bone": "a", "property": "rotate", "keys": []}]}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"tracks": [{"bone": "a", "property": "translate", "keys": [[0, 1]]}]}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"tracks": [{"bone": "a", "property": "rotate", "keys": [[0, 1, "wobbly"]]}]}}})",
        R"({"atlas": {"image": "a.png", "regions": {"r": [0, 0, 5]}}})",
    };
    for (const char* json : cases) {
        std::string error;
        EXPECT_FALSE(SkeletonData::parse(json, &error)) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
    std::string error;
    EXPECT_FALSE(SkeletonData::load("no such skeleton.json", {}, &error));
    // The message must name the file that failed, so that a missing skeleton can be told from a
    // missing atlas.
    EXPECT_NE(error.find("no such skeleton.json"), std::string::npos);
    // The skeleton itself is fine here; a missing atlas is enough to refuse the whole load.
    EXPECT_FALSE(SkeletonData::load(kFixture, "no such atlas.atlas", &error));
    EXPECT_NE(error.find("no such atlas.atlas"), std::string::npos);
}
