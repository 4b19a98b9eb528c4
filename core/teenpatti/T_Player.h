#pragma once
// The Teen Patti side of a seated player. Player derives from it and hands over whenever the game type is 2;
// each operation takes the seat it acts on, which is always the object itself.

#include <cstdint>

#include "core/host/HostRecords.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ProgressTimer.h"

class CustomCardSprite;
class Player;

class T_Player : public eng::ColorLayer {
public:
    ~T_Player() override = default;

    // ---- the turn ----
    /// A turn begins at the seat: the stake of the turn, the ring, and for the own seat the action bar.
    void T_myTurnStart(HostEventRecord record, Player* player);
    /// Ends a turn; for the own seat sends the choice in "turnAction" ("sideShowCall" for a side show).
    void T_myTurnComplete(HostEventRecord record, Player* player);
    /// Shows a finished turn at the seat from the server's record.
    void T_completeRemoteUserTurn(HostEventRecord record, Player* player);
    /// A stake flies into the pile and on to the pot; other codes only keep or hide the pile. amount is logged.
    void T_showCallAmountWithAnimation(int code, std::int64_t amount, std::int64_t roundTotal, std::int64_t newBalance,
                                       Player* player, float collectDelay, int keepCollectSound);
    /// Stops and hides the seat's turn ring.
    void T_stopTurnAnimation(Player* player);
    /// Returns at once; nothing calls it.
    void testCallPlayer() {}

    // ---- cards, badges and marks ----
    /// The face-down stack of a dealt seat.
    void T_showDistributeCards(HostEventRecord record, Player* player);
    /// A player looked: the own cards turn face up, another seat gets the SEEN badge unless a pack threw its stack
    /// away.
    void T_callBackShowCards(HostEventRecord record, Player* player);
    /// The out-of-hand look; animate throws another seat's stack away, else the cards darken.
    void T_showDisablePlayer(bool animate, Player* player);
    /// "Fold.mp3", the label "Pack" and the out-of-hand look.
    void T_setPlayerFold(bool animate, Player* player);
    /// The new-hand reset of the seat: at the deal ("FIRST_MOVE") the stack only hides, else the cards go.
    void T_resetPlayerToStartNewGame(HostEventRecord record, Player* player);
    /// The countdown ring of the asked own seat ("timerVal": seconds used); declineAtEnd declines when it ends.
    void T_showSideShowLoader(HostEventRecord record, Player* player, bool declineAtEnd);
    /// The spark on a seat of a pending side show, for the rest of the turn; flag has no effect.
    void T_showSparkLoader(HostEventRecord record, Player* player, bool flag);
    /// The countdown ran out: the request counts as declined.
    void T_stopSideShowAnimation(Player* player);
    void T_removeSideShowProgressBar();
    /// The SEEN badge leaves the seat.
    void T_removeSeenBadge(Player* player);
    /// Whether another seat's stack shows the SEEN badge: it then stands over the portrait, not at the deal's place.
    [[nodiscard]] static bool T_showsSeenStack(const Player& seat);
    /// A seen stack over the seat's portrait, above the balance line and below the name: where the badge puts it,
    /// and again wherever the seat is laid out anew.
    static void T_placeSeenStack(Player& seat);
    void T_removeSparkBar();
    /// An empty hook, called just before the own face-up cards are built.
    void T_cardShowAnimation(Player*) {}

    /// The side-show countdown ring round the avatar while it runs.
    [[nodiscard]] eng::ProgressTimer* sideShowCountdown() const { return sideShowProgressBar.get(); }

    static constexpr int kThirdCardTag = 55;

private:
    /// The seat's cards and badge are gone from the table: its handles to them are let go.
    static void T_forgetCards(Player& seat);
    /// The SEEN badge beside a seat's face-down stack.
    static void T_addSeenBadge(Player& seat, CustomCardSprite& stack);

    /// The side-show countdown ring round the avatar.
    eng::Handle<eng::ProgressTimer> sideShowProgressBar;
    /// The spark of a pending side show.
    eng::Handle<eng::Node> sparkBar;
    /// The face-down stack that a pack threw away, which stays the seat's until the next hand's reset or deal: a seen
    /// record for the seat marks nothing on it.
    eng::Handle<CustomCardSprite> thrownStack;
};
