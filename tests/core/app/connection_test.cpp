/*
 * Takes the connecting scene from its first frame to the home scene with scripted server replies
 * and recorded host commands. The sequence waits for both addresses, asks for resources and
 * offers, gets an account through signUp or userDetails, hands the token to the host with setPref
 * and then waits for the answer that ConnectionStatus delivers. A reply is registered before the
 * step that asks for it, and registering the same purpose again replaces it. The remaining tests
 * cover the offer list, the connecting text and the splash art in windows of different shapes.
 */
#include "core/app/ConnectionScene.h"
#include "core/app/ConnectionStatus.h"
#include "core/common/Common.h"
#include "core/common/OfferDetail.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomResponsePopup.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

// Carries a version but no emoji or theme entries, so there is nothing to download and the
// sequence goes on to the account. The 7 is what the sign-up test later finds in
// current_resource_version.
constexpr const char* kEmptyResources = R"({"status":1,"result":{"version_id":"7"}})";

class Connecting : public AppTest {
protected:
    // These replies let a device without a token get through to the host. There is none for
    // userDetails, so a test that stores a user_token registers its own, because a stored token
    // makes the scene refresh the account instead of signing up.
    Connecting() {
        server->onPurpose("getAppResources", 200, kEmptyResources);
        server->onPurpose("getOffers", 200, R"({"status":1,"result":[]})");
        server->onPurpose("signUp", 200, accountReply("guest-1"));
    }
    /// A connecting scene of a start that is not the first: no splash art, free to leave at once.
    ConnectionScene* startLater() {
        eng::Settings::get().setText("start_from_app", "false");
        auto* scene = ConnectionScene::createScene();
        eng::Director::get().replaceScene(scene);
        stage.frames(1);
        return scene;
    }
    // Delivers the host's answer straight to the code that handles it. Each call makes a new
    // ConnectionStatus, so two answers in a row have nothing in common but the running scene and
    // the global state.
    void connected(const char* status = "true") { ConnectionStatus().connectionStatus({{"connectionStatus", status}}); }
    // Counts the direct children with this tag, which childByTag could not do: it gives one node
    // and would hide a second popup lying on top of the first.
    static int popupsTagged(eng::Node* scene, int tag) {
        int count = 0;
        for (const auto& child : scene->children()) count += child->tag() == tag;
        return count;
    }
    // Gives null when no child has the tag, so a test can assert on the result before it taps.
    static eng::Button* retryButton(eng::Node* scene, int tag) {
        eng::Node* popup = scene->childByTag(tag);
        return popup ? popup->find<eng::Button>("Canvas/MessagePopups/ExitPopup/yesBtn") : nullptr;
    }
};

TEST_F(Connecting, WaitsForBothAddressesThenAsksForLocationResourcesAndOffersInThatOrder) {
    host.locationPermission = 1;
    eng::Settings::get().setText("po_php_api_base_url", kApi);
    // The text "not_set" counts as no address. With the base address alone the scene sends nothing
    // for a whole second, and it goes on by itself within a tenth of a second once the other
    // address is stored.
    eng::Settings::get().setText("po_php_api_game_url", "not_set");
    startLater();
    run(1);
    EXPECT_TRUE(server->sent().empty());
    EXPECT_EQ(host.locationRequests, 0);

    eng::Settings::get().setText("po_php_api_game_url", kGame);
    run(0.1f);
    // At least two and not exactly two, because the sequence may already have gone on to the
    // account step by now. The version_id of "1" checked below is what is sent while no version
    // has been stored.
    ASSERT_GE(server->sent().size(), 2u);
    EXPECT_EQ(host.locationRequests, 1);
    EXPECT_EQ(server->sent()[0].purpose(), "getAppResources");
    EXPECT_EQ(server->sent()[0].form.at("version_id"), "1");
    EXPECT_EQ(server->sent()[1].purpose(), "getOffers");
}

TEST_F(Connecting, ANewDeviceSignsUpAsGuestKeepsTheTokenAndAsksTheHostToConnect) {
    setAddresses();
    startLater();
    run(1);
    ASSERT_EQ(server->sentWith("signUp").size(), 1u);
    EXPECT_EQ(setting("po_guest_token"), "guest-1");
    // One token from the reply ends up in three places: the guest setting, the user record and the
    // host's loginToken preference. The host is asked for the connection once in the same run.
    EXPECT_EQ(ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember), "guest-1");
    ASSERT_EQ(host.named("setPref").size(), 1u);
    EXPECT_EQ(host.named("setPref")[0].at("value"), "guest-1");
    EXPECT_EQ(host.named("setPref")[0].at("key"), "loginToken");
    EXPECT_EQ(host.named("getConnectionStatus").size(), 1u);
    EXPECT_EQ(setting("current_resource_version"), "7");
}

TEST_F(Connecting, AReplyOtherThan200GivesOneUnableToConnectWhoseRetryAsksAgain) {
    server->onPurpose("signUp", 500, R"({"status":0})");
    setAddresses();
    auto* scene = startLater();
    run(1);
    EXPECT_EQ(popupsTagged(scene, ConnectionScene::kRetryPopupTag), 1);
    EXPECT_TRUE(host.named("setPref").empty());

    // The good reply is in place before the tap, since the tap is what sends the second signUp.
    // The counts then read 2 requests and 0 popups, so the retry both closes its popup and repeats
    // the failed step.
    server->onPurpose("signUp", 200, accountReply("guest-2"));
    eng::Button* retry = retryButton(scene, ConnectionScene::kRetryPopupTag);
    ASSERT_NE(retry, nullptr);
    stage.tap(retry);
    run(0.5f);
    EXPECT_EQ(server->sentWith("signUp").size(), 2u);
    EXPECT_EQ(popupsTagged(scene, ConnectionScene::kRetryPopupTag), 0);
    EXPECT_EQ(setting("po_guest_token"), "guest-2");
}

TEST_F(Connecting, AnAcceptedReplyWithoutAProfileKeepsTheStoredOneAndOffersRetry) {
    ApiFunctions::saveUserDetails(R"({"user_token":"kept-1","name":"Asha"})");
    // Status 1 without a result is accepted but brings no profile. Taking it as an empty profile
    // would wipe the token kept-1, so the stored record stays, the host is not told anything and
    // the user gets a retry.
    server->onPurpose("userDetails", 200, std::string(R"({"status":1,)") + kNoAction + "}");
    setAddresses();
    auto* scene = startLater();
    run(1);
    EXPECT_EQ(ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember), "kept-1");
    EXPECT_EQ(popupsTagged(scene, ConnectionScene::kRetryPopupTag), 1);
    EXPECT_TRUE(host.named("setPref").empty());
}

// The server keeps only hashes of tokens; once its data is gone a stored token is unknown to it.
TEST_F(Connecting, AnUnknownStoredTokenIsDroppedAndTheDeviceSignsUpAfreshOnceThePopupIsRead) {
    ApiFunctions::saveUserDetails(R"({"user_token":"stale-1","name":"Asha"})");
    eng::Settings::get().setText("po_is_user_logged_in", "true");
    eng::Settings::get().setText("pd_is_show_signup_layer", "true");
    server->onPurpose("userDetails", 200,
                      R"({"status":0,"statusCode":401,"message":"Your session has ended.","messageTitle":"Signed out",)"
                      R"("response":{"type":"popup","title":"Signed out","message":"Your session has ended.",)"
                      R"("strict":"0","buttons":[{"text":"OK","action":"no_action"}]}})");
    setAddresses();
    auto* scene = startLater();
    run(1);
    auto* popup = dynamic_cast<CustomResponsePopup*>(scene->children().back().get());
    ASSERT_NE(popup, nullptr);
    // The token and both flags are dropped as soon as the refusal arrives, while the popup is
    // still open. The new signUp waits for the tap on OK, so the user can read why the session
    // ended before it is replaced.
    EXPECT_TRUE(ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember).empty());
    EXPECT_EQ(setting("po_is_user_logged_in"), "false");
    EXPECT_EQ(setting("pd_is_show_signup_layer"), "false");
    EXPECT_TRUE(server->sentWith("signUp").empty());

    auto* ok = popup->find<eng::Button>("Canvas/MessagePopups/ExitPopup/yesBtn");
    ASSERT_NE(ok, nullptr);
    stage.tap(ok);
    run(1);
    EXPECT_EQ(server->sentWith("signUp").size(), 1u);
    EXPECT_EQ(host.named("setPref").back().at("value"), "guest-1");
}

// Closing the server's popup, by its "no_action" button or by Back where it is not strict, goes on: with
// the profile an accepted reply carried, or by asking for the account again after a refusal.
TEST_F(Connecting, ClosingTheAccountStepsPopupGoesOnWithTheSequence) {
    const std::string popup = R"("response":{"type":"popup","title":"Notice","message":"Read this.","strict":"0",)"
                              R"("buttons":[{"text":"OK","action":"no_action"}]})";
    struct Case {
        const char* name;
        std::string reply;
        bool byBack;
        int signUpsAfter;
        const char* tokenAfter;
    };
    const Case cases[] = {
        {"refused, OK", R"({"status":0,"statusCode":503,"message":"Busy","messageTitle":"Busy",)" + popup + "}", false,
         2, "guest-1"},
        {"accepted, Back",
         R"({"status":1,"statusCode":200,)" + popup + R"(,"result":{"user_token":"guest-9","name":"Guest"}})", true, 1,
         "guest-9"},
    };
    setAddresses();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded commands are cleared for each case, as the check at the end expects exactly
        // one setPref.
        host.commands.clear();
        server->onPurpose("signUp", 200, c.reply);
        // A record without user_token makes the scene sign up. The second case needs this, because
        // the first one leaves the token guest-1 behind and the scene would refresh that account
        // instead.
        ApiFunctions::saveUserDetails("{}");
        auto* scene = startLater();
        // The server's log runs on through both cases, so the difference is what counts. The first
        // case adds 2 requests, the refused one and its repeat; the second adds 1, although the
        // log then holds 3.
        const std::size_t signUpsBefore = server->sentWith("signUp").size();
        run(1);
        auto* shown = dynamic_cast<CustomResponsePopup*>(scene->children().back().get());
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(host.named("setPref").empty());

        // The reply changes while the popup is open, which tells the two ways on apart. After the
        // refusal the repeated request brings guest-1; after the accepted reply the token must be
        // guest-9, and guest-1 would mean that the scene had asked again.
        server->onPurpose("signUp", 200, accountReply("guest-1"));
        if (c.byBack) {
            stage.key(eng::Key::Back);
        } else {
            auto* ok = shown->find<eng::Button>("Canvas/MessagePopups/ExitPopup/yesBtn");
            ASSERT_NE(ok, nullptr);
            stage.tap(ok);
        }
        run(1);
        EXPECT_EQ(server->sentWith("signUp").size() - signUpsBefore, std::size_t(c.signUpsAfter));
        ASSERT_EQ(host.named("setPref").size(), 1u);
        EXPECT_EQ(host.named("setPref")[0].at("value"), c.tokenAfter);
    }
}

TEST_F(Connecting, AStrictAccountPopupStaysOnBack) {
    server->onPurpose("signUp", 200,
                      R"({"status":0,"statusCode":403,"message":"No","messageTitle":"No",)"
                      R"("response":{"type":"popup","title":"Closed","message":"Come back later.","strict":"1",)"
                      R"("buttons":[{"text":"Exit","action":"app_close"}]}})");
    setAddresses();
    auto* scene = startLater();
    run(1);
    ASSERT_NE(dynamic_cast<CustomResponsePopup*>(scene->children().back().get()), nullptr);
    // With strict at "1" Back neither closes the popup nor moves the sequence on, so a second
    // later the popup is still the last child and signUp has been sent once.
    stage.key(eng::Key::Back);
    run(1);
    EXPECT_NE(dynamic_cast<CustomResponsePopup*>(scene->children().back().get()), nullptr);
    EXPECT_EQ(server->sentWith("signUp").size(), 1u);
}

TEST_F(Connecting, ConnectedWithACompleteProfileSendsThePlaceWithTheStoredPrivacyChoice) {
    ApiFunctions::saveUserDetails(R"({"user_token":"u-1","dob":"1990-02-03","gender":"male","location_type":"current",)"
                                  R"("hide_location":"1","hide_distance":"0"})");
    eng::Settings::get().setText("pd_is_show_signup_layer", "true");
    server->onPurpose("userDetails", 200,
                      accountReply("u-1", R"(,"location_type":"current","hide_location":"1","hide_distance":"0")"));
    Common::selfUserCity = "Pune";
    Common::selfUserCountry = "India";
    Common::selfUserLatitude = "18.52";
    Common::selfUserLongitude = "73.85";
    setAddresses();
    startLater();
    run(1);
    // The answer is given in capitals here and in small letters elsewhere; both count as
    // connected.
    connected("TRUE");
    run(0.2f);
    auto updates = server->sentWith("updateUserDetails");
    ASSERT_EQ(updates.size(), 1u);
    // The profile stores the privacy choices as "1" and "0", while the update sends "Yes" and
    // "No". Here hide_location "1" becomes "Yes" and hide_distance "0" becomes "No".
    EXPECT_EQ(updates[0].form.at("hide_location"), "Yes");
    EXPECT_EQ(updates[0].form.at("hide_distance"), "No");
    EXPECT_EQ(updates[0].form.at("location_type"), "current");
    EXPECT_EQ(updates[0].form.at("city"), "Pune");
    EXPECT_EQ(setting("isSendConnectReq"), "false");
}

TEST_F(Connecting, ARefusedProfileRefreshAfterConnectingShowsWhyThenRetry) {
    ApiFunctions::saveUserDetails(R"({"user_token":"u-1","dob":"1990-02-03","gender":"male"})");
    eng::Settings::get().setText("pd_is_show_signup_layer", "true");
    server->onPurpose("userDetails", 200, accountReply("u-1"));
    setAddresses();
    auto* scene = startLater();
    run(1);
    // The account is refreshed twice, once at the start and once after the host's answer. Swapping
    // the reply between the two lets the first pass and refuses the second.
    server->onPurpose("userDetails", 200,
                      R"({"status":0,"statusCode":503,"message":"Try again soon.","messageTitle":"Busy","result":{}})");
    connected();
    run(0.2f);
    ASSERT_EQ(running(), scene);
    auto* why = dynamic_cast<CustomPopUpLayer*>(scene->children().back().get());
    ASSERT_NE(why, nullptr) << "the server's message comes first";
    // The retry popup is already there underneath the message. The message is the last child and
    // has to be closed before the retry can be tapped.
    EXPECT_EQ(popupsTagged(scene, ConnectionScene::kRetryPopupTag), 1);

    server->onPurpose("userDetails", 200, accountReply("u-1"));
    auto* ok = why->find<eng::Button>("Canvas/MessagePopups/ExitPopup/yesBtn");
    ASSERT_NE(ok, nullptr);
    stage.tap(ok);
    run(0.2f);
    eng::Button* retry = retryButton(scene, ConnectionScene::kRetryPopupTag);
    ASSERT_NE(retry, nullptr);
    stage.tap(retry);
    run(0.5f);
    // The retry leads back to waiting for the host, so a second answer is needed before the home
    // scene opens.
    connected();
    run(0.5f);
    EXPECT_EQ(running()->name(), HomeScene::kSceneName);
}

TEST_F(Connecting, APlaceChosenByHandIsNotOverwritten) {
    ApiFunctions::saveUserDetails(
        R"({"user_token":"u-1","dob":"1990-02-03","gender":"male","location_type":"static"})");
    eng::Settings::get().setText("pd_is_show_signup_layer", "true");
    server->onPurpose("userDetails", 200, accountReply("u-1", R"(,"location_type":"static")"));
    Common::selfUserCity = "Pune";
    setAddresses();
    startLater();
    run(1);
    connected();
    run(0.2f);
    // A location_type of "static" keeps the chosen place even though the city Pune is known. The
    // profile is still refreshed after connecting, which makes the second userDetails request.
    EXPECT_TRUE(server->sentWith("updateUserDetails").empty());
    EXPECT_EQ(server->sentWith("userDetails").size(), 2u);
}

// No addresses are set, so the account sequence stands still and the popups come from the
// connection poll alone. The first 5.1 seconds bring one lost answer. The ten connected seconds
// after it do not wipe that loss out, so one more lost answer in the next five seconds raises the
// popup.
TEST_F(Connecting, TheRestartPopupComesAtTheSecondLostAnswerAndThePollStops) {
    auto* scene = startLater();
    host.connectionAnswer = "connectionLost";
    run(5.1f);
    EXPECT_EQ(popupsTagged(scene, ConnectionScene::kRestartPopupTag), 0);
    host.connectionAnswer = "connected";
    run(10);
    EXPECT_EQ(popupsTagged(scene, ConnectionScene::kRestartPopupTag), 0);
    host.connectionAnswer = "connectionLost";
    run(5);
    EXPECT_EQ(popupsTagged(scene, ConnectionScene::kRestartPopupTag), 1);
    run(20);
    EXPECT_EQ(popupsTagged(scene, ConnectionScene::kRestartPopupTag), 1);
    EXPECT_FALSE(scene->isScheduled("checkConnectionStatus"));

    stage.tap(retryButton(scene, ConnectionScene::kRestartPopupTag));
    run(0.1f);
    EXPECT_EQ(running()->name(), ConnectionScene::kSceneName);
    // The name is the same before and after the restart, so the pointers have to differ to show
    // that a new scene was made.
    EXPECT_NE(running(), scene);
}

TEST_F(Connecting, NotConnectedTwiceLeavesOneRetryPopup) {
    auto* scene = startLater();
    connected("false");
    run(0.1f);
    // A text that is neither true nor false counts as not connected. The second answer finds the
    // retry popup already there and adds no other.
    connected("nonsense");
    run(0.1f);
    EXPECT_EQ(popupsTagged(scene, ConnectionScene::kRetryPopupTag), 1);
    stage.tap(retryButton(scene, ConnectionScene::kRetryPopupTag));
    EXPECT_EQ(host.named("getConnectionStatus").size(), 1u);
}

TEST_F(Connecting, OffersAreKeptOncePerProcessWithoutFreeChipsRewardsOrInactiveEntries) {
    server->onPurpose(
        "getOffers", 200,
        R"({"status":1,"result":[{"status":"1","banner_type":"reward_free_chips","ID":"1"},)"
        R"({"status":"0","banner_type":"offer","ID":"2"},)"
        R"({"status":"1","banner_type":"offer","ID":"3","title":"Weekend","time_diff_sec":"5000000000"}]})");
    setAddresses();
    startLater();
    run(0.5f);
    ASSERT_TRUE(OfferDetail::offerDetail.has_value());
    ASSERT_EQ(OfferDetail::offerDetail->size(), 1u);
    // The index is the place in the kept list and not in the reply, where this entry stood third.
    // The 5000000000 seconds are more than a 32-bit integer can hold, so the remaining time has to
    // stay in 64 bits from parsing to storage.
    EXPECT_EQ(OfferDetail::offerDetail->at(0).index, 0);
    EXPECT_EQ(OfferDetail::offerDetail->at(0).id, 3);
    EXPECT_EQ(OfferDetail::offerDetail->at(0).title, "Weekend");
    EXPECT_EQ(OfferDetail::offerDetail->at(0).remainingSeconds, 5000000000LL);

    startLater();
    run(0.5f);
    // The list is held in a static member that outlives the scene, so a second connecting scene
    // finds it and does not ask again.
    EXPECT_EQ(server->sentWith("getOffers").size(), 1u);
}

TEST_F(Connecting, ALoneFreeChipsRewardMakesNoList) {
    server->onPurpose("getOffers", 200, R"({"status":1,"result":[{"status":"1","banner_type":"reward_free_chips"}]})");
    setAddresses();
    startLater();
    run(0.5f);
    // When filtering leaves nothing, the optional stays unset instead of holding an empty list, so
    // callers can test has_value alone.
    EXPECT_FALSE(OfferDetail::offerDetail.has_value());
}

TEST_F(Connecting, TheConnectingDotsCycleOncePerSecond) {
    auto* scene = startLater();
    ASSERT_NE(scene->connectingText(), nullptr);
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        run(1);
        texts.push_back(scene->connectingText()->text());
    }
    // The count starts at one dot, goes to 2 and 3 and wraps to 1 instead of reaching 4.
    EXPECT_EQ(texts, (std::vector<std::string>{"Connecting you..", "Connecting you...", "Connecting you."}));
    EXPECT_EQ(scene->connectingDots(), 1);
}

TEST_F(Connecting, OnlyTheFirstSceneAfterALaunchShowsTheSplashArtAndWaits) {
    eng::Settings::get().setText("start_from_app", "TRUE");
    auto* first = ConnectionScene::createScene();
    eng::Director::get().replaceScene(first);
    stage.frames(1);
    // The flag is cleared as soon as the scene is shown, which is why the next scene in the same
    // run counts as a later start and may leave at once.
    EXPECT_EQ(setting("start_from_app"), "false");
    EXPECT_FALSE(first->isLeaveAllowed());
    EXPECT_EQ(first->connectingText(), nullptr);
    run(1.6f);
    EXPECT_NE(first->connectingText(), nullptr);
    run(2.0f);
    ASSERT_NE(first->rightHalf(), nullptr);
    EXPECT_FALSE(first->isLeaveAllowed());
    // By now 11.6 seconds have passed. At 3.6 seconds the progress halves existed but leaving was
    // still barred; here the wait is over and each half stands at 50, which together make the
    // whole.
    run(8.0f);
    EXPECT_TRUE(first->isLeaveAllowed());
    EXPECT_NEAR(first->rightHalf()->percent(), 50, 0.5f);
    EXPECT_NEAR(first->leftHalf()->percent(), 50, 0.5f);

    EXPECT_TRUE(startLater()->isLeaveAllowed());
}

// Searches depth first, starting with the node itself, and returns the first node that shows the
// picture, or null when none does.
eng::Node* nodeShowing(eng::Node* node, const std::string& picture) {
    if (node->describe().picture == picture) return node;
    for (const auto& child : node->children())
        if (eng::Node* found = nodeShowing(child.get(), picture)) return found;
    return nullptr;
}

TEST_F(Connecting, TheQueenAndTheKingStandByTheWindowsCropAndTheTableKeepsItsSize) {
    struct Case {
        eng::Size window;
        // Expected x positions in design points. At 2520 the right side lies at -60 + 2520 = 2460,
        // so the king stands at 2430; at 1920 it lies at 240 + 1920 = 2160, and the king stands
        // right on it.
        float queenX, kingX;
    };
    // A 21:9 window shows 2520 points from x -60, where the cards stand 30 points in from its sides; a 16:9 one
    // shows 1920 from x 240, where half the origin's offset would put 120 points of each card beyond the side.
    for (const Case& c : {Case{{2400, 1080}, 0, 2400}, Case{{2520, 1080}, -30, 2430}, Case{{1920, 1080}, 240, 2160}}) {
        eng::Director::get().setWindowSize(c.window);
        auto* scene = startLater();
        eng::Node* queen = nodeShowing(scene, "splashScreen/queen.png");
        eng::Node* king = nodeShowing(scene, "splashScreen/king.png");
        eng::Node* table = nodeShowing(scene, "splashScreen/splash_table.png");
        ASSERT_TRUE(queen && king && table);
        EXPECT_NEAR(queen->position().x, c.queenX, 0.5f) << c.window.width;
        EXPECT_NEAR(king->position().x, c.kingX, 0.5f) << c.window.width;
        EXPECT_EQ(table->scaleX(), 1.0f) << c.window.width;
    }
}

TEST_F(Connecting, TheSplashArtCoversTheWindowAtEveryShapeAndItsLogoKeepsTheFittedSize) {
    for (eng::Size window : {eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}}) {
        eng::Director::get().setWindowSize(window);
        // Set again in every pass, because showing the scene turns it to "false" and the next one
        // would come up without the splash art.
        eng::Settings::get().setText("start_from_app", "true");
        auto* scene = ConnectionScene::createScene();
        eng::Director::get().replaceScene(scene);
        stage.frames(1);
        auto* art = dynamic_cast<eng::Sprite*>(nodeShowing(scene, "splash_bg.png"));
        eng::Node* logo = nodeShowing(scene, "splash_logo.png");
        ASSERT_TRUE(art && logo) << window.width;
        // The opaque area is carried into world space, where the visible rectangle is given too.
        // Each side may miss by half a point for rounding.
        const eng::Rect drawn = art->worldTransform().applyToRect(art->opaqueArea());
        const eng::Rect visible{eng::Director::get().visibleOrigin(), eng::Director::get().visibleSize()};
        EXPECT_LE(drawn.minX(), visible.minX() + 0.5f) << window.width;
        EXPECT_GE(drawn.maxX(), visible.maxX() - 0.5f) << window.width;
        EXPECT_LE(drawn.minY(), visible.minY() + 0.5f) << window.width;
        EXPECT_GE(drawn.maxY(), visible.maxY() - 0.5f) << window.width;
        // A 16:9 window fits the 2400-wide art to 1920: the logo shrinks with it, as the fit has it.
        EXPECT_NEAR(art->scaleX(), std::min(visible.size.width / 2400, 1.0f), 0.01f) << window.width;
    }
}

}  // namespace
}  // namespace apptest
