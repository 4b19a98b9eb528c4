// The sign-up panels against a web server that answers as each case says: which panel follows which, what
// each panel sends, and the faults that a refused or late answer must not cause.

#include "core/account/UserSignUpPanels.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/net/ApiFunctions.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

// Walks the sign-up scene from panel to panel, partly by taps and partly by calling the callbacks
// that a panel or the host would call, and checks which panel stands and what the server was sent.
// The account record decides the route, so open() stores it before the scene is created. From the
// house rules a new guest goes on to the name, profile and location panels, while a guest with a
// known birth date and gender goes to the gender panel. This raw string holds JSON, so its doubled
// backslash is a single one in the stored name, Guest\42.
constexpr const char* kNewGuest = R"({"user_token":"guest-token","name":"Guest\\42","dob":"","gender":""})";
constexpr const char* kKnown = R"({"user_token":"guest-token","name":"Asha","dob":"1994-3-5","gender":"Female"})";
const std::string kAccepted = R"({"status":1,"message":"","messageTitle":"","result":{}})";
const std::string kRefused = R"({"status":0,"message":"Try another name.","messageTitle":"Not saved","result":{}})";

class SignUp : public AppTest {
protected:
    SignUp() { setAddresses(); }
    UserSignUpPanels* open(const char* record) {
        ApiFunctions::saveUserDetails(record);
        auto* scene = dynamic_cast<UserSignUpPanels*>(UserSignUpPanels::createScene());
        eng::Director::get().replaceScene(scene);
        run(0.1f);
        return scene;
    }
    // The path is taken from FirstTimePopup in the panel's Canvas. The result is null when the
    // node is missing or, for a T other than Node, has another type.
    template <class T = eng::Node>
    T* inPanel(eng::Node* panel, const std::string& path) {
        for (const auto& child : panel->children())
            if (child->name() == "Canvas") return child->find<T>("FirstTimePopup/" + path);
        return nullptr;
    }
    // Takes a node, not a path, so a lookup that found nothing fails here before the stage is
    // asked to tap it.
    void tap(eng::Node* node) {
        ASSERT_TRUE(node);
        stage.tap(node);
        run(0.1f);
    }
    [[nodiscard]] static CustomPopUpLayer* popup() {
        for (const auto& child : running()->children())
            if (auto* found = dynamic_cast<CustomPopUpLayer*>(child.get())) return found;
        return nullptr;
    }
};

TEST_F(SignUp, ABirthDateAndGenderAreUsableOnlyWithAYearAboveZero) {
    struct Case {
        const char *dob, *gender;
        bool usable;
    };
    // The year decides: "0000-00-00" has year 0 and fails, while "1990" passes without month or
    // day. An empty gender fails even beside a full date.
    const Case cases[] = {{"1990-3-5", "Male", true},
                          {"0000-00-00", "Male", false},
                          {"", "Male", false},
                          {"1990-3-5", "", false},
                          {"1990", "Female", true}};
    for (const Case& c : cases)
        EXPECT_EQ(UserSignUpPanels::isUsableBirthDateAndGender(c.dob, c.gender), c.usable) << c.dob << c.gender;
}

TEST_F(SignUp, TheHouseRulesLeadToTheNameOrTheGenderPanelAndRaiseTheInstallBonus) {
    // The flag is static and outlives a scene, so it is cleared first. Opening the scene is what
    // raises it, before the house rules are left.
    Common::isShowInstallBanner = false;
    UserSignUpPanels* fresh = open(kNewGuest);
    EXPECT_TRUE(Common::isShowInstallBanner);
    fresh->onPokernInstructionCallBack();
    EXPECT_TRUE(fresh->namePanel());
    EXPECT_FALSE(fresh->houseRulesPanel());

    // This record has both birth date and gender, so the name panel is skipped. Going back from
    // the gender panel returns to the house rules.
    UserSignUpPanels* known = open(kKnown);
    known->onPokernInstructionCallBack();
    ASSERT_TRUE(known->genderPanel());
    known->onSelf_GenderChoosePanelCallBack(UserSignUpPanels::kBack);
    EXPECT_TRUE(known->houseRulesPanel());
}

TEST_F(SignUp, TheNamePanelSendsTheHostDateUnpaddedAndTheStoredNameWhenNothingIsTyped) {
    server->onPurpose("updateUserDetails", 200, kAccepted);
    server->onPurpose("userDetails", 200, accountReply("guest-token"));
    UserSignUpPanels* scene = open(kNewGuest);
    scene->onPokernInstructionCallBack();
    Self_NamePanel* panel = scene->namePanel();
    auto* next = inPanel<eng::Button>(panel, "namePanel/btnContinue");
    EXPECT_FALSE(next->isEnabled());
    // The last argument counts months from zero: March comes as "2" and is sent as 3. The day
    // stays "5", giving "1990-3-5" without padding. The button is disabled until this date
    // arrives.
    scene->getBirthDate("1990", "March", "5", "2");
    EXPECT_TRUE(next->isEnabled());
    tap(next);

    auto sent = server->sentWith("updateUserDetails");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].form.at("dob"), "1990-3-5");
    // The test sets neither hide_dob nor gender, so these are the values the panel sends when they
    // are left alone.
    EXPECT_EQ(sent[0].form.at("hide_dob"), "No");
    EXPECT_EQ(sent[0].form.at("gender"), "Male");
    EXPECT_EQ(sent[0].form.at("name"), "Guest42");  // the placeholder drops backslashes
    EXPECT_TRUE(scene->profilePanel());
}

TEST_F(SignUp, ARefusedNameUpdateStaysOnThePanelUnderTheServersMessage) {
    server->onPurpose("updateUserDetails", 200, kRefused);
    UserSignUpPanels* scene = open(kNewGuest);
    scene->onPokernInstructionCallBack();
    scene->getBirthDate("1990", "March", "5", "2");
    tap(inPanel(scene->namePanel(), "namePanel/btnContinue"));
    EXPECT_TRUE(scene->namePanel());
    EXPECT_FALSE(scene->profilePanel());
    ASSERT_TRUE(popup());
    // Exactly one request: a refusal is shown to the player and not sent again.
    EXPECT_EQ(server->sentWith("updateUserDetails").size(), 1u);
}

TEST_F(SignUp, ANameWithASlashIsRefusedAndOkPutsTheStoredNameBack) {
    UserSignUpPanels* scene = open(kNewGuest);
    scene->onPokernInstructionCallBack();
    // The date has to be set first. Without it the button is disabled, and the empty request list
    // below would prove nothing about the slash.
    scene->getBirthDate("1990", "March", "5", "2");
    auto* box = inPanel<eng::EditBox>(scene->namePanel(), "namePanel/editName");
    box->setText("a/b");
    tap(inPanel(scene->namePanel(), "namePanel/btnContinue"));
    EXPECT_TRUE(server->sentWith("updateUserDetails").empty());
    CustomPopUpLayer* error = popup();
    ASSERT_TRUE(error);
    tap(error->findPath("Canvas/MessagePopups/ExitPopup/yesBtn"));
    // The box gets the stored name with its backslash, not the placeholder form Guest42 that is
    // sent when nothing is typed.
    EXPECT_EQ(box->text(), R"(Guest\42)");
}

TEST_F(SignUp, HiddenRowsOfTheGenderListTakeNoTap) {
    UserSignUpPanels* scene = open(kKnown);
    scene->onPokernInstructionCallBack();
    Self_GenderChoosePanel* panel = scene->genderPanel();
    ASSERT_FALSE(panel->rows().empty());
    tap(panel->rows()[0].get());  // lands on what shows there instead
    EXPECT_NE(panel->gender(), "Agender");

    // A bare node with the tag kMore stands in for the "more" button, since the handler is given
    // the clicked node. After that call the rows show, and the same kind of tap selects one.
    auto* more = eng::Node::create();
    more->setTag(Self_GenderChoosePanel::kMore);
    panel->onClickChooseGender(more);
    tap(panel->rows()[1].get());
    EXPECT_EQ(panel->gender(), "Non-binary");
}

TEST_F(SignUp, ClosingThePermissionPopupEndsTheLoaderAndItsTimeOut) {
    host.locationPermission = 0;
    UserSignUpPanels* scene = open(kNewGuest);
    scene->onPokernInstructionCallBack();
    // These two calls skip the name and profile panels without sending an update, so the server
    // needs no answers here.
    scene->onUserNamePanelCallBack();
    scene->onSelf_UserProfilePanelCallBack(UserSignUpPanels::kForward);
    Self_UserLocationPanel* panel = scene->locationPanel();
    ASSERT_TRUE(panel->fetchingLoader());
    ASSERT_TRUE(panel->permissionPopup());
    // The popup's handler also gets the clicked node, so a node with the close tag acts as its
    // close button.
    auto* close = eng::Node::create();
    close->setTag(LocationPermissionPopup::kCloseTag);
    panel->permissionPopup()->onClickContinueBtn(close);
    run(0.1f);
    EXPECT_FALSE(panel->fetchingLoader());
    EXPECT_FALSE(panel->permissionPopup());
    // Runs one second past the loader's limit. A time-out still pending after the close would fire
    // in this span and raise a popup.
    run(Self_UserLocationPanel::kLoaderTimeout + 1);
    EXPECT_FALSE(popup());
}

}  // namespace
}  // namespace apptest
