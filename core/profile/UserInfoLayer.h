#pragma once
// The header of a profile page: the user's photo and name, and on the own profile a name field that renames
// the account, a photo tap that chooses a new profile photo and a gift badge. Node "USER_DETAILS_INFO_LAYER".

#include <string>

#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomTextBox.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"

namespace eng {
class Label;
}  // namespace eng

class UserInfoLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "USER_DETAILS_INFO_LAYER";
    static constexpr eng::Size kSize{460, 180};
    static constexpr const char* kGiftRecordKey = "po_player_gift_icon";

    /// Built from a user details record ("name" and "profile_image"); self mode makes it editable.
    static UserInfoLayer* create(const eng::Json& profile, bool isSelf, bool defaultFrame);

    /// The name field's return: posts the typed name, or explains why not.
    void callUpdateUserName();
    void onUserNameUpdateComplete(const eng::Json& result);
    void onClickErrorSpecialBtn(eng::Node* sender);
    void openAvatarCategoryLayer(eng::Node* sender);
    /// The gift button's tap: the store over everything, not for a seat, on the category that the button's
    /// name holds ("0" while it shows no gift).
    void openGiftLayer(eng::Node* button);
    /// Another user's photo: the holding page's larger view, found five levels up.
    void showLargerImage(eng::Node* sender);
    void selfUserViewAsUserCall(bool viewAsUser);
    void updateUserProfileImage(const std::string& url);
    void updateUserDisplayName(const std::string& name);
    void updateUserBalance(const std::string& amount);
    void updateGiftIcon(const std::string& image, int categoryId, int itemId);
    void callUpdateUserStatus() {}

    [[nodiscard]] const std::string& keptName() const { return storedKeptName; }
    [[nodiscard]] CustomTextBox* nameField() const { return storedNameField.get(); }
    [[nodiscard]] CustomButton* photoButton() const { return storedPhotoButton.get(); }
    [[nodiscard]] CustomButton* giftButton() const { return storedGiftButton.get(); }
    [[nodiscard]] eng::Label* nameLabel() const { return storedNameLabel.get(); }

private:
    void intializeVariables();
    void createComponents();
    void addSelfPhoto(const std::string& url);
    void addOtherPhoto(const std::string& url);
    void addNameField(const std::string& name);
    void addNameLabel(const std::string& name);
    void showNameError(const char* message, bool closesOnBack);

    std::string name;
    std::string profileImage;
    eng::Ref<eng::Label> storedNameLabel;  // in self mode it only measures, off the tree
    eng::Handle<eng::Label> balanceLabel;
    bool isSelf = false;
    eng::Handle<CustomTextBox> storedNameField;
    eng::Handle<CustomButton> storedGiftButton;
    bool defaultFrame = true;
    eng::Handle<CustomPopUpLayer> errorPopup;
    eng::Handle<CustomButton> storedPhotoButton;
    std::string storedKeptName;
};
