// `replay FILE`: recorded hands dealt by the local server's dealer at a table that the app watches; a hand is
// wrong when a seat's balance on the app differs from the record's after the hand. Every wrong seat of every wrong
// hand is named, then the count.

#include <fstream>
#include <string>
#include <vector>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "core/app/ConnectionScene.h"
#include "core/app/SplashScene.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "server/poker/HoldemTable.h"
#include "tools/drive/DriverState.h"

namespace drive {
namespace {

constexpr const char* kReplayZone = "replay";
constexpr const char* kReplayRoom = "POKER_replay_1";
constexpr double kConnectSeconds = 120;
constexpr double kSettleSeconds = 10;  // the join, the snapshot's hold and its rebuild
constexpr double kHandSeconds = 900;   // the longest a recorded hand may take, result included
// The largest stack a record may give a seat, and so the replay table's buy-in ceiling.
constexpr std::int64_t kLargestStack = 1'000'000'000'000;

bool stillStarting() {
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene) return true;
    const std::string& name = scene->name();
    return name == SplashScene::kSceneName || name == ConnectionScene::kSceneName;
}

std::vector<srv::UserId> housePlayers(srv::Backend& server, std::size_t count) {
    std::vector<srv::UserId> players;
    SQLite::Statement query(server.database().sql(), "SELECT id FROM users WHERE kind = 'house' ORDER BY id");
    while (players.size() < count && query.executeStep()) players.push_back(query.getColumn(0).getInt64());
    if (players.size() < count) throw DriverError("replay: the server has too few house players to seat a record");
    return players;
}

/// Each wallet carries the stack the record gives its player, whatever earlier records took from it.
void topUp(srv::Backend& server, const std::vector<srv::UserId>& players, const srv::poker::RecordedHand& hand) {
    for (std::size_t i = 0; i < hand.stacks.size() && i < players.size(); ++i) {
        const std::int64_t wallet = server.ledger().balance(players[i]);
        if (wallet < hand.stacks[i]) server.ledger().credit(players[i], hand.stacks[i] - wallet, "replay");
    }
}

/// What the app shows of the hand's end that the record does not: one line for each seat whose balance differs.
std::vector<std::string> differences(const srv::poker::RecordedHand& hand) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return {"the table scene is not showing"};
    std::vector<std::string> found;
    for (std::size_t i = 0; i < hand.finalStacks.size(); ++i) {
        int chair = int(i + 1);
        Player* seat = table->seats().playerOnChair(chair);
        if (!seat) {
            found.push_back(fmt::format("chair {} has no seat", chair));
        } else if (seat->tableChips() != hand.finalStacks[i]) {
            found.push_back(
                fmt::format("chair {} shows {}, the record says {}", chair, seat->tableChips(), hand.finalStacks[i]));
        }
    }
    return found;
}

}  // namespace

Driver::ReplayResult Driver::replay(const std::string& file, std::ostream& out, ReplayShare share) {
    if (share.parts < 1 || share.part < 1 || share.part > share.parts)
        throw DriverError(fmt::format("replay: no part {} of {}", share.part, share.parts));
    std::ifstream in(file);
    if (!in) throw DriverError(fmt::format("replay: cannot read \"{}\"", file));
    std::vector<srv::poker::RecordedHand> hands;
    std::size_t players = 0;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string why;
        auto hand = srv::poker::readRecordedHand(line, &why);
        if (!hand) throw DriverError(fmt::format("replay: {} line {}: {}", file, lineNumber, why));
        players = std::max(players, hand->stacks.size());
        hands.push_back(std::move(*hand));
    }

    for (double waited = 0; stillStarting(); waited += kFrameSeconds) {
        if (waited > kConnectSeconds) throw DriverError("replay: the app did not get past its start-up");
        frame();
    }
    srv::Backend& backend = server();
    const std::int64_t bigBlind = hands.empty() ? 100 : hands.front().blinds.big;
    srv::RoomInfo room{"POKER", kReplayZone, kReplayRoom, 9, {1, kLargestStack}, bigBlind, false};
    srv::CardTable* existing = backend.tables().table(kReplayRoom);
    auto& table = dynamic_cast<srv::poker::HoldemTable&>(
        existing ? *existing : backend.tables().openTable(room, [](srv::RoomInfo info, srv::TableServices services) {
            return std::make_unique<srv::poker::HoldemTable>(std::move(info), services);
        }));
    std::vector<srv::UserId> seated = housePlayers(backend, players);

    Common::zoneName = kReplayZone;
    Common::roomName = kReplayRoom;
    Common::roomChairCount = 9;
    Common::roomMinAmt = "1";
    Common::isSitDirectChair = false;
    replaceRunningScene(GamePlay::createScene());
    wait(kSettleSeconds);
    if (!GamePlay::runningTable()) throw DriverError("replay: the table scene did not open");

    ReplayResult result;
    for (std::size_t index = std::size_t(share.part - 1); index < hands.size(); index += std::size_t(share.parts)) {
        const auto& hand = hands[index];
        ++result.hands;
        topUp(backend, seated, hand);
        table.dealRecorded(hand, seated);
        double waited = 0;
        while (!table.recordedHandsDone() && waited < kHandSeconds) {
            frame();
            waited += kFrameSeconds;
        }
        const std::vector<std::string> wrong =
            table.recordedHandsDone() ? differences(hand) : std::vector<std::string>{"the hand did not end"};
        if (wrong.empty()) continue;
        ++result.wrong;
        for (const std::string& difference : wrong) out << fmt::format("hand {}: {}\n", index + 1, difference);
        out.flush();
    }
    out << fmt::format("{} hands, {} wrong\n", result.hands, result.wrong);
    return result;
}

}  // namespace drive
