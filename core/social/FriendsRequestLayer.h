#pragma once
// Friend requests and table invitations; node "FriendsRequestLayer" in the chat panel.

#include <optional>
#include <string>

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
    /// A reply of "getFriendshipRequestLists"; exposed for the list's tests.
    void onRequestLists(const std::string& body);
    /// A reply to an accept or decline; the badge drops only when the server took the answer.
    void onAnswered(const std::string& body);
    /// Answers one waiting request ("acceptFriendshipRequest" or "declineFriendshipRequest").
    void answer(const std::string& purpose, const std::string& requestToken);
    /// Waiting and accepted requests as drawn.
    [[nodiscard]] int drawnPending() const { return drawnPending_; }
    [[nodiscard]] int drawnAccepted() const { return drawnAccepted_; }

private:
    bool init(eng::Size size, int origin);
    void keepLists(const eng::Json& result);
    void redraw();
    float addSection(const char* title, const eng::Json& entries, bool waiting, float y);
    void openSender(eng::Node* photo);

    bool isAlive_ = false;
    int origin_ = 0;
    std::optional<eng::Json> lists_;
    int drawnPending_ = 0;
    int drawnAccepted_ = 0;
    eng::Handle<eng::ScrollView> view_;
};
