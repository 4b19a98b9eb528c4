/*
 * Drives the shared Http client against a scripted FakeTransport, so that order, overlap and
 * failure are set by the test and not by a network. A test sends requests, holds or releases
 * chosen addresses, waits for the transfers to end and then runs a Director frame, because
 * completions are delivered only there. The completions made by send() append to three vectors,
 * which the assertions read. The client outlives each test, so the fixture hands it a new
 * transport before the test and empties it afterwards.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Http.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "tests/engine/io/FakeTransport.h"

using eng::Http;
using eng::HttpRequest;
using eng::HttpResponse;

namespace {

const std::string kBase = "http://api.test/";

class HttpTest : public testing::Test {
protected:
    void SetUp() override { http.setTransport(transport); }
    // Completions capture the fixture, so whatever is still pending is cancelled before the
    // vectors they write to are destroyed. Synchronous mode is switched back because the next test
    // uses the same client.
    void TearDown() override {
        http.setSynchronous(false);
        http.cancelAll();
        http.shutdown();
        http.setTransport(nullptr);
    }

    /// Sends to kBase + path and notes the path when (and if) the completion runs.
    Http::RequestId send(const std::string& path, bool immediate = false, eng::Node* owner = nullptr,
                         std::string tag = {}) {
        HttpRequest request = HttpRequest::post(kBase + path, {{"purpose", path}});
        request.tag = std::move(tag);
        // The path is captured by copy, since the completion runs in a later frame, when the
        // caller's string may be gone. The three vectors grow together here, so one index
        // describes one reply in each.
        auto done = [this, path](const HttpResponse& reply) {
            heard.push_back(path);
            replies.push_back(reply);
            threads.push_back(std::this_thread::get_id());
        };
        return immediate ? http.sendImmediate(owner, std::move(request), done)
                         : http.send(owner, std::move(request), done);
    }

    /// Lets every transfer end, then runs a frame to deliver what they posted.
    void settle() {
        http.waitIdle();
        eng::Director::get().frame(0);
    }

    Http& http = Http::get();
    // The fixture keeps its own pointer, so a test can still ask what this transport started after
    // the client has been given another.
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    std::vector<std::string> heard;
    std::vector<HttpResponse> replies;
    std::vector<std::thread::id> threads;
};

}  // namespace

TEST_F(HttpTest, QueuedRequestsRunOneAtATimeInOrderAndCompleteOnTheFrameThread) {
    for (const char* path : {"a", "b", "c", "d", "e"}) send(path);
    http.waitIdle();
    EXPECT_TRUE(heard.empty());  // nothing arrives between frames
    eng::Director::get().frame(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(transport->started(),
              (std::vector<std::string>{kBase + "a", kBase + "b", kBase + "c", kBase + "d", kBase + "e"}));
    // The order of starting alone would not rule out overlap; a peak of one transfer does.
    EXPECT_EQ(transport->maxConcurrent(), 1);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(replies[2].code, 200);
    EXPECT_TRUE(replies[2].success);
    EXPECT_EQ(replies[2].body, "reply to " + kBase + "c");
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpTest, ImmediateRequestsOvertakeTheQueueAndRunInParallel) {
    // Held before it is sent, so that it cannot finish early and let "queued 2" start.
    transport->hold(kBase + "queued 1");
    send("queued 1");
    send("queued 2");
    transport->waitStarted(kBase + "queued 1");

    transport->hold(kBase + "now 1");
    transport->hold(kBase + "now 2");
    const auto now1 = send("now 1", /*immediate=*/true);
    const auto now2 = send("now 2", /*immediate=*/true);
    transport->waitStarted(kBase + "now 1");
    transport->waitStarted(kBase + "now 2");
    // Released against the order of sending: "now 2" can finish first only if it does not wait for
    // "now 1".
    transport->release(kBase + "now 2");
    // Waiting for this one id is needed, as waitIdle() would also wait for the two transfers that
    // are still held.
    http.waitFor(now2);  // while "now 1" and "queued 1" still run
    eng::Director::get().frame(0);
    EXPECT_EQ(heard, std::vector<std::string>{"now 2"});

    transport->release(kBase + "now 1");
    http.waitFor(now1);
    eng::Director::get().frame(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"now 2", "now 1"}));
    EXPECT_EQ(transport->started().size(), 3u);  // "queued 2" waits behind "queued 1"

    transport->release(kBase + "queued 1");
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"now 2", "now 1", "queued 1", "queued 2"}));
    EXPECT_EQ(transport->maxConcurrent(), 3);  // one queued transfer and two immediate ones
}

TEST_F(HttpTest, CancellingDropsQueuedRequestsAndSilencesRunningOnes) {
    // Holding the first request keeps the other four in the queue, so the cancels below meet one
    // running transfer and several that have not begun.
    transport->hold(kBase + "running");
    const auto running = send("running");
    const auto queued = send("queued");
    send("kept");
    send("tagged 1", false, nullptr, "lobby");
    send("tagged 2", false, nullptr, "lobby");
    transport->waitStarted(kBase + "running");

    http.cancel(queued);
    http.cancel(running);
    http.cancel(running);  // twice is harmless
    http.cancel(987654);   // so is an id never given
    http.cancelTag("lobby");
    http.cancelTag("no such tag");
    transport->release(kBase + "running");
    settle();

    EXPECT_EQ(heard, std::vector<std::string>{"kept"});
    // The running request had already reached the transport and so stays in this list, though its
    // completion was dropped. The queued and the tagged ones were removed before they began.
    EXPECT_EQ(transport->started(), (std::vector<std::string>{kBase + "running", kBase + "kept"}));
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpTest, ACancelBetweenTheTransferAndTheFrameIsStillHonoured) {
    const auto late = send("late");
    const auto quick = send("quick", /*immediate=*/true);
    http.waitIdle();  // both replies are posted now
    // Both transfers are over and only delivery is left, so the cancel has to take effect at the
    // frame. One queued and one immediate request are tried.
    http.cancel(late);
    http.cancel(quick);
    eng::Director::get().frame(0);
    EXPECT_TRUE(heard.empty());

    send("after");
    http.waitIdle();
    http.cancelAll();
    eng::Director::get().frame(0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpTest, ACompletionMayCancelAndSendMore) {
    Http::RequestId second = 0;
    // The variable second is captured by reference because it gets its id only after this call.
    // The completion waits for a frame, so it sees the id and not 0.
    http.send(nullptr, HttpRequest::get(kBase + "first"), [&](const HttpResponse&) {
        http.cancel(second);
        send("from inside");
    });
    transport->hold(kBase + "first");
    second = send("second");
    transport->release(kBase + "first");
    // The first round lets both transfers end, and then "first" cancels "second", whose reply is
    // already there, and sends a new request. That request needs a round of its own.
    settle();
    settle();
    EXPECT_EQ(heard, std::vector<std::string>{"from inside"});
}

TEST_F(HttpTest, CompletionsReachOnlyALiveOwner) {
    // The Ref keeps this node through drainPool(), while nothing holds doomed, which dies with its
    // transfer still running.
    eng::Ref<eng::Node> live(eng::Node::create());
    eng::Node* doomed = eng::Node::create();
    transport->hold(kBase + "to the dead");
    send("to the dead", false, doomed);
    send("to the living", false, live.get());
    send("to no one");
    eng::Director::get().drainPool();  // doomed was never attached: it is gone
    transport->release(kBase + "to the dead");
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"to the living", "to no one"}));
    EXPECT_EQ(http.pending(), 0u);  // the undelivered one is forgotten too
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
    // Besides other schemes, the list has an address with no scheme, an empty one, a scheme that
    // merely begins with "http" and one with a leading space.
    const std::vector<std::string> refused{"ftp://api.test/x", "file:///etc/passwd", "api.test/x", "",
                                           "httpx://a",        "gopher://a",         " http://a"};
    for (const auto& url : refused)
        http.send(nullptr, HttpRequest::get(url), [&, url](const HttpResponse& r) {
            heard.push_back(url);
            replies.push_back(r);
        });
    http.sendImmediate(nullptr, HttpRequest::get("data:text/plain,x"), [&](const HttpResponse& r) {
        heard.push_back("data");
        replies.push_back(r);
    });
    // The scheme is matched without regard to case, and the address reaches the transport just as
    // it was written.
    http.send(nullptr, HttpRequest::get("HTTPS://api.test/upper"), [&](const HttpResponse&) { heard.push_back("ok"); });
    EXPECT_TRUE(heard.empty());  // refused ones complete on a frame too, never inline
    settle();
    // Seven refused addresses, the data: address and the good one make nine. The good one does not
    // store its reply, so the loop below sees refusals only.
    ASSERT_EQ(heard.size(), refused.size() + 2);
    EXPECT_EQ(heard.back(), "ok");
    for (const auto& r : replies) {
        EXPECT_EQ(r.code, -1);
        EXPECT_FALSE(r.success);
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_EQ(transport->started(), std::vector<std::string>{"HTTPS://api.test/upper"});
}

TEST_F(HttpTest, AnyStatusIsSuccessAndAFailedOrOversizedTransferHasCodeMinusOne) {
    HttpResponse serverError;
    // Here success says that the transfer was completed, not that the status was a good one.
    serverError.code = 500;
    serverError.success = true;
    serverError.body = "oops";
    transport->answer(kBase + "500", serverError);
    // The failure carries a status of 200 and part of a body; the client must turn these into -1
    // and an empty body.
    HttpResponse broken = HttpResponse::failed("connection reset");
    broken.code = 200;  // a transport that half-reported a status
    broken.body = "partial";
    transport->answer(kBase + "broken", broken);
    HttpResponse thrown;
    thrown.error = "throw";
    transport->answer(kBase + "throws", thrown);

    HttpResponse large;
    large.code = 200;
    large.success = true;
    // One byte over the limit is enough to fail, and the body is then dropped whole, not cut to
    // size.
    large.body = std::string(HttpRequest::kMaxBodyBytes + 1, 'x');
    transport->answer(kBase + "large", large);

    send("500", false, nullptr, "tag 500");
    send("broken");
    send("throws");
    send("large");
    settle();
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[0].code, 500);
    EXPECT_TRUE(replies[0].success);
    EXPECT_EQ(replies[0].body, "oops");
    // The scripted answer has no tag; this one comes from the request.
    EXPECT_EQ(replies[0].tag, "tag 500");
    // Queued requests complete in the order sent, so indexes 1 to 3 are "broken", "throws" and
    // "large".
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(replies[i].code, -1) << i;
        EXPECT_FALSE(replies[i].success) << i;
        EXPECT_EQ(replies[i].body, "") << i;
    }
}

TEST_F(HttpTest, FormsAreEncodedAndABodilessPostHasNoBody) {
    http.send(nullptr, HttpRequest::post(kBase + "form", {{"class_name", "Accounts\\Settings"}, {"a b", "x&y=z+é"}}),
              nullptr);
    http.send(nullptr, HttpRequest::postEmpty(kBase + "empty"), nullptr);
    http.waitIdle();
    const auto requests = transport->requests();
    ASSERT_EQ(requests.size(), 2u);
    // A space becomes %20, a literal plus becomes %2B so that it is not read as a space, and é is
    // encoded as its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(requests[0].body, "class_name=Accounts%5CSettings&a%20b=x%26y%3Dz%2B%C3%A9");
    EXPECT_EQ(requests[0].headers, std::vector<std::string>{"Content-Type: application/x-www-form-urlencoded"});
    EXPECT_EQ(requests[1].method, HttpRequest::Method::Post);
    EXPECT_FALSE(requests[1].body.has_value());
    eng::Director::get().frame(0);
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpTest, TheTransportCanBeSwappedBetweenRequests) {
    send("one");
    // The first transfer must be over before the swap, so that it surely used the old transport.
    // Its completion is still undelivered then, and the swap must not lose it.
    http.waitIdle();
    auto other = std::make_shared<FakeTransport>();
    http.setTransport(other);
    send("two", true);
    settle();
    EXPECT_EQ(transport->started(), std::vector<std::string>{kBase + "one"});
    EXPECT_EQ(other->started(), std::vector<std::string>{kBase + "two"});
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));
}

TEST_F(HttpTest, ASynchronousClientTransfersInTheOrderSentAndStillCompletesOnTheFrame) {
    // In this mode the transfer is done by the time send() returns, so started() can be read below
    // without waiting, and an immediate request overtakes nothing.
    http.setSynchronous(true);
    send("queued");
    send("immediate", /*immediate=*/true);
    const auto dropped = send("cancelled");
    http.send(nullptr, HttpRequest::get("ftp://refused"), [&](const HttpResponse& r) { heard.push_back(r.error); });
    EXPECT_EQ(transport->started(),
              (std::vector<std::string>{kBase + "queued", kBase + "immediate", kBase + "cancelled"}));
    EXPECT_TRUE(heard.empty());
    http.cancel(dropped);
    eng::Director::get().frame(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"queued", "immediate", "only http and https addresses are fetched"}));
    // Two ids, not four: the cancelled request never completes, and the refused one has its own
    // completion, which notes only the error.
    EXPECT_EQ(threads, (std::vector<std::thread::id>{std::this_thread::get_id(), std::this_thread::get_id()}));
}
