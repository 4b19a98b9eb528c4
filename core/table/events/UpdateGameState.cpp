#include "core/table/events/UpdateGameState.h"

#include <array>

#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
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

void resetTable(GamePlay& table) {
    eng::TextureCache::get().clear();  // live sprites keep their pictures
    for (const auto& seat : table.seatedPlayers) {
        seat->stopActions();
        seat->removeChatMessage();
        seat->removeFromParent();
    }
    for (const auto& chair : table.emptyChairs) chair->removeFromParent();
    for (const auto& card : table.communityCards) {
        card->stopActions();
        card->removeFromParent();
    }
    table.emptyChairs.clear();
    table.seatedPlayers.clear();
    table.communityCards.clear();
    table.initializeVariables();
    if (table.handStrengthBanner) table.handStrengthBanner->setVisible(false);
    if (table.handRankBadge) table.handRankBadge->setVisible(false);
    table.addTableChairs();
}

/// The public tokens of the other players still in the hand, each followed by a comma.
std::string dealtTokens(const HostEventRecords& users) {
    std::string tokens;
    for (const auto& user : users) {
        if (hand::text(user, "isRemoteUser") == "true" && hand::isTrue(user, "isPlaying") &&
            Common::checkStringMatch(hand::text(user, "userIsFolded"), "false"))
            tokens += hand::text(user, "userPublicToken") + ",";
    }
    return tokens;
}

const HostEventRecord* userOnChair(const HostEventRecords& users, int chair) {
    for (const auto& user : users)
        if (hand::number(user, "chairId") == chair) return &user;
    return nullptr;
}

}  // namespace

namespace {
/// The snapshot waiting for its rebuild; it lives in the table's action, so it goes with the table.
std::weak_ptr<UpdateGameState> waitingSnapshot;
}  // namespace

void UpdateGameState::updateGameState(HostEventRecords users, HostEventRecords extras) {
    GamePlay* table = hand::table();
    if (!table) return;
    // The first step takes effect at once: events already on their way are dropped from now on.
    Common::isReconnectCall = true;
    auto self = shared_from_this();
    waitingSnapshot = self;
    eng::Handle<GamePlay> held(table);
    table->run(eng::sequence(eng::delay(kRebuildDelay), eng::call([self, held, users, extras] {
                                 if (waitingSnapshot.lock() == self) waitingSnapshot.reset();
                                 if (held && held == hand::table()) {
                                     self->rebuild(*held, users, extras);
                                     self->applyHeldSeatEvents();
                                 }
                                 Common::isReconnectCall = false;
                             })));
}

bool UpdateGameState::holdSeatEvent(std::function<void(HostEventRecord)> apply, HostEventRecord record) {
    auto waiting = waitingSnapshot.lock();
    if (!waiting) return false;
    waiting->heldSeatEvents.emplace_back(std::move(apply), std::move(record));
    return true;
}

void UpdateGameState::applyHeldSeatEvents() {
    auto events = std::move(heldSeatEvents);
    heldSeatEvents.clear();
    for (auto& [apply, record] : events) apply(std::move(record));
}

void UpdateGameState::rebuild(GamePlay& table, const HostEventRecords& users, const HostEventRecords& extras) {
    resetTable(table);
    bool ownPlaying = false;
    for (const auto& user : users) {
        if (hand::text(user, "isRemoteUser") != "true") ownPlaying = hand::isTrue(user, "isPlaying");
        AndroidToCpp::playerSitCallBack(user);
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
    bool inHand = hand::isTrue(extra, "gameStatus");
    table.isOwnPlayerSeated = table.ownPlayer() != nullptr;
    if (inHand)
        table.callBackDistributeCards(
            {{"cards", hand::text(extra, "cards")}, {"animationDuration", "0"}, {"usersList", dealtTokens(users)}});

    std::string board = hand::text(extra, "tableCards");
    if (inHand && !board.empty() && !Common::checkStringMatch(board, kNotFound)) {
        HostEventRecord boardRecord{{"tableCards", board},
                                    {"tableCardPos", hand::text(extra, "tableCardPos")},
                                    {"bestType", hand::text(extra, "bestType")},
                                    {"bestCards", hand::text(extra, "bestCards")},
                                    {"animationDuration", "0"}};
        eng::Handle<GamePlay> held(&table);
        table.run(eng::sequence(eng::delay(kBoardDelay), eng::call([held, boardRecord] {
                                    if (held) held->callBackShowTableCards(boardRecord);
                                })));
    }

    int turnChair = int(hand::number(extra, "turn_chairId"));
    float turnTimer = float(std::atof(hand::text(extra, "turnTimer").c_str()));
    int prevChair = int(hand::number(extra, "prevTurnChairId"));
    if (hand::hasKey(extra, "gameTurnTime"))
        Common::TURN_TIME = float(std::atof(hand::text(extra, "gameTurnTime").c_str()));
    HostEventRecord barRecord = extra;
    if (Common::checkStringMatch(hand::text(extra, "turnUserIsRemote"), "false")) {
        for (const char* key : kTurnKeys) barRecord.emplace(key, kNotFound);
        // A restored own turn calls and times out with what this turn offers, not with a stale amount.
        Common::turnAmount = hand::number(extra, "callAmount");
    }

    std::int64_t roundBets = 0;
    std::vector<eng::Ref<Player>> seats = table.seatedPlayers;
    for (const auto& seat : seats) {
        // Paired by chair: a record that seated nobody must not shift balances onto other seats.
        const HostEventRecord* user = userOnChair(users, seat->chairId);
        if (!user) continue;
        restoreSeat(*seat, *user);
        roundBets += seat->roundBetAmount;
        if (seat->chairId == turnChair) {
            bool isRemote = hand::text(*user, "isRemoteUser") == "true";
            if (inHand) seat->updateTimer(turnTimer, isRemote, barRecord);
            if (!table.actionBar) continue;
            if (isRemote)
                table.actionBar->updateButtons(
                    ownPlaying ? GamePlayButtonsLayer::kCheckBoxMode : GamePlayButtonsLayer::kTextMode, barRecord,
                    ownPlaying ? "" : GamePlayButtonsLayer::kWaitText);
            else
                table.actionBar->updateButtons(GamePlayButtonsLayer::kTurnMode, barRecord, "");
        } else if (seat->chairId == prevChair) {
            seat->updateTurnTextLabel(hand::text(extra, "prevTurnText"));
        }
    }
    if (inHand)
        table.playAnimationOfTableAmount(std::max<std::int64_t>(0, hand::number(extra, "tableAmount") - roundBets));
}

void UpdateGameState::restoreSeat(Player& seat, const HostEventRecord& user) {
    if (seat.isSelfPlayer) seat.isDealtIn = hand::isTrue(user, "isPlaying");
    if (hand::isTrue(user, "isPlaying")) {
        if (hand::isTrue(user, "userIsFolded")) {
            seat.updateTurnTextLabel("Fold");
            eng::Handle<Player> held(&seat);
            seat.run(eng::sequence(eng::delay(kFoldLookDelay), eng::call([held] {
                                       if (held) held->showDisablePlayer(false);
                                   })));
        } else if (seat.darkOverlay) {
            seat.darkOverlay->setVisible(false);
        }
    } else if (seat.darkOverlay) {
        seat.darkOverlay->setVisible(true);
    }
    seat.updatePlayerTableBalance(hand::number(user, "userMoney"));
    seat.updatePlayerTableRoundAmount(hand::text(user, "isRemoteUser") == "true",
                                      hand::number(user, "userTableRoundAmount"));
}
