#pragma once
// One playing card on screen: the face of a card code ("s_14": suit letter, underscore, rank 2 to 14) or
// a back, with the winning-card border and the dark look of cards that do not count.

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

class CustomCardSprite : public eng::Sprite {
public:
    /// A face for a well-formed code, a back for an empty one, or the hand-strength back whatever the
    /// code; null for any other code, which never becomes a file name.
    static CustomCardSprite* create(const std::string& code, bool handStrengthBack);
    /// Suit c, d, h or s, an underscore and a rank 2 to 14 written without leading zeros.
    static bool isCardCode(std::string_view code);

    /// A face shows or hides its overlay; a back is dimmed to opacity 120 either way.
    void showHideBlackLayer(bool on);
    /// The border shows only while the hint setting "po_showhint" is 1.
    void setBorder(bool on);
    void updateImage(const std::string& path);
    /// Turns the card over with the flip skeleton ("card.json", "card.atlas"); the card's own picture goes clear.
    void showCardSpine(const std::string& unused);
    void hideSpine();

    [[nodiscard]] const std::string& cardCode() const { return storedCardCode; }
    [[nodiscard]] eng::Sprite* cardBorder() const { return storedCardBorder.get(); }
    [[nodiscard]] eng::Sprite* blackLayer() const { return storedBlackLayer.get(); }

private:
    bool init(const std::string& code, bool handStrengthBack);
    void addFaceLayers();

    eng::Handle<eng::Sprite> storedCardBorder;
    eng::Handle<eng::Sprite> storedBlackLayer;
    eng::Handle<eng::Node> flipSkeleton;
    std::string storedCardCode;
};
