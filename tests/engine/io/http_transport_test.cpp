/*
 * Runs the libcurl transport against a small server on the loopback address, so that real sockets,
 * headers and limits are tried without an outside network. The server picks its answer from the
 * path alone, and a test asks for the path whose behaviour it needs. All tests but the last call
 * the transport directly and get the reply as a return value; the last goes through the Http
 * client and a Director frame.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Http.h"
#include "engine/scene/Director.h"
#include "tests/engine/io/LoopbackServer.h"

using eng::CurlTransport;
using eng::Http;
using eng::HttpRequest;
using eng::HttpResponse;

namespace {

// Takes what stands between the first two spaces: in "GET /ok HTTP/1.1" start is 4 and the next
// space is at 7, which gives the three characters "/ok".
std::string pathOf(const std::string& request) {
    const auto start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

/// Answers by path: /ok, /error, /hang-up, /stall, /big (2 MB with a length), /chunked (2 MB without one).
std::string answerByPath(const std::string& request) {
    const std::string path = pathOf(request);
    if (path == "/error") return LoopbackServer::reply(500, "server trouble");
    if (path == "/hang-up") return LoopbackServer::kHangUp;
    if (path == "/stall") return LoopbackServer::kStall;
    if (path == "/big") return LoopbackServer::reply(200, std::string(2 << 20, 'b'));
    if (path == "/chunked") {
        std::string out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        const std::string chunk(64 << 10, 'c');
        // Chunk sizes are written in hexadecimal: 10000 is 65,536, the length of the chunk.
        // Thirty-two of them make 2,097,152 bytes, as many as /big sends, and the chunk of size 0
        // ends the body.
        for (int i = 0; i < 32; ++i) out += "10000\r\n" + chunk + "\r\n";
        return out + "0\r\n\r\n";
    }
    if (path == "/redirect-to-file") return LoopbackServer::reply(302, "", "Location: file:///etc/hostname\r\n");
    return LoopbackServer::reply(200, "hello from " + path);
}

class HttpTransportTest : public testing::Test {
protected:
    HttpResponse fetch(const HttpRequest& request) { return curl.perform(request); }

    LoopbackServer server{answerByPath};
    CurlTransport curl;
};

}  // namespace

TEST_F(HttpTransportTest, GetsAndPostsFormsAndBodilessPosts) {
    HttpResponse got = fetch(HttpRequest::get(server.url("/ok")));
    EXPECT_EQ(got.code, 200);
    EXPECT_TRUE(got.success);
    EXPECT_EQ(got.body, "hello from /ok");
    EXPECT_EQ(got.error, "");

    fetch(HttpRequest::post(server.url("/form"), {{"purpose", "getUsersList"}, {"page_index", "2"}}));
    fetch(HttpRequest::postEmpty(server.url("/empty")));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix.
    EXPECT_EQ(requests[0].rfind("GET /ok HTTP/1.1\r\n", 0), 0u);
    EXPECT_EQ(requests[1].rfind("POST /form HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(requests[1].find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    // The body begins four characters after the start of the blank line that ends the headers.
    EXPECT_EQ(requests[1].substr(requests[1].find("\r\n\r\n") + 4), "purpose=getUsersList&page_index=2");
    EXPECT_EQ(requests[2].rfind("POST /empty HTTP/1.1\r\n", 0), 0u);
    // The length of zero is stated, so the server knows that no body will follow.
    EXPECT_NE(requests[2].find("Content-Length: 0\r\n"), std::string::npos);
    EXPECT_EQ(requests[2].substr(requests[2].find("\r\n\r\n") + 4), "");
}

TEST_F(HttpTransportTest, AnErrorStatusIsStillASuccessfulTransfer) {
    HttpResponse r = fetch(HttpRequest::get(server.url("/error")));
    EXPECT_EQ(r.code, 500);
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.body, "server trouble");
}

TEST_F(HttpTransportTest, NoStatusGivesMinusOne) {
    HttpRequest stalled = HttpRequest::get(server.url("/stall"));
    stalled.totalTimeout = std::chrono::milliseconds(300);
    // The server is started only to get a port number and is destroyed as the lambda returns, so
    // nothing should be listening there when the request is made.
    const int closedPort = [] {
        LoopbackServer gone{answerByPath};
        return gone.port();
    }();
    // The redirect does bring a status of 302, but its target is a file: address, so the transfer
    // as a whole counts as failed.
    for (const HttpRequest& request : {HttpRequest::get(server.url("/hang-up")), stalled,
                                       HttpRequest::get("http://127.0.0.1:" + std::to_string(closedPort) + "/"),
                                       HttpRequest::get(server.url("/redirect-to-file"))}) {
        HttpResponse r = fetch(request);
        EXPECT_EQ(r.code, -1) << request.url;
        EXPECT_FALSE(r.success) << request.url;
        EXPECT_FALSE(r.error.empty()) << request.url;
    }
}

TEST_F(HttpTransportTest, ABodyOverTheLimitFails) {
    for (const char* path : {"/big", "/chunked"}) {
        HttpRequest request = HttpRequest::get(server.url(path));
        // Half of what the server sends. The excess can be known from the stated length for /big,
        // but only by counting what arrives for /chunked.
        request.maxBodyBytes = 1 << 20;
        HttpResponse r = fetch(request);
        EXPECT_EQ(r.code, -1) << path;
        EXPECT_FALSE(r.success) << path;
        EXPECT_EQ(r.body, "") << path;

        // A body of just the limit passes, and the chunk framing does not count towards it.
        request.maxBodyBytes = 2 << 20;  // exactly enough
        r = fetch(request);
        EXPECT_EQ(r.code, 200) << path;
        EXPECT_EQ(r.body.size(), std::size_t{2} << 20) << path;
    }
}

TEST_F(HttpTransportTest, TheClientDeliversRealRepliesOnTheFrame) {
    Http& http = Http::get();
    http.setTransport(nullptr);  // libcurl
    std::vector<std::string> heard;
    http.send(nullptr, HttpRequest::get(server.url("/first")), [&](const HttpResponse& r) { heard.push_back(r.body); });
    http.sendImmediate(nullptr, HttpRequest::get(server.url("/hang-up")),
                       [&](const HttpResponse& r) { heard.push_back(std::to_string(r.code)); });
    http.waitIdle();
    eng::Director::get().frame(0);
    // The queued and the immediate request run side by side, so either may complete first; sorting
    // makes the comparison independent of that.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"-1", "hello from /first"}));
    http.shutdown();
}
