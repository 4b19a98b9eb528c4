#pragma once
// Nine built-in avatars; tapping one makes it the profile photo through the web API, and the result takes
// the same path as a photo that the host uploaded.

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"

struct ApiEnvelope;

class AvatarSelectionPopUp : public eng::ColorLayer {
public:
    static constexpr int kAvatars = 9;

    static AvatarSelectionPopUp* create();
    void intializeVariables() {}
    void createComponents();
    void callUpdateUserAvatar(eng::Node* sender);
    void onUserAvatarUpdateComplete(const ApiEnvelope& reply);
    void removePopUp(eng::Node* sender);

private:
    eng::Handle<eng::Sprite> background;
};
