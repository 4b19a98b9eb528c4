#pragma once
// Friend requests and table invitations; node "FriendsRequestLayer" in the chat panel.

#include <optional>
#include <string>

#include "core/app/bridge/HostRecords.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"

namespace eng {
class ScrollView;
}

class FriendsRequestLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "FriendsRequestLayer";

    /// The list over an area of the given size; it asks for the request lists at once.
    static FriendsRequestLayer* create(eng::Size size, int origin);
    ~FriendsRequestLayer() override;

    void showPlayerNotAvailPopUp();
    /// Stores a table invitation that arrived while the list shows, and lists it.
    void showFriendInvite(HostEventRecord record);
    /// The join button of an invitation: asks the host where the inviter plays, unless the player sits at a
    /// table; every stored invitation goes.
    void tablePlayClick(eng::Node* sender);
    /// A reply of "getFriendshipRequestLists"; exposed for the list's tests.
    void onRequestLists(const std::string& body);
    /// A reply to an accept or decline; the badge drops only when the server took the answer.
    /// An accepted request also tells the new friend and stores the friends list the reply carries.
    void onAnswered(const std::string& body, bool accepted = false);
    /// Answers one waiting request ("acceptFriendshipRequest" or "declineFriendshipRequest").
    void answer(const std::string& purpose, const std::string& requestToken);
    /// Waiting and accepted requests as drawn.
    [[nodiscard]] int drawnPending() const { return drawnPending_; }
    [[nodiscard]] int drawnAccepted() const { return drawnAccepted_; }
    [[nodiscard]] int drawnInvitations() const { return drawnInvitations_; }
    static constexpr const char* kEmptyText = "You haven't recieved any Friend Request yet.";
    /// Shown only while no request, acceptance or invitation is drawn.
    [[nodiscard]] bool showsEmptyText() const { return emptyText_ != nullptr; }

private:
    bool init(eng::Size size, int origin);
    void keepLists(const eng::Json& result);
    void redraw();
    float addSection(const char* title, const eng::Json& entries, bool waiting, float y);
    float addInvitations(const eng::Json& invitations, float y);
    void welcomeNewFriend(const eng::Json& result);
    void openSender(eng::Node* photo);

    bool isAlive_ = false;
    int origin_ = 0;
    std::optional<eng::Json> lists_;
    int drawnPending_ = 0;
    int drawnAccepted_ = 0;
    int drawnInvitations_ = 0;
    eng::Handle<eng::ScrollView> view_;
    eng::Handle<eng::Node> emptyText_;
};
