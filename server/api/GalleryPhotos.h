#pragma once
// A player's gallery as the gallery's handlers read and write it.

#include <string>
#include <string_view>
#include <vector>

#include "server/api/ApiRequest.h"

namespace srv::api {

/// The face area of a photo in which no face was found.
inline constexpr std::string_view kNoFaceArea = "x1:0#y1:0#x2:0#y2:0";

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
