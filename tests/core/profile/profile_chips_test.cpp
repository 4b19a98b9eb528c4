// Sending chips from another player's profile against a web server that answers as each case says: the
// receiver hears of it by the ids of his own record, and only once the server has moved the chips.

#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "core/table/overlays/TransferChipsPopUpLayer.h"
#include "engine/scene/Scene.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

// Saved as the player's own record before the profile opens. Its two-word name matters: the push
// is expected to carry the title "Asha", so the surname must not reach the receiver.
const std::string kOwnRecord = R"({"user_token":"own-token","name":"Asha Rao","profile_image":"","gender":"Female",)"
                               R"("chips_amount":"90000","friends":[],"bookmarks":[],"gallery_images":"",)"
                               R"("gallery_face_area":""})";
// The token and the referral id are both "pub-77", the id the profile is opened with, while the
// session id differs, so a push that mixed up the two ids would fail the test.
const std::string kOtherRecord =
    R"({"status":1,"message":"","messageTitle":"","result":{"user_token":"pub-77","name":"Meera Kapoor",)"
    R"("user_referral_id":"pub-77","session_id":"session-77","gender":"Female","is_friend":"0","friend_req":"0",)"
    R"("is_bookmarked":"0","is_blocked":"","gallery_images":"","gallery_face_area":"","profile_image":""}})";
const std::string kOptions = R"({"status":1,"message":"","messageTitle":"","result":[]})";
const std::string kLimits =
    R"({"status":1,"message":"","messageTitle":"","result":{"min_transfer_amount":"100",)"
    R"("max_transfer_amount":"1000","chips_balance":"90000","min_chips_to_allow_transfer":""}})";
const std::string kMoved = R"({"status":1,"message":"","messageTitle":"","result":{"chips_balance":"89450",)"
                           R"("receiver_chips_balance":"10550"}})";
const std::string kRefused = R"({"status":0,"message":"Not today.","messageTitle":"Transfer","result":{}})";

class ProfileChips : public AppTest {
protected:
    // The own record and all three answers have to be in place before the profile is created,
    // because opening it may already ask the server for them.
    ProfileChips() {
        setAddresses();
        ApiFunctions::saveUserDetails(kOwnRecord);
        server->onPurpose("getProfileOptions", 200, kOptions);
        server->onPurpose("userDetails", 200, kOtherRecord);
        server->onPurpose("getTransferChipsDetails", 200, kLimits);
        auto* scene = eng::Scene::create();
        eng::Director::get().replaceScene(scene);
        run(0.1f);
        profile = UserProfileLayer::create(1, 0, "pub-77");
        profile->setAnchor({0, 0});
        scene->addChild(profile, 100);
        run(0.3f);
    }
    /// Taps the profile's chips button, then SEND in the popup it opens.
    void sendChips() {
        eng::Node* button = findShown(profile, "btnSendChips");
        ASSERT_TRUE(button);
        stage.tap(button);
        run(0.3f);
        // The popup is looked up by its tag among the profile's direct children, and the cast
        // gives null if another kind of node carries that tag.
        auto* popup = dynamic_cast<TransferChipsPopUpLayer*>(profile->childByTag(1003));
        ASSERT_TRUE(popup);
        popup->clickOnSendOrPlayBtn(nullptr);
        run(0.3f);
    }

    UserProfileLayer* profile = nullptr;
};

TEST_F(ProfileChips, TheReceiverIsToldByTheIdsOfHisRecordOnceTheChipsMoved) {
    // Both rounds use the same profile, the accepted transfer first. Without clearing the host's
    // commands, the push of the first round would still be listed in the second and the check for
    // no push would fail.
    for (bool moved : {true, false}) {
        host.commands.clear();
        server->onPurpose("transferChips", 200, moved ? kMoved : kRefused);
        sendChips();
        // The transfer gets HTTP code 200 in both rounds, so the status member in the reply's body
        // has to decide whether a push goes out.
        const auto pushes = host.named("sendNotificationToSpecificUser");
        if (!moved) {
            EXPECT_TRUE(pushes.empty());
            continue;
        }
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_EQ(pushes[0].at("friendReferralId"), "pub-77");
        EXPECT_EQ(pushes[0].at("friendSessionId"), "session-77");
        EXPECT_EQ(pushes[0].at("text"), "sent you some chips");
        EXPECT_EQ(pushes[0].at("title"), "Asha");
    }
}

}  // namespace
}  // namespace apptest
