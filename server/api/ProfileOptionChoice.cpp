// "updateUserDetails" with "profile_options": the player's choice for one profile option, checked against
// the options the server offers.

#include <SQLiteCpp/Statement.h>

#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"

namespace srv::api {

namespace {

bool offered(const boost::json::value& options, const std::string& feature, const std::string& choice) {
    if (!options.is_array()) return false;
    for (const auto& element : options.as_array()) {
        const auto* record = element.if_object();
        const auto* head = record && record->contains("feature") ? record->at("feature").if_object() : nullptr;
        if (!head || !head->contains("id") || head->at("id") != feature.c_str()) continue;
        const auto* values = record->contains("options") ? record->at("options").if_array() : nullptr;
        if (!values) return false;
        for (const auto& value : *values) {
            const auto* item = value.if_object();
            if (item && item->contains("id") && item->at("id") == choice.c_str()) return true;
        }
        return false;
    }
    return false;
}

}  // namespace

boost::json::value chooseProfileOption(ApiContext& context, const ApiRequest& request) {
    const std::string feature = request.text("feature_key");
    const std::string choice = request.text("option_key");
    // The own list: the form names no other player, so the choice can only be the caller's.
    if (!offered(profileOptions(context, request), feature, choice))
        throw Refusal(kBadRequest, "Invalid choice", "That choice is not offered for this detail.");
    SQLite::Statement statement(context.db.sql(),
                                "INSERT INTO profile_choices (user_id, feature_id, option_id) VALUES (?, ?, ?) "
                                "ON CONFLICT (user_id, feature_id) DO UPDATE SET option_id = excluded.option_id");
    statement.bind(1, request.user());
    statement.bind(2, feature);
    statement.bind(3, choice);
    statement.exec();
    return ownProfile(context, request.user(), request.token());
}

}  // namespace srv::api
