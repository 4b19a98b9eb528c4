/*
 * Seats players at card tables through the server's hub, called directly. Each host signs up as a
 * guest, opens a link and logs in on it; what the server sends then piles up in its event list,
 * which the helpers read back. A table is reached in order: connect(), takeChair(), then the
 * buy-in that sitDown() adds.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ServerFixture.h"
#include "server/tables/CardRoom.h"

namespace srv::testing {

/// Players on the real-time link at a table, with house players around them.
class TableHostsTest : public ServerTest {
protected:
    struct Host {
        ConnectionId id = 0;
        std::string publicId;
        std::string token;
        UserId user = 0;
        std::vector<Event> events;
    };

    Host& connect() {
        hosts.push_back(std::make_unique<Host>());
        Host& host = *hosts.back();
        // The callback keeps a reference to the host, so hosts are held by pointer: the vector may
        // move its pointers as it grows, but the hosts stay where they are.
        host.id = backend.hub().open([&host](const Event& event) { host.events.push_back(event); });
        const auto guest = signUpGuest();
        host.token = text(guest, "user_token");
        send(host, {{"funcName", "setPref"}, {"key", "loginToken"}, {"value", host.token}});
        host.publicId = text(guest, "user_referral_id");
        host.user = *backend.users().userForPublicId(host.publicId);
        return host;
    }
    void send(Host& host, const Record& command) { backend.hub().receive(host.id, command); }
    void pass(std::chrono::milliseconds span) {
        // The hub ticks after every 100 ms and so sees no long jump. A span is rounded up to whole
        // steps: 250 ms takes three and moves the clock 300 ms.
        for (auto left = span; left > 0ms; left -= 100ms) {
            clock.advance(100ms);
            backend.hub().tick();
        }
    }
    /// Play Now in the game's zone: the chair the server offers, joined and taken, with no chips yet.
    CardTable& takeChair(Host& host, const std::string& game, const std::string& zone) {
        send(host, {{"funcName", "getDirectChair"}, {"game_play_type", game}, {"zoneName", zone}});
        // Counts on the offer being the last event heard; std::get throws if that event is a list.
        const Record offer = std::get<Record>(host.events.back());
        EXPECT_EQ(offer.at("canSit"), "true");
        send(host, {{"funcName", "joinRoom"},
                    {"zoneName", zone},
                    {"roomName", offer.at("roomName")},
                    {"userMoney", "999999999"}});
        send(host, {{"funcName", "playerSitOnTable"}, {"chairId", offer.at("chairID")}});
        EXPECT_TRUE(lastRecord(host, "user-sit"));
        return *backend.tables().table(offer.at("roomName"));
    }
    /// The same, then bought into.
    CardTable& sitDown(Host& host, const std::string& game, const std::string& zone, std::int64_t buyIn) {
        CardTable& table = takeChair(host, game, zone);
        send(host, {{"funcName", "setPlayerTableLimit"}, {"userTableLimitMoney", std::to_string(buyIn)}});
        return table;
    }
    /// The hand results the host has heard.
    static int handEnds(const Host& host) {
        int ends = 0;
        for (const Event& event : host.events) {
            const auto* list = std::get_if<RecordList>(&event);
            if (list && !list->records.empty() && list->records.front().at("cmd") == "game-over") ++ends;
        }
        return ends;
    }
    static std::optional<Record> lastRecord(const Host& host, const std::string& cmd) {
        // Searches from the newest event. The list is not emptied between commands, so an older
        // record is found when no newer one came.
        for (auto event = host.events.rbegin(); event != host.events.rend(); ++event) {
            const auto* record = std::get_if<Record>(&*event);
            if (record && record->contains("cmd") && record->at("cmd") == cmd) return *record;
        }
        return std::nullopt;
    }
    std::int64_t allChips() {
        auto& sql = backend.database().sql();
        return sql.execAndGet("SELECT SUM(chips) FROM users").getInt64() +
               sql.execAndGet("SELECT COALESCE(SUM(amount), 0) FROM table_chips").getInt64();
    }

    std::vector<std::unique_ptr<Host>> hosts;
};

}  // namespace srv::testing
