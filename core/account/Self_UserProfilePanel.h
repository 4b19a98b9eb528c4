#pragma once
// The sign-up photo panel.

#include "engine/scene/Node.h"

class Self_UserProfilePanel : public eng::Node {
public:
    /// Reloads the photo from the own profile record.
    void updateProfileImage();
};
