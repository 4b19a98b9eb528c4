#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "desktop/DesktopHost.h"
#include "desktop/ServerProcess.h"
#include "desktop/SocketLink.h"
#include "server/Backend.h"
#include "server/net/NetServer.h"
#include "server/store/DataFolderLock.h"
#include "tests/desktop/RecordingCore.h"
#include "tests/support/Stage.h"

namespace {

using desktop::DesktopHost;
using desktop::HostLink;
using desktop::ServerProcess;
using desktop::SocketLink;

constexpr auto kPatience = std::chrono::seconds(10);

/// The local server on a loopback port, served by a thread of its own as in a real run; it can be
/// stopped and started again on the same port.
class Loopback {
public:
    explicit Loopback(srv::NetOptions options = {}) : backend({}, clock, random), options(options) { listen(0); }
    ~Loopback() { stop(); }

    void listen(std::uint16_t port) {
        io.emplace(1);
        net.emplace(*io, backend, port, options);
        thread = std::thread([this] { io->run(); });
    }
    void stop() {
        if (!io) return;
        io->stop();
        thread.join();
        net.reset();
        io.reset();
    }
    std::string signUp() {
        auto reply = boost::json::parse(backend.api().handleBody("purpose=signUp&user_token=")).as_object();
        return std::string(reply.at("result").at("user_token").as_string());
    }

    srv::ManualClock clock;
    srv::SeededRandom random{5};
    srv::Backend backend;
    srv::NetOptions options;
    std::optional<boost::asio::io_context> io;
    std::optional<srv::NetServer> net;
    std::thread thread;
};

/// Runs frames until the core has been handed n calls. The link is real, so this waits on its thread.
bool framesUntil(Stage& stage, const RecordingCore& core, std::size_t n) {
    auto until = std::chrono::steady_clock::now() + kPatience;
    while (core.calls.size() < n) {
        if (std::chrono::steady_clock::now() > until) return false;
        stage.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool stateBecomes(const HostLink& link, HostLink::State state) {
    auto until = std::chrono::steady_clock::now() + kPatience;
    while (link.state() != state) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void signIn(DesktopHost& host, const std::string& token) {
    host.callFromC({{"funcName", "setPref"}, {"key", "loginToken"}, {"value", token}});
    host.callFromC({{"funcName", "getConnectionStatus"}});
}

// One listening socket that holds a port, as another program would.
struct HeldPort {
    HeldPort() {
        descriptor = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(descriptor, 1) != 0)
            ADD_FAILURE() << "no loopback port to hold";
        socklen_t length = sizeof address;
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~HeldPort() { close(descriptor); }
    int descriptor;
    std::uint16_t port;
};

/// Waits for a connection to a held port and closes it unanswered, as a port where no server speaks yet; false when
/// none comes within the patience.
bool turnAwayAConnection(const HeldPort& held) {
    pollfd waiting{held.descriptor, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) != 1) return false;
    const int connection = accept(held.descriptor, nullptr, nullptr);
    if (connection < 0) return false;
    close(connection);
    return true;
}

}  // namespace

TEST(DesktopLink, CommandsReachARealServerAndItsEventsReachTheCoreOnTheFrameThread) {
    Loopback server;
    const std::string token = server.signUp();
    Stage stage;
    RecordingCore core;
    SocketLink link("127.0.0.1", server.net->port(), "/ws");
    DesktopHost host(stage.data().dir(), {}, link, core);

    EXPECT_EQ(host.checkConnectionStatus(), "connection") << "a link still coming up is not lost";
    signIn(host, token);
    ASSERT_TRUE(framesUntil(stage, core, 1));
    EXPECT_EQ(core.calls[0], "event {cmd=connection, connectionStatus=true}");

    host.callFromC({{"funcName", "getUserBalance"}, {"getLive", "true"}});
    ASSERT_TRUE(framesUntil(stage, core, 2));
    EXPECT_TRUE(core.calls[1].starts_with("event {")) << core.calls[1];
    EXPECT_NE(core.calls[1].find("cmd=get-user-balance"), std::string::npos) << core.calls[1];
}

// The server's note arrives on the link's thread while frames run: the host decides what it means on the frame
// thread, where the video's state and the clock live (the thread sanitizer's build shows any other way).
TEST(DesktopLink, AVideoThatTheServerNotesCompletesAndTheNextIsReady) {
    Loopback server;
    const std::string token = server.signUp();
    Stage stage;
    RecordingCore core;
    SocketLink link("127.0.0.1", server.net->port(), "/ws");
    DesktopHost host(stage.data().dir(), {}, link, core);
    signIn(host, token);
    ASSERT_TRUE(framesUntil(stage, core, 1));

    host.showRewardVideoAd();
    stage.wait(static_cast<float>(DesktopHost::kVideoSeconds) + 0.1f);
    ASSERT_TRUE(framesUntil(stage, core, 3));
    EXPECT_EQ(core.calls[1], "video completed");
    EXPECT_EQ(core.calls[2], "video ready");
}

TEST(DesktopLink, ALostServerIsReportedAndTheLinkSignsInAgainWhenItIsBack) {
    Loopback server;
    const std::string token = server.signUp();
    const std::uint16_t port = server.net->port();
    Stage stage;
    RecordingCore core;
    SocketLink link("127.0.0.1", port, "/ws");
    DesktopHost host(stage.data().dir(), {}, link, core);
    signIn(host, token);
    ASSERT_TRUE(framesUntil(stage, core, 1));

    server.stop();
    ASSERT_TRUE(stateBecomes(link, HostLink::State::Lost));
    EXPECT_EQ(host.checkConnectionStatus(), "connectionLost");

    server.listen(port);
    ASSERT_TRUE(stateBecomes(link, HostLink::State::Up));
    EXPECT_EQ(host.checkConnectionStatus(), "connection");
    // Without signing in again the server would answer "false".
    host.callFromC({{"funcName", "getConnectionStatus"}});
    ASSERT_TRUE(framesUntil(stage, core, 2));
    EXPECT_EQ(core.calls[1], "event {cmd=connection, connectionStatus=true}");
}

// A player who only watches a table sends nothing for long: the server's pings keep his link, which answers them,
// though nothing else comes from it. Here the server gives up on a silent link after 300 ms rather than minutes.
TEST(DesktopLink, ALinkThatOnlyWatchesATableAnswersTheServersPingsAndStays) {
    Loopback server(srv::NetOptions{.linkIdleTimeout = std::chrono::milliseconds(300)});
    const std::string token = server.signUp();
    Stage stage;
    RecordingCore core;
    SocketLink link("127.0.0.1", server.net->port(), "/ws");
    DesktopHost host(stage.data().dir(), {}, link, core);
    signIn(host, token);
    ASSERT_TRUE(framesUntil(stage, core, 1));
    host.callFromC({{"funcName", "joinRoom"}, {"zoneName", "1000"}, {"roomName", "PRIVATE_ROOM"}, {"chairCount", "5"}});
    ASSERT_TRUE(framesUntil(stage, core, 2));  // at the table, watching

    // Ten pings answered: some fifteen idle timeouts' worth of silence from the player's side.
    constexpr int kPings = 10;
    const auto& traffic = server.net->traffic();
    const auto until = std::chrono::steady_clock::now() + kPatience;
    bool stayed = true;
    while (traffic.pongs < kPings && std::chrono::steady_clock::now() < until) {
        stayed = stayed && link.state() == HostLink::State::Up && traffic.links == 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(traffic.pongs.load(), kPings);
    EXPECT_TRUE(stayed) << "the link was lost, or came up again, while it watched";
    EXPECT_TRUE(server.backend.hub().isConnected(*server.backend.users().userForToken(token)));
}

TEST(DesktopLink, CommandsSentBeforeTheServerListensWaitForIt) {
    HeldPort held;  // the server's port, where nobody speaks until the server takes it
    const std::uint16_t port = held.port;
    Stage stage;
    RecordingCore core;
    SocketLink link("127.0.0.1", port, "/ws");
    DesktopHost host(stage.data().dir(), {}, link, core);
    host.callFromC({{"funcName", "getConnectionStatus"}});
    // The link tries again only once it has given up the attempt before: after a second one it has failed once.
    ASSERT_TRUE(turnAwayAConnection(held));
    ASSERT_TRUE(turnAwayAConnection(held));
    EXPECT_EQ(host.checkConnectionStatus(), "connection") << "never up, so not lost";
    close(held.descriptor);
    held.descriptor = -1;

    Loopback server;
    server.stop();
    server.listen(port);
    ASSERT_TRUE(framesUntil(stage, core, 1));
    EXPECT_EQ(core.calls[0], "event {cmd=connection, connectionStatus=false}") << "not signed in";
}

TEST(DesktopServerProcess, ABusyPortGivesOneLineThatSaysWhatToDo) {
    HeldPort held;
    TempData data;
    std::string error;
    auto server = ServerProcess::start(TAVLIN_SERVER, held.port, data.dir(), false, &error);
    EXPECT_FALSE(server);
    EXPECT_EQ(error, "port " + std::to_string(held.port) +
                         " on 127.0.0.1 is in use, perhaps by another Tavlin; close it, or play against its server "
                         "with --server http://127.0.0.1:" +
                         std::to_string(held.port) + "/ and another --data-dir");
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(DesktopServerProcess, ADataFolderInUseGivesTheServersOwnLine) {
    TempData data;
    srv::DataFolderLock inUse(data.dir());
    HeldPort probe;
    const std::uint16_t port = probe.port;
    close(probe.descriptor);
    probe.descriptor = -1;
    std::string error;
    EXPECT_FALSE(ServerProcess::start(TAVLIN_SERVER, port, data.dir(), false, &error));
    EXPECT_TRUE(error.starts_with("The data folder ")) << error;
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(DesktopServerProcess, StartsTheServerAndStopsItAgain) {
    TempData data;
    HeldPort probe;
    const std::uint16_t port = probe.port;
    close(probe.descriptor);
    probe.descriptor = -1;
    std::string error;
    {
        auto server = ServerProcess::start(TAVLIN_SERVER, port, data.dir(), false, &error);
        ASSERT_TRUE(server) << error;
        EXPECT_TRUE(ServerProcess::portBusy(port));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data.dir()) / "server.sqlite"));
    }
    EXPECT_FALSE(ServerProcess::portBusy(port));
}

TEST(DesktopDataFolder, ASecondWindowOnTheSameFolderIsRefused) {
    TempData data;
    std::string error;
    auto first = desktop::DataFolderLock::take(data.dir(), &error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(desktop::DataFolderLock::take(data.dir(), &error));
    EXPECT_EQ(error, "the data folder " + data.dir() +
                         " is in use by another Tavlin window; close that one, or pass --data-dir with another folder");
    first.reset();
    EXPECT_TRUE(desktop::DataFolderLock::take(data.dir(), &error));
}
