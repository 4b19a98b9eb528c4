#pragma once
// What a player sees of one seat at the table, read from the running scene as the driver reads it: the name or
// status line at the top of the seat, the balance line at its foot, the turn ring round the avatar, the bet pile and
// the amount on it, the cards shown and whether the seat is dimmed. Only shown nodes in view count.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/widgets/CustomCardSprite.h"
#include "core/table/ChipAmountLayer.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "tools/screen/ScreenReader.h"

namespace seatscreen {

/// The nodes of kind T at or below within that show and lie at least partly in view, in drawing order.
template <class T>
std::vector<T*> shown(const eng::Node* within) {
    std::vector<T*> found;
    if (!within) return found;
    auto& director = eng::Director::get();
    const eng::Rect view{director.visibleOrigin(), director.visibleSize()};
    screen::forEachShown([&](eng::Node& node) {
        auto* typed = dynamic_cast<T*>(&node);
        if (!typed || !node.worldBox().intersects(view)) return;
        for (const eng::Node* up = &node; up; up = up->parent())
            if (up == within) {
                found.push_back(typed);
                return;
            }
    });
    return found;
}

namespace detail {
/// The shown text inside the seat's own box that stands highest (top) or lowest; null when none does.
inline eng::Label* lineOf(const eng::Node* seat, bool top) {
    if (!seat) return nullptr;
    const eng::Rect box = seat->worldBox();
    eng::Label* best = nullptr;
    for (eng::Label* label : shown<eng::Label>(seat)) {
        const eng::Vec2 at = label->worldBox().center();
        if (!box.contains(at) || label->text().empty()) continue;
        if (!best || (top ? at.y > best->worldBox().center().y : at.y < best->worldBox().center().y)) best = label;
    }
    return best;
}
inline std::string textOf(const eng::Label* label) {
    return label ? std::string(label->text()) : std::string();
}
}  // namespace detail

/// The line at the top of the seat: the player's name, or the status ("Fold", "Small blind") shown in its place.
inline eng::Label* nameLineLabel(const eng::Node* seat) {
    return detail::lineOf(seat, true);
}
inline std::string nameLine(const eng::Node* seat) {
    return detail::textOf(nameLineLabel(seat));
}
/// The line at the foot of the seat: the table balance as it reads now.
inline eng::Label* balanceLineLabel(const eng::Node* seat) {
    return detail::lineOf(seat, false);
}
inline std::string balanceLine(const eng::Node* seat) {
    return detail::textOf(balanceLineLabel(seat));
}

/// The shown ring round the seat's avatar that draws picture; null when none shows.
inline eng::ProgressTimer* ringOf(const eng::Node* seat, std::string_view picture) {
    eng::ProgressTimer* found = nullptr;
    for (eng::ProgressTimer* ring : shown<eng::ProgressTimer>(seat))
        if (screen::names(*ring, picture)) found = ring;
    return found;
}
/// The turn ring while it shows; null otherwise.
inline eng::ProgressTimer* ring(const eng::Node* seat) {
    return ringOf(seat, "UserProfile-Border2.png");
}
/// Teen Patti: the countdown ring of a side show asked of the seat, while it shows.
inline eng::ProgressTimer* sideShowRing(const eng::Node* seat) {
    return ringOf(seat, "UserProfile-Border.png");
}

/// The seat's bet pile while it shows; null otherwise.
inline ChipAmountLayer* pile(const eng::Node* seat) {
    auto piles = shown<ChipAmountLayer>(seat);
    return piles.empty() ? nullptr : piles.back();
}
/// The amount the shown bet pile reads; "" when no pile shows.
inline std::string pileText(const eng::Node* seat) {
    ChipAmountLayer* shownPile = pile(seat);
    if (!shownPile) return {};
    auto labels = shown<eng::Label>(shownPile);
    return labels.empty() ? std::string() : std::string(labels.back()->text());
}

/// The cards the seat shows, in drawing order.
inline std::vector<CustomCardSprite*> cardNodes(const eng::Node* seat) {
    return shown<CustomCardSprite>(seat);
}
/// The codes of the cards the seat shows face up ("s_14"), and "back" for each face-down card, in drawing order.
inline std::vector<std::string> cards(const eng::Node* seat) {
    std::vector<std::string> codes;
    for (const CustomCardSprite* card : cardNodes(seat))
        codes.push_back(card->cardCode().empty() ? "back" : card->cardCode());
    return codes;
}
/// Whether a shown card lies under its dark overlay.
inline bool darkened(const CustomCardSprite* card) {
    if (!card || !card->blackLayer()) return false;
    const auto sprites = shown<eng::Sprite>(card);
    return std::find(sprites.begin(), sprites.end(), card->blackLayer()) != sprites.end();
}

/// Whether the seat shows dimmed: a shade of its own lies over it.
inline bool dimmed(const eng::Node* seat) {
    for (const eng::ColorLayer* layer : shown<eng::ColorLayer>(seat))
        if (layer != seat && layer->opacity() > 0 && layer->contentSize().width > 0) return true;
    // Or the frame's picture again, in black and partly clear, on a holder of the seat's own (not a card's shade).
    constexpr eng::Color3 kBlack{0, 0, 0};
    for (const eng::Sprite* shade : shown<eng::Sprite>(seat))
        if (shade->parent() && shade->parent()->parent() == seat && shade->color() == kBlack && shade->opacity() > 0 &&
            shade->opacity() < 255)
            return true;
    return false;
}

}  // namespace seatscreen
