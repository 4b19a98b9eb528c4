#pragma once
// The older own-profile screen; node "SELF_DETAILS_LAYER".

#include "engine/scene/Node.h"

class SelfProfileLayer : public eng::Node {
public:
    void updateProfileImage();
    void updateGalleryImages();
};
