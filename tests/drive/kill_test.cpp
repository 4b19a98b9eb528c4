// The app and its server killed at random moments while a player is at a table: the next start finds the
// same account, and every chip is where the ledger says it is.
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/json.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "server/Backend.h"
#include "tests/support/Environment.h"
#include "tests/support/Ports.h"
#include "tests/support/TempData.h"
#include "tools/drive/Driver.h"

// Ends a driver or a server process with SIGKILL at random moments and then examines the SQLite
// database that is left. Child processes come from spawn and are reaped with waitpid before their
// data is opened again. One test reopens the device's folder with a Driver in this process,
// another restarts the server on the same port and folder while a second thread keeps sending
// transfers. Both judge the result by chipsProblem, and the last test changes a wallet by hand to
// show that this check can fail.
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

// Reads the identity kept on the device, then asks the server about it, so that comparing two
// readings covers both sides.
Account accountOnDevice(Driver& app) {
    Account account{ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember),
                    ApiFunctions::getUserDetails("user_referral_id", ApiFunctions::kTextMember)};
    auto known = app.server().answer(
        "POST", "/api", "purpose=userDetails&user_token=" + account.token + "&request_user_token=" + account.token);
    // A refusal replaces the id, so a reading taken after the server lost the account differs from
    // an earlier good one. The match is on raw text and needs the reply to have no space after the
    // colon.
    if (known.body.find("\"status\":1") == std::string::npos) account.publicId = "unknown to the server";
    return account;
}

// For aggregate queries, which give one row even on empty tables, so one step is enough. SUM over
// no rows is NULL, hence COALESCE in the callers' SQL.
std::int64_t number(SQLite::Database& db, const char* sql) {
    SQLite::Statement query(db, sql);
    query.executeStep();
    return query.getColumn(0).getInt64();
}

// Empty when the wallets, the stacks on tables and the ledger agree; else what is wrong.
std::string chipsProblem(SQLite::Database& db) {
    std::int64_t wallets = number(db, "SELECT COALESCE(SUM(chips), 0) FROM users");
    std::int64_t tables = number(db, "SELECT COALESCE(SUM(amount), 0) FROM table_chips");
    std::int64_t moved = number(db, "SELECT COALESCE(SUM(delta), 0) FROM ledger");
    // With 1000 chips credited and 400 taken to a table, wallets and moved are 600, tables 400 and
    // credited 1000. Ledger reasons starting with "table-" only move chips between wallet and
    // table, so they are left out here.
    std::int64_t credited = number(db, "SELECT COALESCE(SUM(delta), 0) FROM ledger WHERE reason NOT LIKE 'table-%'");
    // Compares user by user, since sums still agree when one wallet is 5 too high and another 5
    // too low. A user without ledger lines must hold 0.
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

// Starts program with args, its standard input a pipe whose writing end lands in *input (if given), its
// output nowhere.
pid_t spawn(const char* program, std::vector<std::string> args, int* input) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    // The child must not keep a writing end of its own input, or it would never read end of file.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The pointers lead into args, which is this function's own copy and outlives the posix_spawn
    // call. The list must end with a null pointer.
    std::vector<char*> argv{const_cast<char*>(program)};
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns an error number, 0 on success, and pid counts only in that case.
    int failed = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[0]);
    // Without input the child reads end of file at once. With it, the writing end now belongs to
    // the caller, who must close it.
    if (failed || !input) close(pipeEnds[1]);
    if (failed) return -1;
    if (input) *input = pipeEnds[1];
    return pid;
}

int startDriver(const std::string& dataDir, std::uint64_t seed, int* input) {
    return spawn(TAVLIN_DRIVE, {"--data-dir", dataDir, "--seed", std::to_string(seed)}, input);
}

// Runs the driver at the table and kills it after `seconds` of real time; false if it ended before that.
bool killAtTheTable(const std::string& dataDir, std::uint64_t seed, double seconds) {
    int input = -1;
    pid_t pid = startDriver(dataDir, seed, &input);
    if (pid <= 0) return false;
    std::string script = kAtTheTable;
    // The script is far smaller than a pipe's buffer, so this does not wait for the child to read.
    // Closing afterwards marks the end of the script, and what was written stays readable.
    [[maybe_unused]] auto written = write(input, script.data(), script.size());
    close(input);
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        // Zero means still running. Once the child has ended, this call also reaps it, so the kill
        // below cannot hit a reused pid.
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    // Waits until the process is really gone, so that it no longer has the data folder open when
    // the caller goes on.
    waitpid(pid, &status, 0);
    return true;
}

namespace http = boost::beast::http;

// One form to the web API of a server on port; nothing when no whole JSON answer came.
std::optional<boost::json::object> api(std::uint16_t port, const std::string& form) {
    // A server killed before or during its answer makes connect, write or read throw. That, like a
    // body that is no JSON object, becomes an empty result.
    try {
        boost::asio::io_context io;
        boost::beast::tcp_stream stream(io);
        stream.connect({boost::asio::ip::make_address("127.0.0.1"), port});
        http::request<http::string_body> out(http::verb::post, "/api", 11);
        out.set(http::field::host, "127.0.0.1");
        out.set(http::field::content_type, "application/x-www-form-urlencoded");
        out.body() = form;
        // Sets the content length from the body, so the body has to be filled in first.
        out.prepare_payload();
        http::write(stream, out);
        boost::beast::flat_buffer buffer;
        http::response<http::string_body> in;
        http::read(stream, buffer, in);
        return boost::json::parse(in.body()).as_object();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool accepted(const std::optional<boost::json::object>& reply) {
    return reply && reply->contains("status") && reply->at("status").to_number<int>() == 1;
}

std::string textOf(const boost::json::object& reply, const char* key) {
    return std::string(reply.at("result").at(key).as_string());
}

// The local server in a process of its own, on a free port that it keeps across restarts.
struct ServerProcess {
    // Must stay the first member: the test initialises the struct with the folder alone, and port
    // and pid take their defaults.
    std::string dataDir;
    std::uint16_t port = std::uint16_t(freePort());
    pid_t pid = -1;

    bool start() {
        pid = spawn(TAVLIN_SERVER, {"--port", std::to_string(port), "--data-dir", dataDir}, nullptr);
        // Up to 500 tries with 20 ms between them, about 10 seconds plus the calls' own time. Any
        // JSON object counts as ready, even a refusal of the empty token.
        for (int tries = 0; port != 0 && pid > 0 && tries < 500; ++tries) {
            if (api(port, "purpose=userDetails&user_token=")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // Call only while pid is a started child that has not been reaped: kill with -1 addresses
    // every process the user may signal.
    void killNow() {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    ~ServerProcess() {
        // After killNow the child is already reaped and waitpid gives -1, so it is not signalled
        // twice.
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) killNow();
    }
};

// A new player with today's daily bonus: his token and the id that others name him by.
std::pair<std::string, std::string> playerWithChips(std::uint16_t port, const std::string& device) {
    auto made = api(port, "purpose=signUp&user_token=&device_id=" + device);
    if (!accepted(made)) return {};
    std::string token = textOf(*made, "user_token");
    api(port, "purpose=getDailyBonusOptions&class_name=DailyBonus&version=new&user_token=" + token);
    api(port,
        "purpose=claimDailyBonus&class_name=DailyBonus&version=new&claim_type=claim&daily_bonus_day=1"
        "&user_token=" +
            token);
    auto details = api(port, "purpose=userDetails&user_token=" + token + "&request_user_token=" + token);
    return {token, details ? textOf(*details, "user_referral_id") : ""};
}

// A few kills in the test suite; `scripts/robustness` asks for 200 through TAVLIN_KILLS.
int killsWanted() {
    return countFromEnvironment("TAVLIN_KILLS", 3);
}

}  // namespace

TEST(Kills, TheNextStartFindsTheSameAccountAndEveryChip) {
    TempData device;
    const std::string dataDir = device.dir() + "/device";
    Account first;
    {
        // The scope closes this driver before a child process opens the same folder.
        Driver app({.dataDir = dataDir, .home = true});
        first = accountOnDevice(app);
    }
    const int kills = killsWanted();
    // A fixed seed repeats the same series of delays from run to run, though where a kill lands
    // still depends on the machine's speed.
    std::mt19937_64 random(1);
    int killed = 0, atATable = 0;
    for (int k = 0; k < kills; ++k) {
        double seconds = std::uniform_real_distribution<double>(0.05, 4.0)(random);
        bool ended = !killAtTheTable(dataDir, std::uint64_t(k) + 1, seconds);
        killed += !ended;
        SCOPED_TRACE(fmt::format("kill {} after {:.2f} s{}", k + 1, seconds, ended ? " (it had ended)" : ""));
        Driver app({.dataDir = dataDir});
        atATable += app.server().stacksReturnedAtStart() > 0;
        app.expectScene(HomeScene::kSceneName, 60);
        EXPECT_EQ(accountOnDevice(app), first);
        // Stops the test here, because later rounds would only start from the same wrong database.
        ASSERT_EQ(chipsProblem(app.server().database().sql()), "");
    }
    std::printf("%d kills, %d of them with chips on a table\n", killed, atATable);
    EXPECT_GT(killed, 0);
}

// The server alone, killed while two players send each other chips as fast as it answers.
TEST(Kills, TheServerKilledAmidTransfersKeepsEveryChipAndBothAccounts) {
    TempData folder;
    ServerProcess server{folder.dir() + "/server"};
    ASSERT_TRUE(server.start());
    // Plain references, not structured bindings: the lambdas below capture them, which clang refuses for bindings.
    const auto one = playerWithChips(server.port, "device-one");
    const auto two = playerWithChips(server.port, "device-two");
    const std::string& first = one.first;
    const std::string& firstId = one.second;
    const std::string& second = two.first;
    const std::string& secondId = two.second;
    ASSERT_FALSE(firstId.empty());
    ASSERT_FALSE(secondId.empty());
    const std::string database = server.dataDir + "/server.sqlite";
    auto chipsOfBoth = [&](SQLite::Database& db) {
        SQLite::Statement query(db, "SELECT SUM(chips) FROM users WHERE public_id IN (?, ?)");
        query.bind(1, firstId);
        query.bind(2, secondId);
        query.executeStep();
        return query.getColumn(0).getInt64();
    };
    std::int64_t total = 0;
    {
        SQLite::Database db(database, SQLite::OPEN_READONLY);
        total = chipsOfBoth(db);
    }
    ASSERT_GT(total, 0);

    std::mt19937_64 random(2);
    int transfers = 0;
    const int kills = killsWanted();
    for (int k = 0; k < kills; ++k) {
        std::atomic<bool> running{true};
        // The port is copied, so the thread does not read the server object while it is being
        // killed and restarted.
        std::thread sender([&, port = server.port] {
            for (int i = 0; running; ++i) {
                // Even rounds send from first to second, odd ones send the 100 back, so neither
                // wallet drains.
                const std::string& from = i % 2 ? second : first;
                const std::string& to = i % 2 ? firstId : secondId;
                if (!api(port, "purpose=transferChips&chips_transfer_amount=100&receiver_token=" + to +
                                   "&user_token=" + from))
                    break;
                // Counts whole answers, refusals included. The main thread reads it only after
                // join, so a plain int will do.
                ++transfers;
            }
        });
        std::this_thread::sleep_for(
            std::chrono::duration<double>(std::uniform_real_distribution<double>(0.05, 0.6)(random)));
        // The kill comes before the stop flag, so the sender is still busy when the server dies.
        server.killNow();
        running = false;
        sender.join();
        {
            // Looks before the restart, so nothing the server does at its start can hide a
            // difference.
            SQLite::Database db(database, SQLite::OPEN_READONLY);
            EXPECT_EQ(chipsProblem(db), "") << "kill " << k + 1;
            // A transfer must be there whole or not at all. Half of one would move this total by
            // 100.
            EXPECT_EQ(chipsOfBoth(db), total) << "kill " << k + 1;
        }
        ASSERT_TRUE(server.start());
        for (const auto& token : {first, second})
            EXPECT_TRUE(accepted(
                api(server.port, fmt::format("purpose=userDetails&user_token={0}&request_user_token={0}", token))));
    }
    std::printf("%d server kills amid %d transfers\n", kills, transfers);
    EXPECT_GT(transfers, 0);
}

TEST(Kills, TheChipsCheckSeesAWalletThatTheLedgerDoesNotExplain) {
    Driver app({.home = true});
    ASSERT_EQ(chipsProblem(app.server().database().sql()), "");
    // The wallets now sum to 5 more than the ledger moved, which the first comparison in
    // chipsProblem reports.
    app.server().database().sql().exec("UPDATE users SET chips = chips + 5 WHERE id = (SELECT MAX(id) FROM users)");
    EXPECT_NE(chipsProblem(app.server().database().sql()), "");
}
