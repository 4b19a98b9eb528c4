#pragma once
// The pot: the chips in it, the frame on the felt with the label that counts toward them, and the picture of the
// bet chips that raises advance. The table scene owns it and hands it out as pot().

#include <cstdint>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class GamePlay;

class TablePot {
public:
    explicit TablePot(GamePlay& table) : scene(table) {}

    /// The pot's frame on the felt, hidden while the pot is empty, with the chip and the label in it.
    void layOut(eng::Sprite* felt);
    /// A table entry: the pot and the bet chips' picture go to 0; what the label shows is kept.
    void reset();

    /// The chips in the pot, the target of the pot counter.
    [[nodiscard]] std::int64_t amount() const { return potAmount; }
    /// What the pot label shows; never reset, so a new pot counts from the last one.
    [[nodiscard]] std::int64_t shown() const { return shownPotAmount; }
    /// Adds to the pot; the label is left alone.
    void add(std::int64_t chips);
    /// A new hand: the pot is empty; the label is left alone.
    void clearAmount() { potAmount = 0; }
    /// Sets the pot, shows the frame from 1 chip on, and counts the label toward it every frame.
    void playAnimationOfTableAmount(std::int64_t total);
    /// After delay seconds the pot's frame fades out at once.
    void playTableAmountGameWinAnimation(float delay);
    /// The pot's frame hides at once, its amount kept.
    void hideFrame();

    /// A raise: the next bet chips show the next picture, after the last the first again.
    void countRaise();
    void resetRaiseCount() { raiseCount = 0; }
    /// The picture index 0 to 8 of bet chips; advanced by raises, 0 at each street and at game over.
    [[nodiscard]] int betChipPicture() const { return raiseCount; }

    /// The pot's frame, hidden while the pot is empty, and the label in it that counts toward the pot.
    [[nodiscard]] eng::Sprite* frame() const { return potDisplay.get(); }
    [[nodiscard]] eng::Label* counter() const { return potLabel.get(); }
    /// Where chips meet the pot, in the felt's coordinates: left of the frame's middle; none without a felt or a
    /// frame.
    [[nodiscard]] std::optional<eng::Vec2> chipPoint() const;

private:
    /// One step of the pot counter.
    void countStep();

    GamePlay& scene;
    eng::Handle<eng::Sprite> potDisplay;
    eng::Handle<eng::Sprite> potChipIcon;
    eng::Handle<eng::Label> potLabel;
    std::int64_t potAmount = 0;
    std::int64_t shownPotAmount = 0;
    int raiseCount = 0;
};
