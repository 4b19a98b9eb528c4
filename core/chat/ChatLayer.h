#pragma once
// The chat panel over the home, lobby or table scene; node "USER_CHAT_LAYER".

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/chat/PersonalChatLayer.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng

class ChatLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "USER_CHAT_LAYER";
    static constexpr int kChatsTab = 1;
    static constexpr int kRequestsTab = 2;
    static constexpr int kNewsTab = 3;

    /// Full screen on a tab; the caller places it at the visible area's corner and adds it.
    static ChatLayer* create(int origin, int tab);
    ~ChatLayer() override;

    /// The open conversation; null while none is open.
    [[nodiscard]] PersonalChatLayer* openConversation() const { return conversation_.get(); }
    void giveReward();
    /// Shows each listed user's online state on his chat card; users: records {"id", "online_status"}.
    void updateUserOnlineStatus(const eng::Json& users);
    /// The online text a row shows for a partner ("1" online).
    [[nodiscard]] std::string onlineState(const std::string& partnerToken) const;
    void showTab(int tab);
    [[nodiscard]] int currentTab() const { return tab_; }
    /// The reply of "getUserChatListNew"; rows are laid out only while the chats tab shows.
    void onChatUsers(const std::string& body);
    /// Opens the conversation with a listed partner.
    void openChatWith(const std::string& partnerToken);
    void removePersonalChatLayer();
    /// Fetches the conversation list again while the chats tab shows.
    void refreshChats();
    void removeLayer();
    [[nodiscard]] const std::vector<eng::Json>& chatUsers() const { return users_; }

protected:
    eng::Handle<PersonalChatLayer> conversation_;

private:
    bool init(int origin, int tab);
    void getUsersChatList();
    void drawRows();

    bool isAlive_ = false;
    int origin_ = 0;
    int tab_ = kChatsTab;
    std::vector<eng::Json> users_;
    std::map<std::string, std::string> online_;  ///< online states the host reported since the last list
    eng::Handle<eng::ScrollView> view_;
    eng::Handle<eng::Node> page_;
    eng::Handle<eng::Node> selectLine_;
    std::vector<eng::Handle<eng::Label>> tabLabels_;
};
