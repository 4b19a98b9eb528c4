#pragma once
// The chat panel over the home, lobby or table scene; node "USER_CHAT_LAYER". Tabs: chats (the conversation
// list and New Chat), friend requests, news. It holds at most one open conversation.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/chat/ChatFriendCard.h"
#include "core/chat/PersonalChatLayer.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"

namespace eng {
class EditBox;
class Label;
class ScrollView;
class Sprite;
}  // namespace eng

class ChatLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "USER_CHAT_LAYER";
    static constexpr int kChatsTab = 1;
    static constexpr int kRequestsTab = 2;
    static constexpr int kNewsTab = 3;
    /// How long the search panel takes to slide out or back.
    static constexpr float kSearchSlideSeconds = 0.15f;

    /// The partner a conversation opens with: from a profile, a gift's sender, or a picked friend.
    struct Partner {
        std::string token, name, sessionId, blockedToken, lastSeen, picture;
        /// Reads a user-details or friend-list record ("user_token", "name", "session_id", "is_blocked",
        /// "last_active", "profile_image").
        static Partner fromRecord(const eng::Json& record);
    };

    /// Full screen on a tab; the caller places it at the visible area's corner and adds it. With a partner,
    /// the conversation with him opens once the list has arrived.
    static ChatLayer* create(int origin, int tab, std::optional<Partner> partner = std::nullopt);

    /// The open conversation; null while none is open.
    [[nodiscard]] PersonalChatLayer* openConversation() const { return conversation.get(); }
    void giveReward();
    /// Shows each listed user's online state on his chat card; users: records {"id", "online_status"}.
    void updateUserOnlineStatus(const eng::Json& users);
    /// The online text a row shows for a partner ("1" online).
    [[nodiscard]] std::string onlineState(const std::string& partnerToken) const;
    /// Shows one of the three tabs; nothing happens while the search panel is out.
    void showTab(int tab);
    void showTabChatLayer();
    void showTabFriendRequestLayer();
    void showTabNewsLayer();
    /// The chosen tab's look: its label lit and the line under it.
    void selectTab(int tab);
    [[nodiscard]] int currentTab() const { return tab; }
    /// Rebuilds the rows from the conversations last received.
    void showChatList();
    /// Opens the conversation of a tapped row; its unread leave the badge.
    void showFriendChatDetails(ChatFriendCard* row);
    /// Asks for the conversations.
    void getUsersChatList();
    /// The reply of "getUserChatListNew"; rows are laid out only while the chats tab shows.
    void onCompleteGetChatUsersList(const eng::Json& result);
    /// Opens the conversation with a listed partner.
    void openChatWith(const std::string& partnerToken);
    /// Opens the conversation with anyone, replacing the open one.
    void openConversationWith(const Partner& partner);
    void removePersonalChatLayer();
    /// Fetches the conversation list again while the chats tab shows.
    void refreshChats();
    void removeLayer();
    /// A message from a partner while no conversation is open: his row counts it and moves to the top, or,
    /// without a row, the list is fetched again.
    void noteIncoming(const std::string& sender, const std::string& message);
    /// Both tab badges from the app's counters; a count of 0 hides its badge.
    void updateNotificationTag();
    /// Opens the new chat picker over the chats tab.
    void newChatIconClick();
    /// The search panel, which slides out from under the top bar: rows whose name or referral id holds the text
    /// (any case). Closing slides it back; only when it is in does the chats tab come back, fetched anew.
    void openSearch();
    void closeSearch();
    void updateChatUserList(const std::string& filter);
    [[nodiscard]] bool isSearchOut() const { return searchOut; }
    /// The picker has closed: the tab bar and the list show again.
    void showListAgain();
    [[nodiscard]] const std::vector<ChatUser>& chatUsers() const { return users; }
    /// Re-sorts the rows by the age of their last message, newest first (equal ages keep their order), and lays
    /// them out again; no row is built anew.
    void resetUserChatFriendCard();
    /// The rows in list order.
    [[nodiscard]] std::vector<ChatFriendCard*> rows() const;

protected:
    eng::Handle<PersonalChatLayer> conversation;

private:
    bool init(int origin, int tab);
    /// Takes the layout's canvas and wires its tabs, badges, search and buttons; false without the layout.
    bool createComponents();
    void fitToDisplay(eng::Node* canvas, eng::Node* chats);
    void drawRowsOf(const std::vector<ChatUser>& users);
    /// Cancels the row photos still waiting for their download.
    void cencelHttpsRequests();
    void createSearchPanel(eng::Node* bar);
    /// Moves the search panel in kSearchSlideSeconds, replacing a slide under way; then runs done.
    void slideSearchPanel(eng::Vec2 to, std::function<void()> done);
    /// Once the panel is back under the bar: it hides and the list gets its height back.
    void searchPanelIn();
    /// Lays the rows out again in their order, from the top down.
    void resetUserChatList();
    /// Empties the tab's content: row photos cancelled, the gifts panel's requests cancelled, pages removed.
    void resetLayerData();
    void showRequestLayer();
    /// The size of a tab's content, under the tab bar.
    [[nodiscard]] eng::Size pageArea() const;
    void showNewsLayer();
    void updateFriendChatLastTime();

    bool searchOut = false;
    int origin = 0;
    int tab = kChatsTab;
    std::optional<Partner> partner;
    std::vector<ChatUser> users;
    std::vector<eng::Handle<ChatFriendCard>> storedRows;
    eng::Handle<eng::ScrollView> view;
    eng::Handle<eng::Node> page;
    eng::Handle<eng::Node> bar;
    eng::Handle<eng::Node> newChat;
    eng::Handle<eng::Node> search;
    eng::Handle<eng::Node> searchPanel;
    eng::Vec2 searchOutAt;  ///< where the layout puts the panel, under the top bar
    eng::Vec2 searchInAt;   ///< tucked behind the top bar
    eng::Handle<eng::EditBox> searchBox;
    eng::Handle<eng::Node> chatPanel;
    eng::Handle<eng::Node> rowTemplate;             ///< the layout's hidden "chatBlog"
    eng::Handle<eng::Node> pickerPanel;             ///< "searchUserPanel", shown while the new chat picker is open
    std::array<eng::Handle<eng::Node>, 4> boxes;    ///< the tab boxes: chats, requests, news, feed
    std::array<eng::Handle<eng::Node>, 4> markers;  ///< the line under the chosen tab's box
};
