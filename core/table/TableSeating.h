#pragma once
// The seats of the table: who sits on which chair, the free chairs, the own seat, and where each stands on the
// felt. The table scene owns it and hands it out as seats().

#include <vector>

#include "core/host/HostRecords.h"
#include "core/table/Chair.h"
#include "core/table/Player.h"
#include "engine/base/Geometry.h"

class GamePlay;

class TableSeating {
public:
    explicit TableSeating(GamePlay& table) : scene(table) {}

    /// A table entry: the room's chair count, the own chair 1 and no own seat, no turn missed.
    void reset(int roomChairCount);
    /// The screen position 1 to 9 of a server chair, the own seat at 1 and the five-chair remap applied.
    static int seatPositionForChair(int chairId, int ownChairId, int roomChairCount);
    /// seatPositionForChair for this table.
    [[nodiscard]] int seatPositionOf(int chairId) const;
    /// Where the seat of a screen position 1 to 9 stands on the table picture.
    [[nodiscard]] eng::Vec2 seatPlace(int position) const;

    /// One empty chair at a seat position 1 to 9; markInvite shows its invite look while the own user sits.
    void addChair(int chairId, int position, bool markInvite);
    /// The empty chairs of a fresh table: all nine positions, or 1, 3, 5, 6 and 8 at five chairs.
    void addTableChairs();

    /// The own seat; null while the player only watches.
    [[nodiscard]] Player* ownPlayer() const { return storedOwnPlayer.get(); }
    /// Sets or clears the own seat; isOwnPlayerSeated follows it. Leaving the seat ends a pending buy-in and
    /// brings back an overlay slid away for the own turn.
    void setOwnPlayer(Player* player);
    /// The own user has a seat at this table.
    [[nodiscard]] bool isOwnPlayerSeated() const { return ownPlayer() != nullptr; }
    /// The own seat's server chair; 1 while only watching, kept when the own player leaves.
    [[nodiscard]] int ownChairId() const { return storedOwnChairId; }
    /// The own user sat down at chairId: the screen positions of every chair count from it.
    void setOwnChairId(int chairId) { storedOwnChairId = chairId; }
    /// The seat of a server chair, or null.
    [[nodiscard]] Player* playerOnChair(int chairId) const;
    /// Every occupied seat, in the order the players sat down; the list holds a reference to each.
    [[nodiscard]] const std::vector<eng::Ref<Player>>& seatedPlayers() const { return storedSeatedPlayers; }
    /// Every free chair; the list holds a reference to each.
    [[nodiscard]] const std::vector<eng::Ref<Chair>>& emptyChairs() const { return storedEmptyChairs; }

    /// A player takes the empty chair chairId: the seat is made from record, stands where that chair stood, lies on
    /// the table among its seats, and the chair goes. The own seat (own) is marked, becomes ownPlayer and shows its
    /// gift, and the table turns round it: the other empty chairs first, every seat after (gliding once the own
    /// player stood up from the menu). Another's seat lays out its parts for its place. Null, seating no one, when
    /// no empty chair has that number, the seat cannot be made, or the table was never laid out.
    Player* seatPlayer(int chairId, const HostEventRecord& record, bool own);
    /// seatPlayer for a table that was never laid out (no felt, no chairs), as the overlays are shown and tested
    /// over: the seat is made from record, lies on the scene itself at no place, and the table counts it among its
    /// seats; the own seat is marked, becomes ownPlayer and shows its gift. unseatPlayer takes it off again. Null,
    /// seating no one, on a table that was laid out.
    Player* seatOnBareTable(int chairId, const HostEventRecord& record, bool own);
    /// The seat leaves the table at once: its chat bubble and node go, the table no longer counts it, and its chair
    /// comes back empty as putBackChair says (the own seat clears the own player and turns every chair back into a
    /// sit-down chair).
    void unseatPlayer(Player* seat);
    /// The player on chairId leaves with his leave animation, his chips on the table collected; the table stops
    /// counting him at once and his chair comes back empty as putBackChair says. isRemote only chooses whether his
    /// cards fly away; the own seat is the own player's, whatever the record says. Nothing when no seat is on that
    /// chair.
    void seePlayerOff(int chairId, bool isRemote);
    /// The chair of a seat that left comes back empty when it is 1 to 9, at its position by the seat rule: the own
    /// player's (wasOwn) at position 1 without the invite mark, after every other chair turned back into a
    /// sit-down chair; another's with the invite mark.
    void putBackChair(int chairId, bool wasOwn);
    /// A player sat on this empty chair: it leaves the table and the free chairs.
    void removeEmptyChair(Chair* chair);
    /// Every seat and empty chair leaves the table and the lists.
    void clear();

    /// Stands the own player up, who stays as a watcher; nothing while only watching.
    void standOwnPlayerUp();
    /// Set by the table menu's stand-up and kept for the visit: seats glide instead of jumping.
    [[nodiscard]] bool isStoodUpFromMenu() const { return storedStoodUpFromMenu; }
    void standUpFromMenu() { storedStoodUpFromMenu = true; }
    /// Own turns in a row that timed out.
    [[nodiscard]] int missedTurns() const { return missedTurnCount; }
    /// An own turn timed out: the second in a row stands the own player up.
    void missTurn();
    /// The own user acted in time.
    void clearMissedTurns() { missedTurnCount = 0; }

private:
    /// The own user sits down at ownChair: every other empty chair moves to its place counted from there and
    /// offers the invite instead of the sit-down.
    void turnChairsRound(int ownChair);
    /// seat becomes the own one, and no other seat is drawn as the own any longer.
    void ownSeatMoves(Player* seat);
    /// Every seat goes (or glides) to its place counted from the own chair and lays out its parts there.
    void turnSeatsRound();

    GamePlay& scene;
    int chairCount = 9;
    int seatPositionCount = 9;
    eng::Handle<Player> storedOwnPlayer;
    int storedOwnChairId = 1;
    bool storedStoodUpFromMenu = false;
    int missedTurnCount = 0;
    std::vector<eng::Ref<Player>> storedSeatedPlayers;
    std::vector<eng::Ref<Chair>> storedEmptyChairs;
};
