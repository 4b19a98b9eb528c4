#pragma once
// The sliding icon column under the menu button of the table (mode 1), the lobby (2) or the home
// screen (3): messages, with the unread badge, and friends.

#include <string>

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

class MoreIconsLayer : public eng::ColorLayer {
public:
    enum Mode { kTable = 1, kLobby = 2, kHome = 3 };
    enum IconTag { kMessagesTag = 1, kFriendsTag = 2 };
    static constexpr float kStep = 1.1587f;  // of an icon's height between the stops of the column
    /// position: the caller's menu button, where an invisible toggle takes its place.
    static MoreIconsLayer* create(int mode, eng::Vec2 position);

    /// The count badge on the messages icon, taken once.
    void addCounterLabel();
    /// Slides the icons out when closed; back in, then removes the column, when open.
    void showMainWadge();
    /// Re-shows the caller's badge while there is something to count, then showMainWadge.
    void closeOpenMoreIconsLayer(eng::Node* sender = nullptr);
    /// The icons: closes, then opens the messages or the friends screen over the caller.
    void menuItemClick(eng::Node* sender);

    [[nodiscard]] eng::Button* icon(int tag) const;
    [[nodiscard]] eng::Sprite* badge() const { return storedBadge.get(); }
    [[nodiscard]] bool isOpen() const { return open; }

private:
    bool init(int mode, eng::Vec2 position);
    void addIcon(int tag, const char* picture, float y, eng::Node* group);
    void showCallerBadge();
    void openMessages(eng::Node* over);
    void openFriends(eng::Node* over);

    int mode = 0;
    bool open = false;
    eng::Handle<eng::Node> icons;
    eng::Handle<eng::Sprite> storedBadge;
    eng::Handle<eng::Label> badgeLabel;
};
