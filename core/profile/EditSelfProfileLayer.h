#pragma once
// The editor of the player's own profile, over the own profile screen; node "EDIT_SELF_DETAILS_LAYER".
// A fixed title bar with back and Done over a scrolling stack of sections. The sections keep what the
// player changes as pending values; Done sends them all in one save. The about-me text is saved on its own.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/account/LocationWait.h"
#include "core/account/UserOption.h"
#include "core/profile/EditorGallery.h"
#include "core/profile/ProfileEditValues.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

namespace eng {
struct HttpResponse;
struct Touch;
}  // namespace eng
struct ApiEnvelope;
class CustomButton;

class EditSelfProfileLayer : public eng::ColorLayer, public eng::EditBoxDelegate {
public:
    static constexpr const char* kNodeName = "EDIT_SELF_DETAILS_LAYER";
    static constexpr const char* kNameBoxName = "update_user_name";
    static constexpr int kNameKind = 1, kJobKind = 2;
    static constexpr float kCounterDelay = 0.5f;

    /// A new editor that has sent its option fetch; the screen is built when the reply arrives.
    static EditSelfProfileLayer* create();
    ~EditSelfProfileLayer() override;

    virtual bool init();
    void onEnter() override;
    void onExit() override;
    void intializeVariables();
    void onEditProfileDataRequestCompleted(const eng::Json& result);
    void createComponentsNew();
    void resetScrollComponents();
    void eachPortionSaveCall(eng::Node* sender);
    void onBasicInfoUpdateComplete();
    void saveAndClose();
    void removeLayer(eng::Node* sender);
    void optionClick(eng::Node*) {}
    /// The older fixed layout, without the scene file: four empty section cards and a DONE that only closes.
    void createComponents();

    // ---- name, birth date and age visibility ----
    void showNameLayer(eng::Node* panel);
    void editNameBoxCallBack();
    void checkNameFields() {}
    void onDateOptionCall(eng::Node* sender);
    /// The host's date picker answer; monthIndex counts from 0.
    void getBirthDate(const std::string& year, const std::string& monthName, const std::string& day,
                      const std::string& monthIndex);
    void onClickDontShowAge(eng::Node* sender);
    void showPopupSpeacialCharactor(int kind);
    void onClickErrorSpecialBtn(eng::Node* sender);

    // ---- about me, work and education ----
    void showAboutMePanel(eng::Node* panel);
    void saveDescBtnCall(eng::Node* sender);
    void onUserDescUpdateComplete(const eng::Json& result);
    void showWorkEduPanel(eng::Node* panel);

    // ---- photo gallery ----
    static constexpr int kGallerySlots = 9;
    static constexpr std::size_t kGalleryLimit = 10;
    /// Builds the photo slots from the own profile record, or rebuilds them after an upload or a deletion.
    void showProfilePhotosPanel(eng::Node* panel);
    /// The drag-and-tap handling of one slot: a tap on an empty slot adds a photo, a filled slot is dragged.
    void addSpriteTouchEvents(eng::Sprite* slot);
    void openSelectCategoryPopUp(eng::Node* sender);
    /// The confirmation of deleting the photo whose badge carries badgeTag.
    void showDeletePopup(int badgeTag);
    void deleteImageFromGallery(eng::Node* sender);
    void onUserGalleryImageDeleteComplete(const ApiEnvelope& reply);
    void onEditProfileSwapImageRequestCompleted(const eng::Json& result);
    void showLargerImage(eng::Node* sender);
    void addDragTouchEvents(eng::Node* clip);
    /// The filled slots in display order.
    [[nodiscard]] const std::vector<UserImage*>& galleryRecords() const { return slotRecords; }
    [[nodiscard]] eng::Node* deletePopup() const { return storedDeletePopup.get(); }
    [[nodiscard]] eng::Sprite* photoSlot(int number) const;

    void showJobLayer() {}
    /// The older layout's job section: job title, company, school and university boxes and their save.
    /// No layout of the editor builds it; whoever builds it hands its boxes over here.
    void setJobFields(eng::EditBox* jobTitle, eng::EditBox* company, eng::EditBox* school, eng::EditBox* university,
                      eng::Button* save);
    /// The save shows as disabled while all four boxes are empty.
    void checkJobFields();
    /// Each checks the save; the first three move on to the next box when their editing ended with Next.
    void editJobTitleBoxCallBack();
    void editCompanyBoxCallBack();
    void editSchoolBoxCallBack();
    void editUniversityBoxCallBack();

    // ---- location ----
    static constexpr int kCountryTag = 1, kCityTag = 2, kGenderListTag = 3, kOrientationTag = 4, kRelationshipTag = 5;
    void showLocationLayer(eng::Node* panel);
    void onClickSetCurrentLocation(eng::Node* sender);
    void onClickSetDiffLocation(eng::Node* sender);
    void onClickGetLocation();
    /// The host's answer: 1 allowed, 0 not yet.
    [[nodiscard]] int checkLocationPermission() const;
    /// The loader "Fetching Your City ..." with its time-out, and above it the reason for asking access
    /// when askPermission; a device place, a refusal or the time-out ends it.
    void startLocationWait(bool askPermission);
    void onClickDontShowLocation(eng::Node* sender);
    void onClickDistanceInvisible(eng::Node* sender);
    /// Tags 1 and 2: the place search for the own location; 3 to 5: the fixed gender, orientation and
    /// relationship lists.
    void onCountryOptionCall(eng::Node* sender);

    // ---- the fixed list pickers' gender section ----
    void checkGenderFields();
    void showGenderLayer() {}

    // ---- the server-defined options ----
    void showMyBasicInfoPanel(eng::Node* panel);
    void showOtherPanel(eng::Node* panel);
    /// The option picker's answer for a row: shown at once and sent on its own.
    void takeOption(eng::Button* row, const std::string& feature, int id);

    // ---- host answers ----
    void getUserLocation(const std::string& country, const std::string& city, const std::string& longitude,
                         const std::string& latitude, const std::string& countryCode, const std::string& state);
    void getUserCurrentLocation(const std::string& country, const std::string& city, const std::string& longitude,
                                const std::string& latitude);
    void denyLocationCall();
    void onImageUploadCallBack();

    // ---- text-box events ----
    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxEditingDidEndWithAction(eng::EditBox*, eng::EndAction) override {}
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::EditBox* box) override;

    [[nodiscard]] const ProfileEditValues& pending() const { return storedPending; }
    [[nodiscard]] const std::vector<UserOption>& options() const { return storedOptions; }
    [[nodiscard]] eng::Button* doneButton() const { return done.get(); }
    [[nodiscard]] eng::Node* specialPopup() const { return storedSpecialPopup.get(); }
    [[nodiscard]] eng::Label* counter() const { return storedCounter.get(); }
    [[nodiscard]] const std::string& placeMode() const { return storedPlaceMode; }
    [[nodiscard]] LoaderLayer* locationLoader() const { return wait.loader(); }
    [[nodiscard]] LocationPermissionPopup* permissionPopup() const { return wait.permissionPopup(); }
    [[nodiscard]] const std::string& orientation() const { return storedOrientation; }
    [[nodiscard]] const std::string& relationship() const { return storedRelationship; }
    /// Built once, by whichever layout came first: the option reply builds no second one over the older layout.
    [[nodiscard]] bool built() const { return scroll != nullptr || blocker != nullptr; }
    /// Scrolls the sections at once so that the named section's top shows under the title bar.
    void scrollToSection(const std::string& name);

private:
    void showDone();
    /// The about-me counter shows while a box other than the name box is edited.
    void showCounter();
    void hideCounterLater();
    /// The tap rule of every section button: acts only when the button moved at most 10 points in the
    /// world between touch-began and touch-ended (the sections did not scroll under the finger).
    void onSectionTap(eng::Button* button, bool showsDone, std::function<void()> action);
    void setTick(bool ticked);
    void openGenderPicker();
    void openOptionPicker(eng::Button* row);
    static std::string choiceLabel(const UserOption& option);
    /// The where-I-live and where-I-come-from rows, from the pending places.
    void showRegions();
    void readOptions(const eng::Json& result);
    /// "Message" over the editor with one OK, which only closes it; the back key leaves it.
    void showMessage(const std::string& text);
    void showLocationChoice();
    void showChosenPlace();
    void showHideTicks();
    void openFixedList(int kind);

    // ---- photo gallery ----
    void restoreSlotPlace(eng::Sprite* slot);
    void fillSlot(eng::Sprite* slot, std::size_t n);
    void cancelPhotoDownloads();
    [[nodiscard]] UserImage* recordInSlot(int slot) const;
    bool slotTouchBegan(eng::Sprite* slot, const eng::Touch& touch);
    void slotTouchMoved(const eng::Touch& touch);
    void slotTouchEnded(const eng::Touch& touch);
    void slotTouchCancelled();
    void reorderOnto(UserImage* target);
    /// Puts every filled slot at the home place of its display position, badges shown.
    void settleSlots();
    void sendGalleryOrder();
    void rebuildPhotos();

    eng::Handle<eng::Node> photoPanel, storedDeletePopup;
    std::string galleryText;
    std::vector<std::string> imageList, faceList;  // build order; a reorder leaves them as they are
    std::vector<eng::Vec2> homePositions;          // entry k: where the slot at display index k rests
    std::vector<std::unique_ptr<UserImage>> imageRecords;
    std::vector<UserImage*> slotRecords, orderAtTouch;  // display order now, and when the touch began
    UserImage* selected = nullptr;
    bool slotTouched = false, tapped = false;
    int deleteIndex = 0;
    std::string deleteUrl;
    std::map<std::string, std::pair<eng::Vec2, int>> slotPlaces;  // each slot's scene-file place and z-order
    std::vector<eng::Handle<CustomButton>> photoButtons;

    bool listening = false;
    ProfileEditValues storedPending;
    std::vector<UserOption> storedOptions;
    eng::Handle<eng::Node> blocker, canvas, storedSpecialPopup;
    eng::Handle<eng::Node> storedUpdatedPopup;  ///< "Your profile has been updated.", while it shows
    eng::Handle<eng::ScrollView> scroll;
    eng::Handle<eng::Button> done, birthday, checkAge;
    eng::Handle<eng::Label> storedCounter, day, month, year, genderLabel, liveLabel, fromLabel;
    std::vector<eng::Handle<eng::Button>> optionRows;
    std::shared_ptr<UserOption> genderOption;           // outlives the picker that shows it
    std::string storedPlaceMode;                        // which place the next host answer fills
    std::string storedOrientation, storedRelationship;  // only the fixed list pickers set them; never sent
    eng::Handle<eng::Button> myLocation, diffLocation, countryButton, cityButton, dontShow, hideDistance;
    eng::Handle<eng::Label> countryLabel, cityLabel;
    LocationWait wait{*this};
    // The gender section of the fixed list pickers, which the editor does not build.
    eng::Handle<eng::Label> genderValue, orientationValue, relationshipValue;
    eng::Handle<eng::Button> genderSave;
    // The older layout's job section, in box order: job title, company, school, university.
    std::array<eng::Handle<eng::EditBox>, 4> jobFields;
    eng::Handle<eng::Button> jobSave;
    void jobBoxDone(std::size_t index);
    eng::Handle<eng::EditBox> nameBox, aboutBox, jobBox, eduBox;
};
