#pragma once
// The screen that starts a new conversation: the player picks a friend from a searchable list.

#include <string>

#include "engine/render/ColorLayer.h"

class NewChatLayer : public eng::ColorLayer {
public:
    /// Shows the friends whose names match text.
    void showFriendsListToChat(const std::string& text);
};
