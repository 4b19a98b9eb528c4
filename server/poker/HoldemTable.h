#pragma once

#include <deque>
#include <map>

#include "server/poker/HoldemHand.h"
#include "server/poker/RecordedHand.h"
#include "server/tables/CardTable.h"

namespace srv::poker {

/// The name a seat shows for a hand type.
std::string handTypeText(HandType type);

/// A live Texas Hold'em table: deals with the server's clock and randomness, paces turns and the pauses the
/// client's animations need, plays for house players, and sends each member the records he may see.
class HoldemTable final : public CardTable {
public:
    HoldemTable(RoomInfo room, TableServices services);

    const HoldemHand& hand() const { return rules; }

    /// From now on the table deals only recorded hands, each as soon as the last one's result has shown: the given
    /// house players sit at chairs 1, 2, ... with the record's stacks, and play its moves at house pace.
    void dealRecorded(const RecordedHand& hand, const std::vector<UserId>& players);
    /// Whether every recorded hand given has been dealt, played out and its result shown.
    bool recordedHandsDone() const;
    /// Seconds between the moves of a recorded hand.
    static constexpr auto kRecordedMoveGap = 700ms;

    /// Seconds a player has for a turn; the client acts for him when they run out.
    static constexpr int kTurnSeconds = 15;

private:
    void gameCommand(const Member& member, const std::string& name, const Record& command) override;
    Snapshot snapshotFor(UserId viewer) const override;
    void standUpFromGame(UserId user) override;
    void tickGame(Moment now) override;
    bool isInHand(UserId user) const override;
    bool hasChipsInHand(UserId user) const override;

    void startHand();
    void sendDeal();
    void play(int chair, Move move, std::int64_t amount);
    void afterMove(int chair, const std::string& action, std::int64_t added, std::int64_t roundTotal,
                   std::size_t boardBefore);
    void startTurn();
    void endHand(std::size_t boardBefore);
    void settleChips();
    void logResult();
    Record turnRecord(UserId viewer) const;
    void addTurnOffer(Record& record, UserId viewer) const;
    void addHandStrength(Record& record, UserId viewer) const;
    std::vector<Record> resultRecords(std::size_t boardBefore) const;
    std::string userList() const;
    void playForHouse();
    void startRecordedHand();
    void beginHand(const Deal& deal, std::optional<int> button);
    void playRecordedMove();

    HoldemHand rules;
    std::uint64_t handNumber = 0;
    Moment nextHandAt{};
    Moment turnStartedAt{};
    Moment houseMoveAt{};
    int lastChair = 0;
    std::string lastText;
    std::map<UserId, std::int64_t> stacksAtStart;
    std::map<UserId, std::int64_t> leftBehind;  ///< chips behind of players who stood up during the hand
    struct Recorded {
        RecordedHand hand;
        std::vector<UserId> players;
    };
    bool dealsRecorded = false;
    std::deque<Recorded> recordedHands;
    std::vector<RecordedMove> recordedMoves;
    std::size_t recordedMove = 0;
    bool lastMoveRefused = false;
};

}  // namespace srv::poker

namespace srv {
class CardRoom;
namespace poker {
/// The Hold'em stakes of the lobby, each with a five- and a nine-chair table.
void openHoldemTables(CardRoom& room);
}  // namespace poker
}  // namespace srv
