#pragma once
// The home screen: play now, lobby, messages, friends, settings, the own profile box and the strips.

#include "engine/scene/Scene.h"

namespace eng {
class Node;
}

class HomeScene : public eng::Scene {
public:
    /// A new home scene (node name "HOME_SCENE"); null until the home screen is built.
    static eng::Scene* createScene();

    /// "Unable To connect" with "Retry" (tag 123), after the host failed to connect.
    void showUserDisconnectedPopUp();
    void retryConnection(eng::Node* sender);

    /// Set by the Lobby button and Play Now; the "connection" answer then opens the lobby.
    bool isLobbyRequested = false;
};
