// The older own-profile page, its header and the update info popup against a web server that answers as
// each case says: what is sent, what is stored, and what refused or partial replies must not do.

#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/SelfProfileLayer.h"
#include "core/profile/UpdateUserDetails.h"
#include "core/profile/UserInfoLayer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

// The same record is stored locally and sent back as the reply to "userDetails", so opening a page
// does not change what is stored.
const std::string kRecord =
    R"({"user_token":"own-token","name":"Asha Rao","about":"Old words","gender":"Female","dob":"1990-05-03",)"
    R"("hide_dob":"0","city":"Pune","country":"India","hide_location":"0","user_referral_id":"TAV-1",)"
    R"("gallery_images":"","gallery_face_area":"","profile_image":"","friends":[],"bookmarks":[]})";
const std::string kRefused = R"({"status":0,"message":"Try again later.","messageTitle":"Not saved","result":{}})";

// The result goes in as raw JSON. Passing "{}" gives a success that names no field, which the
// tests use to check that stored values survive.
std::string accepted(const std::string& result) {
    return R"({"status":1,"message":"Saved.","messageTitle":"Profile","result":)" + result + "}";
}

// The whole text has to match. Hidden labels are found too, so finding one does not prove that the
// player sees it, and tests check isVisible separately.
eng::Node* findText(eng::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(node); label && label->text() == text) return node;
    for (const auto& child : node->children())
        if (eng::Node* found = findText(child.get(), text)) return found;
    return nullptr;
}

// Starts with the node itself and goes depth first, so the outermost node of that name on a branch
// wins.
eng::Node* findNamed(eng::Node* node, const std::string& name) {
    if (node->name() == name) return node;
    for (const auto& child : node->children())
        if (eng::Node* found = findNamed(child.get(), name)) return found;
    return nullptr;
}

class OlderOwnProfile : public AppTest {
protected:
    OlderOwnProfile() {
        setAddresses();
        ApiFunctions::saveUserDetails(kRecord);
        server->onPurpose("userDetails", 200,
                          std::string(R"({"status":1,"message":"","messageTitle":"",)") + kNoAction + R"(,"result":)" +
                              kRecord + "}");
        scene = eng::Scene::create();
        eng::Director::get().replaceScene(scene);
        run(0.1f);
    }
    SelfProfileLayer* openPage() {
        auto* page = SelfProfileLayer::create(0, 0, "own-token");
        page->setAnchor({0, 0});
        scene->addChild(page, 100);
        run(0.2f);
        return page;
    }
    // Returns the node with its own type, so a test can go on using the accessors of the popup or
    // header it has just added.
    template <class T>
    T* add(T* node) {
        node->setAnchor({0, 0});
        scene->addChild(node, 100);
        run(0.1f);
        return node;
    }
    // Popups are looked for among the direct children of the scene, so they are found even when
    // the page that raised them has closed.
    [[nodiscard]] CustomPopUpLayer* popup() const {
        for (const auto& child : scene->children())
            if (auto* found = dynamic_cast<CustomPopUpLayer*>(child.get())) return found;
        return nullptr;
    }
    void tapOk() {
        CustomPopUpLayer* open = popup();
        // ASSERT leaves only this helper: a missing popup fails the test, but the calling test
        // body carries on.
        ASSERT_TRUE(open);
        stage.tap(findNamed(open, "yesBtn"));
        run(0.1f);
    }
    static std::string stored(const char* key) { return ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember); }

    eng::Scene* scene = nullptr;
};

TEST_F(OlderOwnProfile, ThePageShowsTheRecordAndHidesAHiddenPlace) {
    SelfProfileLayer* page = openPage();
    ASSERT_TRUE(page->header());
    EXPECT_TRUE(findText(page, "TAV-1"));
    EXPECT_TRUE(findText(page, "Pune, India"));
    EXPECT_EQ(page->descriptionText()->text(), "Old words");
    // The second call updates a page already built, so the place has to be hidden again and not
    // merely left out at creation.
    page->showUserDetails(*eng::Json::parse(R"({"city":"Pune","country":"India","hide_location":"1","about":""})"));
    run(0.1f);
    // The label keeps its text and is only made invisible, which is why it can still be found
    // here.
    EXPECT_FALSE(findText(page, "Pune, India")->isVisible());
    EXPECT_FALSE(page->descriptionText()->isVisible());  // nothing to show, only the title and the pencil
}

TEST_F(OlderOwnProfile, TheDescriptionPanelGrowsWithItsText) {
    struct Case {
        std::size_t bytes;
        int lines;
        float height;
    } cases[] = {{120, 2, 226}, {10, 3, 318}, {0, 0, 142}};
    // The number of lines counts and not just the length: 10 bytes on three lines need 318, more
    // than 120 bytes on two lines with 226. A panel without text keeps a height of 142.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(SelfProfileLayer::descriptionHeight(c.bytes, c.lines), c.height);
}

TEST_F(OlderOwnProfile, AfterARefusedDescriptionDoneComesBackForAnotherTry) {
    SelfProfileLayer* page = openPage();
    server->onPurpose("updateProfile", 200, kRefused);
    page->showEditTextBoxForDesc(nullptr);
    page->descriptionField()->setText("New words");
    stage.tap(page->doneButton());
    run(0.2f);
    // Exactly one request went out; the later check against the same count shows that the second
    // try never reached the server.
    ASSERT_EQ(server->sentWith("updateProfile").size(), 1u);
    EXPECT_TRUE(page->doneButton()->isVisible());
    EXPECT_EQ(stored("about"), "Old words");
    tapOk();  // the server's message
    // A forbidden character is refused here; OK leaves the field open with Done to save again.
    page->descriptionField()->setText("a/b");
    stage.tap(page->doneButton());
    run(0.1f);
    EXPECT_EQ(server->sentWith("updateProfile").size(), 1u);
    // Done stays hidden while the message is open and returns with OK.
    EXPECT_FALSE(page->doneButton()->isVisible());
    stage.key(eng::Key::Back);  // the popup stays on Back
    run(0.1f);
    EXPECT_TRUE(popup());
    tapOk();
    EXPECT_TRUE(page->doneButton()->isVisible());
}

TEST_F(OlderOwnProfile, ASavedDescriptionIsStoredAndAReplyWithoutItKeepsTheStoredOne) {
    SelfProfileLayer* page = openPage();
    server->onPurpose("updateProfile", 200, accepted(R"({"about":"It's new"})"));
    page->showEditTextBoxForDesc(nullptr);
    page->descriptionField()->setText("It's new");
    stage.tap(page->doneButton());
    run(0.2f);
    // The apostrophe is sent with a backslash before it, while the stored and shown text is the
    // one from the reply, without the backslash.
    EXPECT_EQ(server->sentWith("updateProfile").at(0).form.at("about"), "It\\'s new");
    EXPECT_EQ(stored("about"), "It's new");
    EXPECT_EQ(page->descriptionText()->text(), "It's new");
    EXPECT_TRUE(findText(page, "TAV-1"));  // the rest of the page is still there
    server->onPurpose("updateProfile", 200, accepted("{}"));
    page->showEditTextBoxForDesc(nullptr);
    // These words are sent and accepted, but the reply does not repeat them. The record follows
    // the reply and not the field, so the earlier text stays.
    page->descriptionField()->setText("Other words");
    stage.tap(page->doneButton());
    run(0.2f);
    EXPECT_EQ(stored("about"), "It's new");
}

TEST_F(OlderOwnProfile, TheHeaderRenamesOnlyWithAnAcceptableName) {
    auto* header = add(UserInfoLayer::create(*eng::Json::parse(kRecord), true, true));
    ASSERT_TRUE(header->nameField());
    EXPECT_EQ(header->nameField()->text(), "Asha Rao");
    EXPECT_EQ(header->nameField()->name(), "user_name");
    EXPECT_FALSE(header->giftButton()->isVisible());
    EXPECT_EQ(header->giftButton()->name(), "0");
    header->nameField()->setText("Asha/Rao");
    header->callUpdateUserName();
    run(0.1f);
    EXPECT_TRUE(server->sentWith("updateProfile").empty());
    ASSERT_TRUE(findText(popup(), "Special characters are not allowed."));
    tapOk();
    // OK on the message puts the last accepted name back into the field.
    EXPECT_EQ(header->nameField()->text(), "Asha Rao");

    server->onPurpose("updateProfile", 200, accepted("{}"));
    header->nameField()->setText("Ann O'Neil");
    header->callUpdateUserName();
    run(0.2f);
    EXPECT_EQ(server->sentWith("updateProfile").at(0).form.at("name"), "Ann O\\'Neil");
    // The reply lacks the name: the stored one stays.
    EXPECT_EQ(stored("name"), "Asha Rao");
    server->onPurpose("updateProfile", 200, accepted(R"({"name":"Ann O'Neil"})"));
    // The field still holds "Ann O'Neil" from the first try, so the same name is sent again and
    // only the reply differs.
    header->callUpdateUserName();
    run(0.2f);
    EXPECT_EQ(stored("name"), "Ann O'Neil");
    EXPECT_EQ(header->keptName(), "Ann O'Neil");
}

TEST_F(OlderOwnProfile, TheUpdatePopupChecksItsFieldsBeforeSending) {
    struct Case {
        int mode;
        const char* country;
        const char* city;
        const char* message;
    } cases[] = {
        {1, "", "Pune", "Please enter your country name"},
        {1, "India", "", "Please enter your city name"},
        {2, "", "", "Please select gender value"},
    };
    // The first two cases leave one field blank each, and the message must name that very field.
    // The third submits without choosing a gender.
    for (const Case& c : cases) {
        auto* popupLayer = add(UpdateUserDetails::create(c.mode));
        if (c.mode == UpdateUserDetails::kLocationMode) {
            popupLayer->countryField()->setText(c.country);
            popupLayer->cityField()->setText(c.city);
            popupLayer->submitUserLocationDetails(nullptr);
        } else {
            popupLayer->submitUserGenderDetails(nullptr);
        }
        run(0.1f);
        EXPECT_TRUE(findText(popup(), c.message)) << c.message;
        tapOk();
        // The popup stays open after a failed check, so each round removes it before the next one
        // is added.
        popupLayer->removeLayer(nullptr);
        run(0.1f);
    }
    EXPECT_TRUE(server->sentWith("updateProfile").empty());
}

TEST_F(OlderOwnProfile, TheUpdatePopupStaysAfterARefusalAndKeepsWhatAReplyLacks) {
    auto* popupLayer = add(UpdateUserDetails::create(0));
    eng::Handle<UpdateUserDetails> held(popupLayer);
    server->onPurpose("updateProfile", 200, kRefused);
    stage.tap(popupLayer->maleButton());
    EXPECT_TRUE(popupLayer->maleButton()->isSelected());
    stage.tap(popupLayer->femaleButton());
    // The two buttons exclude each other: choosing one clears the other.
    EXPECT_FALSE(popupLayer->maleButton()->isSelected());
    popupLayer->submitUserGenderDetails(nullptr);
    run(0.2f);
    EXPECT_EQ(server->sentWith("updateProfile").at(0).form.at("gender"), "female");
    EXPECT_TRUE(held);
    tapOk();
    server->onPurpose("updateProfile", 200, accepted(R"({"name":"Asha Rao"})"));
    // Nothing is chosen again before this second try, so the choice has to survive the refusal.
    popupLayer->submitUserGenderDetails(nullptr);
    run(0.2f);
    EXPECT_FALSE(held);
    // The request said "female" and the record still says "Female", so the sent value was not
    // stored in place of the missing one either.
    EXPECT_EQ(stored("gender"), "Female");  // not blanked by a reply without it
    // The message hangs from the scene and so remains after the update popup has closed itself.
    EXPECT_TRUE(findText(popup(), "Saved."));
}

}  // namespace
}  // namespace apptest
