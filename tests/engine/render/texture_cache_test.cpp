/*
 * Checks how pictures are found, shared, reported missing and let go, all without a GL context.
 * The fixture points the shared Files at a temporary folder holding one 24x16 picture, and
 * collects in a list each name that the texture cache reports as missing. Tests write further
 * files or change the search path, load through the cache or a sprite, and compare sizes, object
 * identity and that list.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "engine/io/Files.h"
#include "engine/render/NineSlice.h"
#include "engine/render/PicturePreload.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/engine/io/TempDir.h"

using namespace eng;
using render_test::solid;

namespace {

class Cache : public ::testing::Test {
protected:
    void SetUp() override {
        Files::get().setAssetRoot(dir.path());
        std::filesystem::create_directories(dir / "Lobby Screen");
        // A fatal failure here makes gtest pass over the test body, so no test runs without its
        // picture.
        ASSERT_TRUE(solid(24, 16, {1, 2, 3, 255}).save(dir / "Lobby Screen/chip 1.png"));
        TextureCache::get().setMissingHandler([this](const std::string& name) { missing.push_back(name); });
    }
    // The handler hears this fixture, which goes with the test; so do the pictures loaded from its folder.
    void TearDown() override {
        TextureCache::get().setMissingHandler(nullptr);
        TextureCache::get().clear();
    }

    TempDir dir;
    std::vector<std::string> missing;
};

}  // namespace

TEST_F(Cache, APicturesSizeIsKnownWithoutADrawingContext) {
    auto* sprite = Sprite::create("Lobby Screen/chip 1.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), (Size{24, 16}));
    EXPECT_EQ(sprite->file(), "Lobby Screen/chip 1.png");
    // Loading the same name again must give the very object the sprite holds, not a second copy.
    EXPECT_EQ(TextureCache::get().load("Lobby Screen/chip 1.png").get(), sprite->texture());
}

// Three attempts at one name, through two kinds of node, leave a single entry in the list. The
// second name differs from the real file just by letter case, and must fail even where the file
// system ignores case.
TEST_F(Cache, AMissingPictureGivesNoSpriteAndIsReportedOnce) {
    EXPECT_EQ(Sprite::create("Lobby Screen/nothing.png"), nullptr);
    EXPECT_EQ(Sprite::create("Lobby Screen/nothing.png"), nullptr);
    EXPECT_EQ(NineSlice::create("Lobby Screen/nothing.png"), nullptr);
    EXPECT_FALSE(TextureCache::get().load("lobby screen/chip 1.png"));  // case is exact
    EXPECT_EQ(missing, (std::vector<std::string>{"Lobby Screen/nothing.png", "lobby screen/chip 1.png"}));
    EXPECT_TRUE(TextureCache::get().wasMissing("Lobby Screen/nothing.png"));
}

TEST_F(Cache, ABrokenPictureIsRefusedAndReported) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load reads them.
    std::ofstream(dir / "broken.png") << "not a png";
    EXPECT_FALSE(TextureCache::get().load("broken.png"));
    EXPECT_EQ(missing, std::vector<std::string>{"broken.png"});
}

TEST_F(Cache, APreloadedPictureIsTheFileThatTheNameFindsWhenLoaded) {
    ASSERT_TRUE(solid(5, 7, {9, 8, 7, 255}).save(dir / "splash.png"));
    ASSERT_TRUE(solid(6, 6, {4, 5, 6, 255}).save(dir / "moved.png"));
    preloadPictures({"splash.png", "moved.png", "absent.png"});
    // The name now finds another file first: the preloaded one is dropped, the found one loaded.
    std::filesystem::create_directories(dir / "first");
    ASSERT_TRUE(solid(2, 2, {1, 1, 1, 255}).save(dir / "first/moved.png"));
    // From here moved.png resolves to first/moved.png, 2x2 instead of the preloaded 6x6, while
    // splash.png is not in that folder and is still found in the root.
    Files::get().setSearchPaths({"first"});

    Ref<Texture> splash = TextureCache::get().load("splash.png");
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->size(), (Size{5, 7}));
    // Pixel (4, 6) is the last one of a 5x7 picture, so the whole image has to be there, not just
    // its size.
    EXPECT_EQ(splash->image().pixel(4, 6)[0], 9);
    Ref<Texture> moved = TextureCache::get().load("moved.png");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->size(), (Size{2, 2}));
    EXPECT_FALSE(TextureCache::get().load("absent.png"));
    // Preloading a name that does not exist and then loading it must add up to one report.
    EXPECT_EQ(missing, std::vector<std::string>{"absent.png"});
    // Files is shared and TearDown does not touch its search paths, so they are emptied here for
    // the tests that follow.
    Files::get().setSearchPaths({});
}

// A miss is remembered for reporting but must not block later loads: once the file exists, the
// same name succeeds.
TEST_F(Cache, APictureThatAppearsLaterLoadsThen) {
    EXPECT_FALSE(TextureCache::get().load("late.png"));
    ASSERT_TRUE(solid(3, 3, {0, 0, 0, 255}).save(dir / "late.png"));
    EXPECT_TRUE(TextureCache::get().load("late.png"));
    EXPECT_EQ(missing.size(), 1u);
}

TEST_F(Cache, EmptyingTheCacheLeavesLiveSpritesTheirTextures) {
    auto* sprite = Sprite::create("Lobby Screen/chip 1.png");
    // A Handle does not keep its object alive, so finding it still set after the clear proves that
    // the sprite itself holds the texture.
    Handle<Texture> held(sprite->texture());
    TextureCache::get().clear();
    EXPECT_EQ(TextureCache::get().size(), 0u);
    ASSERT_TRUE(held);
    EXPECT_EQ(sprite->texture(), held.get());
    EXPECT_EQ(sprite->texture()->width(), 24);
    // Asked for again, the picture is read afresh.
    Ref<Texture> again = TextureCache::get().load("Lobby Screen/chip 1.png");
    ASSERT_TRUE(again);
    // The old texture is still alive at this point, so a different address can only mean a new
    // object.
    EXPECT_NE(again.get(), sprite->texture());
}

TEST_F(Cache, SettingAMissingPictureKeepsTheOldOne) {
    auto* sprite = Sprite::create("Lobby Screen/chip 1.png");
    EXPECT_FALSE(sprite->setTexture("gone.png"));
    EXPECT_EQ(sprite->file(), "Lobby Screen/chip 1.png");
    EXPECT_EQ(sprite->contentSize(), (Size{24, 16}));
}

TEST_F(Cache, PicturesAddedByKeyAreFoundAndRemoved) {
    // The key is plain text and the image comes from memory, so no file or download is involved.
    TextureCache::get().add("https://example.invalid/photo 7.jpg", solid(5, 5, {9, 9, 9, 255}));
    ASSERT_TRUE(TextureCache::get().find("https://example.invalid/photo 7.jpg"));
    EXPECT_EQ(TextureCache::get().find("https://example.invalid/photo 7.jpg")->width(), 5);
    TextureCache::get().remove("https://example.invalid/photo 7.jpg");
    EXPECT_FALSE(TextureCache::get().find("https://example.invalid/photo 7.jpg"));
}
