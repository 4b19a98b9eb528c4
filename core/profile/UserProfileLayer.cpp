#include "core/profile/UserProfileLayer.h"

UserProfileLayer* UserProfileLayer::create(int /*opener*/, int /*tableSource*/, const std::string& /*userToken*/) {
    // TODO: the profile screen
    return nullptr;
}
