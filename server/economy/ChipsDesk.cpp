/*
 * Records rewarded videos and store orders as database rows, then turns each row into chips in the
 * ledger when it is claimed. noteWatchedVideo and openOrder insert the rows without moving chips;
 * payForVideo and creditOrder later find a row, mark it and apply the movement. Finding, marking
 * and paying happen within one db.transaction call, so the mark and the payment belong together.
 */
#include "server/economy/ChipsDesk.h"

#include <cmath>

#include <SQLiteCpp/Statement.h>

#include "server/economy/Chips.h"

namespace srv {

void ChipsDesk::noteWatchedVideo(UserId user) {
    SQLite::Statement insert(db.sql(), "INSERT INTO reward_videos (user_id, watched_at) VALUES (?, ?)");
    insert.bind(1, user);
    insert.bind(2, clock.seconds());
    insert.exec();
}

bool ChipsDesk::payForVideo(UserId user, std::int64_t chips, const std::string& reason) {
    bool paid = false;
    db.transaction([&] {
        SQLite::Statement oldest(db.sql(),
                                 "SELECT id FROM reward_videos WHERE user_id = ? AND spent_on = '' AND watched_at >= ? "
                                 "ORDER BY id LIMIT 1");
        oldest.bind(1, user);
        // The edge of the window counts: a video watched exactly kVideoClaimSeconds ago can still
        // be claimed.
        oldest.bind(2, clock.seconds() - chips::kVideoClaimSeconds);
        if (!oldest.executeStep()) return;
        const std::int64_t video = oldest.getColumn(0).getInt64();
        // Storing the reason is what marks the video as used, so the next claim moves on to the
        // following row.
        SQLite::Statement spend(db.sql(), "UPDATE reward_videos SET spent_on = ? WHERE id = ?");
        spend.bind(1, reason);
        spend.bind(2, video);
        spend.exec();
        ledger.apply({Movement{user, chips, reason, "video " + std::to_string(video)}});
        paid = true;
    });
    return paid;
}

std::optional<std::string> ChipsDesk::openOrder(UserId user, int item) {
    // The pack's chips are copied into the order, so a later change to the pack list does not
    // alter an order already opened.
    const auto chips = chips::packChips(item);
    if (!chips) return std::nullopt;
    std::string orderId = "order-" + random.hex(12);
    SQLite::Statement insert(db.sql(),
                             "INSERT INTO purchases (order_id, user_id, item, chips, paid_at) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, orderId);
    insert.bind(2, user);
    insert.bind(3, item);
    insert.bind(4, *chips);
    insert.bind(5, clock.seconds());
    insert.exec();
    return orderId;
}

ChipsDesk::Verification ChipsDesk::creditOrder(UserId user, const std::string& orderId) {
    Verification result;
    db.transaction([&] {
        SQLite::Statement order(db.sql(),
                                "SELECT chips, credited_at IS NOT NULL FROM purchases "
                                "WHERE order_id = ? AND user_id = ?");
        order.bind(1, orderId);
        order.bind(2, user);
        // An order that does not exist and one that belongs to another user look the same to the
        // caller: Unknown with 0 chips.
        if (!order.executeStep()) return;
        // The row holds the amount before the offer; the factor is applied at verification. With
        // 333 stored and a factor of 1.5, 499.5 rounds to 500. This comes before the check below
        // so that a repeated request also reports an amount.
        result.chips = static_cast<std::int64_t>(
            std::llround(static_cast<double>(order.getColumn(0).getInt64()) * chips::packFactor()));
        if (order.getColumn(1).getInt() != 0) {
            result.verdict = Verdict::AlreadyCredited;
            return;
        }
        SQLite::Statement credit(db.sql(), "UPDATE purchases SET credited_at = ? WHERE order_id = ?");
        credit.bind(1, clock.seconds());
        credit.bind(2, orderId);
        credit.exec();
        ledger.apply({Movement{user, result.chips, "purchase", orderId}});
        result.verdict = Verdict::Credited;
    });
    return result;
}

}  // namespace srv
