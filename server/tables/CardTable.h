#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/Random.h"
#include "server/hub/Table.h"
#include "server/store/Database.h"
#include "server/tables/Seating.h"

namespace srv {

/// What the lobby shows of a table, and its stakes.
struct RoomInfo {
    std::string gameType;  ///< "POKER", "TP_CLASSIC", ...
    std::string zone;      ///< the lobby zone ("250")
    std::string name;      ///< unique over the server; also the ledger's name of the table
    int chairCount = 9;
    BuyInLimits limits;
    std::int64_t minMove = 0;      ///< the least stake of a move: the big blind, the boot
    bool isPublic = true;          ///< listed in the lobby and kept going by house players; private rooms are not
    std::string speed = "NORMAL";  ///< "NORMAL" or "FAST", as the lobby's speed filter names them
};

/// What a table needs of the server.
struct TableServices {
    EventOutlet& outlet;
    Ledger& ledger;
    Database& db;
    Random& random;
    const std::string& pictureBase;  ///< the game address, ends in "/"
};

/// Someone at a table: a watcher or a seated player, or a house player with no connection.
struct Member {
    Player player;
    std::string name;
    std::string picture;
    bool house = false;
    bool connected = true;
};

using namespace std::chrono_literals;

/// The part of a table that both games share: members and watchers, taking a chair, buying in and buying more,
/// standing up and leaving, the hold after a snapshot, house players who keep a public table going, and steps
/// that wait for their moment. The game derives from it and deals.
class CardTable : public Table {
public:
    CardTable(RoomInfo room, TableServices services);

    const std::string& name() const override { return info.name; }
    void join(const Player& player, const Record& command) override;
    void command(const Player& player, const Record& command) override;
    void leave(const Player& player) override;
    void tick(Moment now) override;

    const RoomInfo& room() const { return info; }
    const Seating& seats() const { return seating; }
    bool isMember(UserId user) const { return members.contains(user); }
    bool hasMembers() const { return !members.empty(); }
    /// The lobby's view: the table's record, then one per seated player.
    std::vector<Record> lobbyRecords() const;
    /// A house player takes a free chair and buys in from his wallet; false when he cannot.
    bool seatHousePlayer(UserId user, std::int64_t buyIn);
    /// The same at a given chair.
    bool seatHousePlayerAt(UserId user, int chair, std::int64_t buyIn);
    /// Seated players who play or are about to: with chips at the table or in the hand under way, with a buy-in on
    /// its way, or sat down lately and still within the time for the first buy-in.
    int playersInPlay() const;
    /// True while the user holds cards in the hand being dealt.
    bool holdsCards(UserId user) const { return isInHand(user); }
    /// A house player leaves the table, his chips back to his wallet; every member is told.
    void removeHousePlayer(UserId user);

    /// A player who sits down with no chips has this long for his first buy-in before the next hand is dealt
    /// without him: his buy-in popup closes by itself at the second hand end, which quick house players would
    /// otherwise bring within seconds.
    static constexpr auto kFirstBuyInPatience = 45s;
    /// A seated player with no chips who has not answered the buy-in offer within this time stands up, his chair
    /// free for another: his client closes an unanswered offer at the second hand end, and a table that cannot
    /// deal without him would never reach one.
    static constexpr auto kBuyInAnswerPatience = 90s;
    /// After a snapshot the client ignores the hand's events for 3 s and then shows the old state.
    static constexpr auto kSnapshotHold = 4000ms;
    /// The longest table chat message, in characters; a longer one is cut.
    static constexpr std::size_t kMaxChatCharacters = 200;
    /// The server acts for a silent player only after the client's own time-out had its chance.
    static constexpr auto kTurnGrace = 3000ms;
    /// A table that cannot deal yet looks again after this pause.
    static constexpr auto kFirstHandDelay = 2000ms;

protected:
    /// The game's side.
    virtual void gameCommand(const Member& member, const std::string& name, const Record& command) = 0;
    virtual Snapshot snapshotFor(UserId viewer) const = 0;
    /// The player stands up: the game folds him if he is in a hand and keeps what he has in it until the end.
    virtual void standUpFromGame(UserId user) = 0;
    /// Time passes; `now` is at or after every hold.
    virtual void tickGame(Moment now) = 0;
    /// Whether the player holds cards in a hand under way.
    virtual bool isInHand(UserId user) const = 0;
    /// Whether chips of the player are in a hand under way, his cards held or given up when he stood up: his
    /// ledger stack on this table is the hand's until it settles, so a buy-in waits for the hand's end.
    virtual bool hasChipsInHand(UserId user) const = 0;
    /// How long the table waits after a snapshot: a client that rebuilds at once needs no pause.
    virtual std::chrono::milliseconds snapshotHold() const { return kSnapshotHold; }

    void send(UserId user, const Event& event);
    /// To every connected member, built per recipient.
    void sendEach(const std::function<std::optional<Event>(UserId)>& build);
    void sendOthers(UserId except, const Record& record);
    const Member* member(UserId user) const;
    /// The record of a seated player as "user-sit" and the snapshot give it.
    Record seatRecord(const SeatedPlayer& seated, UserId viewer) const;
    std::string publicId(UserId user) const;
    /// Wallet to table, within the room's most and the wallet; waits for the hand's end while he plays.
    void bringToTable(UserId user, std::int64_t amount);
    /// Chips waiting to be brought to the table at the hand's end.
    void applyPendingBuyIns();
    /// Tells every member that a stack changed outside a move, from `before` to what it holds now.
    void showStackChange(const SeatedPlayer& seated, std::int64_t before);
    void offerBuyIn(UserId user);
    /// The offer once the client shows the seat, unless chips came meanwhile.
    void offerBuyInLater(UserId user);
    /// The player's stack goes back to his wallet and the chair is freed.
    void returnToWallet(UserId user);
    /// The hand's end in the ledger. Should the ledger refuse it, the refusal is reported and the hand is void:
    /// every stack of it is the ledger's again, and what players who left had in it goes home.
    void settleHand(const std::vector<Settlement>& settlements);
    /// Between hands: a house player makes room at a full public table, players who went away leave, broke
    /// house players buy again or go, and broke players are offered a buy-in.
    void tidyAfterHand();
    void holdFor(std::chrono::milliseconds span) { holdUntil = std::max(holdUntil, currentTime + span); }
    Moment now() const { return currentTime; }
    /// True while a player who sat down lately still has no chips at the table: the next deal waits for him.
    bool awaitsFirstBuyIn() const;
    /// The end of the last hold: turns that ran through it count from here.
    Moment heldUntil() const { return holdUntil; }
    /// A step of the table that waits for its moment; it dies with the table.
    void at(Moment when, std::function<void()> step) { steps.emplace(when, std::move(step)); }

    RoomInfo info;
    TableServices services;
    Seating seating;

private:
    void takeChair(const Member& member, const Record& command);
    void buyIn(const Member& member, const Record& command);
    void standUp(const Member& member, bool leaving);
    void answerSnapshot(const Member& member);
    /// Stands up the players with no chips whose buy-in offer went unanswered for kBuyInAnswerPatience.
    void standUpUnansweredBuyIns();
    /// Table chat, gifts and emoji: the sender is the connection's seat, never a chair the command names.
    void tableChat(const Member& member, const Record& command);
    void sendGift(const Member& member, const Record& command);
    void sendEmoji(const Member& member, const Record& command);
    Member describe(const Player& player, bool house) const;
    void dropIfGone(UserId user);
    void runDueSteps();
    std::int64_t pendingFor(UserId user) const;

    std::map<UserId, Member> members;
    std::map<UserId, std::int64_t> pendingBuyIns;
    /// Players who sat down with no chips, and until when the next deal waits for their first buy-in.
    std::map<UserId, Moment> firstBuyInDue;
    /// Seated players with no chips who were offered a buy-in, and until when they may answer it.
    std::map<UserId, Moment> buyInAnswerDue;
    std::multimap<Moment, std::function<void()>> steps;
    Moment currentTime{};
    Moment holdUntil{};
};

}  // namespace srv
