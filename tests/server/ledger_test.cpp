/*
 * Checks that chips are neither made nor lost when they move between wallets, table stacks and the
 * ledger's record. The pattern is to note balances and line counts, make a movement, and compare;
 * refused movements must throw LedgerError and leave the noted state as it was. Chips on a table
 * are outside the wallet, so balance() and onTable() have to be read together. The last test
 * starts a second Backend on the same folder to see stacks come home.
 */
#include <filesystem>

#include "ServerFixture.h"

namespace srv::testing {
namespace {

class Chips : public ServerTest {
protected:
    // Each call signs up another guest, so two calls give two different players with wallets of
    // their own.
    UserId newPlayer() { return *backend.users().userForToken(guestToken()); }
    std::int64_t ledgerLines() { return backend.database().sql().execAndGet("SELECT COUNT(*) FROM ledger").getInt64(); }
};

TEST_F(Chips, AMovementThatCannotCompleteChangesNothing) {
    const UserId ann = newPlayer();
    const UserId bob = newPlayer();
    const std::int64_t annBefore = backend.ledger().balance(ann);
    const std::int64_t bobBefore = backend.ledger().balance(bob);
    const std::int64_t lines = ledgerLines();

    // The first movement would succeed alone; the second overdraws, so neither happens.
    EXPECT_THROW(backend.ledger().apply({{ann, 500, "test", ""}, {bob, -(bobBefore + 1), "test", ""}}), LedgerError);
    EXPECT_THROW(backend.ledger().transfer(ann, bob, annBefore + 1, "gift"), LedgerError);
    // The same rule with another cause: the credit to Ann is valid, but no player has the second
    // id, so her 500 must be undone as well.
    EXPECT_THROW(backend.ledger().apply({{ann, 500, "test", ""}, {999'999, 10, "test", ""}}), LedgerError);
    EXPECT_THROW(backend.ledger().bringToTable(ann, "Table 1", annBefore + 1), LedgerError);

    EXPECT_EQ(backend.ledger().balance(ann), annBefore);
    EXPECT_EQ(backend.ledger().balance(bob), bobBefore);
    EXPECT_EQ(backend.ledger().onTable(ann, "Table 1"), 0);
    EXPECT_EQ(ledgerLines(), lines);
}

TEST_F(Chips, EveryMovementLeavesALineAndKeepsTheSum) {
    const UserId ann = newPlayer();
    const UserId bob = newPlayer();
    const auto total = [&] { return backend.ledger().balance(ann) + backend.ledger().balance(bob); };
    const std::int64_t before = total();
    const std::int64_t lines = ledgerLines();
    backend.ledger().transfer(ann, bob, 1234, "gift");
    EXPECT_EQ(total(), before);
    // A transfer writes one line for the giver and one for the receiver.
    EXPECT_EQ(ledgerLines(), lines + 2);
    // The receiver's line comes last and holds his balance after the movement, not the amount.
    const auto last = backend.database().sql().execAndGet("SELECT balance FROM ledger ORDER BY id DESC LIMIT 1");
    EXPECT_EQ(last.getInt64(), backend.ledger().balance(bob));
}

TEST_F(Chips, TableStacksGoBackToTheirWallets) {
    const UserId ann = newPlayer();
    const std::int64_t before = backend.ledger().balance(ann);
    backend.ledger().bringToTable(ann, "Table 1", 2000);
    EXPECT_EQ(backend.ledger().balance(ann), before - 2000);
    EXPECT_EQ(backend.ledger().onAllTables(ann), 2000);
    backend.ledger().returnFromTable(ann, "Table 1");
    EXPECT_EQ(backend.ledger().balance(ann), before);
    EXPECT_EQ(backend.ledger().onAllTables(ann), 0);
}

TEST_F(Chips, AHandsEndMovesChipsBetweenStacksAndHomeOnlyWhenTheyAddUp) {
    const UserId ann = newPlayer();
    const UserId bob = newPlayer();
    const std::int64_t annWallet = backend.ledger().balance(ann);
    backend.ledger().bringToTable(ann, "Table 1", 2000);
    backend.ledger().bringToTable(bob, "Table 1", 3000);
    // The stacks hold 2000 + 3000 = 5000, and a settlement must account for exactly that. The
    // first attempt names 1500 + 3400 = 4900, the second 1700 + 3400 = 5100. The third does add up
    // to 5000 but gives Ann a stack below zero, so the sum alone is not enough.
    const std::string before = storedState();
    // Ann left the hand with 1500 behind: that goes home and her stack on the table is gone.
    EXPECT_THROW(backend.ledger().settleTable("Table 1", {{ann, 0, 1500}, {bob, 3400, 0}}), LedgerError);
    EXPECT_THROW(backend.ledger().settleTable("Table 1", {{ann, 0, 1700}, {bob, 3400, 0}}), LedgerError);
    EXPECT_THROW(backend.ledger().settleTable("Table 1", {{ann, -100, 1600}, {bob, 3500, 0}}), LedgerError);
    EXPECT_EQ(storedState(), before);

    backend.ledger().settleTable("Table 1", {{ann, 0, 1500}, {bob, 3500, 0}});
    EXPECT_EQ(backend.ledger().onTable(ann, "Table 1"), 0);
    // She brought 2000 and took 1500 home, so her wallet is 500 short of the start; Bob's stack
    // has grown by the same 500.
    EXPECT_EQ(backend.ledger().balance(ann), annWallet - 500);
    EXPECT_EQ(backend.ledger().onTable(bob, "Table 1"), 3500);
}

TEST(ChipsAfterACrash, StacksLeftOnTablesReturnAtStartUp) {
    const auto folder = std::filesystem::temp_directory_path() / ("tavlin-ledger-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ManualClock clock;
    SeededRandom random(3);
    // Declared outside the block because both values are needed after the first server has gone.
    UserId ann = 0;
    std::int64_t before = 0;
    {
        Backend server({.dataDir = folder}, clock, random);
        ann = server.users().create(UserKind::Guest, "d", "Ann");
        server.ledger().credit(ann, 10'000, "test");
        // Noted before any chips go to a table: this is the balance the restart has to bring back.
        before = server.ledger().balance(ann);
        server.ledger().bringToTable(ann, "Table 1", 4000);
        server.ledger().bringToTable(ann, "Table 2", 1000);
        EXPECT_EQ(server.stacksReturnedAtStart(), 0);
    }  // the process ends with chips on two tables
    Backend restarted({.dataDir = folder}, clock, random);
    // Counts stacks, not players: Ann had one on each of two tables.
    EXPECT_EQ(restarted.stacksReturnedAtStart(), 2);
    EXPECT_EQ(restarted.ledger().balance(ann), before);
    EXPECT_EQ(restarted.ledger().onAllTables(ann), 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace srv::testing
