#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/Clock.h"
#include "server/store/Database.h"

namespace srv {

using UserId = std::int64_t;

/// Refused movement of chips; nothing was changed.
class LedgerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One change of one wallet.
struct Movement {
    UserId user = 0;
    std::int64_t delta = 0;
    std::string reason;
    std::string ref;
};

/// One player's part in a hand's end at a table.
struct Settlement {
    UserId user = 0;
    std::int64_t stack = 0;  ///< what stays on the table
    std::int64_t home = 0;   ///< what goes to the wallet
};

/// Every movement of chips: wallets and the chips that lie on tables. Each operation is one transaction and
/// leaves a line per wallet it touched; a refused operation changes nothing.
class Ledger {
public:
    Ledger(Database& db, const Clock& clock) : db(db), clock(clock) {}

    std::int64_t balance(UserId user);
    std::int64_t onTable(UserId user, const std::string& table);
    std::int64_t onAllTables(UserId user);

    /// All movements, or none when one would leave a wallet below zero or names no user.
    void apply(const std::vector<Movement>& movements);
    void credit(UserId user, std::int64_t amount, const std::string& reason);
    void transfer(UserId from, UserId to, std::int64_t amount, const std::string& reason);

    /// Wallet to table, and the whole table stack back to the wallet.
    void bringToTable(UserId user, const std::string& table, std::int64_t amount);
    void returnFromTable(UserId user, const std::string& table);
    /// A hand's end moves chips between the stacks on one table, and sends home what players who left the hand
    /// had in it: for each player named his new stack and the chips for his wallet, which together must hold
    /// what the named stacks held.
    void settleTable(const std::string& table, const std::vector<Settlement>& settlements);
    /// After a crash the chips found on tables go home; returns how many stacks moved.
    int returnAllTableChips();

private:
    void move(const Movement& movement);
    void setTableStack(UserId user, const std::string& table, std::int64_t amount);

    Database& db;
    const Clock& clock;
};

}  // namespace srv
