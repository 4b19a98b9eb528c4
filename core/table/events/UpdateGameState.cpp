/*
 * Rebuilds the table from a snapshot, three seconds after it arrives. Until then a weak pointer
 * marks the snapshot as waiting, and seat events offered to holdSeatEvent are queued on it. The
 * delayed action clears that mark, resets the table, seats the users, applies the table records
 * and then replays the queue. Seats must exist before the table records are applied, since
 * balances, timer and buttons are set on the seats found by chair.
 */
#include "core/table/events/UpdateGameState.h"

#include <array>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/table/events/PlayerSit.h"
#include "core/table/events/TableSeats.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

constexpr float kBoardDelay = 0.1f;
constexpr float kFoldLookDelay = 0.1f;
constexpr float kLoaderStays = 1.0f;
constexpr std::array<const char*, 7> kTurnKeys{"isShowRaiseBtn",      "isShowCheckBtn", "isShowCallBtn",
                                               "isShowAllInBtn",      "callAmount",     "raiseSliderMinAmount",
                                               "raiseSliderMaxAmount"};

// Actions of seats and cards are stopped before those are cleared, so no old animation runs on
// into the new state. The table's own actions are left running, because the rebuild itself is
// called from one of them. The empty chairs are added back last, on the cleared table.
void resetTable(GamePlay& table) {
    eng::TextureCache::get().clear();  // live sprites keep their pictures
    for (const auto& seat : table.seats().seatedPlayers()) {
        seat->stopActions();
        seat->removeChatMessage();
    }
    for (const auto& card : table.board().communityCards()) card->stopActions();
    table.clearSeatsChairsAndCards();
    table.initializeVariables();
    table.board().hideHandName();
    table.seats().addTableChairs();
}

/// The public tokens of the other players still in the hand, each followed by a comma.
std::string dealtTokens(const HostEventRecords& users) {
    std::string tokens;
    for (const auto& user : users) {
        // The fold field has to read "false" explicitly; a record without it is left out. With a
        // and c playing and b folded the result is "a,c,".
        if (hostValue::text(user, "isRemoteUser") == "true" && hostValue::flag(user, "isPlaying") &&
            Common::checkStringMatch(hostValue::text(user, "userIsFolded"), "false"))
            tokens += hostValue::text(user, "userPublicToken") + ",";
    }
    return tokens;
}

// The pointer refers into the given list and is valid only as long as that list. A record without
// a valid chair matches no number, and of two records for one chair the first wins.
const HostEventRecord* userOnChair(const HostEventRecords& users, int chair) {
    for (const auto& user : users)
        if (hostValue::chair(user, "chairId") == chair) return &user;
    return nullptr;
}

}  // namespace

namespace {
/// The snapshot waiting for its rebuild; it lives in the table's action, so it goes with the table.
std::weak_ptr<UpdateGameState> waitingSnapshot;
}  // namespace

void UpdateGameState::updateGameState(HostEventRecords users, HostEventRecords extras) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    // The first step takes effect at once: events already on their way are dropped from now on.
    Common::isReconnectCall = true;
    // The action keeps this object alive through the captured pointer until the rebuild has run.
    // The object must therefore already be owned by a shared_ptr, or shared_from_this throws.
    auto self = shared_from_this();
    waitingSnapshot = self;
    eng::Handle<GamePlay> held(table);
    table->run(eng::sequence(eng::delay(kRebuildDelay), eng::call([self, held, users, extras] {
                                 // Only the snapshot's own mark is cleared: if B arrives while A
                                 // still waits, A's rebuild leaves the mark on B, which goes on
                                 // collecting seat events. Clearing before the rebuild keeps the
                                 // replayed events from being queued again on this same snapshot.
                                 if (waitingSnapshot.lock() == self) waitingSnapshot.reset();
                                 // Within three seconds the table may have gone or another may be
                                 // running, so both are checked before anything is rebuilt.
                                 if (held && held == GamePlay::runningTable()) {
                                     self->rebuild(*held, users, extras);
                                     self->applyHeldSeatEvents();
                                 }
                                 Common::isReconnectCall = false;
                             })));
}

bool UpdateGameState::holdSeatEvent(std::function<void(HostEventRecord)> apply, HostEventRecord record) {
    auto waiting = waitingSnapshot.lock();
    // On false nothing was taken over, and the caller has to apply the event itself.
    if (!waiting) return false;
    waiting->heldSeatEvents.emplace_back(std::move(apply), std::move(record));
    return true;
}

void UpdateGameState::applyHeldSeatEvents() {
    // The queue is moved out first, so the loop walks a list that nothing else can change. Events
    // are applied in the order they came.
    auto events = std::move(heldSeatEvents);
    heldSeatEvents.clear();
    for (auto& [apply, record] : events) apply(std::move(record));
}

void UpdateGameState::rebuild(GamePlay& table, const HostEventRecords& users, const HostEventRecords& extras) {
    resetTable(table);
    bool ownPlaying = false;
    for (const auto& user : users) {
        // The record not marked remote is the own player. Whether that player is in the hand later
        // decides which buttons are offered during another player's turn.
        if (hostValue::text(user, "isRemoteUser") != "true") ownPlaying = hostValue::flag(user, "isPlaying");
        PlayerSit::arrive(user);
    }
    // The loader goes whatever the snapshot holds, or touches stay blocked.
    eng::Handle<GamePlay> held(&table);
    table.run(eng::sequence(eng::delay(kLoaderStays), eng::call([held] {
                                if (held) held->removeGameConnectionLoader();
                            })));
    for (const auto& extra : extras) applyTableRecord(table, users, extra, ownPlaying);
}

void UpdateGameState::applyTableRecord(GamePlay& table, const HostEventRecords& users, const HostEventRecord& extra,
                                       bool ownPlaying) {
    // Cards, board, turn timer and pot are restored only during a hand; balances and labels are
    // restored in either case.
    bool inHand = hostValue::flag(extra, "gameStatus");
    if (inHand)
        table.board().callBackDistributeCards({{"cards", hostValue::text(extra, "cards")},
                                               {"animationDuration", "0"},
                                               {"usersList", dealtTokens(users)}});

    std::string board = hostValue::text(extra, "tableCards");
    if (inHand && !board.empty() && !Common::checkStringMatch(board, kNotFound)) {
        HostEventRecord boardRecord{{"tableCards", board},
                                    {"tableCardPos", hostValue::text(extra, "tableCardPos")},
                                    {"bestType", hostValue::text(extra, "bestType")},
                                    {"bestCards", hostValue::text(extra, "bestCards")},
                                    {"animationDuration", "0"}};
        eng::Handle<GamePlay> held(&table);
        // The short wait lets the cards be dealt first. The callback holds its own copy of the
        // record, since the caller's is gone by then.
        table.run(eng::sequence(eng::delay(kBoardDelay), eng::call([held, boardRecord] {
                                    if (held) held->board().callBackShowTableCards(boardRecord);
                                })));
    }

    int turnChair = hostValue::chair(extra, "turn_chairId").value_or(0);
    float turnTimer = hostValue::seconds(extra, "turnTimer").value_or(0);
    int prevChair = hostValue::chair(extra, "prevTurnChairId").value_or(0);
    if (auto length = hostValue::turnLength(extra, "gameTurnTime")) Common::TURN_TIME = *length;
    HostEventRecord barRecord = extra;
    if (Common::checkStringMatch(hostValue::text(extra, "turnUserIsRemote"), "false")) {
        // The emplace call adds only keys that are absent, so values the snapshot does carry are
        // kept and the rest read as kNotFound. This works on the copy and leaves extra unchanged.
        for (const char* key : kTurnKeys) barRecord.emplace(key, kNotFound);
        // A restored own turn calls and times out with what this turn offers, not with a stale amount.
        Common::turnAmount = hostValue::chips(extra, "callAmount").value_or(0);
    }

    std::int64_t roundBets = 0;
    std::vector<eng::Ref<Player>> seats = table.seats().seatedPlayers();
    for (const auto& seat : seats) {
        // Paired by chair: a record that seated nobody must not shift balances onto other seats.
        const HostEventRecord* user = userOnChair(users, seat->serverChair());
        if (!user) continue;
        restoreSeat(*seat, *user);
        // The sum has to follow restoreSeat, which sets the round bet read here.
        roundBets = chips::add(roundBets, seat->roundBet());
        if (seat->serverChair() == turnChair) {
            bool isRemote = hostValue::text(*user, "isRemoteUser") == "true";
            if (inHand) seat->updateTimer(turnTimer, isRemote, barRecord);
            // During another player's turn, an own player in the hand gets the check boxes and one
            // who is not gets the waiting text. The own turn gets the real turn buttons.
            if (isRemote)
                table.felt().offerTurnButtons(
                    ownPlaying ? GamePlayButtonsLayer::kCheckBoxMode : GamePlayButtonsLayer::kTextMode, barRecord,
                    ownPlaying ? "" : GamePlayButtonsLayer::kWaitText);
            else
                table.felt().offerTurnButtons(GamePlayButtonsLayer::kTurnMode, barRecord);
        } else if (seat->serverChair() == prevChair) {
            seat->updateTurnTextLabel(hostValue::text(extra, "prevTurnText"));
        }
    }
    // The bets lying in front of the seats are taken off the table amount: 500 with 120 in round
    // bets shows 380 in the pot. If the bets exceed the amount, the pot shows 0.
    if (inHand)
        table.pot().playAnimationOfTableAmount(
            std::max<std::int64_t>(0, hostValue::chips(extra, "tableAmount").value_or(0) - roundBets));
}

// The overlay follows the hand: hidden for a player in it, shown for one who is not. A folded
// player takes neither path and gets the disabled look 0.1 s later. The balance and round bet are
// set in all three cases.
void UpdateGameState::restoreSeat(Player& seat, const HostEventRecord& user) {
    if (seat.isOwnSeat()) seat.setDealtIn(hostValue::flag(user, "isPlaying"));
    if (hostValue::flag(user, "isPlaying")) {
        if (hostValue::flag(user, "userIsFolded")) {
            seat.updateTurnTextLabel("Fold");
            eng::Handle<Player> held(&seat);
            seat.run(eng::sequence(eng::delay(kFoldLookDelay), eng::call([held] {
                                       if (held) held->showDisablePlayer(false);
                                   })));
        } else if (seat.dimLayer()) {
            seat.dimLayer()->setVisible(false);
        }
    } else if (seat.dimLayer()) {
        seat.dimLayer()->setVisible(true);
    }
    seat.updatePlayerTableBalance(hostValue::chips(user, "userMoney").value_or(0));
    seat.updatePlayerTableRoundAmount(hostValue::text(user, "isRemoteUser") == "true",
                                      hostValue::chips(user, "userTableRoundAmount").value_or(0));
}
