#pragma once
// The requests tab of the chat panel: friend requests waiting for an answer and table invitations in one
// section, requests that others accepted in another, each collapsed to a few rows and a strip of faces until
// its strip is tapped. The chat panel names it "FriendsRequestLayer".

#include <optional>
#include <string>
#include <vector>

#include "core/host/HostRecords.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"

namespace eng {
class ScrollView;
}
class CustomButton;

class FriendsRequestLayer : public eng::ColorLayer {
public:
    /// The name under which the chat panel holds the list, and host events and invitations find it.
    static constexpr const char* kNodeName = "FriendsRequestLayer";
    /// The list's own name until its holder renames it.
    static constexpr const char* kOwnName = "NEWS_LAYER";
    static constexpr const char* kEmptyText = "You haven't recieved any Friend Request yet.";
    static constexpr const char* kRequestStrip = "Request_Scroll";
    static constexpr const char* kAcceptedStrip = "Accept_Scroll";
    /// Bits of the expanded sections.
    static constexpr int kRequestsExpanded = 1;
    static constexpr int kAcceptedExpanded = 2;

    /// The list over an area of the given size; it asks for the request lists at once.
    static FriendsRequestLayer* create(eng::Size size, int origin);
    ~FriendsRequestLayer() override;

    /// Asks for the request lists, for a signed-in player only.
    void getFriendRequestList();

    // ---- replies ("getFriendshipRequestLists", "declineFriendshipRequest", "acceptFriendshipRequest") ----
    void onGetUserFriendRequestListCompleted(const eng::Json& result);
    void onFriendRequestStatusDeclined(const eng::Json& result);
    /// Also stores the friends list the reply carries and tells the new friend.
    void onFriendRequestStatusAccepted(const eng::Json& result);

    /// Redraws everything from lists (absent before the first reply) and the stored table invitations.
    void showFriendsRequestList(const eng::Json* lists);

    // ---- taps ----
    void acceptFriendRequestStatus(eng::Node* sender);
    void declineFriendRequestStatus(eng::Node* sender);
    /// Expands the section of the tapped strip for as long as the list lives, keeping the view where it was.
    void onClickarrowBtn(eng::Node* sender);
    /// Opens the profile the photo names on the home screen, or closes the one open there.
    void userDetailClickProfile(eng::Node* sender);
    /// The join button of an invitation: asks the host where the inviter plays, unless the player sits at a
    /// table; every stored invitation goes.
    void tablePlayClick(eng::Node* sender);

    /// One answer fewer waits: the pending count and an open chat panel's badges drop, never below 0.
    static void updateNotifications();
    /// Cancels the photo downloads of the rows drawn so far.
    void cencelHttpsRequests();
    void showPlayerNotAvailPopUp();
    /// Stores a table invitation that arrived while the list shows, and lists it.
    void showFriendInvite(HostEventRecord record);

    /// Entries the two sections list, as full rows or as faces and counts of their strips.
    [[nodiscard]] int drawnPending() const { return storedDrawnPending; }
    [[nodiscard]] int drawnAccepted() const { return storedDrawnAccepted; }
    [[nodiscard]] int drawnInvitations() const { return storedDrawnInvitations; }
    [[nodiscard]] int expandedSections() const { return expanded; }
    /// Shown only while no request, acceptance or invitation is drawn.
    [[nodiscard]] bool showsEmptyText() const { return emptyText.get() != nullptr; }
    [[nodiscard]] eng::ScrollView* scrollView() const;
    [[nodiscard]] std::size_t pictureRequests() const { return storedPictureRequests.size(); }

private:
    bool init(eng::Size size, int origin);
    void initializeVariables();
    void createComponents();
    /// The request lists of a reply that passed the check, or none.
    void keepAndRedraw(const eng::Json& result);
    void answer(const std::string& purpose, eng::Node* sender);
    void storeNewFriends(const eng::Json& result);

    // ---- drawing ----
    void showEmptyText();
    void makeScrollView(float innerHeight);
    [[nodiscard]] float innerHeight(std::size_t requests, std::size_t accepted) const;
    void showRequestList(const eng::Json& pending, const std::string& text, int number);
    void showAcceptedList(const eng::Json& accepted, const std::string& text, int number);
    void addHeader(const std::string& title);
    /// A full row placed at the layout cursor, which moves below it.
    eng::Node* addRow();
    /// A strip placed at the layout cursor; offsetStart is the first face's offset as a share of its width.
    CustomButton* addStrip(const char* name, float offsetStart);
    void addFace(CustomButton* strip, const std::string& picture);
    void finishStrip(CustomButton* strip, const std::string& label);
    void addPersonRow(const eng::Json& entry, bool waiting, bool expanded);
    void addInviteRow(const eng::Json& invitation, bool expanded);
    void addRowPhoto(eng::Node* row, const std::string& picture, const std::string& name, bool tappable);
    void addRequestButtons(eng::Node* row, const std::string& token, bool expanded);
    void place(eng::Node* element, float height);
    void recordPicture(const CustomButton* button);

    int origin = 0;
    eng::Handle<eng::ColorLayer> frame;
    eng::Handle<eng::Node> emptyText;
    std::optional<eng::Json> lists;
    eng::Json invitations;
    eng::Handle<eng::ColorLayer> container;
    eng::Handle<eng::ScrollView> view;
    float cursor = 0;
    /// Rows are laid out 2400 points wide and shrunk by this to the list's width.
    float fit = 1;
    int expanded = 0;
    float savedOffset = 0;
    float stripOffset = 0;
    int stripFaces = 0;
    std::vector<eng::Http::RequestId> storedPictureRequests;
    int storedDrawnPending = 0;
    int storedDrawnAccepted = 0;
    int storedDrawnInvitations = 0;
};
