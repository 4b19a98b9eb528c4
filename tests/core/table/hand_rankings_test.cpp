/*
 * Checks which sample cards the hand rankings panel darkens, borders, pulses and resizes for a
 * given hand, and when a touch closes it. Panel puts a fresh layer on its own stage and turns a
 * short wait into a set of bits, one for each card that shrank. The tests build the expected set
 * with rowBits and compare the two. Taking that set lets 0.3 s pass, so the checks after it see
 * the animation further on.
 */
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/table/LeftCardLayer.h"
#include "engine/scene/Scene.h"
#include "tests/support/Stage.h"

namespace {

constexpr float kPulseLow = 0.8f;

// A card without a black layer counts as dark as soon as it is not fully opaque, so the tests need
// not know which way a card is dimmed.
bool isDark(CustomCardSprite* card) {
    return card->blackLayer() ? card->blackLayer()->isVisible() : card->opacity() < 255;
}

float shownHeight(CustomCardSprite* card) {
    return card->contentSize().height * card->scaleY();
}

struct Panel {
    Stage stage;
    LeftCardLayer* layer = nullptr;

    explicit Panel(int handType, bool hints = true) {
        // Written before the layer is created, and for both values of hints, so a setting left by
        // an earlier test cannot decide the case.
        Common::setUserDefaultIntegerValue("po_showhint", hints ? 1 : 0);
        layer = LeftCardLayer::create(handType);
        stage.scene()->addChild(layer);
        stage.frames(1);
    }

    /// The rows whose cards shrank mid-pulse, as a bit per card (row * 5 + position).
    std::uint64_t pulsing() {
        // Each card is measured against its own scale just before the wait, which works for
        // full-size and shrunk rows alike. Call this with the cards at rest: one already at its
        // low point would not shrink further and would be missed.
        float before[LeftCardLayer::kRowCount][LeftCardLayer::kCardsPerRow] = {};
        for (int r = 0; r < LeftCardLayer::kRowCount; ++r)
            for (int p = 0; p < LeftCardLayer::kCardsPerRow; ++p) before[r][p] = layer->sampleCard(r, p)->scaleX();
        stage.wait(0.3f);
        std::uint64_t bits = 0;
        // The limit of 0.9 lies between a still card at 1.0 and a pulsing one near kPulseLow, so
        // small timing differences do not flip a bit.
        for (int r = 0; r < LeftCardLayer::kRowCount; ++r)
            for (int p = 0; p < LeftCardLayer::kCardsPerRow; ++p)
                if (layer->sampleCard(r, p)->scaleX() < 0.9f * before[r][p]) bits |= 1ull << (r * 5 + p);
        return bits;
    }
};

// The lowest bit of the mask is position 0: rowBits(2, 0b01111) sets bits 10 to 13, the first four
// cards of row 2. The cast must come before the shift, since row 9 shifts by 45 and would not fit
// 32 bits.
std::uint64_t rowBits(int row, unsigned mask) {
    return static_cast<std::uint64_t>(mask) << (row * 5);
}

TEST(HandRankings, EveryRowHoldsItsFiveSamplesAtTheSameHeight) {
    Panel panel(0);
    EXPECT_EQ(panel.layer->name(), "LEFT_CARD_LAYER");
    EXPECT_EQ(panel.layer->sampleCard(0, 0)->cardCode(), "d_14");
    EXPECT_EQ(panel.layer->sampleCard(0, 1)->file(), "HendStrength/cardBackSide.png");
    EXPECT_EQ(panel.layer->sampleCard(9, 4)->cardCode(), "d_14");
    for (int row = 0; row < LeftCardLayer::kRowCount; ++row)
        for (int position = 0; position < LeftCardLayer::kCardsPerRow; ++position) {
            CustomCardSprite* card = panel.layer->sampleCard(row, position);
            ASSERT_NE(card, nullptr) << row << "/" << position;
            EXPECT_NEAR(shownHeight(card), 104, 0.01f);
        }
    // Rows are counted from the bottom up and positions from left to right.
    EXPECT_GT(panel.layer->sampleCard(1, 0)->position().y, panel.layer->sampleCard(0, 0)->position().y);
    EXPECT_GT(panel.layer->sampleCard(0, 1)->position().x, panel.layer->sampleCard(0, 0)->position().x);
}

TEST(HandRankings, TwoPairDarkensAllButItsFourCardsWhichPulseThreeTimesWithABorder) {
    Panel panel(3);
    for (int row = 0; row < LeftCardLayer::kRowCount; ++row)
        for (int position = 0; position < LeftCardLayer::kCardsPerRow; ++position) {
            bool counts = row == 2 && position < 4;
            CustomCardSprite* card = panel.layer->sampleCard(row, position);
            EXPECT_EQ(isDark(card), !counts) << row << "/" << position;
            if (card->cardBorder()) {
                EXPECT_EQ(card->cardBorder()->isVisible(), counts) << row << "/" << position;
            }
        }
    EXPECT_EQ(panel.pulsing(), rowBits(2, 0b01111));
    CustomCardSprite* ace = panel.layer->sampleCard(2, 2);
    // The scale at which the card is shown 104 high, used as the expected scaleX because the card
    // is scaled evenly.
    float rest = 104 / ace->contentSize().height;
    EXPECT_NEAR(ace->scaleX(), kPulseLow * rest, 0.02f);
    // The 0.3 s inside pulsing() count too, so the two rest checks fall about 1.9 s and 2.5 s
    // after the start.
    panel.stage.wait(1.6f);
    EXPECT_NEAR(ace->scaleX(), rest, 1e-4f);
    panel.stage.wait(0.6f);
    EXPECT_NEAR(ace->scaleX(), rest, 1e-4f) << "three pulses, then still";
}

TEST(HandRankings, WithTheHintSettingOffTheCardsPulseWithoutABorder) {
    Panel panel(5, false);
    EXPECT_FALSE(panel.layer->sampleCard(4, 0)->cardBorder()->isVisible());
    EXPECT_FALSE(isDark(panel.layer->sampleCard(4, 0)));
    EXPECT_EQ(panel.pulsing(), rowBits(4, 0b11111));
}

TEST(HandRankings, WhatEachHandTypeHighlights) {
    struct Case {
        int handType;
        std::uint64_t pulsing;
        bool darkened;
    };
    // From 2 to 10, a hand type n lights row n - 1: type 8 pulses four cards of row 7. Types 0, 1
    // and -3 leave the panel plain, while 11 darkens it without a pulse.
    for (Case c : {Case{0, 0, false}, Case{1, 0, false}, Case{2, rowBits(1, 0b00011), true},
                   Case{8, rowBits(7, 0b01111), true}, Case{9, rowBits(8, 0b11111), true},
                   Case{10, rowBits(9, 0b11111), true}, Case{11, 0, true}, Case{-3, 0, false}}) {
        Panel panel(c.handType);
        // No case here highlights row 6, so its first card shows whether the panel was darkened at
        // all.
        EXPECT_EQ(isDark(panel.layer->sampleCard(6, 0)), c.darkened) << c.handType;
        EXPECT_EQ(panel.pulsing(), c.pulsing) << c.handType;
    }
}

TEST(HandRankings, ReHighlightingShrinksTheMaskedRowsAndPulsesTheChosenOne) {
    Panel panel(0);
    // The argument is a row index here, unlike the hand type given to create: 0 picks row 0, where
    // one card counts.
    panel.layer->showHandStrength(0);
    for (int row = 0; row <= 8; ++row)
        for (int position = 0; position < LeftCardLayer::kCardsPerRow; ++position) {
            CustomCardSprite* card = panel.layer->sampleCard(row, position);
            // 69.3264 is 104 * 0.6666.
            EXPECT_NEAR(shownHeight(card), 69.3264f, 0.01f);
            EXPECT_EQ(isDark(card), !(row == 0 && position == 0)) << row << "/" << position;
        }
    EXPECT_NEAR(shownHeight(panel.layer->sampleCard(9, 0)), 104, 0.01f) << "the top row keeps its size";
    EXPECT_EQ(panel.pulsing(), rowBits(0, 0b00001));

    // Lets the pulses run out first, so that the last pulsing() starts from cards at rest.
    panel.stage.wait(2);
    panel.layer->showHandStrength(-1);
    EXPECT_FALSE(isDark(panel.layer->sampleCard(3, 0)));
    // Taking the highlight away brightens the cards but leaves the shrunk rows at their smaller
    // size.
    EXPECT_NEAR(shownHeight(panel.layer->sampleCard(3, 0)), 69.3264f, 0.01f);
    EXPECT_EQ(panel.pulsing(), 0u);
}

TEST(HandRankings, ATouchAnywhereClosesThePanelUnlessTheLessonKeepsItOpen) {
    {
        Panel panel(4);
        // The handle turns false once the layer is gone, whereas panel.layer would be left
        // dangling and must not be used after the tap.
        eng::Handle<LeftCardLayer> layer(panel.layer);
        panel.stage.tap({2200, 100});
        panel.stage.wait(0.3f);
        EXPECT_FALSE(layer);
    }
    {
        Panel panel(4);
        eng::Handle<LeftCardLayer> layer(panel.layer);
        panel.layer->setIsRemoveOnClickFlag(false);
        panel.stage.tap({2200, 100});
        panel.stage.wait(0.3f);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->position(), (eng::Vec2{0, 0}));
    }
}

}  // namespace
