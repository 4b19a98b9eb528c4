#include <future>

#include "core/common/widgets/LoaderLayer.h"
#include "core/net/CustomHttpRequest.h"
#include "core/net/RawReply.h"
#include "engine/ui/Button.h"
#include "tests/core/net/NetFixture.h"

using namespace nettest;

namespace {

class HttpFormRequest : public NetTest {
protected:
    /// Posts form through a new request, as a builder does; counts the callback's runs.
    void post(const ApiForm& form, bool showLoader = false, ApiCallback callback = {}) {
        if (!callback) callback = rawReply([this](const eng::HttpResponse& response) { heard.push_back(response); });
        std::make_shared<CustomHttpRequest>()->sendRequestToGetData(kBase, form, std::move(callback), showLoader,
                                                                    false);
    }
    void answerWith(eng::HttpResponse response) {
        transport->answer = [response](const eng::HttpRequest&) { return response; };
    }
    int lostConnectionPopups() {
        int count = 0;
        for (eng::Node* child : stage.scene()->children())
            if (child->name() == CustomHttpRequest::kLostConnectionPopup) ++count;
        return count;
    }

    std::vector<eng::HttpResponse> heard;
};

const ApiForm kForm{{"user_token", "t"}, {"purpose", "login"}};

}  // namespace

TEST_F(HttpFormRequest, PostsTheFormInKeyOrderWithOneContentTypeHeader) {
    ApiForm form;
    form.emplace("user_token", "abc");
    form.emplace("purpose", "getUsersList");
    form.emplace("class_name", "Accounts\\Friend");
    post(form);
    ASSERT_EQ(sent().size(), 1u);
    const eng::HttpRequest request = sent()[0];
    EXPECT_EQ(request.method, eng::HttpRequest::Method::Post);
    EXPECT_EQ(request.url, kBase);
    EXPECT_EQ(request.headers, std::vector<std::string>{"Content-Type: application/x-www-form-urlencoded"});
    EXPECT_EQ(request.body, "class_name=Accounts%5CFriend&purpose=getUsersList&user_token=abc");
}

TEST_F(HttpFormRequest, AwkwardValuesReachTheServerUnchanged) {
    const std::string awkward = "a&b=c+d%e f\\g\n\xC3\xA9";
    post({{"about", awkward}, {"purpose", "updateProfile"}});
    const std::string body = *sent()[0].body;
    EXPECT_NE(body.find("c%2Bd%25e+f"), std::string::npos) << "a blank travels as +, a plus as %2B";
    EXPECT_EQ(body.find("%20"), std::string::npos);
    auto decoded = srv::decodeForm(body);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->at("about"), awkward);
    EXPECT_EQ(decoded->size(), 2u);
}

TEST_F(HttpFormRequest, AnEmptyFormIsPostedWithoutABody) {
    post({});
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_FALSE(sent()[0].body.has_value());
    EXPECT_EQ(sent()[0].headers.size(), 1u);
}

TEST_F(HttpFormRequest, RepliesWithAStatusAndJsonReachTheCallbackOnce) {
    for (long code : {200L, 201L, 404L, 500L}) {
        heard.clear();
        answerWith(reply(code, R"({"status":0})"));
        post(kForm);
        deliver();
        deliver();
        ASSERT_EQ(heard.size(), 1u) << code;
        EXPECT_EQ(heard[0].code, code);
        EXPECT_FALSE(eng::Director::get().ended()) << code;
    }
}

TEST_F(HttpFormRequest, ABodyThatIsNotJsonEndsTheAppAndReachesNobody) {
    for (const char* body : {"", "<html>busy</html>", "{\"status\":1"}) {
        eng::Director::get().reset();
        eng::Director::get().runWithScene(eng::Scene::create());
        heard.clear();
        answerWith(reply(200, body));
        post(kForm);
        deliver();
        EXPECT_TRUE(eng::Director::get().ended()) << body;
        EXPECT_TRUE(heard.empty()) << body;
    }
}

TEST_F(HttpFormRequest, ALostConnectionIsDroppedQuietlyAwayFromTheConnectingScene) {
    answerWith(eng::HttpResponse::failed("refused"));
    post(kForm);
    deliver();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(lostConnectionPopups(), 0);
    EXPECT_FALSE(eng::Director::get().ended());
}

TEST_F(HttpFormRequest, OnTheConnectingSceneALostConnectionShowsOnePopupAndReachesTheCallback) {
    beOnConnectingScene();
    answerWith(eng::HttpResponse::failed("refused"));
    post(kForm);
    post(kForm);
    deliver();
    EXPECT_EQ(lostConnectionPopups(), 1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].code, eng::HttpResponse::kNoStatus);
    EXPECT_TRUE(heard[0].body.empty());
    EXPECT_FALSE(eng::Director::get().ended());
}

TEST_F(HttpFormRequest, OnTheConnectingSceneAnUnexpectedStatusIsHandedOverOnceAndGoesNoFurther) {
    beOnConnectingScene();
    for (const char* body : {R"({"status":1})", "<html>Bad gateway</html>"}) {
        heard.clear();
        answerWith(reply(502, body));
        post(kForm);
        deliver();
        deliver();
        ASSERT_EQ(heard.size(), 1u) << body;
        EXPECT_EQ(heard[0].body, body);
        EXPECT_FALSE(eng::Director::get().ended()) << "the scene's own Retry must stay usable: " << body;
    }
}

TEST_F(HttpFormRequest, TheLostConnectionPopupKeepsBackAndRetryTakesItAway) {
    beOnConnectingScene();
    answerWith(eng::HttpResponse::failed("refused"));
    post(kForm);
    deliver();
    eng::Node* popup = sceneChild(CustomHttpRequest::kLostConnectionPopup);
    ASSERT_TRUE(popup);
    stage.key(eng::Key::Back);
    EXPECT_EQ(lostConnectionPopups(), 1);
    auto* retry = popup->find<eng::Button>("Canvas/MessagePopups/ExitPopup/yesBtn");
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->titleText(), "Retry");
    stage.tap(retry);
    stage.frames();
    EXPECT_EQ(lostConnectionPopups(), 0);
}

TEST_F(HttpFormRequest, TheLoaderCoversTheSceneUntilItsOwnReplyComes) {
    int below = 0;
    auto* under = eng::Button::create("SGreen-btn.png");
    under->setPosition(300, 300);
    under->onTap([&below] { ++below; });
    stage.scene()->addChild(under);
    // Somebody else's loader stays.
    auto* other = LoaderLayer::create({100, 100}, false, "");
    stage.scene()->addChild(other, 1);

    post(kForm, true);
    ASSERT_EQ(stage.scene()->children().size(), 3u);
    eng::Node* ours = stage.scene()->children().back();
    EXPECT_EQ(ours->name(), LoaderLayer::kNodeName);
    EXPECT_EQ(ours->localZ(), Common::kAboveEverything);
    eng::Handle<eng::Node> loader(ours);
    eng::Director::get().touchBegan(0, eng::Director::get().designToWindow(under->worldBox().center()));
    eng::Director::get().touchEnded(0, eng::Director::get().designToWindow(under->worldBox().center()));
    EXPECT_EQ(below, 0);

    deliver();
    deliver();
    EXPECT_FALSE(loader);
    EXPECT_EQ(other->parent(), stage.scene());
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(HttpFormRequest, AReplyAfterItsScreenClosedReachesNothingAndTheSceneChangeTakesTheLoader) {
    eng::Http::get().setSynchronous(false);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    transport->answer = [released](const eng::HttpRequest&) {
        released.wait();
        return reply(200, R"({"status":1})");
    };
    auto* screen = eng::Node::create();
    stage.scene()->addChild(screen);
    eng::Handle<eng::Node> loader;
    bool reached = false;
    post(kForm, true, onResult(screen, [&reached](const eng::Json&) { reached = true; }));
    loader = sceneChild(LoaderLayer::kNodeName);
    ASSERT_TRUE(loader);
    eng::Director::get().replaceScene(eng::Scene::create());
    stage.frames(2);
    EXPECT_FALSE(loader) << "the loader went with its scene";

    release.set_value();
    eng::Http::get().waitIdle();
    deliver();
    EXPECT_FALSE(reached);
    EXPECT_EQ(sceneChild(LoaderLayer::kNodeName), nullptr);
    EXPECT_FALSE(eng::Director::get().ended());
}

TEST_F(HttpFormRequest, WithoutABaseAddressTheRequestFailsAsATransfer) {
    Common::setUserDefaultStringValue("po_php_api_base_url", "NOT_SET");
    beOnConnectingScene();
    eng::Http::get().setTransport(nullptr);  // the real client: it refuses an address that is no URL
    ApiFunctions().getOffersList(rawReply([this](const eng::HttpResponse& response) { heard.push_back(response); }));
    deliver();
    deliver();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].code, eng::HttpResponse::kNoStatus);
    EXPECT_EQ(lostConnectionPopups(), 1);
}
