#pragma once
// The sign-up photo panel: a tap on the frame opens the photo source chooser (after a short
// explanation when the host has no photo access yet); the host uploads the picture, and the upload
// result shows it here. Back, Skip and Done report to the sign-up sequence.

#include <string>

#include "core/common/widgets/CustomButton.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"

class Self_UserProfilePanel : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "POKER_SELF_NAME";
    static constexpr int kBackTag = 1, kSkipTag = 2, kDoneTag = 3, kOkayTag = 4;

    static Self_UserProfilePanel* create();
    void createComponents();
    void onClickImage(eng::Node* sender);
    void showPermissionPopup();
    void onClickContinueBtn(eng::Node* sender);
    /// Shows the own profile record's photo.
    void updateProfileImage();
    /// An empty address shows the empty frame and disables Done.
    void updateUserProfileImage(const std::string& url);

    [[nodiscard]] eng::Node* permissionPopup() const { return popup.get(); }
    [[nodiscard]] CustomButton* photoButton() const { return photo.get(); }
    [[nodiscard]] eng::Button* doneButton() const { return done.get(); }

private:
    void openChooser();

    eng::Handle<CustomButton> photo;
    eng::Handle<eng::Button> done;
    eng::Handle<eng::Sprite> popup, hint;
    int photoAccess = 0;
    eng::Handle<eng::Node> canvas;
};
