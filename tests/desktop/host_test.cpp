/*
 * Drives a DesktopHost through its public calls and checks what comes out on its two sides: the
 * commands it sends over the link and the calls it makes on the core. Most tests put the host on a
 * Stage with a fake link and a recording core, play the server by calling the link's receiver by
 * hand, then run frames or wait so that queued answers are delivered. Answers arrive only as
 * frames pass, so a check made before the frames run shows that nothing was called early. Some
 * tests swap the transport or the host kept in global objects, and these put them back before they
 * end.
 */
#include <filesystem>
#include <fstream>
#include <mutex>

#include <gtest/gtest.h>

#include "core/app/ConnectionScene.h"
#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/host/Host.h"
#include "desktop/CoreEntry.h"
#include "desktop/DesktopHost.h"
#include "engine/io/Http.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/desktop/RecordingCore.h"
#include "tests/support/HttpReplies.h"
#include "tests/support/Stage.h"

namespace {

using desktop::DesktopHost;
using desktop::HostLink;
using desktop::ServerAddresses;

/// A link that keeps what the host sent and reports the state it is told.
class FakeLink final : public HostLink {
public:
    // The host registers itself here when it is built and clears the receiver when it goes, which
    // a test below relies on.
    void setReceiver(Receiver r) override { receiver = std::move(r); }
    void send(const srv::Record& command) override { sent.push_back(command); }
    [[nodiscard]] State state() const override { return now; }

    Receiver receiver;
    std::vector<srv::Record> sent;
    State now = State::Waiting;
};

// The order of members matters: the host is built from the stage's folder, the link and the core,
// so it must come after them. Members are destroyed in reverse, so the host also goes first, while
// the link it deregisters from still exists.
struct HostOnStage {
    Stage stage;
    FakeLink link;
    RecordingCore core;
    DesktopHost host{stage.data().dir(), *ServerAddresses::fromGameAddress("http://127.0.0.1:47800/"), link, core};
};

}  // namespace

TEST(DesktopHost, AnswersDeviceRequestsOnALaterFrameNeverInsideTheCall) {
    HostOnStage app;
    app.host.getCurrentLocation();
    app.host.getNotificationType();
    app.link.receiver(srv::Record{{"cmd", "connection"}, {"connectionStatus", "true"}});
    // The last record that has a "cmd" names the list, so "getLobbies" wins over "game-over". The
    // 3 recorded below counts all the records, including the one without a "cmd".
    app.link.receiver(srv::RecordList{{{{"cmd", "game-over"}}, {{"cmd", "getLobbies"}}, {{"x", "1"}}}});
    app.link.receiver(srv::TableList{{{{{"roomName", "a"}}}, {{{"roomName", "b"}}, {{"chairId", "1"}}}}});
    app.link.receiver(srv::Snapshot{{{{"chairId", "2"}}}, {}});
    // Two requests and four messages have gone in by now; without a frame none of them may have
    // reached the core.
    EXPECT_TRUE(app.core.calls.empty());

    app.stage.frames(2);
    // The expected text is built from the host's own place, so the test holds whatever place that
    // is.
    auto place = app.host.place();
    EXPECT_EQ(app.core.calls, (std::vector<std::string>{
                                  std::string("location ") + place.country + "|" + place.city + "|" + place.longitude +
                                      "|" + place.latitude,
                                  "notification [] []",
                                  "event {cmd=connection, connectionStatus=true}",
                                  "list getLobbies 3",
                                  "tables 2",
                                  "snapshot 1 0",
                              }));
}

// Both answers are queued while the old scene still runs. The two recorded scenes must both be the
// new one, so neither answer was handed out before the switch took effect.
TEST(DesktopHost, AScreenThatAsksWhileItIsSetUpGetsTheAnswerOnceItRuns) {
    HostOnStage app;
    auto* next = eng::Scene::create();
    next->setName(HomeScene::kSceneName);
    app.host.getNotificationType();  // as a new scene's set-up asks, before the switch to it
    app.link.receiver(srv::Record{{"cmd", "get-user-balance"}});
    eng::Director::get().replaceScene(next);
    app.stage.frames(3);
    EXPECT_EQ(app.core.scenes, (std::vector<std::string>{HomeScene::kSceneName, HomeScene::kSceneName}));
}

TEST(DesktopHost, AnnouncesTheAddressesOnceTheConnectingSceneRuns) {
    HostOnStage app;
    app.host.announceAddresses();
    app.stage.frames(3);
    // Before any scene runs, only addresses that a former run kept are replaced.
    EXPECT_EQ(app.core.calls,
              (std::vector<std::string>{"replaceKept http://127.0.0.1:47800/api http://127.0.0.1:47800/"}));
    // Drops the first call, so that the next check sees only what the arrival of the connecting
    // scene causes. The addresses are not announced a second time: the one announcement above has
    // to last until then.
    app.core.calls.clear();

    auto* connecting = eng::Node::make<ConnectionScene>();
    connecting->setName("connection_scene");  // routing names compare without regard to case
    eng::Director::get().replaceScene(connecting);
    app.stage.frames(3);
    EXPECT_EQ(app.core.calls,
              (std::vector<std::string>{
                  "apiBase http://127.0.0.1:47800/api",
                  "appUpdate {base_url=http://127.0.0.1:47800/, url=http://127.0.0.1:47800/api} {} {app_version=20}",
              }));
}

/// Keeps the address of every request; no reply ever comes.
class Unanswered final : public eng::HttpTransport {
public:
    // Requests may come from another thread than the one that reads the list, hence the lock here
    // and in urls().
    eng::HttpResponse perform(const eng::HttpRequest& request) override {
        std::lock_guard lock(mutex_);
        urls_.push_back(request.url);
        return reply(eng::HttpResponse::kNoStatus, "");
    }
    // Returns a copy, so the caller can walk the list without holding the lock.
    std::vector<std::string> urls() {
        std::lock_guard lock(mutex_);
        return urls_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> urls_;
};

TEST(DesktopHost, ALaunchWithAnotherServerThanTheLastSendsItsFirstRequestsThere) {
    Stage stage;
    FakeLink link;
    // The test keeps its own share of the transport, so it can still read the addresses after
    // handing it to Http.
    auto transport = std::make_shared<Unanswered>();
    eng::Http::get().setTransport(transport);
    eng::Http::get().setSynchronous(true);
    // What the launch before kept, with its server at 47800.
    Common::setPHPApiBaseURL("http://127.0.0.1:47800/api");
    // These kept values are what the first requests would use if the host did not replace them in
    // time.
    Common::setGameURL("http://127.0.0.1:47800/");
    Common::setUserDefaultStringValue("start_from_app", "false");
    {
        // Uses the app's real core instead of the recording one, because the addresses that core
        // keeps are what is tested.
        DesktopHost host(stage.data().dir(), *ServerAddresses::fromGameAddress("http://127.0.0.1:47900/"), link,
                         desktop::appCore());
        Host::install(&host);
        host.announceAddresses();  // as the app starts, before its first scene
        eng::Director::get().replaceScene(ConnectionScene::createScene());
        stage.frames(10);
        const auto urls = transport->urls();
        // With no requests at all the loop below would pass without checking anything.
        EXPECT_FALSE(urls.empty());
        // rfind with position 0 matches only at the start: an address at 47900 gives 0, one at
        // 47800 gives npos and fails.
        for (const std::string& url : urls) EXPECT_EQ(url.rfind("http://127.0.0.1:47900/", 0), 0u) << url;
        // The host ends with this block, so it is uninstalled first; otherwise the installed
        // pointer would outlive it.
        Host::install(nullptr);
    }
    // Http is shared by the whole process, so its requests, mode and transport are reset for the
    // tests that follow.
    eng::Http::get().cancelAll();
    eng::Http::get().setSynchronous(false);
    eng::Http::get().setTransport(nullptr);
}

TEST(DesktopHost, SendsCommandsToTheLinkAndReportsOnlyARealLossAsLost) {
    HostOnStage app;
    app.host.callFromC({{"funcName", "setPref"}, {"key", "loginToken"}, {"value", "abc"}});
    app.host.callFromC({{"funcName", "showToastMessage"}, {"message", "debug"}});
    app.host.callFromC({{"funcName", "getConnectionStatus"}});
    // Three calls were made and two were sent. This has to be an ASSERT, since the next line reads
    // the second entry.
    ASSERT_EQ(app.link.sent.size(), 2u) << "toasts are only logged";
    EXPECT_EQ(app.link.sent[1].at("funcName"), "getConnectionStatus");

    // Waiting gives the same answer as Up, so a link that has not come up yet is not shown to the
    // player as a lost one.
    for (auto [state, answer] :
         {std::pair{HostLink::State::Waiting, "connection"}, std::pair{HostLink::State::Up, "connection"},
          std::pair{HostLink::State::Lost, "connectionLost"}}) {
        app.link.now = state;
        EXPECT_EQ(app.host.checkConnectionStatus(), answer);
    }
}

TEST(DesktopHost, TheDeviceIsTheSameForADataFolderAndAnotherForAnother) {
    Stage stage;
    FakeLink link;
    RecordingCore core;
    auto addresses = *ServerAddresses::fromGameAddress("http://127.0.0.1:47800");
    std::string id, token;
    {
        // The first host is gone before the next one is built on the same folder, so matching ids
        // must come from what the folder keeps, not from a live object.
        DesktopHost host(stage.data().dir(), addresses, link, core);
        id = host.getDeviceID();
        token = host.getDeviceTokenID();
    }
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(id, token);
    DesktopHost again(stage.data().dir(), addresses, link, core);
    EXPECT_EQ(again.getDeviceID(), id);
    EXPECT_EQ(again.getDeviceTokenID(), token);

    TempData other;
    DesktopHost elsewhere(other.dir(), addresses, link, core);
    EXPECT_NE(elsewhere.getDeviceID(), id);
}

TEST(DesktopHost, ClipboardShareAndClockText) {
    HostOnStage app;
    app.host.copyToClipboard("chat line 😀");
    EXPECT_EQ(eng::Director::get().platform().clipboardText(), "chat line 😀");
    // Sharing puts the text on the clipboard, leading spaces included.
    app.host.shareAppication("  Play with me");
    EXPECT_EQ(eng::Director::get().platform().clipboardText(), "  Play with me");
    EXPECT_FALSE(app.host.getMainStringClockId("1800000000").empty());
    // Text that is not a number gives an empty string, as empty input does.
    EXPECT_EQ(app.host.getMainStringClockId("soon"), "");
    EXPECT_EQ(app.host.getMainStringClockId(""), "");
}

TEST(DesktopHost, AnswersThatComeAfterTheHostIsGoneAreDropped) {
    Stage stage;
    FakeLink link;
    RecordingCore core;
    {
        DesktopHost host(stage.data().dir(), *ServerAddresses::fromGameAddress("http://127.0.0.1:1/"), link, core);
        // Leaves an answer queued; the host is destroyed before any frame could deliver it.
        host.getCurrentLocation();
        EXPECT_FALSE(link.receiver == nullptr);
    }
    EXPECT_TRUE(link.receiver == nullptr);
    // Gives the queued answer its chance to run. If it were still delivered, it would reach a host
    // that no longer exists.
    stage.frames(2);
    EXPECT_TRUE(core.calls.empty());
}

TEST(DesktopHost, ServerAddressesComeFromTheGameAddress) {
    auto at = ServerAddresses::fromGameAddress("http://127.0.0.1:8123");
    ASSERT_TRUE(at);
    // The missing final slash is added to the game address, while the api address is the same base
    // with "/api".
    EXPECT_EQ(at->game, "http://127.0.0.1:8123/");
    EXPECT_EQ(at->api, "http://127.0.0.1:8123/api");
    EXPECT_EQ(at->linkHost, "127.0.0.1");
    EXPECT_EQ(at->linkPort, 8123);
    // In order: no scheme, no port, port 0, a port above 65535, a path after the port, https, and
    // no host name.
    for (const char* wrong : {"127.0.0.1:8123", "http://127.0.0.1", "http://127.0.0.1:0/", "http://host:99999",
                              "http://host:80/api", "https://host:443/", "http://:80/"}) {
        EXPECT_FALSE(ServerAddresses::fromGameAddress(wrong)) << wrong;
    }
}

TEST(DesktopHost, AListsCommandIsItsLastCmd) {
    EXPECT_EQ(desktop::listCommand({{{"cmd", "game-over"}}, {{"cmd", "getLobbies"}}, {{"other", "x"}}}), "getLobbies");
    // Keys are compared with regard to case, so "Cmd" does not count, and a list without a "cmd"
    // gives an empty string.
    EXPECT_EQ(desktop::listCommand({{{"Cmd", "game-over"}}}), "");
    EXPECT_EQ(desktop::listCommand({}), "");
}

TEST(DesktopHost, ARewardedVideoCountsAsWatchedOnlyOnceTheServerHasNotedIt) {
    HostOnStage app;
    app.host.loadRewardedVideoAd();
    app.stage.wait(2);
    EXPECT_EQ(app.core.calls, (std::vector<std::string>{"video loading true", "video ready"}));

    app.core.calls.clear();
    app.host.showRewardVideoAd();
    app.host.showRewardVideoAd();  // a second play while one runs is ignored
    // The extra half second carries the clock past the end of the video, when the host sends its
    // command to the server.
    app.stage.wait(DesktopHost::kVideoSeconds + 0.5);
    ASSERT_EQ(app.link.sent.size(), 1u);
    EXPECT_EQ(app.link.sent[0].at("funcName"), srv::kVideoWatchedCommand);
    EXPECT_TRUE(app.core.calls.empty()) << "not watched until the server says so";

    // Plays the server's part. Only this note turns the finished video into "video completed",
    // after which the next one is made ready.
    app.link.receiver(srv::Record{{"cmd", srv::kVideoNotedEvent}});
    app.link.receiver(srv::Record{{"cmd", srv::kVideoNotedEvent}});  // a stray second note changes nothing
    app.stage.wait(1);
    EXPECT_EQ(app.core.calls, (std::vector<std::string>{"video completed", "video ready"}));
}

TEST(DesktopHost, AVideoTheServerNeverNotesIsNotWatchedAndAnotherMayPlay) {
    HostOnStage app;
    app.host.showRewardVideoAd();
    // Waits out both the video and the time allowed for the server's note. Were the first video
    // still pending, the second call would be ignored and only one command would be sent.
    app.stage.wait(DesktopHost::kVideoSeconds + DesktopHost::kVideoAnswerSeconds + 0.5);
    app.host.showRewardVideoAd();
    app.stage.wait(DesktopHost::kVideoSeconds + 0.5);
    EXPECT_EQ(app.link.sent.size(), 2u);
    EXPECT_TRUE(app.core.calls.empty());
}

TEST(DesktopHost, APurchaseAsksTheServerForAnOrderAndHandsTheCoreItsReceipt) {
    HostOnStage app;
    app.host.callInappPurchaseMethod({{"itemId", "3"}});
    ASSERT_EQ(app.link.sent.size(), 1u);
    EXPECT_EQ(app.link.sent[0], (srv::Record{{"funcName", srv::kPurchaseCommand}, {"itemId", "3"}}));
    // The host passes the item and order ids on unchanged, but the core sees the event under the
    // name "consume-purchase".
    app.link.receiver(srv::Record{{"cmd", srv::kPurchaseMadeEvent}, {"itemId", "3"}, {"orderId", "order-1"}});
    app.stage.frames(3);
    EXPECT_EQ(app.core.calls, (std::vector<std::string>{"event {cmd=consume-purchase, itemId=3, orderId=order-1}"}));
}

TEST(DesktopHost, EachVoiceRecordingHearsOnePhraseOrNothingAndStopsByItself) {
    HostOnStage app;
    auto record = [&](const char* name) { app.host.callVoiceRecognizeMethod({{"funcName", name}}); };
    record("startVoice");
    // Nobody calls stopVoice here: the recording ends by itself after kListenSeconds, and with no
    // spoken text set it answers NO_INPUT.
    app.stage.wait(static_cast<float>(DesktopHost::kListenSeconds) + 0.2f);
    EXPECT_EQ(app.core.calls, (std::vector<std::string>{"voice NO_INPUT"}));

    // Recording again before the first has answered: only the second answers, with the phrase.
    app.core.calls.clear();
    app.host.setSpokenText("good game");
    record("startVoice");
    app.stage.wait(2);
    record("startVoice");
    // By now the time of the first recording has run out as well, so an answer from it would show
    // up as a second call.
    app.stage.wait(static_cast<float>(DesktopHost::kListenSeconds) + 0.2f);
    // Stopping after the recording has already ended must not add another answer.
    record("stopVoice");
    app.stage.wait(1);
    EXPECT_EQ(app.core.calls, (std::vector<std::string>{"voice good game"}));
}

TEST(DesktopHost, AScreenshotKeptInTheAlbumIsCopiedUnderItsOwnNameOnlyAndAnswered) {
    HostOnStage app;
    const std::string picture = app.stage.data().dir() + "/screenshot_7.png";
    const std::string kept = app.stage.data().dir() + "/screenshots/screenshot_7.png";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the host copies it.
    std::ofstream(picture) << "png";
    // The given fileName is not used: the copy takes the last part of filePath and stays inside
    // the screenshots folder, so "../../elsewhere" leads nowhere. The copy is made at once; only
    // the answer waits for a frame.
    app.host.callScreenShotFxn({{"funcName", "addToAlbum"}, {"filePath", picture}, {"fileName", "../../elsewhere"}});
    EXPECT_TRUE(std::filesystem::exists(kept));
    // A picture that does not exist leaves no copy behind and is answered with addToAlbumFailed
    // and an empty path.
    app.host.callScreenShotFxn({{"funcName", "addToAlbum"}, {"filePath", app.stage.data().dir() + "/missing.png"}});
    EXPECT_FALSE(std::filesystem::exists(app.stage.data().dir() + "/screenshots/missing.png"));
    app.host.callScreenShotFxn({{"funcName", "shareByEmail"}, {"filePath", picture}});
    EXPECT_TRUE(app.core.calls.empty()) << "answers come on a later frame";

    app.stage.frames(2);
    EXPECT_EQ(app.core.calls, (std::vector<std::string>{"screenshot addToAlbum " + kept, "screenshot addToAlbumFailed ",
                                                        "screenshot shareByEmail " + picture}));
}

TEST(DesktopHost, ThePhotoSourceOffersAFoldersPicturesElseTheHousePortraits) {
    namespace fs = std::filesystem;
    Stage stage;
    const fs::path folder = fs::path(stage.data().dir()) / "photos";
    fs::create_directories(folder / "more.png");  // a folder, whatever its name
    // Three of these five qualify: .jpg, .png and .JPEG, whatever the case of the ending. The
    // expected order puts "C.JPEG" first because capitals sort before small letters.
    for (const char* name : {"b.jpg", "a.png", "C.JPEG", "notes.txt", "d.gif"}) std::ofstream(folder / name) << "x";
    EXPECT_EQ(desktop::photoChoices(folder.string()),
              (std::vector<std::string>{(folder / "C.JPEG").string(), (folder / "a.png").string(),
                                        (folder / "b.jpg").string()}));

    const auto portraits = desktop::photoChoices("");
    ASSERT_FALSE(portraits.empty());
    for (const auto& picture : portraits) EXPECT_TRUE(picture.starts_with("server/avatars/")) << picture;
    EXPECT_EQ(desktop::photoChoices((folder / "more.png").string()), portraits);  // an empty folder
    EXPECT_EQ(desktop::photoChoices((folder / "missing").string()), portraits);
}

namespace {

/// Answers every web request with one body, and keeps the forms it was sent.
class OneAnswer final : public eng::HttpTransport {
public:
    // Takes the body by value and moves it in; each request is then answered with a copy of it and
    // status 200.
    explicit OneAnswer(std::string body) : body_(std::move(body)) {}
    eng::HttpResponse perform(const eng::HttpRequest& request) override {
        // A request without a body leaves no entry, so the size of forms counts only the requests
        // that sent one.
        if (request.body) forms.push_back(*request.body);
        return reply(200, body_);
    }
    std::vector<std::string> forms;

private:
    std::string body_;
};

// Searches depth first, the node itself before its children, and needs the whole text to match.
// The node must not be null; the result is null when no label matches, and otherwise still belongs
// to the tree.
eng::Label* labelIn(eng::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(node); label && label->text() == text) return label;
    for (const auto& child : node->children())
        if (eng::Label* found = labelIn(child.get(), text)) return found;
    return nullptr;
}

}  // namespace

TEST(DesktopHost, ARefusedPhotoUploadSaysWhyAndChangesNothingInTheCore) {
    HostOnStage app;
    auto server = std::make_shared<OneAnswer>(
        R"({"status":0,"message":"Only whole PNG and JPEG pictures can be uploaded.","messageTitle":"Invalid picture"})");
    eng::Http::get().setTransport(server);
    // Makes requests finish within the call, so a few frames after the tap are enough to see the
    // server's answer.
    eng::Http::get().setSynchronous(true);
    app.host.callFromCForCamera({{"token", "own-token"}, {"purpose", "addGalleryImage"}, {"type", "Gallery"}});
    app.stage.frames(2);
    eng::Node* card = eng::Director::get().runningScene()->childByName("DEVICE_CARD");
    ASSERT_TRUE(card);
    eng::Button* first = nullptr;
    // A std::function, because the lambda has to call itself by name, which it does through the
    // captured reference.
    std::function<void(eng::Node*)> findPicture = [&](eng::Node* node) {
        for (const auto& child : node->children()) {
            // The pictures are told apart from the card's other buttons by their empty title. The
            // walk goes on after a match, and !first keeps the earliest one.
            if (auto* button = dynamic_cast<eng::Button*>(child.get()); button && !first && button->titleText().empty())
                first = button;
            findPicture(child.get());
        }
    };
    findPicture(card);
    ASSERT_TRUE(first);
    app.stage.tap(first);
    app.stage.frames(3);
    eng::Http::get().setTransport(nullptr);
    eng::Http::get().setSynchronous(false);

    ASSERT_EQ(server->forms.size(), 1u);
    EXPECT_NE(server->forms[0].find("purpose=addGalleryImage"), std::string::npos);
    // The core is told of the refusal with status 0 and an empty last field, so it gets no new
    // picture to show.
    EXPECT_EQ(app.core.calls, (std::vector<std::string>{"upload profile_image|0|"}));
    // Looked up afresh, since the card found before the tap may have been replaced by the one that
    // carries the server's message.
    eng::Node* notice = eng::Director::get().runningScene()->childByName("DEVICE_CARD");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(labelIn(notice, "Only whole PNG and JPEG pictures can be uploaded."));
}
