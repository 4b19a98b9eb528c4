/*
 * Lays the built-in avatar pictures out as a grid of buttons in a modal popup and sends the tapped
 * one to the web API. Each button's node name is its picture's file name, and that name is the
 * value the request carries. A tap does not close the popup by itself; the reply does, whether
 * taken or refused. A taken reply is first repacked and handed to the hook for changed own photos.
 */
#include "core/account/AvatarSelectionPopUp.h"

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/UpperHooks.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr int kPerRow = 6;
constexpr int kCloseTag = 4;

}  // namespace

AvatarSelectionPopUp* AvatarSelectionPopUp::create() {
    auto* popup = make<AvatarSelectionPopUp>();
    dimAsModal(popup);
    // The size has to be set before createComponents, which centres the background by it.
    popup->setContentSize({Common::dimension_width, Common::dimension_height});
    DisableLayer::spreadDimOf(popup);
    consumeBackKey(popup, [popup] { popup->removePopUp(nullptr); });
    claimAllTouches(popup);
    popup->intializeVariables();
    popup->createComponents();
    return popup;
}

void AvatarSelectionPopUp::createComponents() {
    auto* newBackground = eng::Sprite::create("avatar_bg.png");
    newBackground->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(newBackground);
    background = newBackground;
    eng::Size s = newBackground->contentSize();
    float w = s.width, h = s.height;

    auto* title = eng::Label::create("Default avatars", "Roboto-Medium.ttf", 34, {0.7736f * w, 0.1735f * h});
    title->setTextColor({255, 255, 255, 255});
    // The title's box is 0.7736 of the width and starts at 0.1132, so its centre is 0.1132 +
    // 0.3868 = 0.5, the middle of the picture. Vertically the box touches the top edge: with h =
    // 1000 its centre is at 1000 - 86.75 = 913.25.
    title->setPosition(0.1132f * w + 0.7736f * w / 2, h - 0.1735f * h / 2);
    newBackground->addChild(title);

    auto* view = eng::ScrollView::create({0.8868f * w, 0.6529f * h});
    view->setBounceEnabled(false);
    view->setScrollBarEnabled(false);
    view->setPosition(0.0566f * w, 0.1735f * h);
    newBackground->addChild(view);
    // This sprite is made only to measure the first picture; it is not added to the popup.
    float avatarHeight = eng::Sprite::create("avt_1.png")->contentSize().height;
    // Nine avatars at six per row need two rows, hence twice the height plus a gap. The result is
    // at least the view's height, because rows are placed downwards from inner and a smaller value
    // would start them below the view's top.
    float inner = std::max(view->contentSize().height, 2 * avatarHeight + 0.0354f * w);
    view->setInnerContainerSize({view->contentSize().width, inner});
    float x = 0, y = 0;
    for (int n = 1; n <= kAvatars; ++n) {
        std::string file = fmt::format("avt_{}.png", n);
        auto* avatar = CustomButton::create(
            file, file, file, "", [this](eng::Node* sender) { callUpdateUserAvatar(sender); }, "", false);
        // callUpdateUserAvatar sends this name to the server, so it must stay the picture's file
        // name.
        avatar->setName(file);
        avatar->setTag(n);
        avatar->setAnimation(false);
        eng::Size a = avatar->contentSize();
        // x and y run from the top left corner, while positions count upwards and mean the
        // button's centre. With a 100 by 100 avatar and inner = 300 the first button stands at
        // (50, 250).
        avatar->setPosition(x + a.width / 2, inner - (y + a.height / 2));
        view->addChild(avatar);
        x += a.width + 0.0354f * w;
        // After the sixth avatar x returns to the left edge and y moves one row down, so 7, 8 and
        // 9 form the second row.
        if (n % kPerRow == 0) {
            x = 0;
            y += a.height + 0.0651f * h;
        }
    }

    auto* info = CustomButton::create("info-icn.png", "info-icn.png", "info-icn.png", "", nullptr, "", false);
    info->setPosition(0.03f * w + info->contentSize().width / 2, 0.1f * h);
    newBackground->addChild(info);
    auto* hint = eng::Label::create("Select avatar from defaults", "Roboto-Medium.ttf", 22,
                                    {0.8f * w, info->contentSize().height}, eng::HAlign::Left, eng::VAlign::Center);
    hint->setTextColor({255, 255, 255, 255});
    hint->setOpacity(150);
    // Anchored at its left middle, the text starts at 0.08 of the width and lines up with the
    // icon's centre at 0.1 of the height.
    hint->setAnchor({0, 0.5f});
    hint->setPosition(0.08f * w, 0.1f * h);
    newBackground->addChild(hint);

    auto* close = CustomButton::create(
        "popupClose.png", "popupClose.png", "", "", [this](eng::Node* sender) { removePopUp(sender); }, "", false);
    close->setTag(kCloseTag);
    close->setPosition(w - close->contentSize().width / 4, close->contentSize().height / 4);
    newBackground->addChild(close);
}

void AvatarSelectionPopUp::callUpdateUserAvatar(eng::Node* sender) {
    if (!sender) return;
    ApiFunctions().sendUserAvatarUpdateRequest(
        // Refused or taken, the picker closes.
        onResult(this, [this](const ApiEnvelope& reply) { onUserAvatarUpdateComplete(reply); }).whenRefused([this] {
            removePopUp(nullptr);
        }),
        sender->name());
}

void AvatarSelectionPopUp::onUserAvatarUpdateComplete(const ApiEnvelope& reply) {
    // The profile photo comes first, then "#", then the gallery: "a.png" and "b.png" become
    // "a.png#b.png". The separator is there even when the gallery text is empty.
    std::string images = reply.result["profile_image"].text() + "#" + reply.result["gallery_images"].text();
    // The hook may be unset, so it is tested before the call; the popup closes either way.
    if (const auto& changed = upperHooks().ownPhotosChanged) changed(images, reply.result["gallery_face_area"].text());
    removePopUp(nullptr);
}

void AvatarSelectionPopUp::removePopUp(eng::Node*) {
    removeFromParent();
}
