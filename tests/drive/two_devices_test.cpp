// Two devices against one game server in a process of its own, over real sockets: each runs the app through the
// driver with --server, on a port of the test's own. Each script waits for what the other device does, so that
// every expect is a message that crossed the network.
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/Ports.h"
#include "tests/support/TempData.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

/// A program run by the test; killed when the test ends first.
class Child {
public:
    /// With a script, it is the program's standard input.
    Child(std::vector<std::string> argv, const std::string& script = {}) {
        int ends[2] = {-1, -1};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (pipe(ends) == 0) {
            posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
            posix_spawn_file_actions_addclose(&actions, ends[1]);
        }
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> args;
        for (auto& arg : argv) args.push_back(arg.data());
        args.push_back(nullptr);
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[0]);
        [[maybe_unused]] auto written = write(ends[1], script.data(), script.size());
        close(ends[1]);
    }
    ~Child() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    [[nodiscard]] bool started() const { return pid_ > 0; }
    /// Its exit code once it has ended within the time; -1 otherwise.
    int wait(std::chrono::seconds within) {
        const auto until = std::chrono::steady_clock::now() + within;
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
};

// Seed 3 signs up as Omar Haddad, seed 4 as Lena Berg.
constexpr int kOmar = 3, kLena = 4;
constexpr const char* kOmarEmail = "player-3@tavlin.test";
constexpr const char* kLenaEmail = "player-4@tavlin.test";

// Omar waits for Lena's request, which the server names as hers, and accepts it on the chat panel's requests tab.
// The tabs answer once the panel's first list has come.
constexpr const char* kOmarAccepts = R"(expect-scene HOME_SCENE 60
expect "Lena WANTS TO BE YOUR FRIEND" 90
tap "chat-btn.png"
expect "REQUESTS" 15
wait 3
tap "REQUESTS"
expect "NewsLayer/acceptFriendBtn.png" beside "Lena" 20
tap "NewsLayer/acceptFriendBtn.png" beside "Lena"
)";

// Lena looks Omar up by name from home's search bar (a house player is called Omar too: hers lives in Berlin), opens
// his profile and asks him; his answer comes back as a banner.
constexpr const char* kLenaAsks = R"(expect-scene HOME_SCENE 60
wait 3
tap "Search-btn.png"
expect "editbox" 10
tap "editbox"
type "Omar"
key enter
tap "btnAply"
expect "Berlin, Germany" 20
tap "Berlin, Germany"
expect "Omar, 36M" 20
tap "btnAddFriend"
expect "Your friend request has been sent." 20
tap "OK"
expect "Cancel Request" 10
expect "Omar IS NOW YOUR FRIEND" 90
)";

// He finds her in the new chat picker by name and writes to her; his own bubble shows once the server has taken it.
constexpr const char* kOmarWrites = R"(wait 5
tap "CHATS"
wait 2
tap "NEW CHAT"
expect "editbox" 10
wait 3
tap "editbox"
type "Lena"
key enter
wait 2
tap "Lena"
expect "chat_screen_text_box" 10
wait 3
tap "chat_screen_text_box"
type "hello from omar"
tap "SEND"
expect "hello from omar" 10
wait 2
)";

// With his profile still open, the message slides in as a banner; then, back home past the search, it is on her
// chat list's row.
constexpr const char* kLenaReads = R"(expect "hello from omar" 60
key back
expect "btnAply" 10
key back
expect-scene HOME_SCENE 10
tap "chat-btn.png"
expect "hello from omar" 20
)";

// Back home he takes a seat by Play Now and, once the table's loader has gone, buys in; the seats then turn to put
// his at the bottom, and from an empty seat he invites her: she is the last of his online friends, who are listed as
// they joined and come ten to a page, so he scrolls down until she shows. His turn may come meanwhile and move the list
// out of the way until it is answered: at the table he checks whenever it is his turn, or folds where he cannot, until
// she has come and gone again. So his chips outlast the wait: with none left he would sit waiting for a buy-in and be
// dealt no hand beside her.
constexpr const char* kOmarInvites = R"(wait 3
key back
tap "poker_playNow.png"
expect "btnPlay" 20
expect-gone "Connecting..." 20
tap "btnPlay"
expect-gone "btnPlay" 10
expect-gone "BUY_IN_INFO_LAYER" 10
wait 2
tap "Add_Icon.png"
expect "Invite" 10
drag 500 250 500 850 until "Invite" beside "Lena" 90 tapping "gameplayIcon/check.png" "gameplayIcon/fold.png"
tap "Invite" beside "Lena" 60 tapping "gameplayIcon/check.png" "gameplayIcon/fold.png"
expect "Invited" beside "Lena" 30 tapping "gameplayIcon/check.png" "gameplayIcon/fold.png"
key back
expect-gone "INVITE FRIENDS" 10
expect "Lena" 90 tapping "gameplayIcon/check.png" "gameplayIcon/fold.png"
expect-gone "Lena" 150 tapping "gameplayIcon/check.png" "gameplayIcon/fold.png"
)";

// His invitation comes as a banner; she opens her requests list, where it waits behind the welcome request in the
// collapsed section, and follows it (Play) to his table. The table's players are drawn first, under the
// "Connecting..." loader, which swallows touches until it goes: only then she takes a free seat and buys in. A hand
// is under way, so an Info popup says her chips count from the next one; at her first turn she checks or calls,
// and so on until that hand ends.
constexpr const char* kLenaJoins = R"(key back
expect "btnAply" 10
key back
expect-scene HOME_SCENE 10
expect "Omar YOU TO VAZEV OZUZE" 90
tap "chat-btn.png"
expect "REQUESTS" 15
wait 3
tap "REQUESTS"
expect "Request_Scroll" 20
tap "Request_Scroll"
expect "Play" beside "Omar" 20
tap "Play" beside "Omar"
expect-scene GAME_PLAY_SCENE 30
expect "Omar" 30
expect-gone "Connecting..." 20
tap "seat_icon.png"
expect "btnPlay" 30
tap "btnPlay"
expect "gameplayIcon/raise.png" 90 tapping "OK"
expect-gone "win.png" 10 tapping "gameplayIcon/call.png" "gameplayIcon/check.png"
expect "win.png" 90 tapping "gameplayIcon/call.png" "gameplayIcon/check.png"
)";

/// One game server in a process of its own on a free port, and the devices that play against it.
class TwoDevices : public ::testing::Test {
protected:
    void SetUp() override {
        port_ = freePort();
        ASSERT_NE(port_, 0) << "no free port";
        server_.emplace(
            std::vector<std::string>{TAVLIN_SERVER, "--port", std::to_string(port_), "--data-dir", serverDir()});
        ASSERT_TRUE(server_->started());
        for (int i = 0; i < 500 && !listening(port_); ++i) std::this_thread::sleep_for(20ms);
        ASSERT_TRUE(listening(port_)) << "the server did not listen on " << port_;
    }

    [[nodiscard]] std::string serverDir() const { return data_.dir() + "/server"; }

    [[nodiscard]] Child device(const char* name, int seed, const std::string& script) const {
        return Child({TAVLIN_DRIVE, "--server", "http://127.0.0.1:" + std::to_string(port_) + "/", "--home", "--seed",
                      std::to_string(seed), "--data-dir", data_.dir() + "/" + name},
                     script);
    }

    /// What a counting query of the server's database answers, with Omar's e-mail address as ?1 and Lena's as
    /// ?2; -1 while the database cannot be read.
    [[nodiscard]] std::int64_t countOf(const char* sql) const {
        try {
            SQLite::Database db(serverDir() + "/server.sqlite", SQLite::OPEN_READONLY);
            SQLite::Statement query(db, sql);
            if (query.getBindParameterCount() >= 1) query.bind(1, kOmarEmail);
            if (query.getBindParameterCount() >= 2) query.bind(2, kLenaEmail);
            return query.executeStep() ? query.getColumn(0).getInt64() : 0;
        } catch (const SQLite::Exception&) {
            return -1;
        }
    }

    /// Omar's device has signed up: he is the newest player online by the time Lena's device looks.
    bool omarSignedUp(std::chrono::seconds within) const {
        const auto until = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < until) {
            if (countOf("SELECT COUNT(*) FROM users WHERE email = ?1") > 0) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    /// Starts Omar's device, then Lena's once he has signed up, and waits for her script and then his to end.
    void play(const std::string& omarScript, const std::string& lenaScript, std::chrono::seconds forLena) const {
        Child omar = device("omar", kOmar, omarScript);
        ASSERT_TRUE(omar.started());
        ASSERT_TRUE(omarSignedUp(60s));
        Child lena = device("lena", kLena, lenaScript);
        ASSERT_TRUE(lena.started());
        const int lenaEnded = lena.wait(forLena);
        EXPECT_EQ(lenaEnded, 0) << "Lena's device: see the script's expects";
        // When she failed, he is left to end on his own too, so that his failure says where he was.
        EXPECT_EQ(omar.wait(lenaEnded == 0 ? 60s : 300s), 0) << "Omar's device: see the script's expects";
    }

private:
    TempData data_;
    int port_ = 0;
    std::optional<Child> server_;
};

}  // namespace

TEST_F(TwoDevices, BecomeFriendsThroughOneServerOverRealSockets) {
    // After becoming friends, one writes and the other reads it, first as a banner, then on her chat list.
    play(std::string(kOmarAccepts) + kOmarWrites, std::string(kLenaAsks) + kLenaReads, 100s);
}

// A hand among house players runs on a wall clock here: this case has a longer time of its own in ctest.
TEST_F(TwoDevices, AFriendFollowsTheInvitationToTheTableAndTheyPlayAHand) {
    play(std::string(kOmarAccepts) + kOmarInvites, std::string(kLenaAsks) + kLenaJoins, 240s);
    // The server counts a hand for whoever it was dealt to, and notes who met whom there.
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM recent_players r JOIN users a ON a.id = r.user_id JOIN users b ON "
                      "b.id = r.other_id WHERE (a.email = ?1 AND b.email = ?2) OR (a.email = ?2 AND b.email = ?1)"),
              2)
        << "hands dealt: Omar "
        << countOf(
               "SELECT hands_played FROM stats s JOIN users u ON u.id = s.user_id "
               "WHERE u.email = ?1 AND s.game = 'poker'")
        << ", Lena "
        << countOf(
               "SELECT hands_played FROM stats s JOIN users u ON u.id = s.user_id WHERE u.email = ?2 AND "
               "s.game = 'poker'");
}
