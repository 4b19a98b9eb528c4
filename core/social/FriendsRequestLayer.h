#pragma once
// Friend requests and table invitations; node "FriendsRequestLayer" in the chat panel.

#include "engine/scene/Node.h"

class FriendsRequestLayer : public eng::Node {
public:
    void showPlayerNotAvailPopUp();
};
