// The app and its server killed at random moments while a player is at a table: the next start finds the
// same account, and every chip is where the ledger says it is.
#include <chrono>
#include <random>
#include <thread>

#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/net/ApiFunctions.h"
#include "server/Backend.h"
#include "tests/support/TempData.h"
#include "tools/drive/Driver.h"

extern char** environ;

namespace {

using drive::Driver;

// The player goes to a table and stays there while hands are dealt and his turns run out.
constexpr const char* kAtTheTable = R"(expect-scene HOME_SCENE 60
tap "poker_playNow.png"
expect "PLAY" 30
tap "PLAY"
wait 900
)";

struct Account {
    std::string token, publicId;
    bool operator==(const Account&) const = default;
};

Account accountOnDevice(Driver& app) {
    Account account{ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember),
                    ApiFunctions::getUserDetails("user_referral_id", ApiFunctions::kTextMember)};
    auto known = app.server().answer(
        "POST", "/api", "purpose=userDetails&user_token=" + account.token + "&request_user_token=" + account.token);
    if (known.body.find("\"status\":1") == std::string::npos) account.publicId = "unknown to the server";
    return account;
}

std::int64_t number(SQLite::Database& db, const char* sql) {
    SQLite::Statement query(db, sql);
    query.executeStep();
    return query.getColumn(0).getInt64();
}

// Empty when the wallets, the stacks on tables and the ledger agree; else what is wrong.
std::string chipsProblem(srv::Backend& server) {
    auto& db = server.database().sql();
    std::int64_t wallets = number(db, "SELECT COALESCE(SUM(chips), 0) FROM users");
    std::int64_t tables = number(db, "SELECT COALESCE(SUM(amount), 0) FROM table_chips");
    std::int64_t moved = number(db, "SELECT COALESCE(SUM(delta), 0) FROM ledger");
    std::int64_t credited = number(db, "SELECT COALESCE(SUM(delta), 0) FROM ledger WHERE reason NOT LIKE 'table-%'");
    std::int64_t stale = number(db,
                                "SELECT COUNT(*) FROM users u WHERE u.chips != COALESCE((SELECT balance FROM ledger l "
                                "WHERE l.user_id = u.id ORDER BY l.id DESC LIMIT 1), 0)");
    if (wallets != moved) return fmt::format("the wallets hold {}, the ledger moved {}", wallets, moved);
    if (wallets + tables != credited)
        return fmt::format("wallets {} and tables {} hold {}, {} were credited", wallets, tables, wallets + tables,
                           credited);
    if (stale) return fmt::format("{} wallets differ from their last ledger line", stale);
    return {};
}

int startDriver(const std::string& dataDir, std::uint64_t seed, int* input) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string seedText = std::to_string(seed);
    std::vector<const char*> argv{TAVLIN_DRIVE, "--data-dir", dataDir.c_str(), "--seed", seedText.c_str(), nullptr};
    pid_t pid = -1;
    int failed = posix_spawn(&pid, TAVLIN_DRIVE, &actions, nullptr, const_cast<char* const*>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[0]);
    if (failed) {
        close(pipeEnds[1]);
        return -1;
    }
    *input = pipeEnds[1];
    return pid;
}

// Runs the driver at the table and kills it after `seconds` of real time; false if it ended before that.
bool killAtTheTable(const std::string& dataDir, std::uint64_t seed, double seconds) {
    int input = -1;
    pid_t pid = startDriver(dataDir, seed, &input);
    if (pid <= 0) return false;
    std::string script = kAtTheTable;
    [[maybe_unused]] auto written = write(input, script.data(), script.size());
    close(input);
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return true;
}

}  // namespace

// A few kills here; the long form is `scripts/robustness`, with 200.
TEST(Kills, TheNextStartFindsTheSameAccountAndEveryChip) {
    TempData device;
    const std::string dataDir = device.dir() + "/device";
    Account first;
    {
        Driver app({.dataDir = dataDir, .home = true});
        first = accountOnDevice(app);
    }
    int kills = 0;
    if (const char* wanted = std::getenv("TAVLIN_KILLS")) kills = std::atoi(wanted);
    if (kills <= 0) kills = 3;
    std::mt19937_64 random(1);
    int killed = 0, atATable = 0;
    for (int k = 0; k < kills; ++k) {
        double seconds = std::uniform_real_distribution<double>(0.05, 4.0)(random);
        bool ended = !killAtTheTable(dataDir, std::uint64_t(k) + 1, seconds);
        killed += !ended;
        SCOPED_TRACE(fmt::format("kill {} after {:.2f} s{}", k + 1, seconds, ended ? " (it had ended)" : ""));
        Driver app({.dataDir = dataDir});
        atATable += app.server().stacksReturnedAtStart() > 0;
        app.expectScene("HOME_SCENE", 60);
        EXPECT_EQ(accountOnDevice(app), first);
        ASSERT_EQ(chipsProblem(app.server()), "");
    }
    std::printf("%d kills, %d of them with chips on a table\n", killed, atATable);
    EXPECT_GT(killed, 0);
}

TEST(Kills, TheChipsCheckSeesAWalletThatTheLedgerDoesNotExplain) {
    Driver app({.home = true});
    ASSERT_EQ(chipsProblem(app.server()), "");
    app.server().database().sql().exec("UPDATE users SET chips = chips + 5 WHERE id = (SELECT MAX(id) FROM users)");
    EXPECT_NE(chipsProblem(app.server()), "");
}
