// The app's start as a player meets it: what it says when the game server's port or its data folder is
// taken. Both end before a window would open.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "desktop/ServerProcess.h"
#include "server/Config.h"
#include "tests/desktop/ChildProcess.h"
#include "tests/support/TempData.h"

using namespace std::chrono_literals;

namespace {

// The app with its errors on the readable output.
desktop_test::ChildProcess app(const std::string& arguments) {
    return desktop_test::ChildProcess({"sh", "-c", std::string("exec ") + TAVLIN_DESKTOP + " " + arguments + " 2>&1"});
}

}  // namespace

TEST(DesktopStart, ATakenServerPortGivesOneLineThatSaysWhatToDo) {
    // Whoever holds the fixed port, this test's socket or another Tavlin, the app must say the same.
    int holder = socket(AF_INET, SOCK_STREAM, 0);
    int reuse = 1;  // a recent server's closed connections must not keep the test from holding the port
    setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(srv::kDefaultPort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) listen(holder, 1);
    ASSERT_TRUE(desktop::ServerProcess::portBusy(srv::kDefaultPort));

    TempData data;
    auto run = app("--data-dir '" + data.dir() + "'");
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.readLine(10s),
              "tavlin: port 47800 on 127.0.0.1 is in use, perhaps by another Tavlin; close it, or play against its "
              "server with --server http://127.0.0.1:47800/ and another --data-dir");
    EXPECT_EQ(run.readLine(2s), std::nullopt);
    EXPECT_EQ(run.wait(5s), 1);
    close(holder);
}

TEST(DesktopStart, ADataFolderInUseGivesOneLineThatSaysWhatToDo) {
    TempData data;
    std::string error;
    auto inUse = desktop::DataFolderLock::take(data.dir(), &error);
    ASSERT_TRUE(inUse) << error;
    auto run = app("--data-dir '" + data.dir() + "' --server http://127.0.0.1:1/");
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.readLine(10s), "tavlin: the data folder " + data.dir() +
                                     " is in use by another Tavlin window; close that one, or pass --data-dir with "
                                     "another folder");
    EXPECT_EQ(run.wait(5s), 1);
}
