/*
 * Builds the photo and name at the head of a profile page, editable for the own account and
 * read-only for other users. The photo is made before the name because the name is placed beneath
 * it by the photo's height. On the own page a typed name is checked and sent, and the name in the
 * reply becomes the one to fall back to when a later entry is refused. The update methods change
 * widgets that already exist and do nothing for one that was not built.
 */
#include "core/profile/UserInfoLayer.h"

#include <fmt/format.h>

#include "core/account/AvatarCategorySelectionPopUp.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomTextBox.h"
#include "core/home/HomeScene.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/SelfProfileLayer.h"
#include "core/table/overlays/GiftLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* kDefaultPhoto = "defaultProfileImg.png";
constexpr const char* kDefaultBorder = "defaultProfileBorder.png";
constexpr const char* kNameFont = "Roboto-BoldCondensed.ttf";
constexpr float kNameSize = 40;
constexpr const char* kNamePlaceholder = "Enter your name";
constexpr const char* kPencil = "profile_edit_icn.png";
constexpr int kNameLength = 37;
constexpr float kGiftScale = 0.1f;
constexpr float kNamedGiftScale = 0.15f;
constexpr int kGiftZ = 1000;
constexpr int kPencilZ = 100;
constexpr float kNameLabelHeightShare = 0.2166f;
constexpr eng::Color4 kPlaceholderColour{199, 170, 169, 255};
constexpr eng::Color4 kWhite{255, 255, 255, 255};
constexpr int kLevelsToPage = 5;

eng::Label* nameLabelFor(const std::string& text) {
    return Common::makeLabel(text.c_str(), kNameFont, kNameSize, {0, 0}, {255, 255, 255}, 1, false, false,
                             {0, 0, 0, 255}, {0, 0, 0, 255});
}

}  // namespace

UserInfoLayer* UserInfoLayer::create(const eng::Json& profile, bool isSelf, bool defaultFrame) {
    auto* header = make<UserInfoLayer>();
    header->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    header->setName(kNodeName);
    header->setContentSize(kSize);
    header->isSelf = isSelf;
    header->defaultFrame = defaultFrame;
    // The record holds the name in escaped form, and it is unescaped here for display.
    // callUpdateUserName escapes it again before sending, so the two calls have to stay a pair.
    header->name = Common::descaped(hostValue::recordText(profile, "name"));
    header->profileImage = hostValue::recordText(profile, "profile_image");
    // createComponents reads the four members filled in above, so the building comes after them.
    header->intializeVariables();
    header->createComponents();
    return header;
}

void UserInfoLayer::intializeVariables() {
    storedNameLabel = nullptr;
    balanceLabel = nullptr;
}

void UserInfoLayer::createComponents() {
    if (isSelf) {
        addSelfPhoto(profileImage);
        addNameField(name);
    } else {
        addOtherPhoto(profileImage);
        addNameLabel(name);
    }
}

void UserInfoLayer::addSelfPhoto(const std::string& url) {
    auto* photo = CustomButton::create(
        kDefaultPhoto, kDefaultPhoto, kDefaultPhoto, url,
        [header = eng::Handle<UserInfoLayer>(this)](eng::Node* sender) {
            if (header) header->openAvatarCategoryLayer(sender);
        },
        kDefaultBorder, false);
    if (!photo) return;
    const eng::Size size = photo->contentSize();
    // Puts the photo in the header's top left corner. A photo of 120 by 120 in a header 180 high
    // gets its centre at 60, 120.
    photo->setPosition({size.width / 2, kSize.height - size.height / 2});
    photo->setFrameIndex(-1);
    photo->fitFrameToButton();
    addChild(photo);
    storedPhotoButton = photo;
    auto* pencil = eng::Sprite::create("editProfile.png");
    // The pencil sits near the photo's lower right corner, 90% across and 90% down: at 108, 72 for
    // the same photo of 120 by 120.
    pencil->setPosition({size.width * 0.9f, kSize.height - size.height * 0.9f});
    addChild(pencil, kPencilZ);

    const std::string giftImage = Common::getGiftIconImage();
    auto* gift = CustomButton::create(
        giftImage.empty() ? "profile_add_gift.png" : giftImage, "", "", "",
        [header = eng::Handle<UserInfoLayer>(this)](eng::Node* sender) {
            if (header) header->openGiftLayer(sender);
        },
        "", false);
    if (!gift) return;
    // A gift picture from Common is shown at a tenth of its size, while the stock picture used in
    // its absence keeps its full size.
    gift->setScale(giftImage.empty() ? 1 : kGiftScale);
    // The badge becomes a child of the photo, so this is in the photo's coordinates: the middle of
    // its right edge.
    gift->setPosition({size.width, size.height / 2});
    gift->setName("0");
    gift->setVisible(false);
    gift->setEnabled(false);
    photo->addChild(gift, kGiftZ);
    storedGiftButton = gift;
}

void UserInfoLayer::addOtherPhoto(const std::string& url) {
    // defaultFrame chooses the placeholder picture here and the border further on, so the two
    // match.
    const char* picture = defaultFrame ? kDefaultPhoto : "u-details-default-image.png";
    auto* photo = CustomButton::create(
        picture, picture, picture, url,
        [header = eng::Handle<UserInfoLayer>(this)](eng::Node* sender) {
            if (header) header->showLargerImage(sender);
        },
        defaultFrame ? kDefaultBorder : "user-img-border.png", false);
    if (!photo) return;
    const eng::Size size = photo->contentSize();
    photo->setPosition({size.width / 2, kSize.height - size.height / 2});
    if (defaultFrame) photo->setFrameIndex(-1);
    photo->fitFrameToButton();
    addChild(photo);
    storedPhotoButton = photo;
}

void UserInfoLayer::addNameField(const std::string& newName) {
    // The kept name is what the field returns to after an entry with special characters.
    storedKeptName = newName;
    // An empty name is measured as the placeholder, so the box is wide enough for the hint.
    storedNameLabel = nameLabelFor(newName.empty() ? kNamePlaceholder : newName);
    auto* field = CustomTextBox::create("userNameBox.png", kNamePlaceholder, kPlaceholderColour, kWhite, kNameFont,
                                        int(kNameSize), [header = eng::Handle<UserInfoLayer>(this)] {
                                            if (header) header->callUpdateUserName();
                                        });
    if (!field) return;
    // Without a photo the height counts as 0, and the name moves up to the top of the header.
    const float photoHeight = storedPhotoButton ? storedPhotoButton->contentSize().height : 0;
    const eng::Size fieldSize = field->contentSize();
    // With a photo 100 high and a field 40 high, the centre's y is 180 - 100 - 10 - 20 = 50.
    field->setPosition({fieldSize.width * 0.47f, kSize.height - photoHeight - 10 - fieldSize.height / 2});
    field->setName("user_name");
    field->setInputMode(eng::EditBox::InputMode::SingleLine);
    field->setMaxLength(kNameLength);
    field->setText(newName);
    addChild(field);
    field->addSideIcon(kPencil, "");
    // This sprite is made just to learn the pencil's width and is not added to the tree. A name
    // 200 wide and a pencil 30 wide give a box 230 wide.
    const float pencilWidth = eng::Sprite::create(kPencil)->contentSize().width;
    field->updateBgImageSize({storedNameLabel->contentSize().width + pencilWidth, fieldSize.height});
    storedNameField = field;
}

void UserInfoLayer::addNameLabel(const std::string& newName) {
    auto* label = nameLabelFor(newName);
    // The box is as wide as the header and about 39 high (0.2166 of 180), so a short name starts
    // at the left edge instead of being centred.
    label->setDimensions({kSize.width, kNameLabelHeightShare * kSize.height});
    label->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    const float photoHeight = storedPhotoButton ? storedPhotoButton->contentSize().height : 0;
    const eng::Size size = label->contentSize();
    label->setPosition({size.width / 2, kSize.height - photoHeight - 20 - size.height / 2});
    addChild(label);
    storedNameLabel = label;
}

// ---- renaming ----

void UserInfoLayer::callUpdateUserName() {
    if (!storedNameField) return;
    const std::string typed = storedNameField->text();
    // After the message about a blank name the field stays blank, whereas special characters bring
    // the kept name back.
    if (typed.empty()) {
        showNameError("User name should not be blank.", true);
        return;
    }
    if (Common::checkTextSpecialCharactor(typed)) {
        showNameError("Special characters are not allowed.", false);
        return;
    }
    ApiFunctions().sendUserNameUpdateRequest(
        onResult(this, [this](const eng::Json& result) { onUserNameUpdateComplete(result); }), Common::escaped(typed));
}

// When closesOnBack is false the back key is switched off, so that the popup is left through OK
// and the name field gets its kept text back.
void UserInfoLayer::showNameError(const char* message, bool closesOnBack) {
    CustomPopUpLayer::Callback onOk = CustomPopUpLayer::removePopUp;
    if (!closesOnBack) {
        // The popup sits on the scene and may outlive this header. In that case there is no field
        // to restore, and the popup is closed by the general method.
        onOk = [header = eng::Handle<UserInfoLayer>(this)](eng::Node* sender) {
            if (header) {
                header->onClickErrorSpecialBtn(sender);
            } else {
                CustomPopUpLayer::removePopUp(sender);
            }
        };
    }
    auto* popup =
        CustomPopUpLayer::create("Error", message, "OK", "", "SOrange-btn.png", "", 1, onOk, nullptr, nullptr);
    if (!closesOnBack) {
        popup->setBackEnableStatus(false);
        errorPopup = popup;
    }
    Common::showLayerOnScene(popup);
}

void UserInfoLayer::onClickErrorSpecialBtn(eng::Node*) {
    if (storedNameField) storedNameField->setText(storedKeptName);
    if (errorPopup) errorPopup->removeFromParent();
    errorPopup = nullptr;
}

void UserInfoLayer::onUserNameUpdateComplete(const eng::Json& result) {
    const eng::Json newName = result["name"];
    // A reply without the name says nothing about it: the stored one stays.
    if (!newName.isString()) return;
    // The name from the reply is kept, not the typed one. The stored details are updated before
    // the home page is told to refresh its name.
    storedKeptName = newName.text();
    ApiFunctions::updateUserDetails(storedKeptName, "name", ApiFunctions::kTextMember);
    if (auto* home = HomeScene::running()) home->updateUserNameHomePage();
}

// ---- the photo, the gift and the other updates ----

void UserInfoLayer::openAvatarCategoryLayer(eng::Node*) {
    auto* chooser = AvatarCategorySelectionPopUp::create("Profile");
    if (!chooser) return;
    Common::showLayerOnScene(chooser);
    Common::setScreenPosition(chooser);
    chooser->setAnchor({0, 0});
}

void UserInfoLayer::openGiftLayer(eng::Node* button) {
    if (!button) return;
    if (auto* store = GiftLayer::create(0, false, button->name())) Common::showLayerOnScene(store);
}

void UserInfoLayer::showLargerImage(eng::Node* sender) {
    eng::Node* holder = this;
    // The climb stops early if the tree is shallower. The cast then gets null, or a node of
    // another type, and the tap does nothing. Wrapping the header in one more node would break the
    // link to the page.
    for (int level = 0; level < kLevelsToPage && holder; ++level) holder = holder->parent();
    if (auto* page = dynamic_cast<SelfProfileLayer*>(holder)) page->showLargerImage(sender);
}

// Locks the own page so that it looks as other users see it. There is no way back through this
// method: a call with false changes nothing.
void UserInfoLayer::selfUserViewAsUserCall(bool viewAsUser) {
    if (!isSelf || !viewAsUser) return;
    if (storedPhotoButton) storedPhotoButton->setEnabled(false);
    if (storedNameField) {
        storedNameField->hideSideIconCall(true);
        storedNameField->setEnabled(false);
    }
}

void UserInfoLayer::updateUserProfileImage(const std::string& url) {
    if (!storedPhotoButton) return;
    // An empty address means there is no picture to load, so the downloaded one is hidden.
    if (url.empty()) {
        storedPhotoButton->hideDownloadImage();
    } else {
        storedPhotoButton->loadImage(url);
    }
}

void UserInfoLayer::updateUserDisplayName(const std::string& newName) {
    if (storedNameLabel) storedNameLabel->setText(newName);
}

void UserInfoLayer::updateUserBalance(const std::string& amount) {
    if (!balanceLabel) return;
    balanceLabel->setText(Common::convertNumberIntoNumberString(hostValue::chips(amount).value_or(0), true, 0));
}

void UserInfoLayer::updateGiftIcon(const std::string& image, int categoryId, int itemId) {
    if (!storedGiftButton) return;
    storedGiftButton->loadPictures(image, image, image);
    // openGiftLayer reads the category from the button's name, so the name has to change along
    // with the picture.
    storedGiftButton->setName(fmt::format("{}", categoryId));
    storedGiftButton->setScale(kNamedGiftScale);
    // The record joins three values with a hash sign: category 3 and item 15 give "3#15#" followed
    // by the value of Common::now().
    Common::setUserDefaultStringValue(kGiftRecordKey, fmt::format("{}#{}#{}", categoryId, itemId, Common::now()));
}
