#pragma once
// The home screen: play now, lobby, messages, friends, settings, the own profile box and the strips.

#include <string>

#include "engine/scene/Scene.h"

namespace eng {
class Node;
}

class HomeScene : public eng::Scene {
public:
    static constexpr const char* kSceneName = "HOME_SCENE";

    /// A new home scene (node name "HOME_SCENE"); null until the home screen is built.
    static eng::Scene* createScene();

    /// "Unable To connect" with "Retry" (tag 123), after the host failed to connect.
    void showUserDisconnectedPopUp();
    void retryConnection(eng::Node* sender);

    /// Set by the Lobby button and Play Now; the "connection" answer then opens the lobby.
    bool isLobbyRequested = false;

    /// A message whose one button opens the chips shop; the back key does not close it.
    void noMoneyPopUpCall(const std::string& message, const std::string& title, const std::string& buttonText);
    void updateProfileImage();
    /// The background picture, which holds the daily-bonus popup.
    [[nodiscard]] eng::Node* backgroundPicture() const { return background_.get(); }

protected:
    eng::Handle<eng::Node> background_;
};
