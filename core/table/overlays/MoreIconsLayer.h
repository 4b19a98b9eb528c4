#pragma once
// The sliding icon column under a menu button of the table (mode 1), the lobby (2) or the home
// screen (3): messages and friends, with the unread badge.

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"

class MoreIconsLayer : public eng::ColorLayer {
public:
    static constexpr int kTable = 1, kLobby = 2, kHome = 3;
    /// position: the centre of the caller's menu button, in the caller's scene.
    static MoreIconsLayer* create(int mode, eng::Vec2 position);

    /// Slides the icons out when closed, back (then removes the column) when open.
    void openCloseLayer();
    void menuItemClick(eng::Node* sender);
    /// The unread count: pending friend requests plus unread chats.
    static int badgeCount();
    /// "99+" above 99.
    static std::string badgeText(int count);

private:
    bool init(int mode, eng::Vec2 position);
    void addCounterLabel(eng::Node* icon);
    void close(bool showCallerBadge);
    void showCallerBadge(bool visible);
    void openMessages();
    void openFriends();

    int mode_ = 0;
    bool open_ = false;
    bool closing_ = false;
    eng::Vec2 position_;
    eng::Handle<eng::Node> toggle_;
    eng::Handle<eng::Node> icons_[2];
};
