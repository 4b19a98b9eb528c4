/*
 * Checks how CustomCardSprite turns a card code and a back flag into a picture, and how that
 * picture is then darkened, bordered or flipped. The flag wins over the code, and without it an
 * empty code means a back, a well-formed code a face and other text no card. Two results hang on
 * state shared through Common: the game type picks the back, and the stored hint setting gates the
 * border.
 */
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/Stage.h"

namespace {

TEST(CardSprite, AFaceComesFromCardSetThreeWithItsBorderAndOverlayHidden) {
    Stage stage;
    auto* card = CustomCardSprite::create("h_14", false);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->file(), "Cards/Card_3/h_14.png");
    EXPECT_EQ(card->cardCode(), "h_14");
    ASSERT_NE(card->cardBorder(), nullptr);
    ASSERT_NE(card->blackLayer(), nullptr);
    EXPECT_FALSE(card->cardBorder()->isVisible());
    EXPECT_FALSE(card->blackLayer()->isVisible());
    EXPECT_EQ(card->blackLayer()->contentSize(), card->contentSize());
}

TEST(CardSprite, BacksFollowTheGameAndTheHandStrengthFlag) {
    Stage stage;
    // The back is chosen from this global when create runs, so it must be set before the call.
    Common::gameType = 1;
    EXPECT_EQ(CustomCardSprite::create("", false)->file(), "card-back.png");
    Common::gameType = 2;
    EXPECT_EQ(CustomCardSprite::create("", false)->file(), "card-back-three.png");
    for (const char* code : {"", "s_9", "not a card"}) {
        auto* back = CustomCardSprite::create(code, true);
        ASSERT_NE(back, nullptr) << code;
        EXPECT_EQ(back->file(), "HendStrength/cardBackSide.png") << code;
        // This back carries no border node, so callers must test cardBorder() for null.
        EXPECT_EQ(back->cardBorder(), nullptr);
    }
}

TEST(CardSprite, OnlyWellFormedCodesBecomePictures) {
    Stage stage;
    for (const char* code : {"c_2", "d_10", "h_11", "s_14"}) {
        auto* card = CustomCardSprite::create(code, false);
        ASSERT_NE(card, nullptr) << code;
        EXPECT_EQ(card->file(), std::string("Cards/Card_3/") + code + ".png");
    }
    // The code becomes part of a file path, so near misses must fail: ranks 1 and 15 lie just
    // outside 2 to 14, and the last number does not fit an int.
    for (const char* code : {"blank", "h_1", "h_15", "x_10", "h_010", "h_", "h-10", "H_10", "h_10 ", "../h_10",
                             "h_14/../../settings", "h_1a", "card-border", "s_99999999999"}) {
        EXPECT_FALSE(CustomCardSprite::isCardCode(code)) << code;
        EXPECT_EQ(CustomCardSprite::create(code, false), nullptr) << code;
    }
}

TEST(CardSprite, DarkLookShowsTheOverlayOnAFaceAndDimsABackEitherWay) {
    Stage stage;
    auto* face = CustomCardSprite::create("d_5", false);
    face->showHideBlackLayer(true);
    EXPECT_TRUE(face->blackLayer()->isVisible());
    face->showHideBlackLayer(false);
    EXPECT_FALSE(face->blackLayer()->isVisible());
    EXPECT_EQ(face->opacity(), 255);

    auto* back = CustomCardSprite::create("", false);
    // Even with false, which clears a face, a back drops to opacity 120.
    back->showHideBlackLayer(false);
    EXPECT_EQ(back->opacity(), 120);
}

TEST(CardSprite, TheBorderShowsOnlyWhileTheHintSettingIsOn) {
    Stage stage;
    auto* card = CustomCardSprite::create("c_13", false);
    card->setBorder(true);
    EXPECT_FALSE(card->cardBorder()->isVisible());

    // The setting is read on the setBorder call, so the card made before the change obeys it.
    Common::setUserDefaultIntegerValue("po_showhint", 1);
    card->setBorder(true);
    EXPECT_TRUE(card->cardBorder()->isVisible());
    EXPECT_EQ(card->cardBorder()->color(), (eng::Color3{255, 255, 0}));
    card->setBorder(false);
    EXPECT_FALSE(card->cardBorder()->isVisible());

    auto* back = CustomCardSprite::create("", false);
    // With no border node to show, both calls must do nothing.
    back->setBorder(true);
    back->setBorder(false);
    EXPECT_EQ(back->cardBorder(), nullptr);
}

}  // namespace

TEST(CardSprite, TheFlipTurnsTheBackOverWhileTheCardItselfGoesClearAndHidesOnRequest) {
    Stage stage;
    auto* card = CustomCardSprite::create("s_12", false);
    ASSERT_NE(card, nullptr);
    eng::Director::get().runningScene()->addChild(card);
    card->setPosition(1200, 540);
    card->showCardSpine("");
    EXPECT_EQ(card->file(), "trans.png");
    ASSERT_EQ(card->children().empty(), false);
    // The skeleton is added last, which is how it is found here.
    auto* flip = dynamic_cast<eng::SkeletonNode*>(card->children().back().get());
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(flip->current(), "animation");
    EXPECT_EQ(card->contentSize(), (eng::Size{130, 180})) << "the clear picture keeps the card's size";
    card->hideSpine();
    EXPECT_EQ(flip->opacity(), 0);
}
