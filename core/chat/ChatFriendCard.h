#pragma once
// One row of the conversation list: the partner's round photo (a tap opens or closes the profile), first name,
// last message, the time of that message or an online dot, a red "Blocked" mark and an unread badge.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace eng {
class Json;
class Label;
class Sprite;
}  // namespace eng

/// One item of the conversation list reply, read once.
struct ChatUser {
    std::string name, profileImage, token, referralId, blockedToken, online, message, sessionId;
    int unread = 0;
    std::time_t messageAt = 0;  ///< moments, so that ages grow for as long as the list shows
    std::time_t activeAt = 0;
    std::string messageDate, activeDate;

    static ChatUser fromReply(const eng::Json& item);
    /// The moment of a "Y-M-D H:M:S" server text; 0 (unknown) without the blank.
    static std::time_t momentOf(const std::string& dateAndClock, std::string* date);
};

class ChatFriendCard : public eng::Node {
public:
    static constexpr const char* kTimeName = "Friend_Last_seen_tag";
    static constexpr const char* kBadgeName = "FriendUnreadMessage";
    /// The row template's node name in the chat panel's layout.
    static constexpr const char* kTemplateName = "chatBlog";

    /// A row of the template's size, its parts placed and styled as the template's "img", "onlineDot", "name",
    /// "time", "bageBg" (with "txt"), "line" and "message"; onClick gets the row when it is tapped. Null without
    /// a template.
    static ChatFriendCard* create(const eng::Node* rowTemplate, const ChatUser& user,
                                  std::function<void(ChatFriendCard*)> onClick);

    [[nodiscard]] const ChatUser& user() const { return storedUser; }
    [[nodiscard]] const std::string& getFriendCardChatUserToken() const { return storedUser.token; }
    [[nodiscard]] const std::string& getFriendCardChatUserSessionId() const { return storedUser.sessionId; }
    [[nodiscard]] const std::string& getBlockUserToken() const { return storedUser.blockedToken; }
    [[nodiscard]] int getTotalUnreadCount() const { return storedUser.unread; }
    void setTotalUnreadCount(int count);
    [[nodiscard]] long getLastMessageTimeDiff() const;
    [[nodiscard]] long getLastActiveTimeDiff() const;
    void setUserActiveTimeDiff(long seconds);
    [[nodiscard]] const std::string& getLastMessageDate() const { return storedUser.messageDate; }
    [[nodiscard]] const std::string& getLastActiveDate() const { return storedUser.activeDate; }
    /// The photo's download still under way, 0 when none.
    [[nodiscard]] std::uint64_t pictureRequest() const;
    /// The last message arrived seconds ago.
    void setUserChatTimeDiff(long seconds);
    void setUserOnlineStatus(const std::string& status);
    /// A message that has just arrived: its whole text, "JustNow" and one more unread.
    void showArrived(const std::string& message);
    /// Rewrites the time text from the kept moment.
    void refreshTime();
    [[nodiscard]] bool isBlockedByMe() const;
    /// Opens the partner's profile, or closes the profile screen that shows.
    void showProfilePhoto();

private:
    bool init(const eng::Node& rowTemplate, const ChatUser& user, std::function<void(ChatFriendCard*)> onClick);
    void addPhoto(const eng::Node& rowTemplate);
    void addBadge(const eng::Node& rowTemplate);
    void showState();

    ChatUser storedUser;
    eng::Handle<eng::Node> photo;
    eng::Handle<eng::Label> message, time, blocked, count;
    eng::Handle<eng::Sprite> dot, badge;
};
