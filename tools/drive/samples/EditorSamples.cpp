/*
 * Builds catalogue scenes that show the profile editor over home, filled from a made-up player
 * record. Nearly all of them start in sampleEditor, which saves the record, then creates home and
 * then the editor, handing back the editor and passing home out by reference. Each sample then
 * puts the editor into one state and returns home, or null when home or the editor could not be
 * created. Steps that need the editor already showing are queued on it, while the others run
 * before the scene is returned.
 */
#include "tools/drive/samples/EditorSamples.h"

#include <string>

#include <fmt/format.h>

#include "core/account/CustomChooseOptionsPopup.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "engine/action/Action.h"
#include "engine/scene/Scene.h"
#include "server/Config.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

constexpr int kEditorZ = 1000;
constexpr float kSettle = 0.3f;

// The gallery takes these in order and starts again after the last, so the sixth photo repeats the
// first.
const char* const kPortraits[] = {"emoji-1f469-1f3fb.png", "emoji-1f468-1f3fd.png", "emoji-1f43c.png",
                                  "emoji-1f469-1f3fb-200d-1f9b0.png", "emoji-1f42f.png"};

/// A gallery of `count` of the house portraits, as the local server lists photos.
std::string sampleGallery(std::size_t count) {
    std::string list;
    // The separator goes before each address but the first: a count of 0 gives an empty string,
    // and a count of 2 gives two addresses with one comma between them.
    for (std::size_t i = 0; i < count; ++i)
        list += fmt::format("{}http://127.0.0.1:{}/up/uploads/avatars/{}", i ? "," : "", srv::kDefaultPort,
                            kPortraits[i % std::size(kPortraits)]);
    return list;
}

// The editor over home, built at once from the sample record (its option fetch finds it built and is dropped).
EditSelfProfileLayer* sampleEditor(HomeScene*& home, std::size_t photos = 0,
                                   const std::string& locationType = "static") {
    // The raw strings join into one format string, so literal braces are doubled and the three
    // placeholders are filled by position: token, location type, gallery. A placeholder added
    // between them needs its argument at the same place in the list.
    ApiFunctions::saveUserDetails(fmt::format(
        R"({{"user_token":"{}","name":"Asha Rao","gender":"Female","dob":"1994-05-12","hide_dob":"1",)"
        R"("about":"Weekend player, Hold'em mostly. Always up for a friendly table.","job_title":"Architect",)"
        R"("university_name":"Riverside University","chips_amount":"1250000","user_referral_id":"TAV-40215",)"
        R"("location_type":"{}","city":"Lisbon","country":"Portugal","latitude":"38.72","longitude":"-9.14",)"
        R"("hide_location":"0","hide_distance":"1","live_city":"Lisbon","live_country":"Portugal",)"
        R"("from_city":"Pune","from_country":"India",)"
        R"("profile_image":"","gallery_images":"{}","gallery_face_area":"","session_id":"",)"
        R"("email_id":"asha@tavlin.test","fb_id":"","ap_id":"","online":[],"bookmarks":[],"friends":[]}})",
        signedInToken(), locationType, sampleGallery(photos)));
    Common::setUserDefaultStringValue("po_is_user_logged_in", "true");
    home = HomeScene::createScene();
    if (!home) return nullptr;
    home->hideContentForPopup();
    auto* editor = EditSelfProfileLayer::create();
    // By now home is already set, so callers must test the returned editor and not home to learn
    // whether the sample was built.
    if (!editor) return nullptr;
    editor->setAnchor({0, 0});
    home->addChild(editor, kEditorZ);
    editor->createComponentsNew();
    return editor;
}

// A server-defined option as the editor reads it, with its second entry chosen.
UserOption sampleOption() {
    UserOption option;
    option.id = "2";
    option.icon = "drinks.png";
    option.title = "Drinking";
    option.choice = "2";
    option.options = {{"1", "Never"}, {"2", "Socially"}, {"3", "Often"}, {"4", "Prefer not to say"}};
    return option;
}

}  // namespace

eng::Scene* profileEditorSample() {
    HomeScene* home = nullptr;
    // The condition runs first and fills home, so the value returned is the new scene and not the
    // initial null.
    return sampleEditor(home) ? home : nullptr;
}

eng::Scene* profileEditorErrorSample() {
    HomeScene* home = nullptr;
    EditSelfProfileLayer* editor = sampleEditor(home);
    if (!editor) return nullptr;
    // The popup goes on the running scene: shown once the sample runs.
    callNextStep(editor, [editor] { editor->showPopupSpeacialCharactor(EditSelfProfileLayer::kNameKind); });
    return home;
}

eng::Scene* profileEditorSavedSample() {
    HomeScene* home = nullptr;
    EditSelfProfileLayer* editor = sampleEditor(home);
    if (!editor) return nullptr;
    // Calling the completion handler directly reaches the state after a save without this sample
    // sending one.
    editor->onBasicInfoUpdateComplete();  // the server took the details
    return home;
}

eng::Scene* profileEditorPhotosSample() {
    HomeScene* home = nullptr;
    return sampleEditor(home, 4) ? home : nullptr;
}

eng::Scene* profileEditorPhotoDeleteSample() {
    HomeScene* home = nullptr;
    EditSelfProfileLayer* editor = sampleEditor(home, 4);
    if (!editor) return nullptr;
    callNextStep(editor, [editor] { editor->showDeletePopup(2); });
    return home;
}

eng::Scene* profileEditorPhotoLimitSample() {
    HomeScene* home = nullptr;
    // The count comes from the editor's own constant, so the gallery stays exactly full if the
    // limit changes. With a limit of ten, each of the five portraits appears twice.
    EditSelfProfileLayer* editor = sampleEditor(home, EditSelfProfileLayer::kGalleryLimit);
    if (!editor) return nullptr;
    callNextStep(editor, [editor] { editor->openSelectCategoryPopUp(nullptr); });
    return home;
}

eng::Scene* profileEditorLocationSample(LocationSample which) {
    HomeScene* home = nullptr;
    EditSelfProfileLayer* editor =
        sampleEditor(home, 0, which == LocationSample::OtherPlaceRefused ? "current" : "static");
    if (!editor) return nullptr;
    // After the editor's own scroll to the top.
    editor->run(eng::sequence(eng::delay(kSettle), eng::call([editor] { editor->scrollToSection("Panel_location"); })));
    // Section matches neither branch and gets just the scroll. The other two change the editor at
    // once, before the delayed scroll queued above has run.
    if (which == LocationSample::Waiting) {
        // As a player who has not yet allowed location access finds it: the loader and the reason.
        editor->startLocationWait(true);
    } else if (which == LocationSample::OtherPlaceRefused) {
        // The handler takes the tapped node as its argument, so a bare node with the country
        // button's tag takes the button's place; it is never added to the scene.
        auto* country = eng::Node::create();
        country->setTag(EditSelfProfileLayer::kCountryTag);
        editor->onCountryOptionCall(country);
    }
    return home;
}

eng::Scene* optionPickerSample(int mode) {
    HomeScene* home = nullptr;
    EditSelfProfileLayer* editor = sampleEditor(home);
    if (!editor) return nullptr;
    static UserOption option;  // outlives the picker, as the editor's own records do
    option = sampleOption();
    // Only the title, name and options are replaced. The choice stays "2", which is now the id of
    // "Female" and agrees with the gender in the sample record.
    if (mode == CustomChooseOptionsPopup::kNamedMode) {
        option.title = "I am a...";
        option.name = "Gender";
        option.options = {{"1", "Male"},    {"2", "Female"},    {"3", "Transgender"},
                          {"4", "Agender"}, {"5", "Pangender"}, {"6", "Non-binary"}};
    }
    editor->addChild(CustomChooseOptionsPopup::create(option, mode, [](int) {}), 1000);
    return home;
}

eng::Scene* fixedListSample() {
    HomeScene* home = nullptr;
    EditSelfProfileLayer* editor = sampleEditor(home);
    if (!editor) return nullptr;
    // Opened once the editor stands where it shows, as a tap on the shown editor would open it.
    callNextStep(editor, [editor] {
        auto* sender = eng::Node::create();
        sender->setTag(EditSelfProfileLayer::kOrientationTag);
        editor->onCountryOptionCall(sender);
    });
    return home;
}

// Repeats the set-up steps instead of using sampleEditor, since that one builds the newer layout
// with createComponentsNew. The record here holds just a token, a name and two empty lists.
eng::Scene* olderEditorSample() {
    ApiFunctions::saveUserDetails(R"({"user_token":")" + signedInToken() +
                                  R"(","name":"Asha Rao","friends":[],"bookmarks":[]})");
    auto* home = HomeScene::createScene();
    if (!home) return nullptr;
    home->hideContentForPopup();
    auto* editor = EditSelfProfileLayer::create();
    if (!editor) return nullptr;
    editor->setAnchor({0, 0});
    home->addChild(editor, kEditorZ);
    editor->createComponents();
    return home;
}

}  // namespace drive
