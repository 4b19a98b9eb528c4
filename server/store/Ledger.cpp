/*
 * Moves chips between wallets, kept in users.chips, and the stacks on tables, kept in table_chips.
 * The public operations check their amounts and then do their writing inside db.transaction,
 * through the private move and setTableStack, which open no transaction of their own. A wallet
 * changes in move alone, which also writes the ledger line, so the two stay in step. Refusals are
 * thrown as LedgerError from within the work, so a caller must expect the exception rather than a
 * result.
 */
#include "server/store/Ledger.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

namespace srv {

// Throws for an unknown id instead of answering 0, and move relies on this to refuse a movement
// that names no user.
std::int64_t Ledger::balance(UserId user) {
    SQLite::Statement query(db.sql(), "SELECT chips FROM users WHERE id = ?");
    query.bind(1, user);
    if (!query.executeStep()) throw LedgerError(fmt::format("no player {}", user));
    return query.getColumn(0).getInt64();
}

std::int64_t Ledger::onTable(UserId user, const std::string& table) {
    SQLite::Statement query(db.sql(), "SELECT amount FROM table_chips WHERE user_id = ? AND table_name = ?");
    query.bind(1, user);
    query.bind(2, table);
    return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

std::int64_t Ledger::onAllTables(UserId user) {
    SQLite::Statement query(db.sql(), "SELECT COALESCE(SUM(amount), 0) FROM table_chips WHERE user_id = ?");
    query.bind(1, user);
    // An aggregate without GROUP BY yields one row even when nothing matches, so the step needs no
    // check, and COALESCE turns the NULL sum of no rows into 0.
    query.executeStep();
    return query.getColumn(0).getInt64();
}

void Ledger::move(const Movement& movement) {
    const std::int64_t before = balance(movement.user);
    // With 100 chips and a delta of -150 the test is 100 < 150 and the movement is refused; a
    // delta of -100 passes and leaves 0.
    if (movement.delta < 0 && before < -movement.delta) {
        throw LedgerError(fmt::format("player {} has {} chips, {} needed", movement.user, before, -movement.delta));
    }
    const std::int64_t after = before + movement.delta;
    SQLite::Statement wallet(db.sql(), "UPDATE users SET chips = ? WHERE id = ?");
    wallet.bind(1, after);
    wallet.bind(2, movement.user);
    wallet.exec();
    SQLite::Statement line(db.sql(),
                           "INSERT INTO ledger (user_id, delta, balance, reason, ref, at) VALUES (?, ?, ?, ?, ?, ?)");
    line.bind(1, movement.user);
    line.bind(2, movement.delta);
    // The line keeps the balance after the movement, so a wallet's history can be checked line by
    // line.
    line.bind(3, after);
    line.bind(4, movement.reason);
    line.bind(5, movement.ref);
    line.bind(6, clock.seconds());
    line.exec();
}

void Ledger::setTableStack(UserId user, const std::string& table, std::int64_t amount) {
    // An empty stack has no row, which onTable reads back as 0.
    if (amount == 0) {
        SQLite::Statement drop(db.sql(), "DELETE FROM table_chips WHERE user_id = ? AND table_name = ?");
        drop.bind(1, user);
        drop.bind(2, table);
        drop.exec();
        return;
    }
    SQLite::Statement write(db.sql(),
                            "INSERT INTO table_chips (user_id, table_name, amount) VALUES (?, ?, ?) "
                            "ON CONFLICT(user_id, table_name) DO UPDATE SET amount = excluded.amount");
    write.bind(1, user);
    write.bind(2, table);
    write.bind(3, amount);
    write.exec();
}

void Ledger::apply(const std::vector<Movement>& movements) {
    db.transaction([&] {
        // Each movement reads the balance the one before it left, so the order matters when a
        // wallet occurs twice.
        for (const auto& movement : movements) move(movement);
    });
}

void Ledger::credit(UserId user, std::int64_t amount, const std::string& reason) {
    if (amount <= 0) throw LedgerError("a credit must be positive");
    apply({{user, amount, reason, ""}});
}

void Ledger::transfer(UserId from, UserId to, std::int64_t amount, const std::string& reason) {
    if (amount <= 0) throw LedgerError("a transfer must be positive");
    if (from == to) throw LedgerError("a transfer needs two players");
    apply({{from, -amount, reason, std::to_string(to)}, {to, amount, reason, std::to_string(from)}});
}

void Ledger::bringToTable(UserId user, const std::string& table, std::int64_t amount) {
    if (amount <= 0) throw LedgerError("a buy-in must be positive");
    db.transaction([&] {
        move({user, -amount, "table-buy-in", table});
        // A second buy-in adds to the stack: 300 on the table and 200 brought make 500.
        setTableStack(user, table, onTable(user, table) + amount);
    });
}

void Ledger::returnFromTable(UserId user, const std::string& table) {
    db.transaction([&] {
        const std::int64_t stack = onTable(user, table);
        if (stack > 0) move({user, stack, "table-return", table});
        setTableStack(user, table, 0);
    });
}

void Ledger::settleTable(const std::string& table, const std::vector<Settlement>& settlements) {
    db.transaction([&] {
        std::int64_t before = 0;
        std::int64_t after = 0;
        for (const Settlement& part : settlements) {
            if (part.stack < 0 || part.home < 0) throw LedgerError("a table stack cannot be negative");
            before += onTable(part.user, table);
            after += part.stack + part.home;
        }
        // Chips may change hands but not appear or vanish. Stacks of 500 and 500 may end as 700
        // staying and 300 going home, since both sums are 1000.
        if (before != after)
            throw LedgerError(fmt::format("table {} would go from {} to {} chips", table, before, after));
        for (const Settlement& part : settlements) {
            setTableStack(part.user, table, part.stack);
            if (part.home > 0) move({part.user, part.home, "table-return", table});
        }
    });
}

int Ledger::returnAllTableChips() {
    int stacks = 0;
    db.transaction([&] {
        SQLite::Statement query(db.sql(), "SELECT user_id, table_name, amount FROM table_chips");
        // The rows are gathered first, so that no wallet is written while the query is still being
        // stepped.
        std::vector<Movement> home;
        while (query.executeStep()) {
            home.push_back({query.getColumn(0).getInt64(), query.getColumn(2).getInt64(), "table-return-after-restart",
                            query.getColumn(1).getString()});
        }
        for (const auto& movement : home) {
            if (movement.delta > 0) move(movement);
            ++stacks;
        }
        db.sql().exec("DELETE FROM table_chips");
    });
    return stacks;
}

}  // namespace srv
