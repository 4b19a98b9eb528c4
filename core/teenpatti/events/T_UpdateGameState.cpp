/*
 * Rebuilds the table from a snapshot. The old seats and cards are cleared, the users are seated,
 * and a running hand is dealt with no animation time; then each seat gets back its look, money and
 * place in the turn. Seating has to come before the deal and the seat loop, since both work on the
 * seats it creates. Some looks and the loader's removal run later on the seat or table, through
 * handles that are tested before use.
 */
#include "core/teenpatti/events/T_UpdateGameState.h"

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/host/CppToAndroid.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/table/events/PlayerSit.h"
#include "core/teenpatti/T_GamePlayButtonsLayer.h"
#include "core/teenpatti/TeenPattiRecords.h"
#include "core/teenpatti/events/T_PlayerSideShow.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"

namespace {

using namespace TeenPattiRecord;

constexpr float kFoldedLookDelay = 0.1f;
constexpr float kSeenCardsDelay = 0.5f;
constexpr float kLoaderDelay = 1.0f;
constexpr const char* kWaitText = "Please wait for the next hand";
constexpr const char* kOwnTurnKeys[] = {"isMyTurn",          "isShowPackBtn",        "isShowBlindBtn",
                                        "isShowSeeCardsBtn", "isShowBlindDoubleBtn", "isShowSideShowBtn",
                                        "isUserShowEnable",  "callAmount",           "chaalLimitReached"};

// The chairs are added last, after the clearing that would otherwise take them away again.
void clearTable(GamePlay& table) {
    table.clearSeatsChairsAndCards();
    table.initializeVariables();
    table.board().hideHandName();
    table.seats().addTableChairs();
}

// Lists the remote players still in the hand, each token followed by a comma: remote A playing,
// remote B folded and the own player give "A,". The own player is left out whatever their state.
std::string dealList(const HostEventRecords& users) {
    std::string list;
    for (const HostEventRecord& user : users) {
        if (isRemote(user) && matches(user, "isPlaying", "true") && matches(user, "userIsFolded", "false"))
            list += hostValue::text(user, "userPublicToken") + ",";
    }
    return list;
}

/// The seat's record: the one of its chair, so that a record left without a seat shifts nothing.
const HostEventRecord* recordOf(const Player& seat, const HostEventRecords& users) {
    // A record without a chair has an empty value, which equals no chair number. The returned
    // pointer points into users and is good only while that list is unchanged.
    for (const HostEventRecord& user : users)
        if (hostValue::chair(user, "chairId") == seat.serverChair()) return &user;
    return nullptr;
}

// Gives a seat back its folded, waiting or playing look and, if its cards were seen, their seen
// state. The delayed steps keep a handle, as the seat may be gone when they run, for example after
// another snapshot clears the table.
void restoreLook(Player& seat, const HostEventRecord& user) {
    const bool playing = matches(user, "isPlaying", "true");
    eng::Handle<Player> later(&seat);
    if (playing && matches(user, "userIsFolded", "true")) {
        seat.updateTurnTextLabel("Pack");
        seat.run(eng::sequence(eng::delay(kFoldedLookDelay), eng::call([later] {
                                   if (later) later->T_showDisablePlayer(false, later.get());
                               })));
    } else if (seat.dimLayer()) {
        // Reached by everyone but a folded player of this hand: dimmed when not playing, clear
        // when playing.
        seat.dimLayer()->setVisible(!playing);
    }
    if (!matches(user, "isUserSeenCards", "true")) return;
    HostEventRecord seen{{"isRemoteUser", hostValue::text(user, "isRemoteUser")}};
    // Only the own seat's record carries card values; for a remote seat the step learns that the
    // cards were seen and nothing about their faces.
    if (!isRemote(user)) {
        seen["cards"] = hostValue::text(user, "cards");
        seen["type"] = hostValue::text(user, "type");
        seen["bestCards"] = hostValue::text(user, "bestCards");
        seen["isShowButtons"] = "false";
    }
    // The record is captured by copy because user belongs to the snapshot's list, which is gone
    // once the half second has passed.
    seat.run(eng::sequence(eng::delay(kSeenCardsDelay), eng::call([later, seen] {
                               if (later) later->T_callBackShowCards(seen, later.get());
                           })));
}

/// The action bar's record of an own turn in the snapshot; empty when another player is to act.
HostEventRecord turnBarRecord(const HostEventRecord& state) {
    HostEventRecord bar;
    if (matches(state, "turnUserIsRemote", "false")) {
        for (const char* key : kOwnTurnKeys) bar[key] = hostValue::text(state, key);
        bar["isRemoteUser"] = hostValue::text(state, "turnUserIsRemote");
    }
    return bar;
}

/// A side show the snapshot has waiting is asked again, as it would arrive live.
void askForSideShow(const HostEventRecord& state) {
    // The final false skips the requester's half of the request: no second banner, and no stake
    // finished again on top of the amounts the snapshot restores.
    T_PlayerSideShow().T_playerSideShow({{"requestedChairID", hostValue::text(state, "requestedChairID")},
                                         {"requesterChairID", hostValue::text(state, "requesterChairID")},
                                         {"timerVal", "20"}},
                                        false);
}

/// The bar for the seat to act: its buttons on the own turn, See Cards while the own player is in the hand,
/// otherwise the waiting text.
void showTurnOnBar(GamePlay& table, bool remoteTurn, bool ownPlaying, const HostEventRecord& bar) {
    if (!remoteTurn) {
        table.felt().T_offerTurnButtons(T_GamePlayButtonsLayer::kTurnMode, bar);
    } else if (ownPlaying) {
        table.felt().T_offerTurnButtons(T_GamePlayButtonsLayer::kWaitingMode, bar);
    } else {
        table.felt().T_offerTurnButtons(T_GamePlayButtonsLayer::kMessageMode, bar, kWaitText);
    }
}

}  // namespace

// Both lists are taken by value, so the pointers from recordOf stay good for the whole rebuild.
// Users without an own record leave ownPlaying false, which leads to the waiting text on a remote
// turn.
void T_UpdateGameState::T_updateGameState(HostEventRecords users, HostEventRecords extras) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    clearTable(*table);
    bool ownPlaying = false;
    for (const HostEventRecord& user : users) {
        if (!isRemote(user)) ownPlaying = matches(user, "isPlaying", "true");
        PlayerSit::arrive(user);
    }
    for (const HostEventRecord& state : extras) {
        const bool running = matches(state, "gameStatus", "true");
        if (running) {
            // The hand is dealt before the seat loop so that the looks restored there, seen cards
            // among them, apply to cards already on the table.
            const std::string list = dealList(users);
            Common::printCall("DEBUGG::SNAPSHOT DEAL LIST::%s", list.c_str());
            table->T_callBackDistributeCards(
                {{"cards", hostValue::text(state, "cards")}, {"animationDuration", "0"}, {"usersList", list}}, table);
        }
        const int turnChair = hostValue::chair(state, "turn_chairId").value_or(0);
        const float turnTimer = hostValue::seconds(state, "turnTimer").value_or(0);
        applyTurnTime(state);
        const int previousChair = hostValue::chair(state, "prevTurnChairId").value_or(0);
        const std::string previousText = hostValue::text(state, "prevTurnText");
        const HostEventRecord bar = turnBarRecord(state);
        const bool sideShowWaits = has(state, "requestedChairID");
        // Asked before the seat loop, which then has to leave the answer buttons offered here
        // alone.
        if (sideShowWaits) askForSideShow(state);
        const int requester = hostValue::chair(state, "requesterChairID").value_or(0);
        std::int64_t roundTotal = 0;
        for (const auto& seatRef : std::vector<eng::Ref<Player>>(table->seats().seatedPlayers())) {
            Player& seat = *seatRef;
            const HostEventRecord* user = recordOf(seat, users);
            if (!user) continue;
            restoreLook(seat, *user);
            const std::int64_t round = hostValue::chips(*user, "userTableRoundAmount").value_or(0);
            seat.updatePlayerTableBalance(hostValue::chips(*user, "userMoney").value_or(0));
            seat.updatePlayerTableRoundAmount(isRemote(*user), round);
            roundTotal = chips::add(roundTotal, round);
            if (seat.serverChair() == turnChair) {
                // A requester still on turn is passed over while the side show waits. Otherwise
                // its turn timer would start and showTurnOnBar would replace the asked player's
                // answer buttons.
                if (sideShowWaits && seat.serverChair() == requester) continue;
                // The timer needs a running hand, but the action bar is set either way.
                if (running) seat.updateTimer(turnTimer, isRemote(*user));
                showTurnOnBar(*table, isRemote(*user), ownPlaying, bar);
            } else if (seat.serverChair() == previousChair) {
                seat.updateTurnTextLabel(previousText);
            }
        }
        // The pot gets what is not lying in front of the seats: a table amount of 1000 with round
        // stakes of 200 and 100 shows 700. Stakes above the table amount show 0 rather than a
        // negative pot.
        if (running)
            table->pot().playAnimationOfTableAmount(
                std::max<std::int64_t>(0, hostValue::chips(state, "tableAmount").value_or(0) - roundTotal));
        eng::Handle<GamePlay> later(table);
        // One second outlasts the 0.1 and 0.5 second delays of restoreLook, so those changes begin
        // while the loader is still up.
        table->run(eng::sequence(eng::delay(kLoaderDelay), eng::call([later] {
                                     if (later) later->removeGameConnectionLoader();
                                 })));
    }
    // Without a state record the loop above never ran and scheduled no removal, so the loader
    // would stay for good.
    if (extras.empty()) table->removeGameConnectionLoader();
    if (Common::isSitDirectChair) {
        // Cleared before the host is called, so that the request goes out once and the next
        // snapshot does not repeat it.
        Common::isSitDirectChair = false;
        CppToAndroid::callAndroidMethod("playerSitOnTable", {{"funcName", "playerSitOnTable"},
                                                             {"zoneName", Common::zoneName},
                                                             {"roomName", Common::roomName},
                                                             {"chairId", std::to_string(Common::rooChiarId)}});
    }
}
