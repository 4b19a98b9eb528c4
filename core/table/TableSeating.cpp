#include "core/table/TableSeating.h"

#include <algorithm>

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int kSeatPositions = 9;
constexpr int kFiveChairRoom = 5;

/// Over the empty chairs, which lie at 0.
constexpr int kSeatZ = 1;
constexpr int kChairZ = 0;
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

void TableSeating::reset(int roomChairCount) {
    chairCount = roomChairCount;
    seatPositionCount = kSeatPositions;
    storedOwnChairId = 1;
    setOwnPlayer(nullptr);
    missedTurnCount = 0;
}

int TableSeating::seatPositionForChair(int chairId, int ownChair, int roomChairCount) {
    int position = chairId - ownChair + 1;
    if (position <= 0) position += kSeatPositions;
    if (roomChairCount != kFiveChairRoom) return position;
    switch (position) {
        case 2:
            return 3;
        case 4:
            return 5;
        case 7:
            return 6;
        case 9:
            return 8;
        default:
            return position;
    }
}

int TableSeating::seatPositionOf(int chairId) const {
    // The room the table laid its chairs for, not whichever another screen chose since.
    return seatPositionForChair(chairId, storedOwnChairId, chairCount);
}

eng::Vec2 TableSeating::seatPlace(int position) const {
    eng::Sprite* felt = scene.felt().picture();
    eng::Size size = felt ? felt->contentSize() : eng::Size{};
    int index = std::clamp(position, 1, kSeatPositions) - 1;
    return {size.width * Common::getPlayerLeftPositionFactor(index),
            size.height * Common::getPlayerTopPositionFactor(index)};
}

void TableSeating::addTableChairs() {
    for (int position = 1; position <= seatPositionCount; ++position) {
        bool unusedAtFive = position == 2 || position == 4 || position == 7 || position == 9;
        if (chairCount == kFiveChairRoom && unusedAtFive) continue;
        addChair(position, position, false);
    }
}

void TableSeating::addChair(int chairId, int position, bool markInvite) {
    eng::Sprite* felt = scene.felt().picture();
    if (!felt) return;
    auto* chair = Chair::create(chairId, position);
    if (!chair) return;
    eng::Size size = felt->contentSize();
    chair->setPosition(size.width * Common::getChairLeftPositionFactor(position - 1),
                       size.height * Common::getChairTopPositionFactor(position - 1));
    // On the table picture, not behind it: the chairs at the ends of the table stand on its rail.
    felt->addChild(chair, kChairZ);
    if (markInvite && ownPlayer()) chair->updateSitIcon();
    storedEmptyChairs.emplace_back(chair);
}

void TableSeating::setOwnPlayer(Player* player) {
    bool leavesSeat = storedOwnPlayer && !player;
    storedOwnPlayer = player;
    if (!leavesSeat) return;
    // Nothing of the seat's turn or buy-in may outlive it: a pending buy-in would block every later one,
    // and an overlay slid away for the turn would stay out of view without touches.
    scene.buyIn().endPrompt();
    scene.moveInCurrentPopUpLayer();
}

Player* TableSeating::playerOnChair(int chairId) const {
    auto seat = std::find_if(storedSeatedPlayers.begin(), storedSeatedPlayers.end(),
                             [chairId](const eng::Ref<Player>& p) { return p && p->serverChair() == chairId; });
    return seat == storedSeatedPlayers.end() ? nullptr : seat->get();
}

void TableSeating::standOwnPlayerUp() {
    if (Player* own = ownPlayer()) own->removePlayer("standUp");
}

void TableSeating::missTurn() {
    if (missedTurnCount < 1) {
        ++missedTurnCount;
        return;
    }
    missedTurnCount = 0;
    standOwnPlayerUp();
}

Player* TableSeating::seatPlayer(int chairId, const HostEventRecord& record, bool own) {
    eng::Sprite* felt = scene.felt().picture();
    if (!felt) return nullptr;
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
    felt->addChild(seat, kSeatZ);
    storedSeatedPlayers.emplace_back(seat);
    taken->setVisible(false);
    removeEmptyChair(taken.get());
    // A pile paid to the chair while it stood empty would lie under the new seat's frame.
    scene.felt().hideWonPile(chairId);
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

Player* TableSeating::seatOnBareTable(int chairId, const HostEventRecord& record, bool own) {
    if (scene.felt().laid()) return nullptr;
    Player* seat = Player::create(chairId, record);
    if (!seat) return nullptr;
    scene.addChild(seat);
    storedSeatedPlayers.emplace_back(seat);
    if (own) {
        ownSeatMoves(seat);
        storedOwnChairId = chairId;
    }
    return seat;
}

// The own user has one seat: one the records took for it before is drawn as another player's from now on, so it
// never lays the own cards beside it over a neighbour, nor stays the own seat once the new one leaves.
void TableSeating::ownSeatMoves(Player* seat) {
    for (const auto& other : storedSeatedPlayers)
        if (other.get() != seat) other->unmarkOwnSeat();
    seat->markOwnSeat();
    setOwnPlayer(seat);
    seat->showGiftIcon();
}

void TableSeating::unseatPlayer(Player* seat) {
    if (!seat) return;
    eng::Ref<Player> keep(seat);  // alive to the end of this step
    seat->removeChatMessage();
    seat->removeFromParent();
    eraseFrom(storedSeatedPlayers, seat);
    putBackChair(seat->serverChair(), seat == ownPlayer());
}

void TableSeating::seePlayerOff(int chairId, bool isRemote) {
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
void TableSeating::putBackChair(int chairId, bool wasOwn) {
    if (wasOwn) {
        setOwnPlayer(nullptr);
        for (const auto& empty : storedEmptyChairs) empty->updateAddIcon();
    }
    if (isTableChair(chairId)) addChair(chairId, seatPositionOf(chairId), !wasOwn);
}

void TableSeating::turnChairsRound(int ownChair) {
    const eng::Sprite* felt = scene.felt().picture();
    const eng::Size size = felt ? felt->contentSize() : eng::Size{};
    for (const auto& empty : storedEmptyChairs) {
        if (empty->chairId() == ownChair) continue;
        const int position = seatPositionForChair(empty->chairId(), ownChair, chairCount);
        empty->setScreenPosition(position);
        empty->setPosition(size.width * Common::getChairLeftPositionFactor(position - 1),
                           size.height * Common::getChairTopPositionFactor(position - 1));
        empty->updateChairImage(position);
        empty->updateSitIcon();
    }
}

// A glide still under way is dropped first: moves add up, so it would carry the seat past its new place.
void TableSeating::turnSeatsRound() {
    // Won piles lie where the seats stood: they no longer mark the seats that glide away.
    scene.felt().hideWonPiles();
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

void TableSeating::removeEmptyChair(Chair* chair) {
    if (!chair) return;
    eng::Ref<Chair> keep(chair);
    eraseFrom(storedEmptyChairs, chair);
    chair->removeFromParent();
}

void TableSeating::clear() {
    for (const auto& seat : storedSeatedPlayers) seat->removeFromParent();
    for (const auto& chair : storedEmptyChairs) chair->removeFromParent();
    storedSeatedPlayers.clear();
    storedEmptyChairs.clear();
}
