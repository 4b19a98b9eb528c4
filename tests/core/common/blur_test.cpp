/*
 * Checks a blurred sprite through the uniforms of its shader: their starting values, the setters,
 * and the reset when a context event is dispatched. It also covers creation without a picture, and
 * a screen capture that needs a drawing context and is skipped without one.
 */
#include <gtest/gtest.h>

#include "core/common/widgets/SpriteBlur.h"
#include "engine/io/Files.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/Stage.h"

namespace {

eng::Ref<eng::Texture> texture(int width, int height) {
    return eng::Texture::fromImage({width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)});
}

// Component 0 reads x and any other value reads y; single-number uniforms are read from x.
float uniform(SpriteBlur* sprite, const char* name, int component = 0) {
    const auto& value = sprite->shader()->uniforms().at(name);
    return component == 0 ? value.x : value.y;
}

}  // namespace

TEST(BlurredSprite, StartsWithTheTexturesSizeAndEightsEvenForAPartOfIt) {
    Stage stage;
    // The sprite shows a 50 by 40 part of a 200 by 100 texture, yet the resolution must be that of
    // the whole texture.
    auto* sprite = SpriteBlur::createWithTexture(texture(200, 100), {{10, 10}, {50, 40}});
    ASSERT_TRUE(sprite && sprite->shader());
    EXPECT_EQ(uniform(sprite, "resolution", 0), 200);
    EXPECT_EQ(uniform(sprite, "resolution", 1), 100);
    EXPECT_EQ(uniform(sprite, "blurRadius"), 8);
    EXPECT_EQ(uniform(sprite, "sampleNum"), 8);
    // The getter reports 0 while the uniform starts at 8, so the two are not interchangeable
    // before a radius is set.
    EXPECT_EQ(sprite->blurRadius(), 0);
}

TEST(BlurredSprite, ARecreatedContextBringsTheFirstUniformsBack) {
    Stage stage;
    auto* sprite = SpriteBlur::create("Ad_reward_1.png");
    ASSERT_TRUE(sprite);
    stage.scene()->addChild(sprite);
    // Moves both uniforms off 8, so that their return is visible. The event brings back the
    // starting values, not the last ones set.
    sprite->setBlurRadius(4);
    sprite->setBlurSampleNum(3);
    EXPECT_EQ(uniform(sprite, "blurRadius"), 4);
    EXPECT_EQ(uniform(sprite, "sampleNum"), 3);
    eng::Director::get().dispatch(SpriteBlur::kContextEvent);
    EXPECT_EQ(uniform(sprite, "blurRadius"), 8);
    EXPECT_EQ(uniform(sprite, "sampleNum"), 8);
}

TEST(BlurredSprite, AMissingPictureGivesNone) {
    Stage stage;
    EXPECT_EQ(SpriteBlur::create("no-such-picture.png"), nullptr);
    EXPECT_EQ(SpriteBlur::createWithTexture(nullptr, {}), nullptr);
    EXPECT_EQ(&FaceBookMenipulation::getInstance(), &FaceBookMenipulation::getInstance());
}

TEST(BlurredSprite, TheScreenCaptureLandsInTheWritableFolder) {
    Stage stage;
    auto* sprite = SpriteBlur::create("Ad_reward_2.png");
    sprite->setPosition(1200, 540);
    stage.scene()->addChild(sprite);
    std::string saved;
    if (!stage.shot(stage.data().dir() + "/blur.png")) GTEST_SKIP() << "no drawing context";
    // Means something only after the shot above has drawn the sprite with its shader.
    EXPECT_FALSE(sprite->shader()->gpuFailed);
    // The shot left no renderer; capture with one of its own.
    auto gl = eng::OffscreenContext::create(2400, 1080, nullptr);
    ASSERT_TRUE(gl);
    gl->attachToDirector();
    ScreenShootUtil::saveScreenCall([&saved](eng::RenderTarget*, const std::string& path) { saved = path; });
    EXPECT_EQ(saved, eng::Files::get().writablePath("Image_Save.png"));
    EXPECT_TRUE(eng::Files::get().exists(saved));
    // Detaches the renderer while gl still exists; gl is declared after the stage and so is
    // destroyed before it.
    eng::Director::get().setRenderer(nullptr);
}
