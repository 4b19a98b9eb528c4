// Two devices against one game server in a process of its own, over real sockets: each runs the app through the
// driver with --server, on a port of the test's own. Each script waits for what the other device does, so that
// every expect is a message that crossed the network.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempData.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

/// A loopback port that nobody listens on now.
int freePort() {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

bool listening(int port) {
    int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool up = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(client);
    return up;
}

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

Child device(const std::string& server, const TempData& data, const char* name, int seed, const std::string& script) {
    return Child({TAVLIN_DRIVE, "--server", server, "--home", "--seed", std::to_string(seed), "--data-dir",
                  data.dir() + "/" + name},
                 script);
}

// Seed 3 signs up as Omar Haddad, seed 4 as Lena Berg.
constexpr int kOmar = 3, kLena = 4;

// Omar waits for Lena's request, which the server names as hers, and accepts it on the chat panel's requests tab,
// where the newest request comes first. The tabs answer once the panel's first list has come. Then he finds her
// in the new chat picker by name and writes to her; his own bubble shows once the server has taken it.
constexpr const char* kOmarScript = R"(expect-scene HOME_SCENE 60
expect "Lena WANTS TO BE YOUR FRIEND" 90
tap 1905 980
expect "REQUESTS" 15
wait 3
tap 1198 1026
expect "NewsLayer/acceptFriendBtn.png" 20
tap "NewsLayer/acceptFriendBtn.png"
wait 5
tap "CHATS"
wait 2
tap "NEW CHAT"
expect "editbox" 10
wait 3
tap "editbox"
type "Lena"
key enter
wait 2
tap 1200 884
expect "chat_screen_text_box" 10
wait 3
tap "chat_screen_text_box"
type "hello from omar"
tap "SEND"
expect "hello from omar" 10
wait 2
)";

// Lena opens the newest player online, Omar, and asks him; his answer comes back as a banner. She closes his
// profile and, once he has had time to write, finds his message on her chat list's row.
constexpr const char* kLenaScript = R"(expect-scene HOME_SCENE 60
wait 3
tap 190 650
expect "Add Friend" 20
tap 2149 853
expect "Your friend request has been sent." 20
tap "OK"
expect "Cancel Request" 10
expect "Omar IS NOW YOUR FRIEND" 90
key back
wait 25
tap "chat-btn.png"
expect "hello from omar" 20
)";

}  // namespace

TEST(TwoDevices, BecomeFriendsThroughOneServerOverRealSockets) {
    // After becoming friends, one writes and the other reads it on her chat list.
    TempData data;
    const int port = freePort();
    Child server({TAVLIN_SERVER, "--port", std::to_string(port), "--data-dir", data.dir() + "/server"});
    ASSERT_TRUE(server.started());
    for (int i = 0; i < 500 && !listening(port); ++i) std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(listening(port)) << "the server did not listen on " << port;
    const std::string address = "http://127.0.0.1:" + std::to_string(port) + "/";

    Child omar = device(address, data, "omar", kOmar, kOmarScript);
    ASSERT_TRUE(omar.started());
    // Omar is at home, and the newest player online, before Lena looks.
    std::this_thread::sleep_for(10s);
    Child lena = device(address, data, "lena", kLena, kLenaScript);
    ASSERT_TRUE(lena.started());
    EXPECT_EQ(lena.wait(240s), 0) << "Lena's device: see the script's expects";
    EXPECT_EQ(omar.wait(240s), 0) << "Omar's device: see the script's expects";
}
