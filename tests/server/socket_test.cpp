/*
 * Talks to the server over real loopback TCP, through plain HTTP, web socket links and raw bytes,
 * and checks the limits that end a connection. In most tests the server runs on a thread of its
 * own while the test's thread is the client and makes blocking calls. The server's counters can
 * therefore trail what the client has seen, and the tests poll for them with a deadline. Links log
 * in with the token that a signUp request over HTTP returned.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <variant>
#include <vector>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "server/Backend.h"
#include "server/LocalServer.h"
#include "server/StartError.h"
#include "server/net/NetServer.h"
#include "wire/Wire.h"

namespace srv {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using tcp = boost::asio::ip::tcp;

/// The server on a loopback port of its own, served by one thread as in a real run.
class Loopback : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, which net.port() then tells. The thread is the last
    // member, so io.run() starts when all it touches is built; io needs work by then, as run()
    // returns at once without any.
    Loopback() : backend({}, clock, random), net(io, backend, 0), thread([this] { io.run(); }) {}
    ~Loopback() override {
        // Stopping makes run() return even while sessions are open. The join has to come before
        // the members are destroyed: a thread still joinable would end the program, and net and io
        // must not go while the thread is inside them.
        io.stop();
        thread.join();
    }

    // Opens a new connection for each request, so no test depends on what an earlier request left
    // on one. The 11 is HTTP/1.1.
    http::response<http::string_body> request(http::verb verb, const std::string& target, const std::string& body) {
        boost::asio::io_context client;
        beast::tcp_stream stream(client);
        stream.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), net.port()));
        http::request<http::string_body> out(verb, target, 11);
        out.set(http::field::host, "127.0.0.1");
        if (!body.empty()) out.set(http::field::content_type, "application/x-www-form-urlencoded");
        out.body() = body;
        // Sets Content-Length from the body, so the body has to be in place first.
        out.prepare_payload();
        http::write(stream, out);
        beast::flat_buffer buffer;
        http::response<http::string_body> in;
        http::read(stream, buffer, in);
        return in;  // NOLINT(clang-analyzer-cplusplus.Move): the read fills it; nothing moved it
    }

    boost::json::object api(const std::string& body) {
        const auto reply = request(http::verb::post, "/api", body);
        // An ASSERT would not compile here, since it returns without a value from a function that
        // must return an object. After a status other than 200 the body is therefore still parsed.
        EXPECT_EQ(reply.result(), http::status::ok);
        return boost::json::parse(reply.body()).as_object();
    }

    // The clock and the random source come before the backend, which is built from them, and so
    // outlive it too.
    ManualClock clock;
    SeededRandom random{11};
    Backend backend;
    boost::asio::io_context io{1};  // after the backend, which its sessions still reach as they die
    NetServer net;
    std::thread thread;
};

TEST_F(Loopback, TheWebApiAndPicturesAnswerOverHttp) {
    const auto reply = api("device_id=desk+top%20one&purpose=signUp&user_token=");
    ASSERT_EQ(reply.at("status").as_int64(), 1);
    const std::string token(reply.at("result").at("user_token").as_string());
    const auto details = api("purpose=userDetails&user_token=" + token);
    EXPECT_EQ(details.at("result").at("user_token").as_string(), token);

    const auto picture = request(http::verb::post, "/up/uploads/resources_hd/theme1/table.png", "");
    EXPECT_EQ(picture.result(), http::status::ok);
    EXPECT_TRUE(picture.body().starts_with("\x89PNG"));
    EXPECT_EQ(request(http::verb::get, "/up/uploads/nothing/here.png", "").result(), http::status::not_found);

    // Goes through request() and not api(), because api() expects a 200 and a body of this size
    // gets a 413.
    const auto huge = request(http::verb::post, "/api", "purpose=signUp&x=" + std::string(2 * 1024 * 1024, 'a'));
    EXPECT_EQ(boost::json::parse(huge.body()).at("status").as_int64(), 0);
}

// Over the wire as in memory: the transport refuses the largest bodies unread, with the answer the web API
// gives the smaller ones it refuses.
TEST_F(Loopback, EveryBodyTooLargeGetsHttp413AndOneJson) {
    // The form's start adds 17 bytes to each size, so kMaxApiBody + 1 makes a body 18 bytes past
    // that limit. The others are 2 MiB, one just past the upload limit, 8 MiB and 40 MiB.
    for (const std::size_t size :
         {kMaxApiBody + 1, std::size_t(2) << 20, kMaxUploadBody + 1, std::size_t(8) << 20, std::size_t(40) << 20}) {
        SCOPED_TRACE(size);
        // The client writes the whole body before it reads, and a failed write throws. The test
        // thus also needs the connection to take a 40 MiB body to its end, or the client would
        // never get to the 413.
        const auto reply = request(http::verb::post, "/api", "purpose=signUp&x=" + std::string(size, 'a'));
        EXPECT_EQ(reply.result(), http::status::payload_too_large);
        EXPECT_EQ(reply.body(), ApiServer::tooLargeReply());
    }
}

TEST_F(Loopback, TheRealTimeLinkSpeaksJsonRecordsOverAWebSocket) {
    const std::string token(api("purpose=signUp&user_token=").at("result").at("user_token").as_string());

    boost::asio::io_context client;
    beast::websocket::stream<beast::tcp_stream> link(client);
    beast::get_lowest_layer(link).connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), net.port()));
    link.handshake("127.0.0.1", "/ws");
    link.text(true);
    // Takes the next message on the link as the answer. That holds here because this is the one
    // client, so no notices about others come in between.
    const auto exchange = [&](const Record& command) {
        link.write(boost::asio::buffer(encodeCommand(command)));
        beast::flat_buffer buffer;
        link.read(buffer);
        return decodeEvent(beast::buffers_to_string(buffer.data()));
    };
    EXPECT_EQ(exchange({{"funcName", "getConnectionStatus"}}),
              Event(Record{{"cmd", "connection"}, {"connectionStatus", "false"}}));
    // No answer is read for this command or for the bad text after it. Had either been answered,
    // the next exchange would read that message in place of the connection status, and fail.
    link.write(boost::asio::buffer(encodeCommand({{"funcName", "setPref"}, {"key", "loginToken"}, {"value", token}})));
    link.write(boost::asio::buffer(std::string("not a record")));  // ignored, the link stays up
    EXPECT_EQ(exchange({{"funcName", "getConnectionStatus"}}),
              Event(Record{{"cmd", "connection"}, {"connectionStatus", "true"}}));
    // Sends the close frame and waits for the server's own, so the link ends in order and not by a
    // dropped socket.
    link.close(beast::websocket::close_code::normal);
}

/// Waits, on the wall clock, for what the server's thread does; false when it has not happened within ten seconds.
bool becomes(const std::function<bool()>& done) {
    // The steady clock is not moved when the system time is set, so the deadline holds. The
    // condition is tried before the first sleep, so one already met costs no wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A client that sends and never reads: what waits for it stays within its bound, the server cuts it off, and what
// waited is freed. It used to pile up without end, some 400 MB for 300,000 lobby questions, and stay.
TEST_F(Loopback, ASocketThatNeverReadsIsCutOffAndWhatWaitedForItFreed) {
    const std::string token(api("purpose=signUp&user_token=").at("result").at("user_token").as_string());
    boost::asio::io_context client;
    beast::websocket::stream<beast::tcp_stream> link(client);
    beast::get_lowest_layer(link).connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), net.port()));
    link.handshake("127.0.0.1", "/ws");
    link.text(true);
    link.write(boost::asio::buffer(encodeCommand({{"funcName", "setPref"}, {"key", "loginToken"}, {"value", token}})));
    const std::string question = encodeCommand({{"funcName", "getLobbyTables"},
                                                {"zoneName", "1000"},
                                                {"gameType", "POKER"},
                                                {"chairCount", "9"},
                                                {"roomSpeedType", "NORMAL"},
                                                {"roomFullStatus", "SHOW"}});
    // Just an upper bound that ends the loop when the server never cuts the link; the check on
    // error then fails and tells how many questions went out.
    constexpr int kQuestions = 300'000;
    int sent = 0;
    std::size_t mostWaiting = 0;
    // Being cut off is the expected end here, so the writes report into an error code and do not
    // throw.
    beast::error_code error;
    while (sent < kQuestions && !error) {
        link.write(boost::asio::buffer(question), error);
        if (!error) ++sent;
        // Has to be sampled while sending, because the backlog is freed with the link and reads 0
        // afterwards. The samples may miss a short peak between two writes, so this is the highest
        // seen, not the highest reached.
        mostWaiting = std::max(mostWaiting, net.traffic().backlogBytes.load());
    }
    EXPECT_TRUE(error) << "the server took all " << sent << " questions of a client that read no answer";
    EXPECT_LE(mostWaiting, kMaxLinkBacklog);
    EXPECT_EQ(net.traffic().linksCutForBacklog.load(), 1);
    // The client's write can fail before the server has let go of the session, so the count is
    // awaited. The backlog is read after that, when no session is left to hold any.
    EXPECT_TRUE(becomes([&] { return net.traffic().links == 0; })) << "the session outlived its socket";
    EXPECT_EQ(net.traffic().backlogBytes.load(), 0U);
    // The user's login goes with his link: the hub must no longer count him as connected.
    EXPECT_FALSE(backend.hub().isConnected(*backend.users().userForToken(token)));
    // The server goes on for everyone else.
    EXPECT_EQ(api("purpose=getOffers").at("status").as_int64(), 1);
}

// Fifty clients at once, each asking the lobby over and over and reading as it goes: every answer comes, and the
// bound on what waits cuts off none of them.
TEST_F(Loopback, FiftyClientsAtOnceAreAllAnsweredAndNoneIsCutOff) {
    constexpr int kClients = 50;
    constexpr int kQuestions = 40;
    // All accounts are made one by one on this thread before the first link opens, so the threads
    // below do nothing but talk over their links.
    std::vector<std::string> tokens;
    for (int i = 0; i < kClients; ++i) {
        tokens.emplace_back(api("purpose=signUp&user_token=").at("result").at("user_token").as_string());
    }
    std::atomic<int> answered{0};
    std::vector<std::thread> clients;
    for (const auto& token : tokens) {
        // Each thread keeps its own copy of the token. The rest is captured by reference, which
        // holds because the threads are joined before this function's variables go.
        clients.emplace_back([&, token] {
            boost::asio::io_context client;
            beast::websocket::stream<beast::tcp_stream> link(client);
            beast::get_lowest_layer(link).connect(
                tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), net.port()));
            link.handshake("127.0.0.1", "/ws");
            link.text(true);
            link.write(
                boost::asio::buffer(encodeCommand({{"funcName", "setPref"}, {"key", "loginToken"}, {"value", token}})));
            const std::string question = encodeCommand({{"funcName", "getLobbyTables"},
                                                        {"zoneName", "1000"},
                                                        {"gameType", "POKER"},
                                                        {"chairCount", "9"},
                                                        {"roomSpeedType", "NORMAL"},
                                                        {"roomFullStatus", "SHOW"}});
            // The next question goes out when the last one is answered, so a client never has more
            // than one open. That keeps its backlog small, unlike the client above that never
            // reads.
            for (int i = 0; i < kQuestions; ++i) {
                link.write(boost::asio::buffer(question));
                // Presence notices of the others may come between; the lobby's answer is the one with tables.
                for (;;) {
                    beast::flat_buffer buffer;
                    link.read(buffer);
                    const auto event = decodeEvent(beast::buffers_to_string(buffer.data()));
                    // The event is tested first, because decodeEvent can come back empty.
                    if (event && std::holds_alternative<TableList>(*event)) break;
                }
                ++answered;
            }
            link.close(beast::websocket::close_code::normal);
        });
    }
    for (auto& client : clients) client.join();
    // 50 clients with 40 questions each make 2,000 answers.
    EXPECT_EQ(answered.load(), kClients * kQuestions);
    EXPECT_EQ(net.traffic().linksCutForBacklog.load(), 0);
    // A client's close can finish before the server has dropped the session, so both counters are
    // awaited and not read once.
    EXPECT_TRUE(becomes([&] { return net.traffic().links == 0 && net.traffic().backlogBytes == 0; }));
}

// A link that answers no ping (it reads nothing) and sends nothing is closed after the idle time, here 200 ms, and
// its session goes.
TEST(LinkIdle, ALinkThatAnswersNoPingIsClosed) {
    ManualClock clock;
    SeededRandom random{3};
    Backend backend({}, clock, random);
    boost::asio::io_context io{1};
    // A server of its own, because the fixture's runs with the default options. The 200 ms pass in
    // real time; nothing in this test moves the manual clock.
    NetServer net(io, backend, 0, NetOptions{.linkIdleTimeout = std::chrono::milliseconds(200)});
    std::thread thread([&] { io.run(); });
    {
        boost::asio::io_context client;
        beast::websocket::stream<beast::tcp_stream> link(client);
        beast::get_lowest_layer(link).connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), net.port()));
        link.handshake("127.0.0.1", "/ws");
        // The link must be seen to arrive first. Without this step the wait for zero links could
        // succeed before the server had counted the link at all.
        ASSERT_TRUE(becomes([&] { return net.traffic().links == 1; }));
        // Beast answers a ping from within a read, and this client never calls one, so no pong
        // goes out although the socket stays open.
        EXPECT_TRUE(becomes([&] { return net.traffic().links == 0; })) << "a silent link stays";
        EXPECT_EQ(net.traffic().pongs.load(), 0);
    }
    io.stop();
    thread.join();
}

// One message past its limit ends the link, before the server has held more of it than the limit.
TEST_F(Loopback, ALinkMessagePastItsLimitEndsTheLink) {
    boost::asio::io_context client;
    beast::websocket::stream<beast::tcp_stream> link(client);
    beast::get_lowest_layer(link).connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), net.port()));
    link.handshake("127.0.0.1", "/ws");
    link.text(true);
    // The padding stops 100 bytes short of the limit to leave room for the rest of the record, so
    // the encoded message as a whole still fits.
    link.write(boost::asio::buffer(
        encodeCommand({{"funcName", "getConnectionStatus"}, {"pad", std::string(kMaxLinkMessage - 100, 'a')}})));
    beast::flat_buffer buffer;
    link.read(buffer);  // within the limit: answered
    beast::error_code error;
    // The write may succeed, when the bytes merely reach the socket's buffers, or fail, when the
    // server has closed by then. After a success the read has to bring the error.
    link.write(boost::asio::buffer(std::string(kMaxLinkMessage + 1, 'a')), error);
    if (!error) link.read(buffer, error);
    EXPECT_TRUE(error);
    EXPECT_TRUE(becomes([&] { return net.traffic().links == 0; }));
}

/// Sends the bytes as they are and reads the answer until the server closes.
http::response<http::string_body> rawExchange(std::uint16_t port, const std::string& bytes) {
    boost::asio::io_context client;
    beast::tcp_stream stream(client);
    stream.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
    stream.expires_after(std::chrono::seconds(20));
    // Written as raw bytes, because the library's own request type is built to send well-formed
    // framing.
    boost::asio::write(stream, boost::asio::buffer(bytes));
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    beast::error_code error;
    http::read(stream, buffer, parser, error);
    EXPECT_FALSE(error) << "no HTTP answer: " << error.message();
    char byte = 0;
    // The answer is complete by now, so one more read tells how the connection stands: end of file
    // means the server closed it, while another byte or a reset fails the check.
    stream.read_some(boost::asio::buffer(&byte, 1), error);
    EXPECT_EQ(error, boost::asio::error::eof) << "the connection stays open";
    return parser.release();
}

// A request whose framing cannot be read, or whose header has no end, is answered, in the usual JSON, and closed.
TEST_F(Loopback, BadFramingGetsAnAnswerBeforeTheClose) {
    // Holds the request line and the host; each case adds its own header lines and the blank line
    // that ends them.
    const std::string start = "POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // This form is 17 bytes long, so the doubled length below is refused although both values are
    // right.
    const std::string form = "purpose=getOffers";
    std::string manyLines;
    // Each line is only 13 to 17 bytes, but together they come to about 329 kB, so it is the whole
    // header that is too large and not one line.
    for (int i = 0; i < 20'000; ++i) manyLines += "X-Line-" + std::to_string(i) + ": a\r\n";
    const struct {
        const char* what;
        std::string bytes;
        http::status status;
    } cases[] = {
        {"a negative length", start + "Content-Length: -5\r\n\r\n" + form, http::status::bad_request},
        {"a doubled length", start + "Content-Length: 17\r\nContent-Length: 17\r\n\r\n" + form,
         http::status::bad_request},
        {"two lengths that differ", start + "Content-Length: 17\r\nContent-Length: 3\r\n\r\n" + form,
         http::status::bad_request},
        {"a length that is no number", start + "Content-Length: seventeen\r\n\r\n" + form, http::status::bad_request},
        {"a header line of 2 MiB", start + "X-Long: " + std::string(2 << 20, 'a') + "\r\n\r\n",
         http::status::request_header_fields_too_large},
        {"20,000 header lines", start + manyLines + "\r\n", http::status::request_header_fields_too_large},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = rawExchange(net.port(), c.bytes);
        EXPECT_EQ(reply.result(), c.status);
        EXPECT_EQ(reply[http::field::content_type], "application/json");
        // With an error code, an answer that is no JSON fails with its text shown and does not
        // throw.
        boost::system::error_code error;
        const auto json = boost::json::parse(reply.body(), error);
        ASSERT_FALSE(error) << reply.body();
        EXPECT_EQ(json.at("status").as_int64(), 0);
        // The JSON repeats the HTTP status, 400 or 431 here, for a client that looks at the body
        // alone.
        EXPECT_EQ(json.at("statusCode").as_int64(), static_cast<int>(c.status));
        EXPECT_FALSE(json.at("message").as_string().empty());
    }
    // A header within its limit is read as usual.
    const auto fine = rawExchange(net.port(), start + "X-Long: " + std::string(kMaxHeaderBytes / 2, 'a') +
                                                  "\r\nConnection: close\r\nContent-Length: 17\r\n\r\n" + form);
    // The request above asks for "Connection: close" because rawExchange waits for the end of
    // file. The refused requests get that close without asking.
    EXPECT_EQ(fine.result(), http::status::ok);
    EXPECT_EQ(boost::json::parse(fine.body()).at("status").as_int64(), 1);
}

TEST(LocalServerThread, ServesOnThePortItGotAndNamesItInAddresses) {
    const auto folder = std::filesystem::temp_directory_path() / ("tavlin-local-" + std::to_string(::getpid()));
    {
        // The test runs no io_context or thread for this server, so the blocking read below
        // returns only if LocalServer serves by itself. The inner scope destroys it before its
        // data folder is removed.
        LocalServer server({.port = 0, .dataDir = folder});
        ASSERT_NE(server.port(), 0);
        EXPECT_EQ(server.apiAddress(), "http://127.0.0.1:" + std::to_string(server.port()) + "/api");

        boost::asio::io_context client;
        beast::tcp_stream stream(client);
        stream.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), server.port()));
        http::request<http::string_body> out(http::verb::post, "/api", 11);
        out.body() = "purpose=signUp";
        out.prepare_payload();
        http::write(stream, out);
        beast::flat_buffer buffer;
        http::response<http::string_body> in;
        http::read(stream, buffer, in);
        const auto online = boost::json::parse(in.body()).at("result").at("online").as_array();
        ASSERT_FALSE(online.empty());
        // The port is known only at run time, so the picture addresses in a reply have to be built
        // from the server's own address.
        EXPECT_TRUE(std::string(online[0].at("profile_image").as_string()).starts_with(server.gameAddress()));
    }
    std::filesystem::remove_all(folder);
}

TEST_F(Loopback, ASecondServerOnTheSamePortSaysWhatToDo) {
    boost::asio::io_context other;
    try {
        // The other io_context is never run, so the failure has to come from the constructor
        // itself. An exception of another type is not caught here and fails the test.
        NetServer second(other, backend, net.port());
        ADD_FAILURE() << "two servers listen on one port";
    } catch (const StartError& error) {
        EXPECT_NE(std::string(error.what()).find("--port"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace srv
