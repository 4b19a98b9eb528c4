#pragma once
// A free seat at the table: the seat picture of its screen position and one button on it, which sits the
// watching user down here or, while the user is seated, opens the list of friends to invite.

#include "core/common/widgets/CustomPopUpLayer.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"

class Chair : public eng::ColorLayer {
public:
    /// chairId is the server's chair number; screenPosition (1 to 9) the place it is shown at.
    static Chair* create(int chairId, int screenPosition);

    /// The seat picture of position n, 1 to 9; other numbers are ignored.
    void updateChairImage(int n);
    /// The button becomes the invite button.
    void updateSitIcon();
    /// The button becomes the sit-down button again.
    void updateAddIcon();
    /// The tutorial table has no button.
    void hideChairSitIcon();
    void clickOnAddPlayer();
    void clickOnInvitePlayer();
    void clickOnBuyChips();

    [[nodiscard]] int chairId() const { return storedChairId; }
    [[nodiscard]] int screenPosition() const { return storedScreenPosition; }
    /// The seat position 1 to 9 the chair stands at, after the table turned round the own seat.
    /// A position off the table's nine leaves the stored one.
    void setScreenPosition(int position);
    [[nodiscard]] eng::Sprite* seatImage() const { return storedSeatImage.get(); }
    [[nodiscard]] eng::MenuItemImage* seatButton() const { return storedSeatButton.get(); }
    [[nodiscard]] CustomPopUpLayer* noChipsPopup() const { return storedNoChipsPopup.get(); }

private:
    bool init(int chairId, int screenPosition);
    void setButton(const char* picture, void (Chair::*onTap)());
    [[nodiscard]] eng::Node* tableScene() const;

    int storedChairId = 0;
    int storedScreenPosition = 1;
    eng::Handle<eng::Sprite> storedSeatImage;
    eng::Handle<eng::MenuItemImage> storedSeatButton;
    eng::Handle<CustomPopUpLayer> storedNoChipsPopup;
};
