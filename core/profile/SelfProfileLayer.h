#pragma once
// The older full-screen page of the own profile: the editable header, the player's ID, the summary, work,
// education and place, the gallery strip with its add button, "View" and "Edit", and the description that
// can be edited and saved. Node "SELF_DETAILS_LAYER".

#include <string>
#include <vector>

#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomTextBox.h"
#include "core/profile/UserInfoLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

class SelfProfileLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "SELF_DETAILS_LAYER";
    static constexpr std::size_t kMaxGalleryImages = 10;
    static constexpr int kDescriptionLength = 500;

    /// The page of the user with that token (the own one); opener 1 or 2 is the home screen. The second
    /// argument is not used.
    static SelfProfileLayer* create(int opener, int second, const std::string& userToken);

    void updateUserInformation();
    void onGetUserDetailsComplete(const eng::Json& result);
    /// Builds the page from a user details record, from scratch.
    void showUserDetails(const eng::Json& result);
    void addGalleryImages(const std::string& galleryText);
    /// After a photo upload: the header's photo and the strip, from the own profile record.
    void updateProfileImage();
    void updateGalleryImages();
    void showLargerImage(eng::Node* sender);
    void openSelectCategoryPopUp(eng::Node* sender);
    void viewAsUserCall(eng::Node* sender);
    void showEditProfileLayer(eng::Node* sender);
    void showEditTextBoxForDesc(eng::Node* sender);
    void saveDescBtnCall(eng::Node* sender);
    void onUserDescUpdateComplete(const eng::Json& result);
    void onClickErrorSpecialBtn(eng::Node* sender);
    void callUpdateUserDescription() {}
    void removeLayer(eng::Node* sender);

    [[nodiscard]] UserInfoLayer* header() const { return storedHeader.get(); }
    [[nodiscard]] const std::vector<std::string>& galleryList() const { return storedGalleryList; }
    [[nodiscard]] eng::ScrollView* galleryStrip() const { return storedGalleryStrip.get(); }
    [[nodiscard]] CustomButton* doneButton() const { return storedDoneButton.get(); }
    [[nodiscard]] CustomTextBox* descriptionField() const { return descField.get(); }
    [[nodiscard]] eng::Label* descriptionText() const { return descText.get(); }
    [[nodiscard]] bool isSelfPage() const { return isSelf; }

    /// The description panel's height for a text of that many bytes that wraps to lines lines.
    static float descriptionHeight(std::size_t bytes, int lines);

private:
    void intializeVariables();
    void createComponents();
    void buildPage(const eng::Json& result, const std::string& about);
    eng::Sprite* addContentPanel(eng::Node* content, float scrollWidth, float top);
    void addProfileRows(eng::Sprite* panel, const eng::Json& result, float left, float top);
    void addViewRow(eng::Sprite* panel);
    void addGalleryPanel(eng::Sprite* panel, float left);
    void addDescriptionPanel(eng::Node* content, eng::NineSlice* panel, const std::string& about, float scrollWidth);
    void addDescriptionEditor(eng::NineSlice* panel, eng::Node* title, float margin, float scrollWidth);
    void removeLoader();

    eng::Handle<eng::Sprite> background;
    eng::Handle<eng::Sprite> contentPanel;
    eng::Handle<eng::NineSlice> textBackground;
    eng::Handle<eng::Node> blocker;
    int opener = 0;
    eng::Handle<eng::Node> loader;
    std::string userToken;
    eng::Handle<eng::ScrollView> storedGalleryStrip;
    eng::Handle<eng::Sprite> galleryPanel;
    std::vector<std::string> storedGalleryList;
    std::string galleryText;
    eng::Handle<eng::Label> descTitle;
    eng::Handle<eng::Label> descText;
    eng::Handle<CustomTextBox> descField;
    eng::Handle<CustomButton> descPencil;
    eng::Handle<CustomButton> storedDoneButton;
    eng::Handle<eng::ScrollView> scrollView;
    eng::Handle<UserInfoLayer> storedHeader;
    bool isSelf = false;
    eng::Handle<CustomPopUpLayer> errorPopup;
    eng::Json pageRecord;
};
