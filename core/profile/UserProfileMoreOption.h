#pragma once
// The profile's More menu: Block or Unblock, Report and Share, offered from a fresh copy of the user's
// details so that the block state is the server's current one. Node "USER_DETAILS_LAYER".

#include <string>

#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"

class UserProfileMoreOption : public eng::ColorLayer {
public:
    static UserProfileMoreOption* create(int opener, int tableSource, const std::string& userToken);

    void removeLayer(eng::Node* sender);
    /// Builds the menu from a user details record at hand, as the details reply does.
    void showRecord(const eng::Json& result) { onGetUserDetailsComplete(result); }
    [[nodiscard]] const std::string& userToken() const { return token; }

private:
    void onGetUserDetailsComplete(const eng::Json& result);
    void showUserDetails();
    void optionsClickCall(eng::Node* sender);
    [[nodiscard]] bool viewerBlocked() const;
    void showBlockPopup();
    void showReportPopup();
    void callToUnblockUser();

    int opener = 0;
    int tableSource = 0;
    std::string token;
    eng::Json record;
    eng::Handle<eng::Node> blocker;
};
