/*
 * Checks the chip pile: the amount text, its frame-by-frame counting, the mirrored layout for
 * right-hand seats, and the chip that flies in. A pile keeps the counted amount apart from the
 * text on its label, so a plain write does not move the point from which the next count starts.
 * The chip picture follows the raise count of the running table's pot, so those tests put a
 * GamePlay scene on the director first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/Stage.h"

namespace {

constexpr eng::Size kPileSize{180, 40};

ChipAmountLayer* pileOn(eng::Node* parent, int seatIndex) {
    auto* pile = ChipAmountLayer::create(kPileSize, "chips-blue.png", seatIndex);
    pile->setPosition(400, 300);
    parent->addChild(pile);
    return pile;
}

GamePlay* runTable(Stage& stage) {
    auto* table = static_cast<GamePlay*>(GamePlay::createScene());
    eng::Director::get().replaceScene(table);
    // A frame runs after the scene change, before the table is used.
    stage.frames(1);
    return table;
}

std::vector<std::string> countedTexts(Stage& stage, ChipAmountLayer* pile, int frames) {
    std::vector<std::string> texts;
    for (int i = 0; i < frames; ++i) {
        stage.frames(1);
        // A text is recorded when it differs from the last one, so the list holds the steps
        // however many frames each stayed up. The frame count must be large enough for the whole
        // count.
        if (texts.empty() || texts.back() != pile->amountLabel()->text()) texts.push_back(pile->amountLabel()->text());
    }
    return texts;
}

TEST(ChipPile, ANewPileShowsZeroWithTheCurrencyAndUpdatesWithout) {
    Stage stage;
    auto* pile = pileOn(stage.scene(), 0);
    EXPECT_EQ(pile->amountLabel()->text(), Common::addCurrency("0"));
    pile->updateChipAmount(400, false);
    EXPECT_EQ(pile->amountLabel()->text(), Common::convertNumberIntoNumberString(400, false));
    // A plain update writes the label but leaves the counted amount at 0.
    EXPECT_EQ(pile->shownAmount(), 0);
    pile->updateText("+1.2K");
    EXPECT_EQ(pile->amountLabel()->text(), "+1.2K");
}

TEST(ChipPile, CountingStepsTowardTheTargetAndStops) {
    Stage stage;
    auto* pile = pileOn(stage.scene(), 0);
    // From 0 to 25 the count takes four steps of 5 up to 20, then five of 1, which makes nine
    // texts within the 12 frames.
    pile->updateChipAmount(25, true);
    EXPECT_EQ(countedTexts(stage, pile, 12),
              (std::vector<std::string>{"5", "10", "15", "20", "21", "22", "23", "24", "25"}));
    EXPECT_FALSE(pile->isScheduled("ChipAmountLayer::updateAmount"));

    // Starts from the 25 reached above; a gap of 7 is counted down by ones.
    pile->updateChipAmount(18, true);
    EXPECT_EQ(countedTexts(stage, pile, 10), (std::vector<std::string>{"24", "23", "22", "21", "20", "19", "18"}));
}

TEST(ChipPile, AnAnimatedUpdateCountsFromWhereTheCountStoodNotFromAWrittenAmount) {
    Stage stage;
    auto* pile = pileOn(stage.scene(), 0);
    pile->updateChipAmount(400, false);
    // The count still stands at 0 after the written 400, so it climbs from 1 to 7 instead of
    // falling from 400.
    pile->updateChipAmount(7, true);
    EXPECT_EQ(countedTexts(stage, pile, 9), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
}

TEST(ChipPile, SeatsOnTheRightMirrorTheLayout) {
    Stage stage;
    // Seats 4 and 5 are neighbours on either side of the change from the left layout to the
    // mirrored one.
    auto* left = pileOn(stage.scene(), 4);
    auto* right = pileOn(stage.scene(), 5);
    float backingWidth = left->chipSprite()->parent()->contentSize().width;
    float chipWidth = left->chipSprite()->boundingBox().size.width;

    EXPECT_FLOAT_EQ(left->chipSprite()->position().x, 0);
    EXPECT_FLOAT_EQ(left->amountLabel()->anchor().x, 0);
    EXPECT_FLOAT_EQ(left->amountLabel()->position().x, 1.3f * chipWidth);
    EXPECT_FLOAT_EQ(right->chipSprite()->position().x, backingWidth);
    EXPECT_FLOAT_EQ(right->amountLabel()->anchor().x, 1);
    // The right-hand label is anchored at its right end, so longer text grows leftwards, away from
    // the chip. Its gap is 1.35 chip widths against 1.3 on the left.
    EXPECT_FLOAT_EQ(right->amountLabel()->position().x, backingWidth - 1.35f * chipWidth);
    EXPECT_LT(right->amountLabel()->position().x, right->chipSprite()->position().x);
}

TEST(ChipPile, AWonAmountStaysOnThePlateBesideTheChipOnEitherSide) {
    Stage stage;
    for (int seatIndex : {4, 5}) {
        auto* pile = pileOn(stage.scene(), seatIndex);
        eng::Label* label = pile->amountLabel();
        float plateWidth = pile->chipSprite()->parent()->contentSize().width;
        // The chip sits on the plate's edge, so half its width reaches into the plate and the text
        // must keep clear of that half.
        float chipHalf = 0.5f * pile->chipSprite()->boundingBox().size.width;
        for (const char* text : {"2K", "+$12.4K", "+$999.9M"}) {
            SCOPED_TRACE(std::to_string(seatIndex) + " " + text);
            pile->updateText(text);
            // In the plate's coordinates: the label has no scale of its own.
            float left = label->boundingBox().minX() + label->textBox().minX();
            float right = label->boundingBox().minX() + label->textBox().maxX();
            EXPECT_GE(left, seatIndex == 4 ? chipHalf : 0.0f);
            EXPECT_LE(right, seatIndex == 4 ? plateWidth : plateWidth - chipHalf);
        }
        // A short text after a long one must be back at full size, so a size chosen for the long
        // text may not linger.
        pile->updateText("2K");
        EXPECT_FLOAT_EQ(label->renderedFontSize(), 34);
    }
}

TEST(ChipPile, AFlyingChipUsesTheTablesRaiseCountAndLandsInThePile) {
    Stage stage;
    GamePlay* table = runTable(stage);
    for (int raise = 0; raise < 3; ++raise) table->pot().countRaise();
    auto* pile = pileOn(table, 2);
    pile->playChipSpriteMoveAnimation({1200, 540});
    // The pile's own chip stays hidden during the flight, or two chips would show at once.
    EXPECT_FALSE(pile->chipSprite()->isVisible());
    // The flying chip is the table's one sprite child beside its backdrop.
    eng::Node* flying = nullptr;
    for (const auto& child : table->children())
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child.get()); sprite && child.get() != table->felt().backdrop())
            flying = sprite;
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(static_cast<eng::Sprite*>(flying)->file(), "chipsNumbers/chips3.png");
    // The flying sprite is destroyed on landing, so it is followed by a handle that empties then.
    eng::Handle<eng::Node> chip(flying);

    stage.wait(0.3f);
    EXPECT_FALSE(chip);
    EXPECT_TRUE(pile->chipSprite()->isVisible());
    EXPECT_EQ(pile->chipSprite()->file(), "chipsNumbers/chips3.png");
    EXPECT_EQ(pile->getChipSpritePositionWithPlayer(), pile->position() + pile->chipSprite()->position());
}

TEST(ChipPile, OffTheTableTheChipIsNumberOneAndAtItRaisesCycleThePictures) {
    Stage stage;
    EXPECT_EQ(ChipAmountLayer::chipImageIndex(), 1);
    GamePlay* table = runTable(stage);
    // The pictures are numbered 0 to 8: eight raises give 8, and the ninth wraps to 0.
    for (int raise = 0; raise < 8; ++raise) table->pot().countRaise();
    EXPECT_EQ(ChipAmountLayer::chipImageIndex(), 8);
    table->pot().countRaise();  // past the last picture, the first again
    EXPECT_EQ(ChipAmountLayer::chipImageIndex(), 0);
}

}  // namespace
