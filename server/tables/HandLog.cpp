/*
 * Writes a finished hand into two tables: running totals per player and game in stats, and the
 * time of the latest meeting per pair in recent_players. For each entry the stats row is created
 * first if needed, then counted up, then given a new best hand if one was shown, and last come the
 * pairs with the other entries. All of it runs inside one transaction per hand.
 */
#include "server/tables/HandLog.h"

#include <SQLiteCpp/Statement.h>

namespace srv {

void logHand(Database& db, const std::string& game, const std::vector<HandEntry>& entries, std::int64_t at) {
    db.transaction([&] {
        for (const HandEntry& entry : entries) {
            // The updates below change nothing when the row is missing, so it is made here first.
            // OR IGNORE relies on a unique key over user_id and game; without one, each hand would
            // add another row.
            SQLite::Statement row(db.sql(), "INSERT OR IGNORE INTO stats (user_id, game) VALUES (?, ?)");
            row.bind(1, entry.user);
            row.bind(2, game);
            row.exec();
            SQLite::Statement count(db.sql(),
                                    "UPDATE stats SET hands_played = hands_played + 1, hands_won = hands_won + ?, "
                                    "biggest_win = MAX(biggest_win, ?) WHERE user_id = ? AND game = ?");
            // Only a positive amount counts as a win. biggest_win keeps the larger value: with 500
            // stored, a win of 300 leaves 500.
            count.bind(1, entry.won > 0 ? 1 : 0);
            count.bind(2, entry.won);
            count.bind(3, entry.user);
            count.bind(4, game);
            count.exec();
            if (entry.strength > 0) {
                // Text, cards and strength change together, and only for a strictly greater
                // strength, so among equals the earliest hand stays.
                SQLite::Statement best(db.sql(),
                                       "UPDATE stats SET best_hand = ?, best_cards = ?, best_strength = ? "
                                       "WHERE user_id = ? AND game = ? AND best_strength < ?");
                best.bind(1, entry.handText);
                best.bind(2, entry.cards);
                best.bind(3, entry.strength);
                best.bind(4, entry.user);
                best.bind(5, game);
                best.bind(6, entry.strength);
                best.exec();
            }
            // Each pair is stored in both directions, so 3 players give 6 rows. Meeting again only
            // moves the time forward to this hand's.
            for (const HandEntry& other : entries) {
                if (other.user == entry.user) continue;
                SQLite::Statement met(db.sql(),
                                      "INSERT INTO recent_players (user_id, other_id, at) VALUES (?, ?, ?) "
                                      "ON CONFLICT(user_id, other_id) DO UPDATE SET at = excluded.at");
                met.bind(1, entry.user);
                met.bind(2, other.user);
                met.bind(3, at);
                met.exec();
            }
        }
    });
}

}  // namespace srv
