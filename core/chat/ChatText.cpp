/*
 * Builds plain labels and toggles the profile layer on the running scene; labelLike goes through
 * plainLabel, so a styled copy starts from the same bare text.
 */
#include "core/chat/ChatText.h"

#include "core/common/Common.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace chat {

namespace {
constexpr int kProfileZ = 10000;
}

eng::Label* plainLabel(const std::string& text, const char* font, float size, eng::Color3 colour, eng::Vec2 at,
                       eng::Vec2 anchor) {
    auto* label =
        Common::makeLabel(text.c_str(), font, size, at, colour, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setAnchor(anchor);
    return label;
}

eng::Label* labelLike(const eng::Label* model, const std::string& text, const char* font) {
    if (!model) return plainLabel(text, font, 30, {255, 255, 255});
    // The colour comes with its alpha, but plainLabel takes three channels; transparency is
    // carried over separately by setOpacity below.
    const eng::Color4 colour = model->textColor();
    auto* label =
        plainLabel(text, font, model->fontSize(), {colour.r, colour.g, colour.b}, model->position(), model->anchor());
    label->setAlignment(model->horizontalAlignment(), model->verticalAlignment());
    label->setOpacity(model->opacity());
    return label;
}

void toggleProfile(const std::string& userKey) {
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene || userKey.empty()) return;
    // The open layer is found by its node name alone, so userKey does not matter for closing:
    // opening A's profile and then calling with B's key leaves no profile open.
    if (eng::Node* open = scene->childByName(UserProfileLayer::kNodeName)) {
        open->removeFromParent();
        return;
    }
    auto* profile = UserProfileLayer::create(1, 0, userKey);
    if (!profile) return;
    profile->setAnchor({0, 0});
    scene->addChild(profile, kProfileZ);
}

}  // namespace chat
