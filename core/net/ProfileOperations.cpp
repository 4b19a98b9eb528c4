// Reading a user's profile data and changing the own profile and gallery.
#include "core/net/ApiForms.h"
#include "core/net/ApiFunctions.h"
#include "fmt/format.h"

using apiform::operation;
using apiform::ownOperation;

namespace {

ApiForm profileUpdate() {
    return ownOperation("updateProfile", "Account");
}

/// The profile update of one field.
ApiForm profileUpdate(const char* key, const std::string& value) {
    ApiForm form = profileUpdate();
    form.emplace(key, value);
    return form;
}

ApiForm detailsUpdate(const char* requestType) {
    ApiForm form = ownOperation("updateUserDetails", "Accounts\\User");
    form.emplace("request_type", requestType);
    return form;
}

}  // namespace

void ApiFunctions::sendGetGameStatsCall(Callback callback, const std::string& userToken,
                                        const std::string& requestUserToken) {
    ApiForm form = operation("getUserStats", "Accounts\\User");
    form.emplace("request_user_token", requestUserToken);
    form.emplace("user_token", userToken);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendGetOptionDataCall(Callback callback, const std::string& requestUserToken) {
    ApiForm form = ownOperation("getProfileOptions", "Accounts\\Base");
    form.emplace("request_user_token", requestUserToken);
    post(form, std::move(callback), kLoader, kImmediate);
}

void ApiFunctions::sendUserNameUpdateRequest(Callback callback, const std::string& name) {
    post(profileUpdate("name", name), std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendGenderUpdateRequest(Callback callback, const std::string& gender) {
    post(profileUpdate("gender", gender), std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendUserDescUpdateRequest(Callback callback, const std::string& about) {
    post(profileUpdate("about", about), std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendUserAvatarUpdateRequest(Callback callback, const std::string& avatar) {
    post(profileUpdate("profile_image", avatar), std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendLocationUpdateRequest(Callback callback, const std::string& country, const std::string& city) {
    ApiForm form = profileUpdate();
    form.emplace("city", city);
    form.emplace("country", country);
    form.emplace("location", fmt::format("{}, {}", city, country));
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendBasicInfoUpdateRequest(Callback callback, const std::string& name, const std::string& dob,
                                              const std::string& hideDob, const std::string& gender) {
    ApiForm form = detailsUpdate("basic_info");
    form.emplace("dob", dob);
    form.emplace("gender", gender);
    form.emplace("hide_dob", hideDob);
    form.emplace("name", name);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendGenderInfoUpdateRequest(Callback callback, const std::string& gender,
                                               const std::string& orientation, const std::string& relationshipStatus) {
    ApiForm form = detailsUpdate("relation_status_info");
    form.emplace("gender", gender);
    form.emplace("orientation", orientation);
    form.emplace("relationship_status", relationshipStatus);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendJobInfoUpdateRequest(Callback callback, const std::string& jobTitle,
                                            const std::string& companyName, const std::string& schoolName,
                                            const std::string& universityName) {
    ApiForm form = detailsUpdate("job_info");
    form.emplace("company_name", companyName);
    form.emplace("job_title", jobTitle);
    form.emplace("school_name", schoolName);
    form.emplace("university_name", universityName);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendUserOptionUpdateRequest(Callback callback, const std::string& featureKey,
                                               const std::string& optionKey) {
    ApiForm form = detailsUpdate("profile_options");
    form.emplace("feature_key", featureKey);
    form.emplace("option_key", optionKey);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendLocationInfoUpdateRequest(Callback callback, const std::string& locationType,
                                                 const std::string& latitude, const std::string& longitude,
                                                 const std::string& city, const std::string& country,
                                                 const std::string& hideLocation, const std::string& hideDistance,
                                                 bool showLoader) {
    ApiForm form = detailsUpdate("location_info");
    form.emplace("city", city);
    form.emplace("country", country);
    form.emplace("hide_distance", hideDistance);
    form.emplace("hide_location", hideLocation);
    form.emplace("latitude", latitude);
    form.emplace("location_type", locationType);
    form.emplace("longitude", longitude);
    post(form, std::move(callback), showLoader, kImmediate);
}

void ApiFunctions::sendUserInfoUpdateRequest(Callback callback, const ProfileDetails& d) {
    ApiForm form = detailsUpdate("complete_update");
    const std::pair<const char*, const std::string*> fields[] = {
        {"name", &d.name},
        {"dob", &d.dob},
        {"hide_dob", &d.hide_dob},
        {"location_type", &d.location_type},
        {"latitude", &d.latitude},
        {"longitude", &d.longitude},
        {"city", &d.city},
        {"country", &d.country},
        {"hide_location", &d.hide_location},
        {"hide_distance", &d.hide_distance},
        {"job_title", &d.job_title},
        {"university_name", &d.university_name},
        {"gender", &d.gender},
        {"from_latitude", &d.from_latitude},
        {"from_longitude", &d.from_longitude},
        {"from_city", &d.from_city},
        {"from_country", &d.from_country},
        {"live_latitude", &d.live_latitude},
        {"live_longitude", &d.live_longitude},
        {"live_city", &d.live_city},
        {"live_country", &d.live_country},
        {"live_country_code", &d.live_country_code},
        {"from_country_code", &d.from_country_code},
        {"live_state", &d.live_state},
        {"from_state", &d.from_state},
    };
    for (const auto& [key, value] : fields) form.emplace(key, *value);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendUserGalleryDeleteRequest(Callback callback, const std::string& galleryImage) {
    ApiForm form = ownOperation("deleteGalleryImage", "Accounts\\User");
    form.emplace("gallery_image", galleryImage);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendSwapProfileImages(Callback callback, const std::string& userToken,
                                         const std::string& galleryImages, const std::string& galleryFaceAreas) {
    ApiForm form = operation("updateUserDetails", "Accounts\\User");
    form.emplace("gallery_face_area", galleryFaceAreas);
    form.emplace("gallery_images", galleryImages);
    form.emplace("request_type", "swap_profileimage");
    form.emplace("user_token", userToken);
    post(form, std::move(callback), kLoader, kQueued);
}
