#pragma once

#include <map>
#include <optional>

#include "server/tables/CardTable.h"
#include "server/teenpatti/Hand.h"
#include "server/teenpatti/Seats.h"

namespace srv {
class CardRoom;
}

namespace srv::teenpatti {

/// A live Teen Patti table of either variant: deals on the server's clock, paces the turns and the pauses the
/// client's animations need, plays for house players, and sends each member the records he may see. Classic and
/// Hukum tables play by the same rules.
class TeenPattiTable final : public CardTable {
public:
    TeenPattiTable(RoomInfo room, TableServices services, Rules rules);

    /// The hand under way or the one that ended last; nothing before the first deal.
    const std::optional<Hand>& hand() const { return current; }
    bool isRunning() const { return current && !current->over(); }
    const Rules& stakes() const { return rules; }

    /// Seconds a player has for a turn or a side-show answer; the client acts for him when they run out.
    static constexpr int kTurnSeconds = 30;
    /// The first move follows the cards after this pause, so that the deal has begun.
    static constexpr auto kFirstMoveDelay = 500ms;

private:
    void gameCommand(const Member& member, const std::string& name, const Record& command) override;
    Snapshot snapshotFor(UserId viewer) const override;
    void standUpFromGame(UserId user) override;
    void tickGame(Moment now) override;
    bool isInHand(UserId user) const override;
    bool hasChipsInHand(UserId user) const override;
    std::chrono::milliseconds snapshotHold() const override { return 0ms; }

    // Pacing and moves, in TeenPattiTable.cpp.
    void startHand();
    void firstMove();
    /// Applies a move; false when the hand refused it (nothing changed then).
    bool play(const Move& move);
    void afterTurn(const Move& move, bool blind, std::int64_t balanceAfterStake);
    void afterSideShowAsked(const Move& move);
    void afterSideShowAnswered(const SideShowOutcome& outcome, std::int64_t staked);
    void afterSeeCards(ChairId chair);
    void startTurn();
    void endHand();
    void settleChips();
    void logResult();
    void playForHouse();
    const Member* memberAt(ChairId chair) const;
    std::optional<ChairId> chairOf(UserId user) const;

    // What the table sends, in TeenPattiRecords.cpp.
    /// The next turn's keys for this viewer: the turn chair and, on his own turn, the action bar.
    void addNextTurn(Record& record, UserId viewer) const;
    void addOptions(Record& record, ChairId chair) const;
    /// The previous turn's keys: the move (its amount is the stake) and the mover's balance after the stake.
    Record finishedTurn(const Move& move, bool blind, std::int64_t balance, UserId viewer) const;
    Record seeCardsRecord(ChairId chair, UserId viewer) const;
    Record sideShowRecord(const Move& move) const;
    std::vector<Record> resultRecords(UserId viewer) const;
    /// "type" and "bestCards" of a player's own hand.
    void addHandStrength(Record& record, ChairId chair) const;

    Rules rules;
    std::optional<Hand> current;
    std::optional<StackKeeper> keeper;
    std::uint64_t handNumber = 0;
    ChairId dealerChair = 0;
    Moment nextHandAt{};
    Moment turnStartedAt{};
    Moment houseMoveAt{};
    bool firstMoveSent = false;
    /// Pending buy-ins and the chairs have been seen to since the last result.
    bool tidied = true;
    /// What the last finished turn showed, for a snapshot.
    ChairId lastChair = 0;
    std::string lastText;
    /// The stake of the side show that waits for its answer.
    std::int64_t sideShowStake = 0;
    std::map<UserId, std::int64_t> leftBehind;  ///< chips behind of players who stood up during the hand
};

/// The Classic and the Hukum stakes of the lobby, each with a five- and a nine-chair table.
void openTeenPattiTables(CardRoom& room);

}  // namespace srv::teenpatti
