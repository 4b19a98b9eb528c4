/*
 * Copies a user record into a ready-made card: it looks up the card's children by name and fills
 * those it finds with a cropped photo, the name and a line describing the person.
 */
#include "core/profile/UserCard.h"

#include <algorithm>
#include <cstdlib>

#include "core/common/Common.h"
#include "core/common/StencilledPhoto.h"
#include "core/common/widgets/CustomButton.h"
#include "core/host/HostValues.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

void showUserOnCard(eng::Node* card, const eng::Json& record) {
    // A hide_dob that is not a number counts as 0, and a non-zero number is passed on as 1.
    const std::string line = Common::getUserDescription(
        Common::getUserAge(hostValue::recordText(record, "dob")), hostValue::recordText(record, "gender"),
        hostValue::recordText(record, "orientation"), hostValue::recordText(record, "relationship_status"),
        hostValue::integer(hostValue::recordText(record, "hide_dob")).value_or(0) != 0 ? 1 : 0);
    if (auto* icon = card->child<eng::Sprite>("userIcon")) {
        auto* picture = CustomButton::create("dflt_add_frnd_img.png", "dflt_add_frnd_img.png", "dflt_add_frnd_img.png",
                                             hostValue::recordText(record, "profile_image"), nullptr, "", false);
        if (picture) {
            picture->setPosition(icon->position());
            picture->setPressedZoom(0);
            // Fits the picture to the icon's width: an icon 90 wide and a picture 180 wide give
            // 0.5. The lower limit of 1 prevents a division by zero.
            picture->setScale(icon->contentSize().width / std::max(1.0f, picture->contentSize().width));
            picture->setTouchEnabled(false);
            addStencilledPhoto(card, icon, picture);
        }
    }
    if (auto* name = card->child<eng::Label>("userName")) name->setText(hostValue::recordText(record, "name"));
    if (auto* age = card->child<eng::Label>("age")) age->setText(line);
}
