// The own profile's editor by taps, against the local server in the process: the one-shot save and the
// rebuilt profile, the refused name, the about-me save, an option choice, and a different location seen
// by another player.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/account/CustomChooseOptionsPopup.h"
#include "core/common/OfferDetail.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "server/Backend.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

// A data folder for one test. Declare it ahead of each Driver that uses it: objects are destroyed
// in reverse order, so the app is gone before its files are removed.
struct DeviceFolder {
    // The process id keeps test programs that run at the same time apart, and the random number
    // tells folders within one process apart. The name is complete before the constructor's body
    // creates the folder.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("tavlin-editor-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand())))
                           .string();
    DeviceFolder() { std::filesystem::create_directories(path); }
    ~DeviceFolder() {
        // The overload with an error code reports a failed removal instead of throwing, since an
        // exception that leaves a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

Driver::Options atHome(const std::string& dataDir = {}) {
    Driver::Options options;
    options.home = true;
    options.dataDir = dataDir;
    return options;
}

// Reads one text value of the player's record through ApiFunctions, the way the app itself does.
// It says what the app holds; to learn what the server holds, ask the server's api, as the slash
// test does.
std::string own(const char* key) {
    return ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember);
}

// Searches depth first, the node itself before its children, and returns the first match or null.
// A null start is accepted, so the result of a failed app.find can be passed straight in. The tree
// keeps ownership of what is returned.
eng::Node* findIn(eng::Node* node, const std::function<bool(eng::Node*)>& wanted) {
    if (!node) return nullptr;
    if (wanted(node)) return node;
    for (const auto& child : node->children())
        if (eng::Node* found = findIn(child.get(), wanted)) return found;
    return nullptr;
}

// Looks the editor up afresh on each call and returns null when none is open, so it also serves as
// the test for open or closed. Don't keep the pointer across a Back or a save, which close the
// editor.
EditSelfProfileLayer* editor() {
    return dynamic_cast<EditSelfProfileLayer*>(findIn(eng::Director::get().runningScene(), [](eng::Node* n) {
        return n->name() == EditSelfProfileLayer::kNodeName;
    }));
}

// Taps by position, for nodes with no name or text of their own to aim at. The node has to be
// scrolled into view first. A failed ASSERT leaves only this helper, and the calling test goes on.
void tapNode(Driver& app, eng::Node* node) {
    ASSERT_TRUE(node);
    const eng::Vec2 at = node->worldBox().center();
    app.tap(Target::at(at.x, at.y));
}

// Starts from the home screen with nothing over it: the profile picture opens the profile, and its
// edit button opens the editor. The picker test calls it a second time after going back home.
void openEditor(Driver& app) {
    app.wait(1);
    app.tap(Target::picture("Profile-bg.png"));
    app.expect(Target::picture("UserProfile/btnEdit.png"));
    app.tap(Target::picture("UserProfile/btnEdit.png"));
    app.expect(Target::text("btnRotate"), 5);
    app.wait(0.5);
    ASSERT_TRUE(editor());
}

/// Scrolls the editor so that the named section shows, as a drag of the sections would.
void showSection(Driver& app, const char* section) {
    // Calls the editor directly, so one must be open. The wait that follows lets the scroll take
    // effect before a test taps at a position on the screen.
    editor()->scrollToSection(section);
    app.wait(0.2);
}

// The box is given by its node name. The tap puts the input on it, and Enter ends the input, so
// the editor has taken the text before the next step.
void typeInto(Driver& app, const char* box, const std::string& text) {
    app.tap(Target::text(box));
    app.type(text);
    app.key(eng::Key::Enter);
    app.wait(1);  // the about counter hides half a second after the box's return
}

// Only for a save that should succeed: it requires the popup, closes it with OK and leaves time
// for the editor to go and the profile to be rebuilt. A test of a refused save taps btnDone
// itself.
void saveAndConfirm(Driver& app) {
    app.tap(Target::text("btnDone"));
    app.expect(Target::text("Your profile has been updated."));
    app.tap(Target::text("OK"));
    app.wait(2);
}

// The box of the button whose title or picture is named.
eng::Rect buttonBox(const Driver& app, const std::string& named) {
    // The find may return the label or the picture inside the button, so the loop climbs to the
    // nearest ancestor that is a Button and measures that.
    const eng::Node* node = app.find(Target::text(named));
    while (node && !dynamic_cast<const eng::Button*>(node)) node = node->parent();
    // With no such button the box is empty and its width is zero, which expectAnEvenPair catches
    // before it compares.
    return node ? node->worldBox() : eng::Rect{};
}

// A device card's two buttons stand in one size, as far from the card's middle on either side.
void expectAnEvenPair(const Driver& app, const std::string& left, const std::string& right) {
    const eng::Node* card = app.find(Target::picture("reset_popup_box.png"));
    ASSERT_TRUE(card);
    const eng::Rect first = buttonBox(app, left), second = buttonBox(app, right);
    // Two missing buttons would give two equal empty boxes and pass the comparisons of size and
    // height below, so both widths are checked first.
    ASSERT_GT(first.size.width, 0) << left;
    ASSERT_GT(second.size.width, 0) << right;
    EXPECT_NEAR(first.size.width, second.size.width, 1);
    EXPECT_NEAR(first.size.height, second.size.height, 1);
    EXPECT_NEAR(first.midY(), second.midY(), 1);
    // Equal distances from the middle mean that the two centres add up to twice the card's centre:
    // with the card at 1200 and the buttons at 1000 and 1400, both sides are 2400.
    EXPECT_NEAR(first.midX() + second.midX(), 2 * card->worldBox().midX(), 2);
}

// Edits a field in each of several sections, saves them all at once, then launches the app again
// on the same folder to see that the values were kept.
TEST(EditorJourney, TheSavedDetailsShowOnTheRebuiltProfileAndAfterARestart) {
    DeviceFolder device;
    // Declared outside the block because the second launch has to show the very text that the
    // first one did.
    std::string line;
    {
        Driver app(atHome(device.path));
        openEditor(app);
        // The age box is a toggle, so its starting value is read here and the check after the save
        // expects the opposite one.
        const bool ageWasHidden = own("hide_dob") == "1";
        showSection(app, "Panel_editInfo");
        typeInto(app, EditSelfProfileLayer::kNameBoxName, "Mira Lee");
        app.tap(Target::text("btnBirthady"));
        app.expect(Target::text("Your birth date"));
        expectAnEvenPair(app, "Cancel", "Done");
        app.tap(Target::text("Done"));  // the date card's, drawn over the editor's own: 1 January 1995
        app.wait(0.5);
        app.tap(Target::text("checkAge"));
        showSection(app, "Panel_workEdu");
        typeInto(app, "editJob", "Dealer");
        showSection(app, "Panel_basicInfo");
        app.tap(Target::text("btnGender"));
        app.expect(Target::text("I am a..."));
        app.tap(Target::text("Male"));
        app.wait(0.5);
        saveAndConfirm(app);

        EXPECT_FALSE(editor());
        EXPECT_EQ(own("name"), "Mira Lee");
        EXPECT_EQ(own("dob"), "1995-01-01");
        EXPECT_EQ(own("hide_dob"), ageWasHidden ? "0" : "1");
        EXPECT_EQ(own("job_title"), "Dealer");
        EXPECT_EQ(own("gender"), "Male");
        // Looked up only after the save, because the profile is rebuilt then and a pointer taken
        // earlier would belong to the old one.
        auto* profile = childNamed<UserProfileLayer>(eng::Director::get().runningScene(), UserProfileLayer::kNodeName);
        ASSERT_TRUE(profile);
        line = profileNameLine(profile->record(), "Mira");
        // Searching backwards from position 0 can only match at the start, so this is a test of
        // the prefix: the first name alone, then a comma. The rest of the line is left open.
        EXPECT_EQ(line.rfind("Mira, ", 0), 0u) << line;
        app.expect(Target::text(line), 2);
    }
    Driver::Options restart;  // a second launch goes straight home
    restart.dataDir = device.path;
    // The first Driver ended with the block above, so only one app at a time uses the folder and
    // the shared Director.
    Driver again(restart);
    again.expectScene(HomeScene::kSceneName, 60);
    again.wait(1);
    again.tap(Target::picture("Profile-bg.png"));
    again.expect(Target::text(line));
    EXPECT_EQ(own("job_title"), "Dealer");
}

TEST(EditorJourney, ANameWithASlashShowsTheErrorAndNothingIsSaved) {
    Driver app(atHome());
    openEditor(app);
    // The name before the attempt, which the server must still hold at the end.
    const std::string before = own("name");
    showSection(app, "Panel_editInfo");  // in a wide window the name box stands below the first view
    typeInto(app, EditSelfProfileLayer::kNameBoxName, "Mira/Lee");
    app.tap(Target::text("btnDone"));
    app.expect(Target::text("Special characters are not allowed."), 2);
    app.wait(1);
    // The error alone would not prove that nothing was sent, so the success popup must also be
    // absent after a further wait.
    EXPECT_FALSE(app.find(Target::text("Your profile has been updated.")));
    app.tap(Target::text("OK"));
    app.wait(0.5);
    EXPECT_TRUE(editor());
    const std::string token = own("user_token");
    // Asks the server with a form-encoded request of its own, so the answer is the stored name and
    // not the app's copy of it.
    const auto stored = boost::json::parse(app.server().api().handleBody("purpose=userDetails&user_token=" + token));
    EXPECT_EQ(stored.at("result").at("name").as_string(), before);
}

TEST(EditorJourney, AboutMesDoneSavesItOnItsOwn) {
    Driver app(atHome());
    openEditor(app);
    showSection(app, "Panel_aboutMe");
    app.tap(Target::text("editbox"));
    app.type("Night owl at the tables.");
    app.key(eng::Key::Enter);
    app.wait(1);
    eng::Node* about = app.find(Target::text("Panel_aboutMe"));
    // The section's own button is found by its type inside the panel, which keeps it apart from
    // btnDone, the button that saves the whole editor.
    tapNode(app, findIn(about, [](eng::Node* n) { return dynamic_cast<eng::MenuItemLabel*>(n) != nullptr; }));
    app.expect(Target::text("Profile Saved!"), 2);
    // A search rather than an equality, so other text around the typed words does not matter.
    EXPECT_NE(own("about").find("Night owl at the tables."), std::string::npos);
}

// The about-me's "Profile Saved!" and the whole save's popup answer one after the other, in either order: the popup,
// which says as much and stays, takes the toast's place, and the two never lie on one another.
TEST(EditorJourney, TheSavedToastGivesWayToTheProfileUpdatedPopup) {
    // Each order gets its own app, so no popup or toast is left over from the round before.
    for (bool toastFirst : {true, false}) {
        SCOPED_TRACE(toastFirst ? "the toast first" : "the popup first");
        Driver app(atHome());
        openEditor(app);
        ASSERT_TRUE(editor());
        if (toastFirst) {
            // The reply handlers are called directly, which fixes the order in which the two
            // answers arrive. Two real requests would leave it open.
            editor()->onUserDescUpdateComplete(eng::Json{});
            app.wait(0.2);
            // The toast has to be seen first; otherwise its absence at the end would prove nothing
            // about the popup taking its place.
            ASSERT_TRUE(app.find(Target::text("Profile Saved!")));
            editor()->onBasicInfoUpdateComplete();
        } else {
            editor()->onBasicInfoUpdateComplete();
            app.wait(0.2);
            editor()->onUserDescUpdateComplete(eng::Json{});
        }
        app.wait(0.5);
        EXPECT_TRUE(app.find(Target::text("Your profile has been updated.")));
        EXPECT_EQ(app.find(Target::text("Profile Saved!")), nullptr);
        // Each finding of the layout check becomes a failure of its own, so an empty list passes.
        for (const std::string& finding : app.check()) ADD_FAILURE() << finding;
    }
}

// "Profile Saved!" stands in the middle of the window over whichever row the editor has scrolled there; the watch
// takes it as the toast it is, wherever the rows stand.
TEST(EditorJourney, TheSavedToastStandsOverTheRowsWhereverTheyAreScrolled) {
    Driver app({.size = {2520, 1080}, .home = true});
    openEditor(app);
    for (int drag = 0; drag < 5; ++drag) {
        editor()->onUserDescUpdateComplete(eng::Json{});
        app.wait(0.3);
        ASSERT_TRUE(app.find(Target::text("Profile Saved!")));
        app.wait(2);
        // The finger moves 120 points each time, so the next toast comes up over rows that have
        // shifted under it.
        app.drag({1200, 300}, {1200, 420});
        app.wait(1.5);
    }
}

TEST(EditorJourney, TheSavedToastGoesWithTheEditorAndLeavesTheNextScreenClear) {
    Driver app(atHome());
    openEditor(app);
    showSection(app, "Panel_aboutMe");
    eng::Node* about = app.find(Target::text("Panel_aboutMe"));
    // Nothing is typed here: the section's button answers with the toast even for an unchanged
    // text.
    tapNode(app, findIn(about, [](eng::Node* n) { return dynamic_cast<eng::MenuItemLabel*>(n) != nullptr; }));
    app.expect(Target::text("Profile Saved!"), 2);
    app.key(eng::Key::Back);  // closes the editor and the profile under it
    app.wait(0.2);
    EXPECT_EQ(app.find(Target::text("Profile Saved!")), nullptr);
    // The offers banner's referral screen, opened at once, lays its sum where the toast stood; the watch
    // would find the two on one another.
    ASSERT_TRUE(OfferDetail::offerDetail);
    // A reference to the live list, not a copy: its last entry is the banner in front, and a drag
    // changes which one that is.
    const auto& offers = *OfferDetail::offerDetail;
    eng::Node* frame = app.find(Target::picture("frame_banner.png"));
    ASSERT_TRUE(frame);
    const eng::Vec2 middle = frame->worldBox().center();
    // Brings the referral banner to the front, with at most one drag for each offer. The count
    // ends the loop if no such banner exists, and the check after it then reports that.
    for (std::size_t k = 0; k < offers.size() && offers.back().bannerType != "referrals"; ++k) {
        app.drag({middle.x + 300, middle.y}, {middle.x - 300, middle.y});
        app.wait(0.3);
    }
    ASSERT_EQ(offers.back().bannerType, "referrals") << "the server offers the referral banner";
    app.tap(Target::at(middle.x, middle.y));
    app.expect(Target::text("REFER & EARN"), 2);
    app.wait(1);
}

TEST(EditorJourney, APickedOptionIsMarkedOnReopening) {
    Driver app(atHome());
    openEditor(app);
    ASSERT_FALSE(editor()->options().empty()) << "the server offers profile options";
    // A copy, because the editor that owns the options is closed and built again before the end of
    // the test.
    const UserOption first = editor()->options()[0];
    ASSERT_GE(first.options.size(), 2u);
    // Takes the second entry of the map. Its key is what gets stored as the choice, and its value
    // is the label the player taps.
    const std::string pickedLabel = std::next(first.options.begin())->second;
    showSection(app, "Panel_other");
    eng::Node* other = app.find(Target::text("Panel_other"));
    // Tags count from 1 while options() counts from 0, so the row with tag 1 is options()[0]. The
    // next line confirms it by the title.
    tapNode(app, findIn(other, [](eng::Node* n) { return n->tag() == 1; }));
    app.expect(Target::text(first.title), 2);
    app.tap(Target::text(pickedLabel));
    app.wait(1);
    app.key(eng::Key::Back);  // closes the editor and the profile under it
    app.wait(1);
    openEditor(app);
    EXPECT_EQ(editor()->options()[0].choice, std::next(first.options.begin())->first);
    showSection(app, "Panel_other");
    // Found again, since the earlier panel went with the first editor.
    other = app.find(Target::text("Panel_other"));
    tapNode(app, findIn(other, [](eng::Node* n) { return n->tag() == 1; }));
    app.wait(0.5);
    auto* picker = dynamic_cast<CustomChooseOptionsPopup*>(
        findIn(editor(), [](eng::Node* n) { return dynamic_cast<CustomChooseOptionsPopup*>(n) != nullptr; }));
    ASSERT_TRUE(picker);
    eng::Node* marked = nullptr;
    // The chosen row is known by its background picture. Entries of rows() can be null, so each is
    // checked before use.
    for (const auto& row : picker->rows())
        if (row && row->describe().picture == "EditProfileImg/bar 2.png") marked = row.get();
    ASSERT_TRUE(marked);
    // The mark must be on the row whose label was picked, not merely on some row.
    EXPECT_TRUE(findIn(marked, [&](eng::Node* n) {
        auto* label = dynamic_cast<eng::Label*>(n);
        return label && label->text() == pickedLabel;
    }));
}

// Each option's own icon, from the server, stands in its row and in its picker in place of the default.
TEST(EditorJourney, EveryProfileOptionShowsItsOwnIcon) {
    Driver app(atHome());
    openEditor(app);
    showSection(app, "Panel_other");
    app.wait(1);
    auto optionIcons = [](eng::Node* under) {
        std::vector<CustomButton*> icons;
        // A std::function, so that the lambda can call itself. It uses the node without a check,
        // so the start must not be null.
        std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
            auto* icon = dynamic_cast<CustomButton*>(node);
            if (icon && icon->pictureAddress().find("profile_icons/") != std::string::npos) icons.push_back(icon);
            for (const auto& child : node->children()) walk(child.get());
        };
        walk(under);
        return icons;
    };
    // What a player sees: the icon arrived, and no other picture of the button lies over it.
    auto iconOnTop = [](CustomButton* icon) {
        eng::Sprite* picture = icon->pictureSprite();
        if (!icon->isImageShown() || !picture || !picture->isVisible()) return false;
        // A sibling covers the icon when it is visible, not fully transparent, has a picture and
        // stands at the same depth or above. With the icon at 0, a picture at 0 counts as covering
        // it and one at -1 does not.
        for (const auto& child : icon->children())
            if (child.get() != picture && child->isVisible() && child->opacity() > 0 &&
                !child->describe().picture.empty() && child->localZ() >= picture->localZ())
                return false;
        return true;
    };
    const auto rows = optionIcons(app.find(Target::text("Panel_other")));
    // Comparing the counts catches a row that has no server icon at all, which the loop below
    // would never visit.
    ASSERT_EQ(rows.size(), editor()->options().size());
    for (CustomButton* icon : rows) EXPECT_TRUE(iconOnTop(icon)) << icon->pictureAddress();

    tapNode(app, findIn(app.find(Target::text("Panel_other")), [](eng::Node* n) { return n->tag() == 1; }));
    app.wait(1);
    auto* picker = findIn(editor(), [](eng::Node* n) { return dynamic_cast<CustomChooseOptionsPopup*>(n) != nullptr; });
    ASSERT_TRUE(picker);
    const auto picked = optionIcons(picker);
    // Without this an empty list would pass the loop below with nothing checked.
    ASSERT_FALSE(picked.empty());
    for (CustomButton* icon : picked) EXPECT_TRUE(iconOnTop(icon)) << icon->pictureAddress();
}

TEST(EditorJourney, ADifferentLocationWithItsDistanceHiddenIsWhatAnotherPlayerSees) {
    Driver app(atHome());
    openEditor(app);
    showSection(app, "Panel_location");
    app.tap(Target::text("chkDiffLocation"));
    app.tap(Target::text("btnCity"));
    app.expect(Target::text("London, United Kingdom"), 2);
    app.tap(Target::text("London, United Kingdom"));
    app.wait(0.5);
    app.expect(Target::text("United Kingdom"), 2);
    // Both boxes are toggles, so each is tapped only when it isn't yet in the wanted state:
    // distance hidden, location shown.
    if (own("hide_distance") != "1") app.tap(Target::text("chkdistance"));
    if (own("hide_location") == "1") app.tap(Target::text("chkDontShow"));
    saveAndConfirm(app);
    EXPECT_EQ(own("city"), "London");
    EXPECT_EQ(own("hide_distance"), "1");

    // Another player, placed in Berlin, looks at this profile.
    auto& api = app.server().api();
    // The second player exists only on the server, made and placed by direct requests, while the
    // app stays signed in as the first.
    const auto other = boost::json::parse(api.handleBody("purpose=signUp&device_id=second-device&user_token="));
    const std::string otherToken(other.at("result").at("user_token").as_string());
    api.handleBody(
        "purpose=updateUserDetails&class_name=Accounts%5CUser&request_type=location_info&user_token=" + otherToken +
        "&latitude=52.52&longitude=13.405&city=Berlin&country=Germany&hide_location=No&hide_distance=No");
    // The token says who is looking, and request_user_token, given here as the referral id, says
    // whose profile is wanted.
    const auto seen = boost::json::parse(api.handleBody("purpose=userDetails&user_token=" + otherToken +
                                                        "&request_user_token=" + own("user_referral_id")));
    const auto& record = seen.at("result").as_object();
    EXPECT_EQ(record.at("location").as_string(), "London, United Kingdom");
    // The looking player has coordinates and hides nothing, so the empty distance comes from the
    // choice of the player looked at.
    EXPECT_EQ(record.at("distance").as_string(), "");
}

}  // namespace
