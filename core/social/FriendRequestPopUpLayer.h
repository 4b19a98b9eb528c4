#pragma once
// One change of friendship with the user whose profile is open: a friend request or the end of a friendship.
// It asks the moment it is made and shows the server's answer with an OK button.

#include <functional>
#include <string>

#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"

struct ApiEnvelope;

class FriendRequestPopUpLayer : public eng::ColorLayer {
public:
    static constexpr int kTag = 1001;
    static constexpr int kSentRequest = 1;
    static constexpr int kRemoved = 2;
    /// True while a popup is open; a reply is also tied to the popup that asked.
    static inline bool isLayerOpen = false;

    /// A change the server accepted: kSentRequest or kRemoved, and whether the friends list that came back
    /// already holds the user asked (a player who took the request at once).
    struct Change {
        int status = 0;
        bool alreadyFriends = false;
    };

    /// isFriend 0 sends a request; otherwise the friendship ends. user is the viewed user's profile record.
    static FriendRequestPopUpLayer* create(int isFriend, const eng::Json& user);
    /// What the opener does once the server accepted the change, after the own record holds the new friends.
    void onChange(std::function<void(const Change&)> step) { changed = std::move(step); }
    ~FriendRequestPopUpLayer() override;

    void closePopup();
    /// By the sender's tag: 1 or 3 close, 2 asks again.
    void clickOnRatusBtn(eng::Node* sender);
    /// The reply to the request; exposed for the popup's tests.
    void onAddDeleteFriendRequestCompleted(const ApiEnvelope& reply);
    [[nodiscard]] int friendStatusResult() const { return storedFriendStatusResult; }

private:
    bool init(int isFriend, const eng::Json& user);
    void callAddDeleteFriendRequest();
    void applyAcceptedChange(const eng::Json& friends);
    void showResult(const std::string& message);

    eng::Json user;
    bool addRequest = true;
    std::string friendToken;
    int storedFriendStatusResult = 0;
    std::function<void(const Change&)> changed;
};
