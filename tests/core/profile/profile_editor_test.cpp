// The profile editor against a web server that answers as each case says: what its save sends, what the
// about-me save stores, and what refused or late replies must not do.

#include "core/account/CustomChooseOptionsPopup.h"
#include "core/account/LocationPermissionPopup.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/ChooseOptionsPopup.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

// In the raw string the two backslashes are JSON's escape for one, so the stored name is Asha\Rao.
// The flags are "1" and "0" here but leave the editor as Yes and No, and the location type is
// empty until openAtLocation fills it.
const std::string kRecord =
    R"({"user_token":"own-token","name":"Asha\\Rao","gender":"Female","dob":"1990-05-03","hide_dob":"1",)"
    R"("about":"Hello","job_title":"Architect","university_name":"","location_type":"","city":"Pune",)"
    R"("country":"India","latitude":"18.5","longitude":"73.8","hide_location":"0","hide_distance":"1",)"
    R"("live_city":"Pune","live_country":"India","live_country_code":"IN","live_latitude":"18.5",)"
    R"("live_longitude":"73.8","live_state":"Maharashtra","from_city":"","from_country":"",)"
    R"("from_country_code":"","from_latitude":"","from_longitude":"","from_state":"",)"
    R"("gallery_images":"","gallery_face_area":"","profile_image":"","friends":[],"bookmarks":[]})";
// The option ids come as 2, 1, 2 on purpose: they are out of order and one repeats, so the reading
// test can see both the sorting and which label of a repeated id wins.
const std::string kOptions =
    R"({"status":1,"message":"","messageTitle":"","result":[)"
    R"({"feature":{"id":"3","meta_state":"Smoking","icon":"smoke.png","choice":"NA"},)"
    R"("options":[{"id":"2","meta_state":"Never"},{"id":"1","meta_state":"Sometimes"},{"id":"2","meta_state":"Twice"}]}]})";
// The about text here differs from the stored "Hello", which lets the about-me test tell that the
// stored value changed after the save.
const std::string kAccepted = R"({"status":1,"message":"","messageTitle":"","result":{"about":"New words"}})";
const std::string kRefused = R"({"status":0,"message":"Try again later.","messageTitle":"Not saved","result":{}})";

class ProfileEditor : public AppTest {
protected:
    // The record and the option answer come before any editor, since the editor reads the one and
    // requests the other while it opens. A test that wants another answer must register it before
    // calling open().
    ProfileEditor() {
        setAddresses();
        ApiFunctions::saveUserDetails(kRecord);
        server->onPurpose("getProfileOptions", 200, kOptions);
        scene = eng::Scene::create();
        eng::Director::get().replaceScene(scene);
        run(0.1f);
    }
    // The scene holds the editor after addChild, so the returned pointer is borrowed: it must not
    // be used once the editor is closed or removed. The short run lets the option reply come in
    // and the editor build itself.
    EditSelfProfileLayer* open() {
        auto* editor = EditSelfProfileLayer::create();
        editor->setAnchor({0, 0});
        scene->addChild(editor, 1000);
        run(0.1f);
        return editor;
    }
    // Gives null both when no node has the name and when the first node with that name is of
    // another type; it does not look on for a later match.
    template <class T = eng::Node>
    T* find(EditSelfProfileLayer* editor, const std::string& name) {
        return dynamic_cast<T*>(findNamed(editor, name));
    }
    // Depth first, with the node itself tested before its children. If a name occurs twice, the
    // match in the earlier branch hides the later one.
    static eng::Node* findNamed(eng::Node* node, const std::string& name) {
        if (node->name() == name) return node;
        for (const auto& child : node->children())
            if (eng::Node* found = findNamed(child.get(), name)) return found;
        return nullptr;
    }
    // The assertion ends this helper on a null node, so a failed lookup is reported as a failure
    // instead of being passed on to the stage.
    void tap(eng::Node* node) {
        ASSERT_TRUE(node);
        stage.tap(node);
        run(0.1f);
    }
    /// Done's save, sent now: what reached the server.
    ApiForm saveNow(EditSelfProfileLayer* editor) {
        // Calls the save handler itself, so the save goes out whether or not the Done button is
        // visible or reachable in the current scroll position.
        editor->eachPortionSaveCall(nullptr);
        run(0.1f);
        return lastSave();
    }
    ApiForm lastSave() {
        // The server's list grows through the whole test, so the last entry is the newest save. An
        // empty form means that nothing was sent, which is why the tests check for it before they
        // read members.
        auto sent = server->sentWith("updateUserDetails");
        return sent.empty() ? ApiForm{} : sent.back().form;
    }
    // Looks at direct children alone and returns the first popup among them. A popup placed on the
    // scene instead of the editor is not found here; sceneShows covers those by their text.
    [[nodiscard]] static CustomPopUpLayer* popupIn(eng::Node* node) {
        for (const auto& child : node->children())
            if (auto* found = dynamic_cast<CustomPopUpLayer*>(child.get())) return found;
        return nullptr;
    }

    /// The editor of a record whose stored location type is type, scrolled to its location section.
    EditSelfProfileLayer* openAtLocation(const std::string& type = "") {
        // The replaced text must occur in kRecord exactly as written. If the record is reworded,
        // find returns npos and replace throws std::out_of_range. With type "current" the member
        // becomes "location_type":"current".
        std::string record = kRecord;
        const std::string stored = R"("location_type":"")";
        record.replace(record.find(stored), stored.size(), R"("location_type":")" + type + "\"");
        // Stored before open(), because the location choice is set from the record when the editor
        // is built.
        ApiFunctions::saveUserDetails(record);
        EditSelfProfileLayer* editor = open();
        run(0.3f);  // its own scroll to the top first
        editor->scrollToSection("Panel_location");
        run(0.1f);
        return editor;
    }
    // A missing node yields a text that matches no picture path, so the comparison fails with a
    // readable message instead of dereferencing null.
    static std::string picture(eng::Node* node) { return node ? node->describe().picture : "no node"; }
    template <class T>
    T* childOf(eng::Node* node) {
        for (const auto& child : node->children())
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        return nullptr;
    }
    // Starts at the running scene, so it finds a message wherever it hangs, whether under the
    // editor, in a popup or on the scene itself.
    [[nodiscard]] static bool sceneShows(const std::string& message) {
        return findText(eng::Director::get().runningScene(), message);
    }
    static bool findText(eng::Node* node, const std::string& text) {
        // The whole text has to match and the label has to be shown. A hidden label does not end
        // the search, and its children are still visited.
        if (auto* label = dynamic_cast<eng::Label*>(node); label && label->text() == text && label->isShown())
            return true;
        for (const auto& child : node->children())
            if (findText(child.get(), text)) return true;
        return false;
    }

    eng::Scene* scene = nullptr;
};

constexpr const char* kSelected = "creator/editProfile/checkLocationSelect.png";
constexpr const char* kNotSelected = "creator/editProfile/checkLocation.png";

TEST_F(ProfileEditor, TheOptionListIsReadInTheServersOrderWithTheFirstLabelOfARepeatedId) {
    EditSelfProfileLayer* editor = open();
    // built() is checked first, since the options are read from the reply that also lets the
    // editor be built.
    ASSERT_TRUE(editor->built());
    ASSERT_EQ(editor->options().size(), 1u);
    const UserOption& option = editor->options()[0];
    EXPECT_EQ(option.id, "3");
    EXPECT_EQ(option.title, "Smoking");
    EXPECT_EQ(option.choice, "NA");
    // The map is keyed by id text, so "1" stands before "2" although the server sent 2 first. The
    // second entry with id 2, "Twice", must not overwrite "Never".
    EXPECT_EQ(option.options, (std::map<std::string, std::string>{{"1", "Sometimes"}, {"2", "Never"}}));
    EXPECT_EQ(server->sentWith("getProfileOptions").at(0).form.at("request_user_token"), "own-token");
}

TEST_F(ProfileEditor, ARefusedOptionFetchStillBuildsTheEditorWithNoOptions) {
    // Replaces the answer set in the constructor and has to come before open(), which sends the
    // request.
    server->onPurpose("getProfileOptions", 200, kRefused);
    EditSelfProfileLayer* editor = open();
    EXPECT_TRUE(editor->built());
    EXPECT_TRUE(editor->options().empty());
}

TEST_F(ProfileEditor, AnUntouchedSaveSendsTheStoredDetailsAsTheyWere) {
    server->onPurpose("updateUserDetails", 200, kAccepted);
    EditSelfProfileLayer* editor = open();
    editor->eachPortionSaveCall(nullptr);
    run(0.1f);
    const ApiForm form = lastSave();
    ASSERT_FALSE(form.empty());
    EXPECT_EQ(form.at("request_type"), "complete_update");
    EXPECT_EQ(form.at("name"), "AshaRao");  // the placeholder drops backslashes
    // The stored 1990-05-03 is taken apart and put together again from numbers, so month and day
    // lose their leading zeros.
    EXPECT_EQ(form.at("dob"), "1990-5-3");
    EXPECT_EQ(form.at("hide_dob"), "Yes");
    EXPECT_EQ(form.at("hide_location"), "No");
    EXPECT_EQ(form.at("hide_distance"), "Yes");
    // No stored location type: the stored place goes back, never an empty one.
    EXPECT_EQ(form.at("location_type"), "static");
    EXPECT_EQ(form.at("city"), "Pune");
    EXPECT_EQ(form.at("latitude"), "18.5");
    EXPECT_EQ(form.at("job_title"), "Architect");
    EXPECT_EQ(form.at("gender"), "Female");
    EXPECT_EQ(form.at("live_state"), "Maharashtra");
    EXPECT_EQ(form.at("live_country_code"), "IN");
}

TEST_F(ProfileEditor, TypedNameDateAndAgeTickReachTheSave) {
    server->onPurpose("updateUserDetails", 200, kAccepted);
    EditSelfProfileLayer* editor = open();
    auto* name = find<eng::EditBox>(editor, EditSelfProfileLayer::kNameBoxName);
    ASSERT_TRUE(name);
    // Blanks on both sides and a tab at the end: the save has to trim them, while the box itself
    // stays as typed, which the last check confirms.
    name->setText("  Ann Lee \t");
    // The month goes in as a name with "11" beside it, and the save must still carry month 12.
    editor->getBirthDate("1995", "December", "24", "11");
    EXPECT_EQ(find<eng::Label>(editor, "lblMonth")->text(), "December");
    // The tick has to lie inside the scrolled window for the tap to reach it, so the list is moved
    // and given time to settle before the tap.
    find<eng::ScrollView>(editor, "scrollview")->scrollToPercentVertical(30, 0.1f, false);  // below the photos
    run(0.3f);
    tap(find(editor, "checkAge"));
    // The record hides the birth date with "1", so a single tap turns the stored Yes into No.
    EXPECT_EQ(editor->pending().hideDob, "No");
    ASSERT_TRUE(editor->doneButton()->isVisible());
    tap(editor->doneButton());
    const ApiForm form = lastSave();
    ASSERT_FALSE(form.empty());
    EXPECT_EQ(form.at("name"), "Ann Lee");
    EXPECT_EQ(form.at("dob"), "1995-12-24");
    EXPECT_EQ(form.at("hide_dob"), "No");
    EXPECT_EQ(name->text(), "  Ann Lee \t");  // the box keeps what was typed
}

TEST_F(ProfileEditor, RefusedCharactersStopTheSaveWithTheirPopup) {
    struct Case {
        const char* box;
        const char* text;
        int kind;
    };
    // A slash in the name gives popup 1, while a quote in the job and a backslash in the school
    // both give popup 2. The kind is read back as the popup's tag.
    for (const Case& c : {Case{EditSelfProfileLayer::kNameBoxName, "a/b", 1}, Case{"editJob", "say \"hi\"", 2},
                          Case{"editEdu", "back\\slash", 2}}) {
        EditSelfProfileLayer* editor = open();
        find<eng::EditBox>(editor, c.box)->setText(c.text);
        editor->eachPortionSaveCall(nullptr);
        // The record of sent requests is never cleared between the cases, so this also shows that
        // no earlier round sent a save late.
        EXPECT_TRUE(server->sentWith("updateUserDetails").empty()) << c.box;
        ASSERT_TRUE(editor->specialPopup()) << c.box;
        EXPECT_EQ(editor->specialPopup()->tag(), c.kind);
        // The popup's OK handler has to clear specialPopup(), and the name box is examined after
        // that because OK is what refills it.
        editor->onClickErrorSpecialBtn(nullptr);
        EXPECT_FALSE(editor->specialPopup());
        // OK of the name's popup puts the stored name back; the job's leaves the name box alone.
        auto* name = find<eng::EditBox>(editor, EditSelfProfileLayer::kNameBoxName);
        EXPECT_EQ(name->text(), c.kind == 1 ? "Asha\\Rao" : "") << c.box;
        // Each case opens its own editor, so the old one is taken off and given a frame before the
        // next. Otherwise two editors would lie on the scene with the same node names.
        editor->removeFromParent();
        run(0.1f);
    }
}

TEST_F(ProfileEditor, AnAcceptedSaveConfirmsAndARefusedOneKeepsDoneForAnotherTry) {
    // The refusal comes first and the same editor then saves again, which proves that a refused
    // save leaves nothing behind that blocks the second one.
    server->onPurpose("updateUserDetails", 200, kRefused);
    EditSelfProfileLayer* editor = open();
    editor->eachPortionSaveCall(nullptr);
    run(0.1f);
    EXPECT_TRUE(editor->doneButton()->isVisible());
    // A refused save adds no confirmation to the editor, so the popup found further down can only
    // come from the accepted one.
    EXPECT_FALSE(popupIn(editor));

    server->onPurpose("updateUserDetails", 200, kAccepted);
    editor->eachPortionSaveCall(nullptr);
    run(0.1f);
    EXPECT_FALSE(editor->doneButton()->isVisible());
    CustomPopUpLayer* confirm = popupIn(editor);
    ASSERT_TRUE(confirm);
    stage.key(eng::Key::Back);  // the confirmation stays until OK
    run(0.1f);
    EXPECT_TRUE(popupIn(editor));
    tap(confirm->findPath("Canvas/MessagePopups/ExitPopup/yesBtn"));
    // The fallback 0 differs from the expected -1, so the check passes only if the value was
    // really written during the test.
    EXPECT_EQ(eng::Settings::get().integer("po_show_girl_emoji", 0), -1);
}

TEST_F(ProfileEditor, TheAboutTextIsSavedOnItsOwnAndStoredFromTheReply) {
    server->onPurpose("updateProfile", 200, kAccepted);
    EditSelfProfileLayer* editor = open();
    auto* about = find<eng::EditBox>(editor, "editbox");
    ASSERT_TRUE(about);
    // The counter starts from what the stored text leaves free: "Hello" takes 5, so a limit of 100
    // would show 95.
    EXPECT_EQ(editor->counter()->text(), std::to_string(about->maxLength() - 5));
    about->setText("New words");
    editor->saveDescBtnCall(nullptr);
    run(0.1f);
    ASSERT_EQ(server->sentWith("updateProfile").size(), 1u);
    EXPECT_EQ(server->sentWith("updateProfile")[0].form.at("about"), "New words");
    // Read back from the stored details and not from the box, so the check covers what the reply's
    // handler wrote.
    EXPECT_EQ(ApiFunctions::getUserDetails("about", ApiFunctions::kTextMember), "New words");

    server->onPurpose("updateProfile", 200, kRefused);
    about->setText("Other");
    editor->saveDescBtnCall(nullptr);
    run(0.1f);
    // The box says "Other", but the store still holds the text of the last accepted save: a
    // refused reply must not touch it.
    EXPECT_EQ(ApiFunctions::getUserDetails("about", ApiFunctions::kTextMember), "New words");
}

TEST_F(ProfileEditor, WhileTheAboutCounterShowsDoneDoesNothing) {
    server->onPurpose("updateUserDetails", 200, kAccepted);
    EditSelfProfileLayer* editor = open();
    auto* job = find<eng::EditBox>(editor, "editJob");
    // The three edit box callbacks are called by hand in the order a real edit gives them: begin,
    // change, return. The first two bring up the counter and the Done button, and the last starts
    // the counter's delay.
    editor->editBoxEditingDidBegin(job);
    editor->editBoxTextChanged(job, "Dealer");
    ASSERT_TRUE(editor->doneButton()->isVisible());
    EXPECT_TRUE(editor->counter()->isVisible());
    tap(editor->doneButton());
    EXPECT_TRUE(server->sentWith("updateUserDetails").empty());
    editor->editBoxReturn(job);
    // The counter stays for kCounterDelay after the edit ends, and the extra 0.1 seconds puts the
    // check past that moment. From then on the same tap on Done sends exactly one save.
    run(EditSelfProfileLayer::kCounterDelay + 0.1f);
    EXPECT_FALSE(editor->counter()->isVisible());
    tap(editor->doneButton());
    EXPECT_EQ(server->sentWith("updateUserDetails").size(), 1u);
}

TEST_F(ProfileEditor, TheAboutBoxIsCutAtACharacterBoundary) {
    EditSelfProfileLayer* editor = open();
    auto* about = find<eng::EditBox>(editor, "editbox");
    const int most = about->maxLength();
    // The tests below subtract up to 4 from the limit and build a text from it, so a missing or
    // tiny limit must stop the test here.
    ASSERT_GT(most, 2);
    // With a limit of 100 this makes 99 letters and a two-byte character, 101 bytes in all. A
    // plain cut at 100 would leave half of that character, so the whole character has to go and 99
    // letters remain.
    const std::string text = std::string(static_cast<std::size_t>(most - 1), 'a') + "\xc3\xa9";  // one byte over
    editor->editBoxTextChanged(about, text);
    EXPECT_EQ(about->text(), std::string(static_cast<std::size_t>(most - 1), 'a'));
    editor->editBoxTextChanged(about, "abcd");
    // The counter goes by the text passed in: "abcd" uses 4, so a limit of 100 shows "96 Left".
    EXPECT_EQ(editor->counter()->text(), std::to_string(most - 4) + " Left");
}

TEST_F(ProfileEditor, BackBeforeTheOptionsArriveClosesAndTheLateReplyIsDropped) {
    server->onPurpose("getProfileOptions", [](const Sent&) {
        eng::HttpResponse late;
        late.code = 200;
        late.success = true;
        late.body = kOptions;
        return late;
    });
    // Asynchronous mode keeps the reply from arriving inside create or addChild, so the Back key
    // gets in while the request is still open. Synchronous mode is restored before the run, so
    // later requests behave as in the other tests.
    eng::Http::get().setSynchronous(false);
    auto* editor = EditSelfProfileLayer::create();
    scene->addChild(editor, 1000);
    // The handle turns false when the node is destroyed, which a raw pointer could not tell.
    eng::Handle<EditSelfProfileLayer> held(editor);
    stage.key(eng::Key::Back);
    eng::Http::get().setSynchronous(true);
    run(0.2f);
    EXPECT_FALSE(held);  // closed and gone; the reply that came after it found nothing to build
    EXPECT_FALSE(findNamed(scene, EditSelfProfileLayer::kNodeName));
    // One request shows that the fetch had really been started, so the case is a late reply and
    // not an editor that never asked.
    EXPECT_EQ(server->sentWith("getProfileOptions").size(), 1u);
}

TEST_F(ProfileEditor, TheGenderPickerAndThePlaceSearchesFillTheSave) {
    server->onPurpose("updateUserDetails", 200, kAccepted);
    EditSelfProfileLayer* editor = open();
    find<eng::ScrollView>(editor, "scrollview")->scrollToBottom(0.1f, false);
    run(0.3f);
    tap(find(editor, "btnGender"));
    CustomChooseOptionsPopup* picker = nullptr;
    // There is no break, so if several pickers were open the last one added would be used.
    for (const auto& child : editor->children())
        if (auto* found = dynamic_cast<CustomChooseOptionsPopup*>(child.get())) picker = found;
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->rows().size(), 6u);
    tap(picker->rows()[0].get());  // "Male"
    run(0.5f);
    EXPECT_EQ(find<eng::Label>(editor, "lblGender")->text(), "Male");

    // The tapped button sets the place mode, and the place that arrives next is filed under that
    // mode. Without this tap the searched place would not go to the from_ members.
    tap(find(editor, "btnWhereFrom"));
    EXPECT_EQ(editor->placeMode(), "whereIFrom");
    // The arguments run country, city, longitude, latitude, country code, state, so longitude
    // comes before latitude. Here 10.7 has to end up in from_longitude.
    editor->getUserLocation("Norway", "Oslo", "10.7", "59.9", "NO", "Oslo");
    EXPECT_EQ(find<eng::Label>(editor, "lblWhereFrom")->text(), "I am from Oslo, Norway");
    editor->eachPortionSaveCall(nullptr);
    run(0.1f);
    const ApiForm form = lastSave();
    ASSERT_FALSE(form.empty());
    EXPECT_EQ(form.at("gender"), "Male");
    EXPECT_EQ(form.at("from_city"), "Oslo");
    EXPECT_EQ(form.at("from_longitude"), "10.7");
    EXPECT_EQ(form.at("from_country_code"), "NO");
    EXPECT_EQ(form.at("from_state"), "Oslo");
    EXPECT_EQ(form.at("live_city"), "Pune");  // untouched, still the stored place
    EXPECT_EQ(form.at("city"), "Pune");
}

TEST_F(ProfileEditor, AnOptionRowSendsItsChoiceAtOnceAndShowsIt) {
    server->onPurpose("updateUserDetails", 200, kAccepted);
    EditSelfProfileLayer* editor = open();
    // The option rows are near the end of the list, so it is scrolled down before a row can take a
    // tap.
    find<eng::ScrollView>(editor, "scrollview")->scrollToBottom(0.1f, false);
    run(0.3f);
    eng::Node* other = find(editor, "Panel_other");
    ASSERT_TRUE(other);
    auto* row = other->child<eng::Button>("");
    // The row is picked by its tag, 1. The nameless lookup before the loop gives a starting value
    // that the tagged row replaces.
    for (const auto& child : other->children())
        if (child->tag() == 1) row = dynamic_cast<eng::Button*>(child.get());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->child<eng::Label>("lblOption")->text(), "");  // "NA": nothing chosen yet
    tap(row);
    CustomChooseOptionsPopup* picker = nullptr;
    for (const auto& child : editor->children())
        if (auto* found = dynamic_cast<CustomChooseOptionsPopup*>(child.get())) picker = found;
    ASSERT_TRUE(picker);
    // The server sent three entries, but two share the id 2, so the picker has two rows.
    ASSERT_EQ(picker->rows().size(), 2u);
    // The last argument is the option's id and not its row. It is given by hand, as the picker
    // would report it, so the check does not depend on the order of the rows.
    editor->takeOption(row, "3", 1);  // the picker's answer for id 1, "Sometimes"
    run(0.5f);
    EXPECT_EQ(row->child<eng::Label>("lblOption")->text(), "Sometimes");
    EXPECT_EQ(editor->options()[0].choice, "1");
    // No save handler was called and Done was not tapped, so this form can only come from the
    // choice itself. Its request type tells it apart from the complete save.
    const ApiForm form = lastSave();
    ASSERT_FALSE(form.empty());
    EXPECT_EQ(form.at("request_type"), "profile_options");
    EXPECT_EQ(form.at("feature_key"), "3");
    EXPECT_EQ(form.at("option_key"), "1");
}

TEST_F(ProfileEditor, TheStoredLocationTypeSetsTheLocationChoice) {
    struct Case {
        const char* stored;
        const char* type;
        const char* myLocation;
        bool cityEnabled;
        const char* cityLabel;
    };
    // An empty type counts as static, and capitals make no difference. An unknown type leaves the
    // choice empty and the city label at its placeholder, yet the city button stays usable.
    for (const Case& c :
         {Case{"", "static", kNotSelected, true, "Pune"}, Case{"STATIC", "static", kNotSelected, true, "Pune"},
          Case{"current", "current", kSelected, false, "City"}, Case{"elsewhere", "", kNotSelected, true, "City"}}) {
        EditSelfProfileLayer* editor = openAtLocation(c.stored);
        EXPECT_EQ(editor->pending().locationType, c.type) << c.stored;
        EXPECT_EQ(picture(find(editor, "chkMyLocation")), c.myLocation) << c.stored;
        EXPECT_EQ(find<eng::Button>(editor, "btnCity")->isEnabled(), c.cityEnabled) << c.stored;
        // With "current" stored the country button stays enabled while the city button does not; a
        // tap on it is answered by a popup, as the next test shows.
        EXPECT_TRUE(find<eng::Button>(editor, "btnCountry")->isEnabled()) << c.stored;
        EXPECT_EQ(find<eng::Label>(editor, "lblCity")->text(), c.cityLabel) << c.stored;
        EXPECT_EQ(picture(find(editor, "chkDontShow")), "creator/editProfile/checkBox.png");
        // The record has hide_location "0" and hide_distance "1", so the two boxes start in
        // opposite states and a mix-up of the two would show.
        EXPECT_EQ(picture(find(editor, "chkdistance")), "creator/editProfile/green tick.png");
        editor->removeFromParent();
        run(0.1f);
    }
}

TEST_F(ProfileEditor, ADifferentPlaceFromTheSearchAndTheHideTicksReachTheSave) {
    server->onPurpose("updateUserDetails", 200, kAccepted);
    EditSelfProfileLayer* editor = openAtLocation("current");
    tap(find(editor, "btnCountry"));  // my location is selected: no search
    EXPECT_EQ(host.placeSearches, 0);
    CustomPopUpLayer* refusal = popupIn(editor);
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(sceneShows("Please select different Location Option"));
    // The refusal has to be closed first, since it lies over the editor whose buttons are tapped
    // next.
    tap(refusal->findPath("Canvas/MessagePopups/ExitPopup/yesBtn"));
    run(0.1f);

    tap(find(editor, "chkDiffLocation"));
    EXPECT_EQ(editor->pending().locationType, "static");
    EXPECT_EQ(picture(find(editor, "chkDiffLocation")), kSelected);
    EXPECT_TRUE(editor->doneButton()->isVisible());
    tap(find(editor, "btnCity"));
    // The host's counter was 0 after the refused tap, so exactly this tap started the search.
    EXPECT_EQ(host.placeSearches, 1);
    EXPECT_EQ(editor->placeMode(), "location");
    editor->getUserLocation("Norway", "Oslo", "10.7", "59.9", "NO", "Oslo");
    EXPECT_EQ(find<eng::Label>(editor, "lblCity")->text(), "Oslo");
    EXPECT_EQ(find<eng::Label>(editor, "lblCountry")->text(), "Norway");
    // Each tick is tapped once and so turns round its stored value: the location goes from No to
    // Yes and the distance from Yes to No.
    tap(find(editor, "chkDontShow"));
    tap(find(editor, "chkdistance"));
    EXPECT_EQ(picture(find(editor, "chkDontShow")), "creator/editProfile/green tick.png");
    EXPECT_EQ(picture(find(editor, "chkdistance")), "creator/editProfile/checkBox.png");

    const ApiForm form = saveNow(editor);
    ASSERT_FALSE(form.empty());
    EXPECT_EQ(form.at("location_type"), "static");
    EXPECT_EQ(form.at("city"), "Oslo");
    EXPECT_EQ(form.at("country"), "Norway");
    EXPECT_EQ(form.at("longitude"), "10.7");
    EXPECT_EQ(form.at("latitude"), "59.9");
    EXPECT_EQ(form.at("hide_location"), "Yes");
    EXPECT_EQ(form.at("hide_distance"), "No");
    EXPECT_EQ(form.at("live_city"), "Pune");  // the searched place was the own location only
}

TEST_F(ProfileEditor, MyLocationTakesAKnownDevicePlaceAtOnceOrAsksTheHost) {
    server->onPurpose("updateUserDetails", 200, kAccepted);
    host.locationPermission = 1;
    for (const bool known : {true, false}) {
        // These values are static and outlast an editor, so each round sets all four. An empty set
        // stands for a device place that is not known yet.
        Common::selfUserCountry = known ? "Norway" : "";
        Common::selfUserCity = known ? "Oslo" : "";
        Common::selfUserLatitude = known ? "59.9" : "";
        Common::selfUserLongitude = known ? "10.7" : "";
        // Reset in each round, so the expected count of 0 or 1 belongs to this editor alone.
        host.locationRequests = 0;
        EditSelfProfileLayer* editor = openAtLocation("static");
        tap(find(editor, "chkMyLocation"));
        EXPECT_EQ(editor->pending().locationType, "current");
        EXPECT_FALSE(find<eng::Button>(editor, "btnCountry")->isEnabled());
        EXPECT_FALSE(find<eng::Button>(editor, "btnCity")->isEnabled());
        EXPECT_EQ(host.locationRequests, known ? 0 : 1);
        EXPECT_EQ(editor->locationLoader() != nullptr, !known);
        // In the unknown round the wait stays open until the host's answer is delivered here, in
        // the order country, city, longitude, latitude. That answer also has to remove the loader.
        if (!known) editor->getUserCurrentLocation("Spain", "Madrid", "-3.7", "40.4");
        EXPECT_FALSE(editor->locationLoader());
        const ApiForm form = saveNow(editor);
        ASSERT_FALSE(form.empty());
        EXPECT_EQ(form.at("location_type"), "current");
        EXPECT_EQ(form.at("city"), known ? "Oslo" : "Madrid");
        EXPECT_EQ(form.at("longitude"), known ? "10.7" : "-3.7");
        editor->removeFromParent();
        run(0.1f);
    }
}

TEST_F(ProfileEditor, AfterThePermissionIsAskedTheDevicePlaceIsTheOwnLocationNotTheLastSearchedRegion) {
    EditSelfProfileLayer* editor = openAtLocation("static");
    // A where-I-live search came first and set the place mode to its region.
    editor->scrollToSection("Panel_basicInfo");
    run(0.1f);
    // Leaves the place mode at the live region. If the later tap on my location did not change it,
    // the device's place could be filed as the place the player lives in.
    tap(find(editor, "btnWhereLive"));
    ASSERT_EQ(editor->placeMode(), "whereILive");
    editor->scrollToSection("Panel_location");
    run(0.1f);
    host.locationPermission = 0;
    tap(find(editor, "chkMyLocation"));
    EXPECT_EQ(editor->pending().locationType, "static");  // unchanged until the permission is given
    ASSERT_TRUE(editor->locationLoader());
    ASSERT_TRUE(editor->permissionPopup());
    EXPECT_EQ(editor->placeMode(), "location");
    // Delivered while the permission popup has not been answered, as a host would do after asking.
    // The place has to land in devicePlace and leave livePlace as stored.
    editor->getUserCurrentLocation("Spain", "Madrid", "-3.7", "40.4");
    EXPECT_FALSE(editor->locationLoader());
    EXPECT_EQ(editor->pending().devicePlace.city, "Madrid");
    EXPECT_EQ(editor->pending().livePlace.city, "Pune");
}

TEST_F(ProfileEditor, TheLocationWaitEndsByTimeOutRefusalOrAnIncompletePlace) {
    struct Case {
        const char* ending;
        const char* message;  // shown on the running scene, or empty
    };
    for (const Case& c : {Case{"time-out", "Enable to find location"}, Case{"refusal", ""},
                          Case{"incomplete", "Did not found current location trye again."}}) {
        EditSelfProfileLayer* editor = openAtLocation("static");
        host.locationPermission = 0;
        tap(find(editor, "chkMyLocation"));
        ASSERT_TRUE(editor->locationLoader()) << c.ending;
        // Held through a handle because one of the endings destroys the popup while the test still
        // has to ask about it.
        eng::Handle<LocationPermissionPopup> asked(editor->permissionPopup());
        ASSERT_TRUE(asked) << c.ending;
        const std::string ending = c.ending;
        if (ending == "time-out") {
            // The tap has already run 0.1 seconds, so this stops 0.9 seconds before the limit with
            // the loader still up. The next 1.1 seconds carry the wait 0.2 seconds past it.
            run(LocationWait::kTimeout - 1);
            EXPECT_TRUE(editor->locationLoader()) << c.ending;
            run(1.1f);
        } else if (ending == "refusal") {
            editor->denyLocationCall();
        } else {
            // The latitude is missing, which makes the place incomplete. The city has to be
            // dropped along with the rest, so that no half place waits for the next save.
            editor->getUserCurrentLocation("Spain", "Madrid", "-3.7", "");
            EXPECT_EQ(editor->pending().devicePlace.city, "");
        }
        run(0.1f);
        EXPECT_FALSE(editor->locationLoader()) << c.ending;
        EXPECT_EQ(!asked, ending == "time-out") << c.ending;  // the popup closes on its own otherwise
        if (*c.message) {
            EXPECT_TRUE(sceneShows(c.message)) << c.ending;
        }
        // Clears the whole scene and not just the editor, because messages and popups may hang on
        // the scene itself and would be found by the next case.
        scene->removeAllChildren();
        run(0.1f);
    }
}

TEST_F(ProfileEditor, AScrollOverALocationButtonIsNoTap) {
    EditSelfProfileLayer* editor = openAtLocation("static");
    eng::Node* city = find(editor, "btnCity");
    const eng::Vec2 at = city->worldBox().center();
    // The finger goes down on the button and leaves 200 units further up, so the list scrolls.
    // Neither a search nor a visible Done button may follow, since nothing was changed.
    stage.drag(at, {at.x, at.y + 200});
    run(0.3f);
    EXPECT_EQ(host.placeSearches, 0);
    EXPECT_FALSE(editor->doneButton()->isVisible());
}

TEST_F(ProfileEditor, TheFixedListsFillTheirTextsAndTheGenderIsSaved) {
    server->onPurpose("updateUserDetails", 200, kAccepted);
    EditSelfProfileLayer* editor = open();
    // The sender's tag tells the handler which list to open. The list has to be gone after the
    // choice, because the next pick looks for the first list among the editor's children.
    auto pick = [&](int kind, std::size_t row) {
        auto* sender = eng::Node::create();
        sender->setTag(kind);
        editor->onCountryOptionCall(sender);
        auto* list = childOf<ChooseOptionsPopup>(editor);
        ASSERT_TRUE(list);
        ASSERT_GT(list->rows().size(), row);
        tap(list->rows()[row].get());
        run(0.1f);
        EXPECT_FALSE(childOf<ChooseOptionsPopup>(editor));
    };
    // Rows count from 0 here, so 3 is the fourth entry of the list.
    pick(EditSelfProfileLayer::kOrientationTag, 3);
    EXPECT_EQ(editor->orientation(), "Straight");
    pick(EditSelfProfileLayer::kRelationshipTag, 1);
    EXPECT_EQ(editor->relationship(), "Relationship");
    pick(EditSelfProfileLayer::kGenderListTag, 2);
    // The gender goes into the save form, whereas orientation and relationship are checked through
    // the editor's own getters above.
    EXPECT_EQ(saveNow(editor).at("gender"), "Transgender");
}

TEST_F(ProfileEditor, TheIconPickerShowsTheOptionsIconAndTheOwnPhotoAndSkipChoosesNothing) {
    EditSelfProfileLayer* editor = open();
    // -1 is no id the callback is given in these tests, so it still being there at the end means
    // that no choice was reported.
    int chosen = -1;
    const UserOption& option = editor->options().at(0);
    auto* picker = CustomChooseOptionsPopup::create(option, CustomChooseOptionsPopup::kWithIconMode,
                                                    [&chosen](int id) { chosen = id; });
    editor->addChild(picker, 1000);
    run(0.1f);
    std::vector<std::string> addresses;
    // A std::function, because the lambda has to call itself by name and therefore captures its
    // own variable by reference.
    std::function<void(eng::Node*)> collect = [&](eng::Node* node) {
        if (auto* button = dynamic_cast<CustomButton*>(node)) addresses.push_back(button->pictureAddress());
        for (const auto& child : node->children()) collect(child.get());
    };
    collect(picker);
    // The record's option holds just the file name "smoke.png", and the picker has to put the
    // game's address and the icon folder in front of it.
    EXPECT_NE(std::find(addresses.begin(), addresses.end(),
                        std::string(kGame) + "up/uploads/resources/profile_icons/smoke.png"),
              addresses.end());
    EXPECT_TRUE(findNamed(picker, "cliping"));  // the own photo, in its face-shaped clip
    EXPECT_FALSE(findNamed(picker, "OptionPopup2"));
    EXPECT_TRUE(sceneShows("Smoking"));
    ASSERT_TRUE(sceneShows("Skip"));
    EXPECT_FALSE(findNamed(picker, "lblSkip"));  // the layout's mark gave way to the link
    eng::Node* skip = nullptr;
    std::function<void(eng::Node*)> findSkip = [&](eng::Node* node) {
        if (auto* label = dynamic_cast<eng::Label*>(node); label && label->text() == "Skip") skip = node;
        for (const auto& child : node->children()) findSkip(child.get());
    };
    findSkip(picker);
    ASSERT_TRUE(skip);
    // Taken before the tap, since the tap closes the picker and the raw pointer must not be used
    // afterwards.
    eng::Handle<CustomChooseOptionsPopup> held(picker);
    tap(skip);
    EXPECT_FALSE(held);
    EXPECT_EQ(chosen, -1);
}

TEST_F(ProfileEditor, PickerRowsScrolledOutOfViewTakeNoTaps) {
    UserOption many;
    many.title = "Languages";
    // Twelve entries make the list longer than its window in both modes. The keys are texts, so
    // the map orders them 1, 10, 11, 12, 2 and so on.
    for (int i = 1; i <= 12; ++i) many.options.emplace(std::to_string(i), "Language " + std::to_string(i));
    for (const int mode : {CustomChooseOptionsPopup::kWithIconMode, CustomChooseOptionsPopup::kNamedMode}) {
        int chosen = -1;
        auto* picker = CustomChooseOptionsPopup::create(many, mode, [&chosen](int id) { chosen = id; });
        scene->addChild(picker, 1000);
        run(0.1f);
        eng::Node* view = findNamed(picker, "scrollview");
        ASSERT_TRUE(view);
        // The last rows lie below the list's window until it scrolls.
        eng::Sprite* hidden = nullptr;
        // The top edge of the row lies under the bottom edge of the window, so the row is wholly
        // out of view. The last such row is kept, and the assertion below fails if none was
        // hidden.
        for (const auto& row : picker->rows())
            if (row && row->worldBox().maxY() < view->worldBox().minY()) hidden = row.get();
        ASSERT_TRUE(hidden) << mode;
        const eng::Vec2 at = hidden->worldBox().center();
        // Taps a point and not the node: the row does lie there, but outside the list's window, so
        // the tap must not choose it.
        stage.tap(at);
        run(0.1f);
        EXPECT_EQ(chosen, -1) << mode;
        // Back closes without a choice and goes no further.
        eng::Handle<CustomChooseOptionsPopup> held(picker);
        stage.key(eng::Key::Back);
        run(0.1f);
        EXPECT_FALSE(held) << mode;
        EXPECT_EQ(chosen, -1) << mode;
    }
}

TEST_F(ProfileEditor, TheListPickerReportsAPositionAndWithNoItemsOnlyBackClosesIt) {
    int chosen = 0;
    auto* list = ChooseOptionsPopup::create("GENDER", 3, {"Male", "Female", "Transgender"},
                                            [&chosen](int position) { chosen = position; });
    scene->addChild(list, 1000);
    run(0.1f);
    ASSERT_EQ(list->rows().size(), 3u);
    tap(list->rows()[1].get());
    // The callback counts positions from 1, so rows()[1] reports 2. The start value 0 is no valid
    // position and would show a callback that never came.
    EXPECT_EQ(chosen, 2);

    auto* empty = ChooseOptionsPopup::create("GENDER", 0, {}, [&chosen](int position) { chosen = position; });
    scene->addChild(empty, 1000);
    eng::Handle<ChooseOptionsPopup> held(empty);
    run(0.1f);
    EXPECT_TRUE(empty->rows().empty());
    // With no rows there is nothing to choose, and a tap must not close the list either, so Back
    // is the way out.
    stage.tap(eng::Vec2{640, 360});
    EXPECT_TRUE(held);
    stage.key(eng::Key::Back);
    run(0.1f);
    EXPECT_FALSE(held);
    // Still the position from the first list: closing the empty one calls its callback with
    // nothing.
    EXPECT_EQ(chosen, 2);
}

TEST_F(ProfileEditor, AfterASaveTheProfileRebuildsItselfOnceAsTheOwnProfile) {
    // The own record is wrapped as the result of a successful reply, so the profile gets the same
    // details from the server that the editor reads from the store.
    const std::string details =
        std::string(R"({"status":1,"message":"","messageTitle":"",)") + kNoAction + R"(,"result":)" + kRecord + "}";
    server->onPurpose("userDetails", 200, details);
    server->onPurpose("updateUserDetails", 200, kAccepted);
    // Opened with the token of the own record, which is what makes it the player's own profile.
    auto* profile = UserProfileLayer::create(1, 0, "own-token");
    profile->setAnchor({0, 0});
    scene->addChild(profile, 100);
    run(1);
    // Counted after a full second, when the profile's own opening fetch is over, so the later
    // difference belongs to the editor and the rebuild.
    const std::size_t fetches = server->sentWith("getProfileOptions").size();
    auto* editor = EditSelfProfileLayer::create();
    profile->addChild(editor, 1000);
    run(0.1f);
    eng::Handle<EditSelfProfileLayer> heldEditor(editor);
    editor->eachPortionSaveCall(nullptr);
    run(0.1f);
    CustomPopUpLayer* confirm = popupIn(editor);
    ASSERT_TRUE(confirm);
    // The rebuild starts from the OK of the confirmation and not from the save's reply, so the
    // popup has to be tapped before anything is checked.
    tap(confirm->findPath("Canvas/MessagePopups/ExitPopup/yesBtn"));
    run(1);
    EXPECT_FALSE(heldEditor);
    eng::Handle<UserProfileLayer> held(profile);
    ASSERT_TRUE(held);
    EXPECT_EQ(profile->parent(), scene);                                   // still in its place
    EXPECT_EQ(server->sentWith("getProfileOptions").size(), fetches + 2);  // the editor's, then the rebuild's
    EXPECT_EQ(server->sentWith("userDetails").back().form.at("request_user_token"), "own-token");
    EXPECT_TRUE(profile->isSelfProfile());
    // Back still closes it after the second run.
    stage.key(eng::Key::Back);
    run(0.5f);
    EXPECT_FALSE(held);
}

TEST(ProfileEditValues, TheSaveKeepsTheStoredPlaceUnlessTheSelectedOneIsComplete) {
    // The members run city, country, latitude, longitude, so latitude comes first here, unlike the
    // arguments of getUserLocation.
    const EditorPlace stored{"Pune", "India", "18.5", "73.8"};
    const EditorPlace device{"Oslo", "Norway", "59.9", "10.7"};
    const EditorPlace partial{"Rome", "", "41.9", "12.5"};
    struct Case {
        const char* type;
        EditorPlace devicePlace, chosenPlace;
        const char* expectedCity;
    };
    // The partial place has no country and therefore counts as incomplete, which keeps the stored
    // Pune. An empty or unknown type selects neither place, even though both are complete.
    for (const Case& c : {Case{"current", device, {}, "Oslo"}, Case{"CURRENT", partial, {}, "Pune"},
                          Case{"static", {}, device, "Oslo"}, Case{"static", {}, partial, "Pune"},
                          Case{"", device, device, "Pune"}, Case{"elsewhere", device, device, "Pune"}}) {
        ProfileEditValues values;
        values.profilePlace = stored;
        values.locationType = c.type;
        values.devicePlace = c.devicePlace;
        values.chosenPlace = c.chosenPlace;
        values.takeSelectedPlace();
        EXPECT_EQ(values.profilePlace.city, c.expectedCity) << c.type << " " << c.devicePlace.city;
    }
}

TEST(ProfileEditValues, TextRules) {
    // Month numbers count from 1, with 0 also read as January. Past 12 the name is empty, so a
    // caller has to expect an empty text.
    EXPECT_EQ(editorMonthName(0), "January");
    EXPECT_EQ(editorMonthName(5), "May");
    EXPECT_EQ(editorMonthName(12), "December");
    EXPECT_EQ(editorMonthName(13), "");
    // Reading stops at the first character that is no digit, and a text without leading digits
    // gives 0.
    EXPECT_EQ(leadingInteger("12ab"), 12);
    EXPECT_EQ(leadingInteger("Yes"), 0);
    // The limit counts bytes: two letters and a three-byte character make 5. At 4 the character
    // does not fit and is dropped whole; at 5 everything stays.
    EXPECT_EQ(cutAtCharacter("ab\xe2\x82\xac", 4), "ab");  // a three-byte character is not split
    EXPECT_EQ(cutAtCharacter("ab\xe2\x82\xac", 5), "ab\xe2\x82\xac");
    EXPECT_EQ(trimBlanks("\t a b \n\v"), "a b");
    EXPECT_EQ(trimBlanks(" \f "), "");
    ProfileEditValues values;
    // Year, month and day are empty, but the two separators remain, so an unset date is not an
    // empty text.
    EXPECT_EQ(values.dateText(), "--");
}

TEST_F(ProfileEditor, TheOlderJobFieldsEnableTheirSaveAndMoveOnWithNext) {
    EditSelfProfileLayer* editor = open();
    std::vector<eng::EditBox*> boxes;
    for (int i = 0; i < 4; ++i) {
        boxes.push_back(eng::EditBox::create({300, 60}));
        boxes.back()->setPosition(100, 100 + 80 * i);
        editor->addChild(boxes.back(), 5000);
    }
    auto* save = eng::Button::create("EditProfileImg/save.png");
    editor->addChild(save, 5000);
    // The order of the boxes given here is the order in which Next walks through them.
    editor->setJobFields(boxes[0], boxes[1], boxes[2], boxes[3], save);
    EXPECT_FALSE(save->isEnabled());  // all four empty

    // Each box alone enables the save; emptied again, it is off.
    for (eng::EditBox* box : boxes) {
        box->setText("Teacher");
        // setText is followed by an explicit check, since the test changes the text in code and
        // not by typing.
        editor->checkJobFields();
        EXPECT_TRUE(save->isEnabled());
        box->setText("");
        editor->checkJobFields();
        EXPECT_FALSE(save->isEnabled());
    }

    // Next moves on to the following box; another end leaves it; the last box moves nowhere.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->openKeyboard();
        boxes[i]->endEditing(eng::EndAction::Next);
        run(0.05f);
        // Every box is checked, not just the next one. After box 0 ends with Next, box 1 alone may
        // be editing; after box 3, none may be.
        for (std::size_t j = 0; j < boxes.size(); ++j)
            EXPECT_EQ(boxes[j]->isEditing(), i + 1 < boxes.size() && j == i + 1) << i << " " << j;
        // The box opened by Next is closed with Return, which moves nowhere, so the next round
        // starts with no keyboard open.
        if (i + 1 < boxes.size()) boxes[i + 1]->endEditing(eng::EndAction::Return);
        run(0.05f);
    }
    // Box 1 gets a text without a check, so the save button is still off until box 0 ends its
    // editing.
    boxes[1]->setText("School");
    boxes[0]->openKeyboard();
    boxes[0]->endEditing(eng::EndAction::Return);
    run(0.05f);
    EXPECT_FALSE(boxes[1]->isEditing());
    EXPECT_TRUE(save->isEnabled());  // the end checked the fields
}

}  // namespace
}  // namespace apptest
