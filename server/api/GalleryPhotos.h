#pragma once
// A player's gallery as the gallery's handlers read and write it.

#include <string>
#include <vector>

#include "server/api/ApiRequest.h"

namespace srv::api {

/// Photo addresses and, at the same index, each one's face area.
struct Photos {
    std::string picture;  // the profile photo's stored name
    std::vector<std::string> gallery;
    std::vector<std::string> faces;
};

/// The player's photos, each with a face area (the empty one where an older gallery had none).
Photos photosOf(ApiContext& context, UserId user);
void storeGallery(ApiContext& context, UserId user, const Photos& photos);

}  // namespace srv::api
