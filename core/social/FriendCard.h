#pragma once
// A user card with a bookmark switch: photo, online mark, name and place, and a button that adds the user to the
// signed-in player's bookmarks or takes him out, then refreshes what shows bookmarks.

#include <functional>
#include <string>

#include "core/common/widgets/CustomButton.h"
#include "engine/base/Object.h"
#include "engine/ui/Button.h"

namespace eng {
class Json;
}
struct ApiEnvelope;

class FriendCard : public eng::Button {
public:
    using Callback = std::function<void(eng::Node* sender)>;

    static FriendCard* create(const std::string& image, Callback callback, const std::string& name,
                              const std::string& place, int bookmarked, int online, std::string token);
    bool initObject(const std::string& image, Callback callback, const std::string& name, const std::string& place,
                    int bookmarked, int online, std::string token);

    void updateBookmarkFriend(eng::Node* sender);
    void callUpdateBookmarkFriendRequest();
    /// An accepted reply; a refusal has shown the server's popup and changed nothing.
    void onBookmarkRequestCompleted(const ApiEnvelope& reply);

    /// Stores an accepted reply's bookmark list in the own profile record (a reply without one keeps the stored
    /// list) and refreshes the home strip or the lobby's badges, whichever runs.
    static void storeBookmarks(const eng::Json& result);

    [[nodiscard]] int bookmarked() const { return storedBookmarked; }
    [[nodiscard]] const std::string& bookmarkToken() const { return storedBookmarkToken; }
    [[nodiscard]] CustomButton* bookmarkButton() const { return storedBookmarkButton.get(); }

private:
    int storedBookmarked = 0;
    int online = 0;
    std::string storedBookmarkToken;
    eng::Handle<CustomButton> storedBookmarkButton;
};
