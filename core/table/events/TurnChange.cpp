/*
 * Moves the table from one turn to the next. Seats that are gone are freed first, then either a
 * new hand is prepared or the previous player's turn is completed, and last the next player's turn
 * starts. The class keeps no state of its own: its methods fetch the running table again and do
 * nothing without one.
 */
#include "core/table/events/TurnChange.h"

#include <algorithm>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/table/TurnActions.h"
#include "core/table/events/TableSeats.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {
constexpr float kCardFoldStep = 0.2f;
constexpr float kCardFoldSeconds = 0.2f;
}  // namespace

void TurnChange::turnChange(HostEventRecord record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    table->felt().dimLogo(true);

    int turnChair = hostValue::chair(record, "turn_chairId").value_or(0);
    int prevChair = hostValue::chair(record, "prevTurnChairId").value_or(0);
    std::string prevTurnType = hostValue::text(record, "prevTurnType");
    std::string userList = hostValue::text(record, "userList");
    // Freeing comes before the seat lookups below, so neither the previous nor the next player can
    // be a seat that is about to go. A list equal to kNotFound frees nobody.
    if (!Common::checkStringMatch(userList, kNotFound)) freeSeatsNotIn(*table, userList);
    if (auto length = hostValue::turnLength(record, "gameTurnTime")) Common::TURN_TIME = *length;

    // The order matters: the blinds are posted last because they write the same turn label as "Sat
    // Out", and the seats must be reset before new bets are set on them.
    if (Common::checkStringMatch(prevTurnType, "FIRST_MOVE")) {
        table->felt().hideWonPiles();
        resetGamePlay(record);
        setPlayerTableAmountAndCheckZero();
        setBlindAndAnteAmount(record);
    } else if (Player* prev = table->seats().playerOnChair(prevChair)) {
        prev->completeRemoteUserTurn(record);
    }
    // A panel slid away for the own turn comes back once the turn passed on from the own seat, acted or not.
    Player* next = table->seats().playerOnChair(turnChair);
    if (Player* own = table->seats().ownPlayer(); own && own->serverChair() == prevChair && next != own)
        table->moveInCurrentPopUpLayer();
    // The key's presence is enough, its value is not read. The previous turn has been completed by
    // now, but no new one starts.
    if (hostValue::has(record, "isLastUser")) return;
    if (next) next->myTurnStart(record);
}

void TurnChange::freeSeatsNotIn(GamePlay& table, const std::string& userList) {
    std::vector<std::string> tokens = Common::splitString(userList, ',');
    // The loop walks its own copy of the list, which also holds references to the seats, because
    // unseatPlayer is called inside it.
    std::vector<eng::Ref<Player>> seats = table.seats().seatedPlayers();
    for (const auto& seat : seats) {
        bool listed = std::any_of(tokens.begin(), tokens.end(), [&](const std::string& token) {
            // An empty token, as in "a,,b", must not count as a match for a seat whose public id
            // is empty.
            return !token.empty() && Common::checkStringMatch(token, seat->publicId());
        });
        if (!listed) table.seats().unseatPlayer(seat.get());
    }
}

void TurnChange::resetGamePlay(const HostEventRecord& record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    playCardFoldAnimation(0);
    std::vector<eng::Ref<Player>> seats = table->seats().seatedPlayers();
    for (const auto& seat : seats) seat->resetPlayerToStartNewGame(record);
    table->board().clearHandMarks();
}

void TurnChange::playCardFoldAnimation(float delay) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    float wait = delay;
    // Three cards start at 0, 0.2 and 0.4 s after the delay, and the last is folded at 0.6 s. Only
    // the x scale goes to 0, so a card narrows to a line at its full height.
    for (const auto& card : table->board().communityCards()) {
        eng::Handle<CustomCardSprite> held(card.get());
        card->run(eng::sequence(eng::delay(wait), eng::scaleTo(kCardFoldSeconds, 0, card->scaleY()), eng::call([held] {
                                    // Removal waits for the callback, so the list is not changed
                                    // while this loop walks it. A temporary TurnChange does the
                                    // work, which spares the callback from depending on the object
                                    // that started the fold.
                                    if (held) TurnChange().removeGameCardVector(held.get());
                                })));
        wait += kCardFoldStep;
    }
}

void TurnChange::removeGameCardVector(CustomCardSprite* card) {
    GamePlay* table = GamePlay::runningTable();
    if (!table || !card) return;
    table->board().removeCommunityCard(card);
}

void TurnChange::setPlayerTableAmountAndCheckZero() {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    for (const auto& seat : table->seats().seatedPlayers()) {
        // The overlay is hidden first, so one left from the last hand goes unless the seat has no
        // chips now.
        if (seat->dimLayer()) seat->dimLayer()->setVisible(false);
        if (seat->tableChips() == 0) {
            if (seat->dimLayer()) seat->dimLayer()->setVisible(true);
            seat->updateTurnTextLabel("Sat Out");
        }
    }
}

void TurnChange::setBlindAndAnteAmount(const HostEventRecord& record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    int bigChair = hostValue::chair(record, "bigBlindChairId").value_or(0);
    int smallChair = hostValue::chair(record, "smallBlindChairId").value_or(0);
    std::int64_t big = hostValue::chips(record, "bigBlindAmount").value_or(0);
    std::int64_t small = hostValue::chips(record, "smallBlindAmount").value_or(0);
    std::int64_t ante = hostValue::chips(record, "anteAmount").value_or(0);
    std::vector<std::string> anteChairs = Common::splitString(hostValue::text(record, "anteChairIds"), ',');
    // Label, round bet and chip animation are set together for one forced bet. The amount passed
    // to chips::left is the bet just posted, so the animation gets the balance that remains after
    // it.
    auto post = [](Player& seat, const char* status, std::int64_t amount) {
        seat.updateTurnTextLabel(status);
        seat.setRoundBet(amount);
        seat.showCallAmountWithAnimation(TurnAction::kCall, amount, amount, chips::left(seat.tableChips(), amount));
    };
    if (Player* seat = table->seats().playerOnChair(bigChair)) post(*seat, "Big blind", big);
    if (Player* seat = table->seats().playerOnChair(smallChair)) post(*seat, "Small blind", small);
    for (const std::string& chair : anteChairs) {
        // An entry that is no valid chair becomes 0 instead of stopping the loop, so the other
        // antes are still posted.
        if (Player* seat = table->seats().playerOnChair(hostValue::chair(chair).value_or(0))) post(*seat, "Ante", ante);
    }
}
