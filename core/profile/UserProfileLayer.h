#pragma once
// A user's profile screen, the own one or another player's: the name line, the photo strip cropped around
// faces, the details column with the server's profile options, and the action bar (bookmark, friend,
// message, join, send chips, statistics, More). Node "USER_DETAILS_LAYER".

#include <string>
#include <vector>

#include "core/account/UserOption.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"

namespace eng {
class Button;
class Sprite;
}  // namespace eng
struct ApiEnvelope;

/// The name line: "Ann, 29F", or "Ann, F" when the age is hidden or no birth date was given.
std::string profileNameLine(const eng::Json& record, std::string firstName);

/// The "Last active …" text of an offline user, or empty when "last_active" is not a server date and clock.
std::string lastActiveText(const std::string& lastActive, std::time_t now);

/// Whether a country code may name a flag picture: two or three ASCII letters.
bool isFlagCode(const std::string& code);

/// The options of a getProfileOptions "result" array, in reply order.
std::vector<UserOption> readProfileOptions(const eng::Json& result);

class GameStats;

class UserProfileLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "USER_DETAILS_LAYER";

    /// The profile of the user with that token; opener 1 is the home screen, the friends screens and the
    /// lobby, tableSource 0 means not opened from a table seat. Null while it cannot be built.
    static UserProfileLayer* create(int opener, int tableSource, const std::string& userToken);
    ~UserProfileLayer() override;

    /// Builds the screen afresh for that user; may run again on an attached screen whose children were
    /// removed (the profile editor does so after a save): listeners stay single, old downloads are cancelled.
    void init(int opener, int tableSource, const std::string& token);
    void onEnter() override;
    void removeLayer(eng::Node* sender);
    void updateUserBalance(const std::string& amount);
    /// 1: a friend request went out; 2: the friendship ended; anything else changes nothing.
    void updateFriendStatus(int result);
    /// The viewed player has become a friend at once (he had asked first, or is a house player who accepts).
    void showAsFriend();
    void removePopupCall();
    /// 1 after an unblock; any other value after a block by the viewer.
    void unblockDataCall(int kind);
    void showReportPopup();
    void instaBtnCall(eng::Node* sender);
    void showLargerImage(eng::Node* sender);
    void userActionClicked(eng::Node* sender);
    /// Lays the statistics over the profile, which they stand in for while they show.
    void addStatistics(GameStats* stats);

    /// Draws from an options "result" array and a user details record already at hand, as the two
    /// replies would; nothing is requested.
    void showRecords(const eng::Json& options, const eng::Json& record);

    [[nodiscard]] const eng::Json& record() const { return userRecord; }
    [[nodiscard]] bool isSelfProfile() const { return isSelf; }
    [[nodiscard]] const std::string& blockedByToken() const { return blockedBy; }

private:
    void onUserOptionRequestCompleted(const eng::Json& result);
    /// Forgets the options, photos and downloads of an earlier answer; false, with nothing done, once closed.
    void forgetOptions();
    void createComponents();
    void giveUp();
    void cancelDownloads();
    /// Whether the profile still stands in a scene: closing takes it, or what holds it, out of the tree.
    [[nodiscard]] bool shown() const { return scene() != nullptr; }

    // drawing
    void showUserDetails(const eng::Json& record);
    void setupScrollViews(eng::Node* profile);
    void showLocationBlock(eng::Node* panel, float& flowY);
    void showPlacePanel(eng::Node* panel, const char* key, const std::string& prefix, const char* city,
                        const char* countryCode, float& flowY);
    float showAboutAndOptions(eng::Node* panel, float flowY);
    void sizeColumns(eng::Node* profile, float offset);
    void showLastActive();
    void followMainScroll(float percent);

    // photos
    void addGalleryImages(const std::string& images, const std::string& faceAreaList);
    void addSpriteTouchEvents(eng::Sprite* frame);
    void detectFaceCall(eng::Sprite* frame, const std::string& url, const std::string& faceArea);
    void showFacePhoto(eng::Sprite* frame, eng::Ref<eng::Texture> texture, const std::string& faceArea);
    void openGallery(int index, bool fromOwnScreen);

    // actions
    void setupActionBar(eng::Node* profile);
    /// Shows the friend button's label and, under it, the picture of what a tap does: adding or removing a friend.
    void showFriendAction(const char* label, bool removes);
    void setupJoinButton(eng::Node* buttons);
    [[nodiscard]] bool viewerBlocked() const;
    [[nodiscard]] bool blockedViewer() const;
    void updateBookmarkstatus();
    void onBookmarkRequestCompleted(const ApiEnvelope& reply);
    void showUserFriendRequest();
    void onGetRequestCancelCompleted();
    /// Takes the wait away; false, with nothing done, once the profile has closed.
    void removeLoader();
    void showUserChatLayer();
    void leaveForMessages();
    /// Opens the chat panel on a tab, with the conversation with the viewed user when asked, and leaves.
    void openMessages(int tab, bool withConversation);
    void joinFriendRoom(eng::Node* sender);
    void sendRequestToGetTransferPopUpDetails();
    void onTransferDetailsRequestCompleted(const eng::Json& result);
    void showStatistics();
    void showMoreMenu();
    void showBlockPopUpCall(const std::string& message, int kind);
    void callToUnblockUser();
    void onUnblockRequestCompleted(const ApiEnvelope& reply);
    [[nodiscard]] int messagesOrigin() const;

    int opener = 1;
    int tableSource = 0;
    std::string viewedToken;
    bool isSelf = false;
    bool listening = false;
    eng::Handle<eng::Node> blocker;
    eng::Handle<eng::Node> loader;
    std::vector<UserOption> profileOptions;
    eng::Json userRecord;
    std::string profileImage;
    std::string firstName;
    int isFriend = 0;
    int friendRequestState = 0;
    bool isBookmarked = false;
    std::string isPlaying = "0";
    std::string blockedBy;
    std::string galleryList;
    std::vector<std::string> galleryUrls;
    std::vector<std::string> faceAreas;
    std::vector<eng::Http::RequestId> pendingDownloads;
    eng::Handle<eng::Node> blockPopup;
    eng::Handle<eng::Label> balanceLabel;
    eng::Handle<eng::Label> lastActiveLabel;
    eng::Handle<eng::Label> bookmarkLabel;
    eng::Handle<eng::Node> bookmarkButton;
    eng::Handle<eng::Label> friendLabel;
    eng::Handle<eng::Node> friendButton;
    eng::Handle<eng::Node> canvas;
    eng::Handle<eng::Node> scrollIndicator;
};
