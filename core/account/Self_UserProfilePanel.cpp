#include "core/account/Self_UserProfilePanel.h"

void Self_UserProfilePanel::updateProfileImage() {
    // TODO: show the photo, enable continue
}
