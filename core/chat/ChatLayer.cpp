#include "core/chat/ChatLayer.h"

#include <algorithm>
#include <array>

#include "core/chat/NewChatLayer.h"
#include "core/chat/NewNewsChatLayer.h"
#include "core/chat/News_Gift_Panel.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/economy/FreeChipsPanel.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationCalculator.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/social/FriendsRequestLayer.h"
#include "core/table/GamePlay.h"
#include "engine/io/Http.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kBold = "Roboto-Bold.ttf";
constexpr std::array<const char*, 3> kTabNames = {"CHATS", "REQUESTS", "NEWS"};
constexpr float kBarHeight = 110;
constexpr float kTabWidth = 240;
constexpr float kRowGap = 12;
constexpr int kConversationZ = 20;
constexpr int kPickerZ = 10000;
constexpr float kSearchHeight = 110;
constexpr const char* kTicker = "chat_list_ticker";
constexpr eng::Color4 kChosen{255, 209, 102, 255};
constexpr eng::Color4 kOther{200, 196, 230, 255};

/// The open conversation's status line for a listed partner: a clock time or date from an hour on, else an age.
std::string lastSeenOf(const ChatUser& user) {
    constexpr long kHour = 3600;
    if (user.online == "1") return "online now";
    if (user.activeAt == 0) return {};
    const long ago = static_cast<long>(Common::now() - user.activeAt);
    return ago >= kHour ? Common::getUserLastChat(ago, user.activeDate) : Common::timeCalculator(ago);
}

}  // namespace

ChatLayer::Partner ChatLayer::Partner::fromRecord(const eng::Json& record) {
    Partner partner{record["user_token"].text(), Common::descaped(record["name"].text()), record["session_id"].text(),
                    record["is_blocked"].text()};
    if (partner.sessionId.empty()) partner.sessionId = partner.token;
    partner.picture = record["profile_image"].text();
    return partner;
}

ChatLayer* ChatLayer::create(int origin, int tab, std::optional<Partner> partner) {
    auto* layer = make<ChatLayer>();
    layer->partner_ = std::move(partner);
    if (!layer->init(origin, tab)) return nullptr;
    return layer;
}

ChatLayer::~ChatLayer() {
    isAlive_ = false;
}

bool ChatLayer::init(int origin, int tab) {
    origin_ = origin;
    const eng::Size size = eng::Director::get().visibleSize();
    setColors({0x14, 0x11, 0x2b, 255}, {0x1d, 0x19, 0x3d, 255});
    setContentSize(size);
    setName(kNodeName);
    isAlive_ = true;
    claimAllTouches(this);
    consumeBackKey(this, [this] {
        if (eng::Node* picker = childByName(NewChatLayer::kNodeName)) {
            static_cast<NewChatLayer*>(picker)->removeLayer();
            return;
        }
        if (conversation_) return removePersonalChatLayer();
        removeLayer();
    });
    createTabBar(size);
    showTab(tab >= kChatsTab && tab <= kNewsTab ? tab : kChatsTab);
    return true;
}

void ChatLayer::createTabBar(eng::Size size) {
    auto* bar = eng::Node::create();
    bar->setContentSize(size);
    bar->setName("topBar");
    addChild(bar, 2);
    bar_ = bar;
    if (auto* top = eng::Sprite::create("friendsLayer/topBar.png")) {
        top->setAnchor({0.5f, 1});
        top->setScaleX(size.width / top->contentSize().width);
        top->setPosition(size.width / 2, size.height);
        bar->addChild(top);
    }
    const float firstTab = size.width / 2 - kTabWidth;
    for (int i = 0; i < static_cast<int>(kTabNames.size()); ++i) {
        const int which = i + 1;
        auto* button = CustomButton::create(
            "Transparent-box.png", "Transparent-box.png", "", "",
            [this, which](eng::Node*) {
                if (which != tab_ && !searchOut_) showTab(which);
            },
            "", false);
        if (!button) continue;
        button->setAnimation(false);
        button->setName("tab" + std::to_string(which));
        button->setScale(std::min(kTabWidth / button->contentSize().width, 80 / button->contentSize().height));
        button->setPosition(firstTab + i * kTabWidth, size.height - kBarHeight / 2);
        bar->addChild(button, 2);
        auto* label = Common::makeLabel(kTabNames[i], kBold, 30, button->position(), {255, 255, 255}, 1, false, false,
                                        {0, 0, 0, 255}, {0, 0, 0, 255});
        bar->addChild(label, 3);
        tabLabels_.emplace_back(label);
        if (i < 2) {
            auto* badge = eng::Sprite::create("news/green.png");
            if (!badge) continue;
            badge->setScale(0.42f);
            badge->setPosition(label->position().x + label->contentSize().width / 2 + 30, label->position().y + 18);
            auto* count =
                Common::makeLabel("", kBold, 60, {badge->contentSize().width / 2, badge->contentSize().height / 2},
                                  {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
            count->setName("txt");
            badge->setName(i == 0 ? "chatsBadge" : "requestsBadge");
            badge->addChild(count);
            bar->addChild(badge, 4);
            badges_.emplace_back(badge);
        }
    }
    if (auto* line = eng::Sprite::create("friendsLayer/tabLine.png")) {
        line->setPosition(firstTab, size.height - kBarHeight + 8);
        bar->addChild(line, 3);
        selectLine_ = line;
    }
    if (auto* close = CustomButton::create(
            "friendsLayer/close.png", "friendsLayer/close.png", "", "", [this](eng::Node*) { removeLayer(); }, "",
            false)) {
        close->setName("btnCross");
        close->setPosition(size.width - 70, size.height - kBarHeight / 2);
        bar->addChild(close, 3);
    }
    if (auto* newChat = CustomButton::create(
            "SGreen-btn.png", "SGreen-btn.png", "SGreen-btn.png", "", [this](eng::Node*) { newChatIconClick(); }, "",
            false)) {
        newChat->setName("btnNewChat");
        newChat->setScale(260 / newChat->contentSize().width);
        newChat->setPosition(150, size.height - kBarHeight / 2);
        newChat->addLabel("NEW CHAT", kBold, 64, {newChat->contentSize().width / 2, newChat->contentSize().height / 2},
                          {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        bar->addChild(newChat, 3);
        newChat_ = newChat;
    }
    if (auto* search = CustomButton::create(
            "chatLayer/search.png", "chatLayer/search.png", "", "", [this](eng::Node*) { openSearch(); }, "", false)) {
        search->setName("btnSearch");
        search->setPosition(size.width - 180, size.height - kBarHeight / 2);
        bar->addChild(search, 3);
        search_ = search;
    }
    createSearchPanel(size);
    updateNotificationTag();
}

void ChatLayer::createSearchPanel(eng::Size size) {
    auto* panel = eng::Node::create();
    panel->setName("searchPanel");
    panel->setContentSize({size.width, kSearchHeight});
    panel->setPosition(0, size.height - kBarHeight - kSearchHeight);
    panel->setVisible(false);
    addChild(panel, 3);
    searchPanel_ = panel;
    if (auto* box = eng::EditBox::create({size.width * 0.6f, 76}, "text_field_bg.png")) {
        box->setName("editbox");
        box->setPosition({size.width / 2, kSearchHeight / 2});
        box->setPlaceholder("Search chats by name or id");
        box->onTextChanged([this](eng::EditBox*, const std::string& text) { updateChatUserList(text); });
        box->onReturn([this](eng::EditBox* typed) { updateChatUserList(typed->text()); });
        panel->addChild(box);
        searchBox_ = box;
    }
    if (auto* cancel = CustomButton::create(
            "friendsLayer/close.png", "friendsLayer/close.png", "", "", [this](eng::Node*) { closeSearch(); }, "",
            false)) {
        cancel->setName("btnCanal");
        cancel->setPosition(size.width * 0.8f + 70, kSearchHeight / 2);
        panel->addChild(cancel);
    }
}

void ChatLayer::openSearch() {
    if (tab_ != kChatsTab || searchOut_ || !searchPanel_) return;
    searchOut_ = true;
    searchPanel_->setVisible(true);
    if (newChat_) newChat_->setVisible(false);
    if (view_) {
        const eng::Size area = view_->contentSize();
        view_->setContentSize({area.width, area.height - kSearchHeight});
    }
    updateChatUserList(searchBox_ ? searchBox_->text() : std::string());
}

void ChatLayer::closeSearch() {
    if (!searchOut_) return;
    // The typed text stays in the box for the next search; the whole list comes afresh.
    searchOut_ = false;
    if (searchPanel_) searchPanel_->setVisible(false);
    showTab(kChatsTab);
}

void ChatLayer::updateChatUserList(const std::string& filter) {
    if (!view_) return;
    std::vector<ChatUser> shown;
    for (const ChatUser& user : users_) {
        if (filter.empty() || Common::checkStringIsAvailable(filter, user.name) ||
            Common::checkStringIsAvailable(filter, user.referralId))
            shown.push_back(user);
    }
    if (shown.empty()) {
        cencelHttpsRequests();
        view_->removeAllChildren();
        rows_.clear();
        return;
    }
    drawRowsOf(shown);
    // The badge counts the rows shown; the next fetch counts them all again.
    int unread = 0;
    for (const ChatUser& user : shown) unread += user.unread;
    Common::totalUnreadChatCounter = unread;
    updateNotificationTag();
}

void ChatLayer::updateNotificationTag() {
    const std::array<int, 2> counts = {Common::totalUnreadChatCounter, Common::totalNotifications};
    for (std::size_t i = 0; i < badges_.size() && i < counts.size(); ++i) {
        if (!badges_[i]) continue;
        badges_[i]->setVisible(counts[i] > 0);
        if (auto* count = badges_[i]->find<eng::Label>("txt"))
            count->setText(counts[i] > 0 ? std::to_string(counts[i]) : std::string());
    }
}

void ChatLayer::showTab(int tab) {
    if (tab == kRequestsTab) return showTabFriendRequestLayer();
    if (tab == kNewsTab) return showTabNewsLayer();
    showTabChatLayer();
}

void ChatLayer::selectTab(int tab) {
    tab_ = tab;
    for (int i = 0; i < static_cast<int>(tabLabels_.size()); ++i) {
        if (tabLabels_[i]) tabLabels_[i]->setTextColor(i + 1 == tab ? kChosen : kOther);
    }
    if (selectLine_ && tab >= 1 && tab - 1 < static_cast<int>(tabLabels_.size()) && tabLabels_[tab - 1]) {
        selectLine_->setPositionX(tabLabels_[tab - 1]->position().x);
    }
}

void ChatLayer::resetLayerData() {
    cencelHttpsRequests();
    if (auto* news = dynamic_cast<NewNewsChatLayer*>(page_.get())) {
        if (eng::Node* area = news->panelArea()) {
            if (auto* gifts = area->child<News_Gift_Panel>(News_Gift_Panel::kNodeName)) gifts->cencelHttpsRequests();
        }
    }
    if (eng::Node* picker = childByName(NewChatLayer::kNodeName)) picker->removeFromParent();
    if (auto* requests = dynamic_cast<FriendsRequestLayer*>(page_.get())) requests->cencelHttpsRequests();
    if (page_) page_->removeFromParent();
    page_ = nullptr;
    view_ = nullptr;
    rows_.clear();
}

eng::Size ChatLayer::pageArea() const {
    return {contentSize().width - 80, contentSize().height - kBarHeight - 30};
}

void ChatLayer::showTabChatLayer() {
    if (searchOut_) return;
    if (newChat_) newChat_->setVisible(true);
    if (search_) search_->setVisible(true);
    selectTab(kChatsTab);
    resetLayerData();
    auto* view = eng::ScrollView::create(pageArea(), eng::ScrollView::Direction::Vertical);
    view->setPosition({40, 15});
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(true);
    addChild(view, 1);
    view_ = view;
    page_ = view;
    showChatList();
    getUsersChatList();
}

void ChatLayer::showTabFriendRequestLayer() {
    if (searchOut_) return;
    if (newChat_) newChat_->setVisible(false);
    if (search_) search_->setVisible(false);
    selectTab(kRequestsTab);
    resetLayerData();
    showRequestLayer();
}

void ChatLayer::showTabNewsLayer() {
    if (searchOut_) return;
    if (newChat_) newChat_->setVisible(false);
    if (search_) search_->setVisible(false);
    selectTab(kNewsTab);
    resetLayerData();
    showNewsLayer();
}

void ChatLayer::showRequestLayer() {
    if (auto* requests = FriendsRequestLayer::create(pageArea(), origin_)) {
        requests->setPosition(40, 15);
        addChild(requests, 1, FriendsRequestLayer::kNodeName);
        page_ = requests;
    }
}

void ChatLayer::showNewsLayer() {
    if (auto* news = NewNewsChatLayer::create(pageArea())) {
        news->setPosition(40, 15);
        addChild(news, 1);
        page_ = news;
    }
}

void ChatLayer::getUsersChatList() {
    ApiFunctions().sendRequestToGetChatUsersList(onReply(this, [this](const eng::HttpResponse& reply) {
        onCompleteGetChatUsersList(ApiFunctions::getResponseDataIntoChar(reply));
    }));
}

void ChatLayer::onCompleteGetChatUsersList(const std::string& body) {
    if (!isAlive_ || !ApiFunctions::checkResponseDataValid(body)) return;
    const auto envelope = eng::Json::parse(body);
    if (!envelope) return;
    const eng::Json users = (*envelope)["result"]["users"];
    users_.clear();
    for (const eng::Json& item : users.elements()) users_.push_back(ChatUser::fromReply(item));
    for (const auto& member : users.members()) users_.push_back(ChatUser::fromReply(member.value));
    int unread = 0;
    for (const ChatUser& user : users_) unread += user.unread;
    Common::totalUnreadChatCounter = unread;
    updateNotificationTag();
    if (tab_ == kChatsTab && !searchOut_) showChatList();
    if (tab_ == kChatsTab && searchOut_) updateChatUserList(searchBox_ ? searchBox_->text() : std::string());
    if (partner_) {
        const Partner partner = *partner_;
        partner_.reset();  // once: closing the conversation fetches the list again
        openConversationWith(partner);
    }
}

void ChatLayer::showChatList() {
    drawRowsOf(users_);
}

void ChatLayer::showFriendChatDetails(ChatFriendCard* row) {
    if (!row) return;
    const std::string token = row->getFriendCardChatUserToken();
    Common::totalUnreadChatCounter = std::max(0, Common::totalUnreadChatCounter - row->getTotalUnreadCount());
    updateNotificationTag();
    openChatWith(token);
}

void ChatLayer::cencelHttpsRequests() {
    for (const auto& row : rows_) {
        if (row && row->pictureRequest() != 0) eng::Http::get().cancel(row->pictureRequest());
    }
}

void ChatLayer::drawRowsOf(const std::vector<ChatUser>& users) {
    if (!view_) return;
    cencelHttpsRequests();
    view_->removeAllChildren();
    rows_.clear();
    const eng::Size area = view_->contentSize();
    if (users.empty()) {
        view_->setInnerContainerSize(area);
        auto* none =
            Common::makeLabel("You don't have any chats.", "Roboto-Medium.ttf", 50, {area.width / 2, area.height / 2},
                              {201, 201, 205}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        view_->addChild(none);
        return;
    }
    std::vector<std::string> seen;
    for (const ChatUser& user : users) {
        if (std::find(seen.begin(), seen.end(), user.token) != seen.end()) continue;  // a repeat keeps the first
        seen.push_back(user.token);
        auto* row =
            ChatFriendCard::create(area.width, user, [this](ChatFriendCard* card) { showFriendChatDetails(card); });
        if (!row) continue;
        const std::string online = onlineState(user.token);
        if (!online.empty()) row->setUserOnlineStatus(online);
        view_->addChild(row);
        rows_.emplace_back(row);
    }
    resetUserChatList();
    schedule(
        kTicker, [this](float) { updateFriendChatLastTime(); }, 1.0f);
}

void ChatLayer::resetUserChatList() {
    if (!view_) return;
    const eng::Size area = view_->contentSize();
    const float step = ChatFriendCard::kHeight + kRowGap;
    const float inner = std::max(area.height, static_cast<float>(rows_.size()) * step);
    view_->setInnerContainerSize({area.width, inner});
    float y = inner;
    for (const auto& row : rows_) {
        if (!row) continue;
        row->setPosition(area.width / 2, y - ChatFriendCard::kHeight / 2);
        y -= step;
    }
}

void ChatLayer::resetUserChatFriendCard() {
    std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) {
        if (!a || !b) return static_cast<bool>(a) && !b;
        return a->getLastMessageTimeDiff() < b->getLastMessageTimeDiff();
    });
    resetUserChatList();
}

void ChatLayer::updateFriendChatLastTime() {
    for (const auto& row : rows_) {
        if (!row) continue;
        row->refreshTime();
        const bool partner =
            conversation_ && Common::checkStringMatch(conversation_->friendToken(), row->getFriendCardChatUserToken());
        if (partner && row->user().online == "0") conversation_->setStatusLine(lastSeenOf(row->user()));
    }
}

std::vector<ChatFriendCard*> ChatLayer::rows() const {
    std::vector<ChatFriendCard*> shown;
    for (const auto& row : rows_) {
        if (row) shown.push_back(row.get());
    }
    return shown;
}

void ChatLayer::noteIncoming(const std::string& sender, const std::string& message) {
    const auto user = std::find_if(users_.begin(), users_.end(), [&](const ChatUser& u) { return u.token == sender; });
    if (user == users_.end()) {
        if (tab_ == kChatsTab) getUsersChatList();
        return;
    }
    ++Common::totalUnreadChatCounter;
    updateNotificationTag();
    // The data moves whatever the tab shows; rows are laid out only where they show.
    ++user->unread;
    user->message = message;
    user->messageAt = Common::now();
    std::rotate(users_.begin(), user, user + 1);
    const auto row = std::find_if(rows_.begin(), rows_.end(),
                                  [&](const auto& r) { return r && r->getFriendCardChatUserToken() == sender; });
    if (row == rows_.end()) return;
    (*row)->showArrived(message);
    std::rotate(rows_.begin(), row, row + 1);
    resetUserChatList();
}

void ChatLayer::openChatWith(const std::string& partnerToken) {
    if (partnerToken.empty()) return;
    const auto found =
        std::find_if(users_.begin(), users_.end(), [&](const ChatUser& user) { return user.token == partnerToken; });
    Partner partner{partnerToken, {}, partnerToken, {}, {}};
    if (found != users_.end()) {
        partner = {partnerToken,        found->name,        found->sessionId,
                   found->blockedToken, lastSeenOf(*found), found->profileImage};
    }
    openConversationWith(partner);
}

void ChatLayer::openConversationWith(const Partner& partner) {
    if (partner.token.empty()) return;
    if (conversation_) conversation_->removeFromParent();
    conversation_ = nullptr;
    auto* chat = PersonalChatLayer::create(contentSize(), partner.token, partner.name, partner.sessionId,
                                           partner.blockedToken, partner.lastSeen, partner.picture);
    if (!chat) return;
    addChild(chat, kConversationZ);
    conversation_ = chat;
}

void ChatLayer::removePersonalChatLayer() {
    if (conversation_) conversation_->removeFromParent();
    conversation_ = nullptr;
    if (tab_ == kChatsTab) getUsersChatList();
}

void ChatLayer::newChatIconClick() {
    if (tab_ != kChatsTab || childByName(NewChatLayer::kNodeName)) return;
    auto* picker = NewChatLayer::create(contentSize());
    if (!picker) return;
    if (bar_) bar_->setVisible(false);
    if (view_) view_->setVisible(false);
    addChild(picker, kPickerZ);
}

void ChatLayer::showListAgain() {
    if (bar_) bar_->setVisible(true);
    if (view_) view_->setVisible(true);
}

void ChatLayer::removeLayer() {
    NotificationCalculator().getTotalNotification();
    UnreadChatMessageCalculator().getTotalChatCount();
    if (origin_ == 1) {
        if (auto* home = dynamic_cast<HomeScene*>(parent())) home->showContentForPopup();
    } else if (origin_ == 3) {
        if (auto* home = dynamic_cast<HomeScene*>(parent())) home->updateUnreadChatCounter();
        if (auto* table = dynamic_cast<GamePlay*>(parent())) table->updateUnreadChatCounter();
        if (auto* lobby = dynamic_cast<GameTableSelectionScene*>(parent())) lobby->updateUnreadChatCounter();
    }
    if (auto* home = dynamic_cast<HomeScene*>(parent())) home->updateUserInformations();
    cencelHttpsRequests();
    isAlive_ = false;
    removeFromParent();
}

void ChatLayer::giveReward() {
    if (auto* news = dynamic_cast<NewNewsChatLayer*>(page_.get())) {
        if (auto* panel = news->freeChipsPanel()) panel->callBackForRewardCompleted();
    }
}

void ChatLayer::updateUserOnlineStatus(const eng::Json& users) {
    if (!users.isArray()) return;
    for (const eng::Json& status : users.elements()) {
        const std::string id = status["id"].text();
        const std::string state = status["online_status"].text();
        for (ChatUser& user : users_) {
            if (user.token == id) user.online = state;
        }
        for (const auto& row : rows_) {
            if (row && row->getFriendCardChatUserToken() == id) row->setUserOnlineStatus(state);
        }
        if (conversation_ && state == "1" && Common::checkStringMatch(conversation_->friendToken(), id))
            conversation_->setStatusLine("online now");
    }
}

std::string ChatLayer::onlineState(const std::string& partnerToken) const {
    for (const ChatUser& user : users_) {
        if (user.token == partnerToken) return user.online;
    }
    return {};
}

void ChatLayer::refreshChats() {
    if (tab_ == kChatsTab) getUsersChatList();
}
