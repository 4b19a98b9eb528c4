#pragma once
// The popup in which a seated player invites friends to the table: the online and the offline friends, each
// list paged ten at a time, each row with an Invite button. A friend whom the player blocked is offered an
// unblock first. Node "INVITE_FRIEND_LAYER": the table slides it away during the own turn.

#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"

namespace eng {
class Json;
class Label;
class ScrollView;
class Sprite;
enum class ScrollEvent;
}  // namespace eng
struct ApiEnvelope;
class CustomPopUpLayer;

/// One friend of an invite list.
struct InviteLIstInfo {
    std::string invitUserToken;  ///< names the row and its buttons; the invitation's addressee
    std::string blockedToken;    ///< who blocked whom: the own token when the player blocked this friend
    std::string userImage, userName, userChipsBalance;
    std::string UserSessionId;
    std::string userIsUserOnline;  ///< never filled
    std::string userReferralId;

    static InviteLIstInfo fromReply(const eng::Json& item);

    [[nodiscard]] std::string getinvitUserToken() const { return invitUserToken; }
    void setinvitUserToken(std::string text) { invitUserToken = std::move(text); }
    [[nodiscard]] std::string getblockedToken() const { return blockedToken; }
    void setblockedToken(std::string text) { blockedToken = std::move(text); }
    [[nodiscard]] std::string getuserImage() const { return userImage; }
    void setuserImage(std::string text) { userImage = std::move(text); }
    [[nodiscard]] std::string getuserName() const { return userName; }
    void setuserName(std::string text) { userName = std::move(text); }
    [[nodiscard]] std::string getuserChipsBalance() const { return userChipsBalance; }
    void setuserChipsBalance(std::string text) { userChipsBalance = std::move(text); }
    [[nodiscard]] std::string getUserSessionId() const { return UserSessionId; }
    void setUserSessionId(std::string text) { UserSessionId = std::move(text); }
    [[nodiscard]] std::string getuserIsUserOnline() const { return userIsUserOnline; }
    void setuserIsUserOnline(std::string text) { userIsUserOnline = std::move(text); }
    [[nodiscard]] std::string getuserReferralId() const { return userReferralId; }
    void setuserReferralId(std::string text) { userReferralId = std::move(text); }
};

class InviteFriendLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "INVITE_FRIEND_LAYER";
    static constexpr int kPageSize = 10;
    static constexpr int kOnlineInviteTag = 3;
    static constexpr int kOfflineInviteTag = 4;

    /// The caller sizes, places and adds it.
    static InviteFriendLayer* create();

    void removeLayer(eng::Node* sender);
    /// Tap handler of every row's photo and Invite button: only Invite buttons act.
    void clickOnCard(eng::Node* sender);
    void callToUnblockUser(const std::string& blockedToken);

    /// The next page of the online or the offline friends, while none of that list is awaited.
    void getOnlineUserFriendsList(bool sendImmediately, bool showLoader);
    void getOfflineUserFriendsList(bool sendImmediately, bool showLoader);
    void onOnlineFriendRequestCompleted(const eng::Json& result);
    void onOfflineFriendRequestCompleted(const eng::Json& result);
    /// The scroll listeners of the two lists: at the very bottom, the next page while pages came full.
    void onlineFriendScrollListner(eng::ScrollView* sender, eng::ScrollEvent event);
    void offlineFriendScrollListner(eng::ScrollView* sender, eng::ScrollEvent event);
    /// Redraws a list in the timed sequence: its view takes no touch until 0.3 s after the rows are drawn.
    void showOnlineUserFriend();
    void showOfflineUserFriend();

    /// An accepted reply to one page of a list.
    void onFriendPage(bool online, const eng::Json& result);
    void onUnblockRequestCompleted(const std::string& token, const ApiEnvelope& reply);
    /// Runs a list's paging check as its scroll listener does.
    void onListScrolled(bool online);

    [[nodiscard]] const std::vector<InviteLIstInfo>& friends(bool newOnline) const { return list(newOnline).rows; }
    [[nodiscard]] int nextPage(bool newOnline) const { return list(newOnline).pageIndex; }
    [[nodiscard]] bool moreToCome(bool newOnline) const { return list(newOnline).more; }
    [[nodiscard]] eng::ScrollView* listView(bool online) const;

private:
    /// The paging of one list; the two lists never share it.
    struct FriendList {
        std::vector<InviteLIstInfo> rows;
        int pageIndex = 1;
        bool mayRequest = true;
        bool armed = false;
        bool more = true;
        float keptOffset = 0;
        eng::Handle<eng::ScrollView> view;
        eng::Handle<eng::Label> count;
    };

    bool init();
    void createComponents();
    FriendList& list(bool newOnline) { return newOnline ? online : offline; }
    [[nodiscard]] const FriendList& list(bool newOnline) const { return newOnline ? online : offline; }
    void requestPage(bool online, bool sendImmediately, bool showLoader);
    void pageLost(bool online, int page);
    void showCount(bool online, const eng::Json& result);
    void showList(bool online);
    void askNextPage(bool online);
    void redraw(bool online);
    void drawRows(bool online);
    void addRow(bool online, const InviteLIstInfo& user, float top);
    void markInvited(eng::Node* row, eng::Node* button);
    void sendInvitation(const InviteLIstInfo& user);
    void askToUnblock(const std::string& token);
    void closeUnblockPopup();

    FriendList online, offline;
    eng::Handle<eng::Sprite> rowTemplate, invitedTemplate;
    eng::Handle<CustomPopUpLayer> unblockPopup;
};
