/*
 * Clips a photo button to the shape of a mask picture. maskedPhoto creates the button itself and
 * maskedButton takes a ready one; both hang it directly under the clip node. maskedPhotoRequest
 * relies on that when it looks for the button again.
 */
#include "core/common/widgets/MaskedPhoto.h"

#include "core/common/widgets/CustomButton.h"
#include "engine/render/Clip.h"
#include "engine/render/Sprite.h"

eng::Node* maskedPhoto(const std::string& placeholder, const std::string& address, const std::string& mask,
                       float maskScale, float alphaThreshold) {
    auto* stencil = eng::Sprite::create(mask);
    if (!stencil) return nullptr;
    stencil->setScale(maskScale);
    auto* clip = eng::Clip::create(stencil);
    clip->setAlphaThreshold(alphaThreshold);
    if (auto* photo = CustomButton::create(placeholder, placeholder, placeholder, address, nullptr, "", false)) {
        photo->setAnimation(false);
        // contentSize leaves the scale out, so the mask's scale is multiplied in here.
        const eng::Size shape = stencil->contentSize() * maskScale;
        const eng::Size own = photo->contentSize();
        // The larger ratio makes the photo cover the whole mask: a 200 by 260 photo under a 130 by
        // 130 shape gets max(0.65, 0.5) = 0.65 and becomes 130 by 169. An empty size keeps scale 1
        // and avoids a division by zero.
        if (own.width > 0 && own.height > 0)
            photo->setScale(std::max(shape.width / own.width, shape.height / own.height));
        clip->addChild(photo);
    }
    return clip;
}

eng::Node* maskedButton(CustomButton* button, const std::string& mask, float alphaThreshold) {
    auto* stencil = button ? eng::Sprite::create(mask) : nullptr;
    if (!stencil) return nullptr;
    auto* clip = eng::Clip::create(stencil);
    clip->setAlphaThreshold(alphaThreshold);
    const float own = button->contentSize().height;
    if (own > 0) button->setScale(stencil->contentSize().height / own);
    clip->addChild(button);
    return clip;
}

eng::Http::RequestId maskedPhotoRequest(const eng::Node* photo) {
    if (!photo) return 0;
    // Looks at direct children only, so the photo must not be wrapped in another node.
    for (const auto& child : photo->children()) {
        if (const auto* button = dynamic_cast<const CustomButton*>(child.get())) return button->pictureRequest();
    }
    return 0;
}
