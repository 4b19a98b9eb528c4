#include <algorithm>

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "engine/action/Action.h"

namespace {

/// Over the empty chairs, which lie at 0.
constexpr int kSeatZ = 1;
constexpr float kGlideSeconds = 0.2f;
constexpr int kGlideTag = 0x5ea7;

bool isTableChair(int chairId) {
    return chairId >= 1 && chairId <= 9;
}

template <class T>
void eraseFrom(std::vector<eng::Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const eng::Ref<T>& held) { return held.get() == item; });
}

}  // namespace

Player* GamePlay::seatPlayer(int chairId, const HostEventRecord& record, bool own) {
    if (!tableSprite) return nullptr;
    // Only a chair the room lays and nobody holds takes a seat: one the room lacks would turn the chairs round a
    // place the seat rule never puts the own seat at, and two of them would then stand at one place.
    auto chair = std::find_if(storedEmptyChairs.begin(), storedEmptyChairs.end(),
                              [chairId](const eng::Ref<Chair>& empty) { return empty->chairId() == chairId; });
    if (chair == storedEmptyChairs.end()) return nullptr;
    Player* seat = Player::create(chairId, record);
    if (!seat) return nullptr;
    eng::Ref<Chair> taken = *chair;
    if (own) turnChairsRound(chairId);
    // The own seat starts from its chair and glides round with the rest; another sits where the rule puts it.
    seat->setPosition(seatPlace(own ? taken->screenPosition() : seatPositionOf(chairId)));
    seat->setHome(seat->position());
    tableSprite->addChild(seat, kSeatZ);
    storedSeatedPlayers.emplace_back(seat);
    taken->setVisible(false);
    removeEmptyChair(taken.get());
    // A pile paid to the chair while it stood empty would lie under the new seat's frame.
    hideWonPile(chairId);
    if (own) {
        ownSeatMoves(seat);
    } else {
        seat->drawPositionRelatedItems(seatPositionOf(chairId) - 1);
    }
    if (own && storedOwnChairId != chairId) {
        storedOwnChairId = chairId;
        turnSeatsRound();
    }
    return seat;
}

Player* GamePlay::seatOnBareTable(int chairId, const HostEventRecord& record, bool own) {
    if (tableSprite) return nullptr;
    Player* seat = Player::create(chairId, record);
    if (!seat) return nullptr;
    addChild(seat);
    storedSeatedPlayers.emplace_back(seat);
    if (own) {
        ownSeatMoves(seat);
        storedOwnChairId = chairId;
    }
    return seat;
}

// The own user has one seat: one the records took for it before is drawn as another player's from now on, so it
// never lays the own cards beside it over a neighbour, nor stays the own seat once the new one leaves.
void GamePlay::ownSeatMoves(Player* seat) {
    for (const auto& other : storedSeatedPlayers)
        if (other.get() != seat) other->unmarkOwnSeat();
    seat->markOwnSeat();
    setOwnPlayer(seat);
    seat->showGiftIcon();
}

void GamePlay::unseatPlayer(Player* seat) {
    if (!seat) return;
    eng::Ref<Player> keep(seat);  // alive to the end of this step
    seat->removeChatMessage();
    seat->removeFromParent();
    eraseFrom(storedSeatedPlayers, seat);
    putBackChair(seat->serverChair(), seat == ownPlayer());
}

void GamePlay::seePlayerOff(int chairId, bool isRemote) {
    Player* seat = playerOnChair(chairId);
    // A leave for a chair without a seat must not add a second empty chair.
    if (!seat) return;
    eng::Ref<Player> keep(seat);
    seat->playSatOutFoldAnimation(true, isRemote);
    seat->collectAmountOnTable();
    eraseFrom(storedSeatedPlayers, seat);
    putBackChair(chairId, seat == ownPlayer());
}

// Whichever seat the server's records took for the own one, the own seat is the one the table turned round to, and
// a chair comes back where the rule puts it: position 1 is the own chair's, never another's.
void GamePlay::putBackChair(int chairId, bool wasOwn) {
    if (wasOwn) {
        setOwnPlayer(nullptr);
        for (const auto& empty : storedEmptyChairs) empty->updateAddIcon();
    }
    if (isTableChair(chairId)) addChair(chairId, seatPositionOf(chairId), !wasOwn);
}

void GamePlay::turnChairsRound(int ownChair) {
    const eng::Size table = tableSprite ? tableSprite->contentSize() : eng::Size{};
    for (const auto& empty : storedEmptyChairs) {
        if (empty->chairId() == ownChair) continue;
        const int position = seatPositionForChair(empty->chairId(), ownChair, chairCount);
        empty->setScreenPosition(position);
        empty->setPosition(table.width * Common::getChairLeftPositionFactor(position - 1),
                           table.height * Common::getChairTopPositionFactor(position - 1));
        empty->updateChairImage(position);
        empty->updateSitIcon();
    }
}

// A glide still under way is dropped first: moves add up, so it would carry the seat past its new place.
void GamePlay::turnSeatsRound() {
    // Won piles lie where the seats stood: they no longer mark the seats that glide away.
    hideWonPiles();
    for (const auto& seat : storedSeatedPlayers) {
        const int position = seatPositionOf(seat->serverChair());
        const eng::Vec2 target = seatPlace(position);
        seat->setHome(target);
        seat->stopActionsByTag(kGlideTag);
        if (storedStoodUpFromMenu) {
            eng::Handle<Player> held(seat.get());
            seat->run(eng::sequence(eng::moveTo(kGlideSeconds, target), eng::call([held] {
                                        if (held) held->completedMOVE();
                                    }))
                          .tagged(kGlideTag));
        } else {
            seat->setPosition(target);
        }
        seat->drawPositionRelatedItems(position - 1);
    }
}

void GamePlay::removeEmptyChair(Chair* chair) {
    if (!chair) return;
    eng::Ref<Chair> keep(chair);
    eraseFrom(storedEmptyChairs, chair);
    chair->removeFromParent();
}

void GamePlay::removeCommunityCard(CustomCardSprite* card) {
    if (!card) return;
    auto found = std::find_if(storedCommunityCards.begin(), storedCommunityCards.end(),
                              [card](const eng::Ref<CustomCardSprite>& held) { return held.get() == card; });
    if (found == storedCommunityCards.end()) return;
    eng::Ref<CustomCardSprite> keep = *found;
    storedCommunityCards.erase(found);
    card->removeFromParent();
}

void GamePlay::clearSeatsChairsAndCards() {
    // Won piles lie beside seats and chairs of the table laid before; the next may stand a seat there.
    hideWonPiles();
    for (const auto& seat : storedSeatedPlayers) seat->removeFromParent();
    for (const auto& chair : storedEmptyChairs) chair->removeFromParent();
    for (const auto& card : storedCommunityCards) card->removeFromParent();
    storedSeatedPlayers.clear();
    storedEmptyChairs.clear();
    storedCommunityCards.clear();
}
