/*
 * Pins down how a reply becomes a decision: accepted, refused, lost or no longer wanted. Replies
 * are handed straight to ApiCallback objects or ApiFunctions readers, so nothing passes through
 * the transport. onResult or onLoginResult builds a callback, and chained options such as
 * whenRefused or whileAwaited adjust it. Handlers append to a local list whose order and length
 * show which of them ran. Popups are looked for after stage.frames(), and loops that expect popups
 * empty the scene between cases.
 */
#include <functional>
#include <type_traits>

#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomResponsePopup.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/core/net/NetFixture.h"

using namespace nettest;

namespace {

class ReplyEnvelope : public NetTest {
protected:
    // Returns the first popup among the scene's direct children, or null. It searches afresh on
    // each call, since a popup may have closed in between.
    CustomPopUpLayer* shownPopup() {
        for (eng::Node* child : stage.scene()->children())
            if (auto* popup = dynamic_cast<CustomPopUpLayer*>(child)) return popup;
        return nullptr;
    }
    // Call it only with a popup on the scene, as the tests do by asserting shownPopup() first. A
    // missing label yields "(no label)", which can't be mistaken for a label with empty text.
    std::string popupText(const char* label) {
        auto* node = shownPopup()->find<eng::Label>(std::string("Canvas/MessagePopups/ExitPopup/") + label);
        return node ? node->text() : "(no label)";
    }
    template <class T>
    int countOf() {
        int count = 0;
        for (eng::Node* child : stage.scene()->children()) count += dynamic_cast<T*>(child) != nullptr;
        return count;
    }
};

}  // namespace

TEST_F(ReplyEnvelope, StatusMustBeTheNumberOne) {
    struct Case {
        const char* body;
        bool valid;
        bool popup;
    };
    // Key case doesn't matter, and true and 1.0 count as 1, but the text "1" does not. A body that
    // parses yet lacks such a status, like [1], is refused with a popup; an empty or unparsable
    // body is refused without one.
    const Case cases[] = {
        {R"({"status":1})", true, false},
        {R"({"STATUS":1,"result":[]})", true, false},
        {R"({"status":true})", true, false},
        {R"({"status":1.0})", true, false},
        {R"({"status":"1","message":"m","messageTitle":"t"})", false, true},
        {R"({"status":0})", false, true},
        {R"({"result":{}})", false, true},
        {R"([1])", false, true},
        {"", false, false},
        {"not json", false, false},
    };
    for (const Case& c : cases) {
        stage.scene()->removeAllChildren();
        const auto envelope = ApiFunctions::checkResponseDataValid(c.body);
        EXPECT_EQ(envelope.has_value(), c.valid) << c.body;
        if (envelope) {
            EXPECT_EQ(envelope->write(), eng::Json::parse(c.body)->write()) << "the envelope as it came";
        }
        stage.frames();
        EXPECT_EQ(shownPopup() != nullptr, c.popup) << c.body;
    }
}

TEST_F(ReplyEnvelope, ARefusalShowsAndKeepsTheServersWordsAndOkClosesIt) {
    EXPECT_FALSE(ApiFunctions::checkResponseDataValid(
        R"({"status":0,"messageTitle":"Suspended","message":"Your account is on hold."})"));
    stage.frames();
    ASSERT_TRUE(shownPopup());
    EXPECT_EQ(popupText("exitLbl"), "Suspended");
    EXPECT_EQ(popupText("descLbl"), "Your account is on hold.");
    EXPECT_EQ(Common::suspendUserTitle, "Suspended");
    EXPECT_EQ(Common::suspendUserMsg, "Your account is on hold.");
    auto* ok = shownPopup()->find<eng::Button>("Canvas/MessagePopups/ExitPopup/yesBtn");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->titleText(), "OK");
    stage.tap(ok);
    stage.frames();
    EXPECT_FALSE(shownPopup());

    // Without texts, and with texts of the wrong kind, the popup still comes, empty.
    EXPECT_FALSE(ApiFunctions::checkResponseDataValid(R"({"status":0,"message":7})"));
    stage.frames();
    ASSERT_TRUE(shownPopup());
    EXPECT_EQ(popupText("exitLbl"), "");
    EXPECT_EQ(popupText("descLbl"), "");
    // The second refusal overwrites the stored message: 7 is no text, so the earlier words give
    // way to an empty string instead of lingering.
    EXPECT_EQ(Common::suspendUserMsg, "");
}

TEST_F(ReplyEnvelope, TheResultHelperHandsOverResultOnlyForAnAcceptedReply) {
    std::vector<std::string> results;
    auto* screen = eng::Node::create();
    stage.scene()->addChild(screen);
    const ApiCallback callback =
        onResult(screen, [&results](const eng::Json& result) { results.push_back(result.write()); });
    // Three replies give two results. The second has no result member, yet the handler still runs,
    // with a Json that writes as an empty string. The third carries its status as text, so it is
    // refused and shows the one popup counted below.
    callback(reply(200, R"({"status":1,"result":{"list":[1]}})"));
    callback(reply(200, R"({"status":1})"));
    callback(reply(200, R"({"status":"1","result":{"list":[2]}})"));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], R"({"list":[1]})");
    EXPECT_EQ(results[1], "");
    stage.frames();
    EXPECT_EQ(countOf<CustomPopUpLayer>(), 1);

    screen->removeFromParent();
    // Removing the node only detaches it; draining the pool destroys it, so the callback must
    // notice that its owner is gone. The popup count stays at the one from before.
    eng::Director::get().drainPool();
    callback(reply(200, R"({"status":1,"result":{}})"));
    callback(reply(200, R"({"status":0})"));
    EXPECT_EQ(results.size(), 2u);
    stage.frames();
    EXPECT_EQ(countOf<CustomPopUpLayer>(), 1) << "a closed screen's refusal is not shown either";
}

TEST_F(ReplyEnvelope, AScreenThatClosedInTheFrameOfItsReplyHearsNothingOfIt) {
    std::vector<std::string> heard;
    const auto bound = [&heard](eng::Node* owner) {
        return onResult(owner, [&heard](const eng::Json& result) { heard.push_back(result.write()); })
            .whenRefused([&heard] { heard.emplace_back("refused"); })
            .whenLost([&heard] { heard.emplace_back("lost"); });
    };
    auto* screen = eng::Node::create();
    stage.scene()->addChild(screen);
    const eng::Handle<eng::Node> held(screen);
    const ApiCallback callback = bound(screen);
    screen->removeFromParent();
    ASSERT_TRUE(held) << "a closed screen lasts until the frame ends";
    // The callback tests false once its owner has left the running scene, even while the node is
    // still alive, and calling it then does nothing.
    EXPECT_FALSE(callback);
    callback(reply(200, R"({"status":1,"result":1})"));
    callback(reply(200, R"({"status":0,"message":"No"})"));
    callback.lost();
    EXPECT_TRUE(heard.empty());
    stage.frames();
    EXPECT_EQ(countOf<CustomPopUpLayer>(), 0);

    // Nor does a screen whose holder closed: it keeps its parent, but that has left the tree.
    auto* holder = eng::Node::create();
    stage.scene()->addChild(holder);
    auto* inner = eng::Node::create();
    holder->addChild(inner);
    const ApiCallback inHolder = bound(inner);
    holder->removeFromParent();
    ASSERT_EQ(inner->parent(), holder);
    EXPECT_FALSE(inHolder);
    inHolder(reply(200, R"({"status":1,"result":1})"));
    inHolder(reply(200, R"({"status":0,"message":"No"})"));
    inHolder.lost();
    EXPECT_TRUE(heard.empty());
    stage.frames();
    EXPECT_EQ(countOf<CustomPopUpLayer>(), 0);

    // A scene has no parent and hears its replies.
    ApiCallback{bound(stage.scene())}(reply(200, R"({"status":1,"result":2})"));
    EXPECT_EQ(heard, std::vector<std::string>{"2"});
}

TEST_F(ReplyEnvelope, AReplyNoLongerAwaitedIsDroppedBeforeItsEnvelopeIsRead) {
    std::vector<std::string> heard;
    bool awaited = false;
    // The predicate is asked at each call, not once at construction. It captures awaited by
    // reference, so flipping the flag below turns the same callback from dropping all three
    // outcomes to delivering them.
    const ApiCallback callback =
        onResult(stage.scene(), [&heard](const eng::Json& result) { heard.push_back(result.write()); })
            .whenRefused([&heard] { heard.emplace_back("refused"); })
            .whenLost([&heard] { heard.emplace_back("lost"); })
            .whileAwaited([&awaited] { return awaited; });
    callback(reply(200, R"({"status":1,"result":1})"));
    callback(reply(200, R"({"status":0,"message":"Late"})"));
    callback.lost();
    stage.frames();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(countOf<CustomPopUpLayer>(), 0) << "a superseded refusal shows nothing";

    awaited = true;
    callback(reply(200, R"({"status":1,"result":3})"));
    callback(reply(200, R"({"status":0,"message":"No"})"));
    callback.lost();
    EXPECT_EQ(heard, (std::vector<std::string>{"3", "refused", "lost"}));
    stage.frames();
    EXPECT_EQ(countOf<CustomPopUpLayer>(), 1);
}

TEST_F(ReplyEnvelope, ALoginReplyIsDecidedByItsPopupRecord) {
    std::vector<std::string> results;
    // For a login reply the record's type decides, not the status: the first reply is accepted
    // with status 0, the second is not although its status is 1. The last three fail on unparsable
    // text, on HTTP code 500 and on an array at the top level.
    const ApiCallback callback = onLoginResult(
        stage.scene(), [&results](const eng::Json& result) { results.push_back(result["user_token"].text()); });
    callback(reply(200, R"({"status":0,"response":{"type":"NO_ACTION"},"result":{"user_token":"a"}})"));
    callback(reply(200, R"({"status":1,"result":{"user_token":"b"}})"));
    callback(reply(200, "<html>"));
    callback(reply(500, R"({"status":1,"response":{"type":"NO_ACTION"},"result":{"user_token":"d"}})"));
    callback(reply(200, R"([{"response":{"type":"NO_ACTION"}}])"));
    EXPECT_EQ(results, std::vector<std::string>{"a"});
    stage.frames();
    EXPECT_EQ(countOf<CustomResponsePopup>(), 0);

    // A record of type popup withholds the result, so token c is not handed over even with code
    // 200 and status 1.
    callback(reply(200, R"({"status":1,"response":{"type":"popup","title":"Update","message":"Please update",)"
                        R"("buttons":[{"text":"OK","action":"no_action"}]},"result":{"user_token":"c"}})"));
    EXPECT_EQ(results.size(), 1u);
    stage.frames();
    EXPECT_EQ(countOf<CustomResponsePopup>(), 1);
}

// A record is an object; a "response" of another kind, as a broken or hostile server may send, is no record: the
// reply is read as one without a record, with no popup that would take every touch and show nothing.
TEST_F(ReplyEnvelope, AResponseThatIsNoObjectShowsNoPopupAndIsReadAsNoRecord) {
    // Each entry is raw JSON spliced in after the "response" key, quotes included. The last one
    // wraps an otherwise valid record in an array, which is enough to make it no record.
    for (const char* response : {"-9223372036854775808", "0", R"("popup")", R"("")", "null", "true", "[]",
                                 R"([{"type":"popup","title":"Update"}])"}) {
        std::vector<std::string> heard;
        const ApiCallback callback = onLoginResult(stage.scene(), [&heard](const eng::Json& result) {
                                         heard.push_back(result["user_token"].text());
                                     }).whenRefused([&heard] { heard.emplace_back("refused"); });
        callback(reply(200, std::string(R"({"status":1,"response":)") + response + R"(,"result":{"user_token":"a"}})"));
        stage.frames();
        EXPECT_EQ(heard, std::vector<std::string>{"refused"}) << response;
        EXPECT_EQ(countOf<CustomResponsePopup>(), 0) << response;
    }
    // An object is a record whatever it lacks: one with no "type" asks for its popup.
    const ApiCallback callback = onLoginResult(stage.scene(), [](const eng::Json&) {});
    callback(reply(200, R"({"status":1,"response":{},"result":{"user_token":"a"}})"));
    stage.frames();
    EXPECT_EQ(countOf<CustomResponsePopup>(), 1);
}

TEST_F(ReplyEnvelope, TheReadingOptionsChangeOnlyWhatTheyName) {
    struct Case {
        const char* what;
        long code;
        const char* body;
        std::vector<std::string> heard;
        int popups;
    };
    std::vector<std::string> heard;
    const auto plain = [&heard] {
        // A null owner ties the callback to no screen, so the options are tested without any owner
        // check in the way. A new callback is built on each call, so an option set on one doesn't
        // carry over to the next.
        return onResult(nullptr, [&heard](const eng::Json& result) { heard.push_back("result " + result.write()); })
            .whenRefused([&heard] { heard.emplace_back("refused"); });
    };
    const std::function<ApiCallback()> makers[] = {
        [&] { return plain().whenNotOk([&heard](long code) { heard.push_back("not ok " + std::to_string(code)); }); },
        [&] { return plain().quietly(); },
        [&] { return plain().anyStatus(); },
        [&] {
            return plain().whenStatusCode(
                401, [&heard](const ApiEnvelope& reply) { heard.push_back("status code " + reply.message); });
        },
    };
    // whenNotOk takes over before the body is read, also for a failed transfer, whose code arrives
    // as -1. quietly drops the popup but keeps the refused handler. anyStatus hands over the
    // result of a refused reply, yet a body without an envelope is still refused. whenStatusCode
    // replaces both refused handler and popup for a refusal with code 401, as number or text; 403
    // takes the ordinary path, and status 1 stays accepted.
    const std::vector<Case> cases[] = {
        {{"not ok: 200 reads on", 200, R"({"status":1,"result":1})", {"result 1"}, 0},
         {"not ok: 500 stops", 500, R"({"status":1,"result":1})", {"not ok 500"}, 0},
         {"not ok: a failed transfer stops", eng::HttpResponse::kNoStatus, "", {"not ok -1"}, 0}},
        {{"quietly: accepted", 200, R"({"status":1,"result":2})", {"result 2"}, 0},
         {"quietly: refused without a popup", 200, R"({"status":0,"message":"No"})", {"refused"}, 0},
         {"quietly: no envelope", 200, "[1", {"refused"}, 0}},
        {{"any status: accepted", 200, R"({"status":1,"result":3})", {"result 3"}, 0},
         {"any status: refused is read", 200, R"({"status":0,"result":4})", {"result 4"}, 0},
         {"any status: no envelope", 200, "", {"refused"}, 0}},
        {{"status code: that code", 200, R"({"status":0,"statusCode":401,"message":"gone"})", {"status code gone"}, 0},
         {"status code: another", 200, R"({"status":0,"statusCode":403,"message":"No"})", {"refused"}, 1},
         {"status code: accepted with it", 200, R"({"status":1,"statusCode":401,"result":5})", {"result 5"}, 0},
         {"status code: that code as text",
          200,
          R"({"status":0,"statusCode":"401","message":"gone"})",
          {"status code gone"},
          0}},
    };
    // The two arrays run in step: cases[n] describes makers[n]. An added option needs an entry at
    // the same position in both, since the bound comes from makers alone.
    for (std::size_t n = 0; n < std::size(makers); ++n) {
        for (const Case& c : cases[n]) {
            heard.clear();
            stage.scene()->removeAllChildren();
            makers[n]()(reply(c.code, c.body));
            stage.frames();
            EXPECT_EQ(heard, c.heard) << c.what;
            EXPECT_EQ(countOf<CustomPopUpLayer>(), c.popups) << c.what;
        }
    }
}

// A logged reply reaches the debug log as it came, refused or not, and without its credentials.
TEST_F(ReplyEnvelope, ALoggedReplyIsWrittenAsItCameBeforeItIsRead) {
    std::string logged;
    eng::Log::setEnabled(true);
    // The sink writes to a local string by reference, so it has to be taken out before the test
    // returns. The logging switches are shared too and are put back with it.
    eng::Log::setSink(
        [&](eng::LogLevel, std::string_view, std::string_view line) { logged += std::string(line) + "\n"; });
    Common::isShowLogs = true;
    int accepted = 0;
    const auto callback = [&accepted]() -> ApiCallback {
        return onResult(nullptr, [&accepted](const eng::Json&) { ++accepted; }).quietly().logged("Reset Password");
    };
    callback()(reply(200, R"({"status":0,"message":"Wrong code"})"));
    callback()(reply(200, R"({"status":1,"result":{"security_key":"k9"}})"));
    callback()(reply(502, "<html>Bad gateway</html>"));
    eng::Log::setSink(nullptr);
    eng::Log::setEnabled(false);
    Common::isShowLogs = false;
    // Three replies give three log lines but one accepted result, so logging depends on neither
    // HTTP code nor status. The value of security_key is masked while the text around it stays as
    // sent.
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(logged,
              "DEBUGG::rDATA Reset Password response DATA::{\"status\":0,\"message\":\"Wrong code\"}\n"
              "DEBUGG::rDATA Reset Password response DATA::{\"status\":1,\"result\":{\"security_key\":\"…\"}}\n"
              "DEBUGG::rDATA Reset Password response DATA::<html>Bad gateway</html>\n");
}

TEST_F(ReplyEnvelope, ALoginReplyMayShowItsPopupItsOwnWayAndTellsARefusal) {
    std::vector<std::string> heard;
    const ApiCallback callback =
        onLoginResult(nullptr, [&heard](const eng::Json& result) {
            heard.push_back(result["user_token"].text());
        }).whenRefused([&heard] {
              heard.emplace_back("refused");
          }).whenPopupAsked([&heard](const ApiEnvelope& envelope) { heard.push_back(envelope.record["type"].text()); });
    callback(reply(200, R"({"status":1,"response":{"type":"no_action"},"result":{"user_token":"a"}})"));
    callback(reply(200, R"({"status":0,"response":{"type":"popup","title":"Banned"}})"));
    callback(reply(200, R"({"status":1,"result":{"user_token":"b"}})"));
    callback(reply(500, R"({"status":1,"response":{"type":"no_action"},"result":{"user_token":"c"}})"));
    // Five entries come from four replies: the second runs the popup handler and then the refused
    // one. The third has no record and the fourth has code 500, so each is simply refused.
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "popup", "refused", "refused", "refused"}));
    stage.frames();
    EXPECT_EQ(countOf<CustomResponsePopup>(), 0) << "the caller showed the popup its own way";
}

TEST_F(ReplyEnvelope, ARefusalMayBeToldItsCodeAndALoginRecordMayBeReadWhateverTheCode) {
    std::vector<std::string> heard;
    const auto record = [&heard] {
        return onLoginResult(nullptr, [&heard](const eng::Json& result) { heard.push_back(result.text()); })
            .whenRefused([&heard](long code) { heard.push_back("refused " + std::to_string(code)); });
    };
    const std::string accepted = R"({"response":{"type":"no_action"},"result":"read"})";
    ApiCallback{record()}(reply(500, accepted));
    // The option lifts the check of the HTTP code, not the need for a readable record. The same
    // body is refused with 500 above and read here, while the HTML body below is refused again and
    // still reports 500.
    ApiCallback{record().whateverTheCode()}(reply(500, accepted));
    ApiCallback{record().whateverTheCode()}(reply(500, "<html>"));
    const ApiCallback plain =
        onResult(nullptr, [&heard](const eng::Json&) {
            heard.emplace_back("result");
        }).whenRefused([&heard](long code) { heard.push_back("refused " + std::to_string(code)); });
    plain(reply(502, "<html>"));
    EXPECT_EQ(heard, (std::vector<std::string>{"refused 500", "read", "refused 500", "refused 502"}));
}

TEST_F(ReplyEnvelope, TheEnvelopeReadTellsWhatTheServerDecided) {
    struct Case {
        const char* body;
        std::int64_t status, statusCode;
        bool signsIn;
        const char *title, *message;
    };
    // signsIn() needs both status 1 and a user_token that is non-empty text: a token of 7, an
    // empty one, a result that is itself text, or status 0 give false. For statusCode the text
    // "401" is read as 401, but for status the text "1" reads as 0. A status of 2 is kept as 2 and
    // not accepted, and titles or messages of another kind become empty.
    const Case cases[] = {
        {R"({"status":1,"result":{"user_token":"t"},"messageTitle":"Hi","message":"In"})", 1, 0, true, "Hi", "In"},
        {R"({"status":1,"result":{"user_token":""}})", 1, 0, false, "", ""},
        {R"({"status":1,"result":{"user_token":7}})", 1, 0, false, "", ""},
        {R"({"status":1,"result":"t"})", 1, 0, false, "", ""},
        {R"({"status":0,"statusCode":"401","result":{"user_token":"t"},"message":"Gone"})", 0, 401, false, "", "Gone"},
        {R"({"status":2,"statusCode":200,"messageTitle":7,"message":["m"]})", 2, 200, false, "", ""},
        {R"({"status":"1","result":{"user_token":"t"}})", 0, 0, false, "", ""},
        {R"([])", 0, 0, false, "", ""},
    };
    for (const Case& c : cases) {
        const ApiEnvelope read(*eng::Json::parse(c.body));
        EXPECT_EQ(read.status, c.status) << c.body;
        EXPECT_EQ(read.accepted(), c.status == 1) << c.body;
        EXPECT_EQ(read.statusCode, c.statusCode) << c.body;
        EXPECT_EQ(read.signsIn(), c.signsIn) << c.body;
        EXPECT_EQ(read.title, c.title) << c.body;
        EXPECT_EQ(read.message, c.message) << c.body;
    }
}

TEST_F(ReplyEnvelope, TheBaseAddressIsReadAfreshAndNotSetUntilTheHostGivesIt) {
    // Undoes the address set by the fixture's constructor, which would otherwise hide the NOT_SET
    // answer. The read after the setter must return the new address at once, so a value cached
    // from the first read would fail.
    eng::Settings::get().remove("po_php_api_base_url");
    EXPECT_EQ(ApiFunctions::getApiBASEURL(), "NOT_SET");
    Common::setPHPApiBaseURL("http://127.0.0.1:1/api");
    EXPECT_EQ(ApiFunctions::getApiBASEURL(), "http://127.0.0.1:1/api");
}

TEST_F(ReplyEnvelope, TheBodyEndsAtItsFirstNulByte) {
    // The explicit length matters: 7 bytes of JSON, the NUL and 4 bytes of tail make 12. Built
    // without it, the string would already end at the NUL and the cut would go untested.
    EXPECT_EQ(ApiFunctions::getResponseDataIntoChar(reply(200, std::string("{\"a\":1}\0tail", 12))), "{\"a\":1}");
    EXPECT_EQ(ApiFunctions::getResponseDataIntoChar(reply(200, "")), "");
}
