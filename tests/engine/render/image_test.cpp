/*
 * Checks how Image saves, loads and decodes pictures. Most tests save a small picture to a
 * temporary file, read it back by path or as raw bytes, compare, and remove the file. The rest
 * give decode bytes held in memory, or try input that has to be refused with an empty result.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "engine/render/Image.h"

using namespace eng;
using render_test::paint;
using render_test::solid;

namespace {

// The process id in the name keeps test runs that overlap from writing to each other's files.
std::string tempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("image_" + std::to_string(::getpid()) + "_" + name)).string();
}

std::vector<std::uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The two iterators select the vector's range constructor. A file that cannot be opened gives
    // an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sides differ and two opposite corners are marked, so a flipped or transposed picture would
// not compare equal. The alpha of 100 shows whether transparency survives.
Image pattern() {
    Image image = solid(7, 5, {10, 20, 30, 255});
    paint(image, 0, 0, {255, 0, 0, 255});
    paint(image, 6, 4, {0, 0, 255, 100});
    return image;
}

}  // namespace

TEST(Image, APngKeepsEveryPixelAndItsAlpha) {
    const std::string path = tempFile("pattern.png");
    ASSERT_TRUE(pattern().save(path));
    std::optional<Image> fromFile = Image::load(path);
    auto bytes = bytesOf(path);
    std::optional<Image> fromMemory = Image::decode(bytes.data(), bytes.size());
    for (const auto& back : {fromFile, fromMemory}) {
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, 7);
        EXPECT_EQ(back->height, 5);
        // PNG is lossless, so the bytes must match exactly.
        EXPECT_EQ(back->rgba, pattern().rgba);
    }
    std::filesystem::remove(path);
}

TEST(Image, AJpegIsChosenByTheEndingAndReadsBackClose) {
    const std::string path = tempFile("flat.jpeg");
    ASSERT_TRUE(solid(16, 16, {200, 100, 50, 255}).save(path));
    auto bytes = bytesOf(path);
    // Stops the test before the indexing below if the file came out too short.
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], 0xFF);  // the JPEG start-of-image marker, not a PNG signature
    EXPECT_EQ(bytes[1], 0xD8);
    std::optional<Image> back = Image::load(path);
    ASSERT_TRUE(back);
    // JPEG is lossy, so even a flat colour may come back a few levels off.
    EXPECT_NEAR(back->pixel(8, 8)[0], 200, 6);
    EXPECT_NEAR(back->pixel(8, 8)[1], 100, 6);
    std::filesystem::remove(path);
}

TEST(Image, AWebpDecodesFromMemory) {
    // A lossless 2 x 2 picture, all red.
    static constexpr std::uint8_t kRedWebp[] = {0x52, 0x49, 0x46, 0x46, 0x1c, 0x00, 0x00, 0x00, 0x57, 0x45, 0x42, 0x50,
                                                0x56, 0x50, 0x38, 0x4c, 0x0f, 0x00, 0x00, 0x00, 0x2f, 0x01, 0x40, 0x00,
                                                0x00, 0x07, 0x10, 0xfd, 0x8f, 0xfe, 0x07, 0x22, 0xa2, 0xff, 0x01, 0x00};
    // There is no file name here, so the format has to be recognised from the bytes.
    std::optional<Image> image = Image::decode(kRedWebp, sizeof kRedWebp);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    const std::uint8_t* p = image->pixel(1, 1);
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{255, 0, 0, 255}));
}

TEST(Image, BrokenTruncatedAndUnknownDataIsRefused) {
    const std::string path = tempFile("cut.png");
    ASSERT_TRUE(pattern().save(path));
    auto bytes = bytesOf(path);
    // The first half still starts like a good PNG, so a correct beginning is not enough to be
    // accepted.
    EXPECT_FALSE(Image::decode(bytes.data(), bytes.size() / 2));
    const std::string junk = "this is not a picture at all";
    EXPECT_FALSE(Image::decode(junk.data(), junk.size()));
    EXPECT_FALSE(Image::decode(nullptr, 0));
    EXPECT_FALSE(Image::load(tempFile("does not exist.png")));
    std::filesystem::remove(path);
}

TEST(Image, APictureLargerThanTheLimitIsRefused) {
    for (const char* ending : {".png", ".jpg"}) {
        const std::string path = tempFile(std::string("wide") + ending);
        // Saving does not apply the limit, which is how the test can make a file that is one pixel
        // too wide for loading.
        ASSERT_TRUE(solid(Image::kMaxSide + 1, 1, {0, 0, 0, 255}).save(path));
        EXPECT_FALSE(Image::load(path)) << ending;
        // Overwrites the same file at exactly the limit, which still loads: kMaxSide itself is
        // allowed.
        ASSERT_TRUE(solid(Image::kMaxSide, 1, {0, 0, 0, 255}).save(path));
        EXPECT_TRUE(Image::load(path)) << ending;
        std::filesystem::remove(path);
    }
}

TEST(Image, SavingNeedsAKnownEndingAndPixels) {
    // The pixels are good and only the ending is at fault; in the next line it is the other way
    // round.
    EXPECT_FALSE(pattern().save(tempFile("pattern.gif")));
    EXPECT_FALSE(Image{}.save(tempFile("empty.png")));
}
