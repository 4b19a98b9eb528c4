/*
 * Keeps the people at one card table, moves their chips between wallet and seat, and tells each
 * connected client what changed; the play itself goes through calls such as gameCommand, tickGame
 * and hasChipsInHand. A player must join before command accepts anything from him, and from then
 * on sitting, buying in and leaving all work on the shared members, seating and ledger. Chips
 * asked for during a hand wait in pendingBuyIns until applyPendingBuyIns brings them in. tick
 * drives everything timed: delayed steps first, then unanswered buy-in offers, then the game.
 */
#include "server/tables/CardTable.h"

#include <algorithm>
#include <cstdio>

#include <SQLiteCpp/Statement.h>

#include "server/hub/GameHub.h"

namespace srv {

namespace {

// Text such as "250" gives 250; empty text, letters or a value beyond 64 bits make stoll throw and
// give 0. Text that merely starts with digits, such as "12x", gives 12, and negative numbers pass
// through, so the caller has to bound the result.
std::int64_t number(const Record& command, const char* key) {
    try {
        return std::stoll(field(command, key));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// seating is built from info, not from room, which has been moved from by then. This needs info to
// be declared before seating, because members are initialised in declaration order.
CardTable::CardTable(RoomInfo room, TableServices services)
    : info(std::move(room)), services(services), seating(Seating::chairsOfRoom(info.chairCount), info.limits) {}

// A user without a row keeps an empty name and picture. House players start out as not connected,
// which keeps them out of every send.
Member CardTable::describe(const Player& player, bool house) const {
    Member member{player, "", "", house, !house};
    SQLite::Statement query(services.db.sql(), "SELECT name, picture FROM users WHERE id = ?");
    query.bind(1, player.user);
    if (query.executeStep()) {
        member.name = query.getColumn(0).getString();
        const std::string picture = query.getColumn(1).getString();
        // No picture stays an empty string instead of becoming the bare folder address; seatRecord
        // tests for exactly that.
        member.picture = picture.empty() ? std::string() : services.pictureBase + "up/uploads/" + picture;
    }
    return member;
}

const Member* CardTable::member(UserId user) const {
    const auto found = members.find(user);
    return found == members.end() ? nullptr : &found->second;
}

std::string CardTable::publicId(UserId user) const {
    const Member* known = member(user);
    return known ? known->player.publicId : std::string();
}

void CardTable::join(const Player& player, const Record&) {
    // The name, picture and chips in the command are the client's say-so: the server's own are used.
    auto found = members.find(player.user);
    if (found == members.end()) {
        members.emplace(player.user, describe(player, false));
    } else {
        // Taking over the new player record replaces the old connection number, so when the old
        // connection closes late, leave sees the mismatch and ignores it.
        found->second.player = player;
        found->second.connected = true;
        // Without this, tidyAfterHand would stand the returned player up at the end of the hand.
        if (SeatedPlayer* seated = seating.find(player.user)) seated->away = false;
    }
    if (!seating.find(player.user)) seating.watch(player.user);
    send(player.user, Record{{"cmd", "join-room"},
                             {"isChairFound", "true"},
                             {"zoneName", info.zone},
                             {"roomName", info.name},
                             {"chairCount", std::to_string(info.chairCount)}});
}

void CardTable::command(const Player& player, const Record& command) {
    const auto found = members.find(player.user);
    if (found == members.end()) return;
    // A reference into members, which standing up can invalidate; each branch below therefore
    // returns at once.
    const Member& who = found->second;
    const std::string name = field(command, "funcName");
    if (name == "playerSitOnTable") return takeChair(who, command);
    if (name == "setPlayerTableLimit") return buyIn(who, command);
    if (name == "getTakeIntoGameDetails") return offerBuyIn(who.player.user);
    if (name == "getGamePlayState") return answerSnapshot(who);
    if (name == "standUp") return standUp(who, false);
    if (name == "leaveRoom") return standUp(who, true);
    if (name == "sendTableChat") return tableChat(who, command);
    if (name == "sendGift") return sendGift(who, command);
    if (name == "sendEmoji") return sendEmoji(who, command);
    // Names not handled above are passed to the game, along with the sender's membership.
    gameCommand(who, name, command);
}

void CardTable::leave(const Player& player) {
    // A lost connection keeps the seat through the hand under way, so that the player can come back to it.
    const auto found = members.find(player.user);
    if (found == members.end() || found->second.player.connection != player.connection) return;
    // Marked before standUp, so that returnToWallet also removes the membership along with the
    // seat.
    found->second.connected = false;
    seating.stopWatching(player.user);
    SeatedPlayer* seated = seating.find(player.user);
    if (!seated) {
        members.erase(found);
        return;
    }
    // During a hand this mark is all that happens: tidyAfterHand frees the chair later, unless
    // join clears it first.
    seated->away = true;
    if (!isInHand(player.user)) standUp(found->second, true);
}

void CardTable::tick(Moment moment) {
    // Set before anything else, since the steps, the deadlines and the hold below are all measured
    // against it.
    currentTime = moment;
    runDueSteps();
    standUpUnansweredBuyIns();
    // The hold pauses only the game; delayed steps and buy-in deadlines have already been handled.
    if (currentTime < holdUntil) return;
    tickGame(currentTime);
}

// Runs steps in order of time: at 5000, those due at 4000 and 5000 run and one due at 5001 waits.
// Each is moved out and erased before it is called, so a step may itself schedule another without
// disturbing this loop, which starts again from the earliest.
void CardTable::runDueSteps() {
    while (!steps.empty() && steps.begin()->first <= currentTime) {
        auto step = std::move(steps.begin()->second);
        steps.erase(steps.begin());
        step();
    }
}

void CardTable::takeChair(const Member& who, const Record& command) {
    const UserId user = who.player.user;
    const int chair = static_cast<int>(number(command, "chairId"));
    if (seating.take(user, chair) != SeatRefusal::None) {
        // The client keeps the tapped chair hidden until it hears: tell it how the seats stand.
        send(user, snapshotFor(user));
        return;
    }
    const SeatedPlayer& seated = *seating.find(user);
    // Built anew for each viewer, because the sitter must see the seat as his own and the others
    // as a remote one.
    sendEach([&](UserId viewer) -> std::optional<Event> {
        Record record = seatRecord(seated, viewer);
        record["cmd"] = "user-sit";
        return record;
    });
    // Until this time he counts in playersInPlay although he has no chips yet.
    if (seated.stack == 0) firstBuyInDue[user] = currentTime + kFirstBuyInPatience;
    offerBuyInLater(user);
}

// Counts seats with chips, with a waiting buy-in, with chips in the hand, or still within the
// first buy-in time. Stacks of 500, 0 with 200 waiting, and 0 with the time run out give 2.
int CardTable::playersInPlay() const {
    return static_cast<int>(std::ranges::count_if(seating.players(), [this](const SeatedPlayer& seated) {
        const auto due = firstBuyInDue.find(seated.user);
        return seated.stack > 0 || pendingFor(seated.user) > 0 || hasChipsInHand(seated.user) ||
               (due != firstBuyInDue.end() && due->second > currentTime);
    }));
}

// Buying in does not remove the entry from firstBuyInDue, so the stack and the waiting chips are
// checked as well as the time.
bool CardTable::awaitsFirstBuyIn() const {
    for (const auto& [user, due] : firstBuyInDue) {
        const SeatedPlayer* seated = seating.find(user);
        if (due > currentTime && seated && !seated->away && seated->stack == 0 && pendingFor(user) == 0) return true;
    }
    return false;
}

void CardTable::offerBuyInLater(UserId user) {
    // The offer is dropped unless the own seat is shown, and the client resynchronises after its sit first.
    at(currentTime + kSnapshotHold, [this, user] {
        // Looked up again when the step runs: he may have left the chair or bought in meanwhile.
        const SeatedPlayer* seated = seating.find(user);
        if (seated && seated->stack == 0 && !pendingBuyIns.contains(user)) offerBuyIn(user);
    });
}

void CardTable::offerBuyIn(UserId user) {
    const SeatedPlayer* seated = seating.find(user);
    const Member* who = member(user);
    if (!seated || !who || who->house) return;
    // Only a player without chips gets a deadline; one who is adding to his stack may ignore the
    // offer. try_emplace keeps an existing deadline, so asking for the offer again does not extend
    // it.
    if (seated->stack == 0 && pendingFor(user) == 0)
        buyInAnswerDue.try_emplace(user, currentTime + kBuyInAnswerPatience);
    send(user, Record{{"cmd", "show-take-into-game"},
                      {"roomMinAmount", std::to_string(info.limits.least)},
                      {"roomMaxAmount", std::to_string(info.limits.most)},
                      {"userChipsAmount", std::to_string(services.ledger.balance(user))},
                      {"userTableAmount", std::to_string(seated->stack + pendingFor(user))},
                      {"zoneName", info.zone}});
}

// The popup's range counts the chips already on the table, so the amount is the new total at the table.
void CardTable::buyIn(const Member& who, const Record& command) {
    const UserId user = who.player.user;
    const SeatedPlayer* seated = seating.find(user);
    if (!seated) return;
    // With 300 in the stack and 200 waiting, a chosen total of 1000 asks for 500 more. A total of
    // 500 or less asks for zero or a negative amount, which bringToTable ignores.
    bringToTable(user, number(command, "userTableLimitMoney") - seated->stack - pendingFor(user));
}

void CardTable::bringToTable(UserId user, std::int64_t asked) {
    SeatedPlayer* seated = seating.find(user);
    if (!seated) return;
    // Automatic re-buy always asks for the room's most; what is brought is bounded by the wallet and the room.
    const std::int64_t room = info.limits.most - seated->stack - pendingFor(user);
    // With a room maximum of 1000, a stack of 400 and 100 waiting, there is room for 500; asking
    // for 800 with 300 in the wallet brings 300.
    const std::int64_t amount = std::min({asked, room, services.ledger.balance(user)});
    if (amount <= 0) return;
    // The stack must not grow in the middle of a hand, so the amount is only noted. The wallet is
    // not charged yet, and its balance is checked again when the amount is applied.
    if (hasChipsInHand(user)) {
        pendingBuyIns[user] += amount;
        return;
    }
    // The ledger comes first: if it throws, the stack and the clients still show the old amount.
    services.ledger.bringToTable(user, info.name, amount);
    const std::int64_t before = seated->stack;
    seated->stack += amount;
    showStackChange(*seated, before);
}

void CardTable::showStackChange(const SeatedPlayer& seated, std::int64_t before) {
    const Record update{{"cmd", "play-update-balance-animation"},
                        {"chairId", std::to_string(seated.chair)},
                        {"oldTableAmount", std::to_string(before)},
                        {"newTableAmount", std::to_string(seated.stack)},
                        {"delayMultiplier", "0"}};
    sendEach([&](UserId) -> std::optional<Event> { return update; });
}

std::int64_t CardTable::pendingFor(UserId user) const {
    const auto found = pendingBuyIns.find(user);
    return found == pendingBuyIns.end() ? 0 : found->second;
}

void CardTable::applyPendingBuyIns() {
    // The waiting amounts must be out of pendingBuyIns before bringToTable runs, since it
    // subtracts them from the room left. With a maximum of 1000, a stack of 400 and 600 waiting,
    // the room would otherwise come out as 0 and nothing would be brought.
    auto waiting = std::move(pendingBuyIns);
    // A moved-from map is valid but not guaranteed empty, and bringToTable may add to it again.
    pendingBuyIns.clear();
    for (const auto& [user, amount] : waiting) bringToTable(user, amount);
}

void CardTable::standUpUnansweredBuyIns() {
    for (auto due = buyInAnswerDue.begin(); due != buyInAnswerDue.end();) {
        const UserId user = due->first;
        const SeatedPlayer* seated = seating.find(user);
        const Member* who = member(user);
        if (!seated || !who || seated->stack > 0 || pendingFor(user) > 0) {
            due = buyInAnswerDue.erase(due);  // he bought in, or left the chair
            continue;
        }
        // Someone with chips still in the hand is not stood up for an empty stack; the entry stays
        // for a later tick.
        if (due->second > currentTime || hasChipsInHand(user)) {
            ++due;
            continue;
        }
        // Erased before standUp, so the loop already holds its next position when the seat is
        // given up.
        due = buyInAnswerDue.erase(due);
        // A copy, because standing up can erase the member that who points to.
        const Member standing = *who;
        standUp(standing, false);
        // His own client still shows him seated behind the offer: it is shown the table as it stands.
        if (member(user)) send(user, snapshotFor(user));
    }
}

void CardTable::standUp(const Member& who, bool leaving) {
    // Copied first: who may refer to a member that is erased further down.
    const UserId user = who.player.user;
    firstBuyInDue.erase(user);
    if (const SeatedPlayer* seated = seating.find(user)) {
        // Read before standUpFromGame, after which the seat may be gone.
        const int chair = seated->chair;
        standUpFromGame(user);
        // Waiting buy-ins were not yet taken from the wallet, so dropping them needs no refund.
        pendingBuyIns.erase(user);
        // The leaver's own client has applied it already; an echo would add a second chair.
        sendOthers(user, Record{{"cmd", leaving ? "leave-room" : "stand-up"},
                                {"chairId", std::to_string(chair)},
                                {"isRemoteUser", "true"}});
    }
    if (leaving) {
        seating.stopWatching(user);
        dropIfGone(user);
    } else if (member(user) && member(user)->connected) {
        // Someone who merely stands up stays as a watcher, which keeps dropIfGone from removing
        // him.
        seating.watch(user);
    }
}

void CardTable::returnToWallet(UserId user) {
    firstBuyInDue.erase(user);
    // Chips he left in the hand under way go home when it settles; his buy-ins since then are still waiting.
    if (!hasChipsInHand(user)) services.ledger.returnFromTable(user, info.name);
    seating.standUp(user);
    const Member* who = member(user);
    // House players and lost connections lose their membership with the seat; a connected player
    // stays a member.
    if (who && !who->connected) members.erase(user);
}

void CardTable::settleHand(const std::vector<Settlement>& settlements) {
    try {
        services.ledger.settleTable(info.name, settlements);
        return;
    } catch (const LedgerError& refusal) {
        std::fprintf(stderr, "tavlin-server: the hand's end at table %s was refused, the hand is void: %s\n",
                     info.name.c_str(), refusal.what());
    }
    for (const Settlement& part : settlements) {
        if (SeatedPlayer* seated = seating.find(part.user)) {
            const std::int64_t before = seated->stack;
            // The ledger decides after a refusal: a stack already shown as 700 goes back to 500 if
            // the ledger holds 500.
            seated->stack = services.ledger.onTable(part.user, info.name);
            if (seated->stack != before) showStackChange(*seated, before);
        } else {
            // He stood up during the hand, when returnToWallet left his chips on the table; they
            // go home now.
            services.ledger.returnFromTable(part.user, info.name);
        }
    }
}

void CardTable::dropIfGone(UserId user) {
    if (!seating.find(user) && !seating.isWatching(user)) members.erase(user);
}

void CardTable::answerSnapshot(const Member& who) {
    send(who.player.user, snapshotFor(who.player.user));
    holdFor(snapshotHold());
    const SeatedPlayer* seated = seating.find(who.player.user);
    // The offer is repeated after each snapshot while he has no chips, but a deadline already
    // running is kept.
    if (seated && seated->stack == 0) offerBuyInLater(who.player.user);
}

void CardTable::tidyAfterHand() {
    const auto standUpAndTell = [this](const SeatedPlayer& seated, const char* cmd) {
        // Chair and user are copied out first, as returnToWallet gives up the seat that seated may
        // refer to.
        const int chair = seated.chair;
        const UserId user = seated.user;
        returnToWallet(user);
        sendOthers(user, Record{{"cmd", cmd}, {"chairId", std::to_string(chair)}, {"isRemoteUser", "true"}});
    };
    // A public table keeps a chair free for the next newcomer: a house player makes room.
    if (info.isPublic && seating.freeChairs().empty()) {
        for (const SeatedPlayer& seated : seating.players()) {
            const Member* who = member(seated.user);
            if (who && who->house) {
                // Passes a copy of the seat and then stops, since standing up changes the list
                // being walked and one free chair is enough.
                standUpAndTell(SeatedPlayer(seated), "stand-up");
                break;
            }
        }
    }
    // Walks a copy, because seats are given up inside the loop.
    for (const SeatedPlayer& seated : std::vector<SeatedPlayer>(seating.players())) {
        const Member* who = member(seated.user);
        if (!who) continue;
        // Tested before the stack: an absent player leaves even when he still has chips.
        if (seated.away) {
            standUpAndTell(seated, "leave-room");
        } else if (seated.stack == 0 && who->house) {
            const std::int64_t wallet = services.ledger.balance(seated.user);
            if (wallet >= info.limits.least) {
                // With a minimum of 200, a wallet of 1000 brings 400 and one of 300 brings 300;
                // with 150 he stands up instead. bringToTable still applies the room's maximum.
                bringToTable(seated.user, std::min(wallet, info.limits.least * 2));
            } else {
                standUpAndTell(seated, "stand-up");
            }
        } else if (seated.stack == 0) {
            offerBuyInLater(seated.user);
        }
    }
}

bool CardTable::seatHousePlayer(UserId user, std::int64_t amount) {
    const auto free = seating.freeChairs();
    // Also keeps the random pick below from being asked for a number out of an empty range.
    if (free.empty()) return false;
    return seatHousePlayerAt(user, free[services.random.below(static_cast<std::uint32_t>(free.size()))], amount);
}

void CardTable::removeHousePlayer(UserId user) {
    const SeatedPlayer* seated = seating.find(user);
    const Member* who = member(user);
    if (!seated || !who || !who->house) return;
    // Built while the seat still exists, and sent once the chair is free.
    const Record record{{"cmd", "stand-up"}, {"chairId", std::to_string(seated->chair)}, {"isRemoteUser", "true"}};
    returnToWallet(user);
    members.erase(user);
    sendEach([&](UserId) -> std::optional<Event> { return record; });
}

bool CardTable::seatHousePlayerAt(UserId user, int chair, std::int64_t amount) {
    // A house player who stood up in mid-hand is no longer a member but may still have chips in
    // that hand, so both are checked.
    if (members.contains(user) || hasChipsInHand(user)) return false;
    if (services.ledger.balance(user) < amount) return false;
    // Sitting comes before the ledger call, so a refused chair costs him nothing.
    if (seating.sit(user, chair, amount) != SeatRefusal::None) return false;
    services.ledger.bringToTable(user, info.name, amount);
    // Connection 0 means there is no client: send and sendEach skip it.
    Player house{0, user, ""};
    SQLite::Statement query(services.db.sql(), "SELECT public_id FROM users WHERE id = ?");
    query.bind(1, user);
    if (query.executeStep()) house.publicId = query.getColumn(0).getString();
    // Must come before the seat is announced, since seatRecord takes name, picture and public id
    // from the member.
    members.emplace(user, describe(house, true));
    const SeatedPlayer& seated = *seating.find(user);
    sendEach([&](UserId viewer) -> std::optional<Event> {
        Record record = seatRecord(seated, viewer);
        record["cmd"] = "user-sit";
        return record;
    });
    return true;
}

Record CardTable::seatRecord(const SeatedPlayer& seated, UserId viewer) const {
    const Member* who = member(seated.user);
    return Record{{"chairId", std::to_string(seated.chair)},
                  {"isRemoteUser", seated.user == viewer ? "false" : "true"},
                  {"userPublicToken", who ? who->player.publicId : ""},
                  {"userDisplayName", who ? who->name : ""},
                  {"userPic", who && !who->picture.empty() ? who->picture : "NOT_FOUND"},
                  {"userMoney", std::to_string(seated.stack)}};
}

// The first record describes the room; one more follows for each seated player.
std::vector<Record> CardTable::lobbyRecords() const {
    std::vector<Record> records{{{"roomName", info.name},
                                 {"zoneName", info.zone},
                                 {"gameType", info.gameType},
                                 {"chairCount", std::to_string(info.chairCount)},
                                 {"roomMinAmount", std::to_string(info.limits.least)},
                                 {"roomMaxAmount", std::to_string(info.limits.most)},
                                 {"roomMinMoveAmount", std::to_string(info.minMove)},
                                 {"totalOnlineBookmark", "0"},
                                 {"totalOnlineFriend", "0"}}};
    for (const SeatedPlayer& seated : seating.players()) {
        // The viewer given here makes no difference, as the one field that depends on it is erased
        // next.
        Record record = seatRecord(seated, 0);
        record.erase("isRemoteUser");
        if (record["userPic"] == "NOT_FOUND") record["userPic"] = "";
        records.push_back(std::move(record));
    }
    return records;
}

// An event for someone absent or without a connection is dropped, not kept for later; a returning
// player catches up through a snapshot.
void CardTable::send(UserId user, const Event& event) {
    const Member* who = member(user);
    if (who && who->connected && who->player.connection != 0) services.outlet.send(who->player.connection, event);
}

// build is called for connected members only and may return nothing to skip one. It must not add
// or remove members, since the loop is walking them.
void CardTable::sendEach(const std::function<std::optional<Event>(UserId)>& build) {
    for (const auto& [user, who] : members) {
        if (!who.connected || who.player.connection == 0) continue;
        if (auto event = build(user)) services.outlet.send(who.player.connection, *event);
    }
}

void CardTable::sendOthers(UserId except, const Record& record) {
    sendEach([&](UserId user) -> std::optional<Event> {
        if (user == except) return std::nullopt;
        return record;
    });
}

}  // namespace srv
