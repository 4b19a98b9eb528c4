#pragma once
// A chip with an amount beside it on a backing: the bet pile beside a seat and the won-amount display.
// Chips can fly into it, and its amount is written at once or counted toward a new value frame by frame.

#include <cstdint>
#include <string>

#include "core/common/AmountCounter.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

class ChipAmountLayer : public eng::ColorLayer {
public:
    /// seatIndex 0 to 4 puts the amount right of the chip; 5 to 8 mirror it.
    static ChipAmountLayer* create(eng::Size size, const std::string& chipImage, int seatIndex);
    /// The picture of flying bets: the table's raise count while the table runs and it is below 9, else 1.
    static int chipImageIndex();

    void updateText(const std::string& text);
    void updateChipAmount(std::int64_t amount, bool animate);
    /// One step of the count toward the amount last set.
    void updateAmount(float dt);
    void setChipLayerVisible(bool visible);
    void setChipImageVisible(bool visible);
    /// start is in the coordinates of the pile's parent.
    void playChipSpriteMoveAnimation(eng::Vec2 start);
    /// Where the chip stands, in the coordinates of the pile's parent.
    [[nodiscard]] eng::Vec2 getChipSpritePositionWithPlayer() const;

    [[nodiscard]] eng::Label* amountLabel() const { return storedAmountLabel.get(); }
    [[nodiscard]] eng::Sprite* chipSprite() const { return storedChipSprite.get(); }
    [[nodiscard]] std::int64_t targetAmount() const { return amount.target(); }
    [[nodiscard]] std::int64_t shownAmount() const { return amount.shown(); }

private:
    bool init(eng::Size size, const std::string& chipImage, int seatIndex);
    void placeForSeat(int seatIndex);
    void showAmount(std::int64_t amount);

    eng::Handle<eng::Label> storedAmountLabel;
    eng::Handle<eng::Sprite> storedChipSprite;
    eng::Handle<eng::Sprite> shadowSprite;
    AmountCounter amount;
};
