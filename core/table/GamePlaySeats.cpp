#include <algorithm>

#include "core/table/GamePlay.h"

namespace {

constexpr int kOwnSeatPosition = 1;

bool isTableChair(int chairId) {
    return chairId >= 1 && chairId <= 9;
}

template <class T>
void eraseFrom(std::vector<eng::Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const eng::Ref<T>& held) { return held.get() == item; });
}

}  // namespace

void GamePlay::seatPlayer(Player* seat) {
    if (seat) storedSeatedPlayers.emplace_back(seat);
}

void GamePlay::unseatPlayer(Player* seat) {
    eraseFrom(storedSeatedPlayers, seat);
}

void GamePlay::freeSeat(Player* seat) {
    if (!seat) return;
    eng::Ref<Player> keep(seat);  // alive to the end of this step
    seat->removeChatMessage();
    seat->removeFromParent();
    unseatPlayer(seat);
    putBackChair(seat->serverChair(), seat->isOwnSeat());
}

void GamePlay::putBackChair(int chairId, bool wasOwn) {
    if (wasOwn) {
        setOwnPlayer(nullptr);
        for (const auto& empty : storedEmptyChairs) empty->updateAddIcon();
        if (isTableChair(chairId)) addChair(chairId, kOwnSeatPosition, false);
    } else if (isTableChair(chairId)) {
        addChair(chairId, seatPositionOf(chairId), true);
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
    for (const auto& seat : storedSeatedPlayers) seat->removeFromParent();
    for (const auto& chair : storedEmptyChairs) chair->removeFromParent();
    for (const auto& card : storedCommunityCards) card->removeFromParent();
    storedSeatedPlayers.clear();
    storedEmptyChairs.clear();
    storedCommunityCards.clear();
}
