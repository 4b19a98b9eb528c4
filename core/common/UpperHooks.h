#pragma once
// What the shared widgets and the web client ask of screens above them, which they may not include. Each folder
// that owns such a screen sets its hook when the library loads; a hook still unset does nothing.

#include <functional>
#include <string>

namespace eng {
class Json;
class Node;
}  // namespace eng

struct UpperHooks {
    /// Replaces the running scene with a new connecting scene, which runs the whole start-up again (app/).
    std::function<void()> startOver;
    /// The connecting scene when it runs, else null (app/). While it runs the web client shows "Unable To connect"
    /// on it for a failed transfer and hands every reply with another status than 200 or 201, a failed transfer
    /// too, to its completion whether or not it is JSON, since that scene answers them with its own "Retry".
    std::function<eng::Node*()> connectingScreen;
    /// The friend search field of the new-chat screen was confirmed: holder is the field's grandparent, text what
    /// it holds (chat/).
    std::function<void(eng::Node* holder, const std::string& text)> searchFriends;
    /// The account check's chat partners with their online state, for the chat panel if one shows (chat/).
    std::function<void(const eng::Json& chatUsers)> showChatUsersOnline;
    /// The server answered a change of the own photos as the host answers an upload: the router stores the
    /// photo and gallery ("profile#gallery") with their face areas and redraws the screens that show them (app/).
    std::function<void(const std::string& images, const std::string& faceAreas)> ownPhotosChanged;
    /// Redraws the messages badge of scene when it is one that shows it: home, the lobby or the table (home/).
    std::function<void(eng::Node* scene)> redrawMessageBadge;
};

/// The one set of hooks, made on first use so that a folder may set its hook from a static initialiser.
UpperHooks& upperHooks();
