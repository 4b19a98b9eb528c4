#include "core/chat/ChatLayer.h"

#include <algorithm>
#include <array>

#include "core/chat/NewChatLayer.h"
#include "core/chat/NewNewsChatLayer.h"
#include "core/chat/News_Gift_Panel.h"
#include "core/common/Chips.h"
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
#include "engine/action/Action.h"
#include "engine/io/Http.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kBold = "Roboto-Bold.ttf";
constexpr const char* kLayoutFile = "creator/MessagePanel.ccreator";
/// The tab boxes of the bar and their markers, in tab order; the fourth is never shown.
constexpr std::array<std::pair<const char*, const char*>, 4> kTabBoxes = {
    std::pair{"chatBox", "selectChat"}, std::pair{"friendRequestBox", "selectFriendRequest"},
    std::pair{"newsBox", "selectNews"}, std::pair{"feedBox", "selectFeed"}};
constexpr float kRowGap = 12;
constexpr int kConversationZ = 20;
constexpr int kPickerZ = 10000;
constexpr const char* kTicker = "chat_list_ticker";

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
    // The status line under his name: when he was last about, as the clock or date the list rows use.
    std::string activeDate;
    if (const std::time_t activeAt = ChatUser::momentOf(record["last_active"].text(), &activeDate); activeAt != 0)
        partner.lastSeen = Common::getUserLastChat(static_cast<long>(Common::now() - activeAt), activeDate);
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

bool ChatLayer::init(int newOrigin, int newTab) {
    origin_ = newOrigin;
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
    if (!createComponents()) return false;
    showTab(newTab >= kChatsTab && newTab <= kNewsTab ? newTab : kChatsTab);
    return true;
}

bool ChatLayer::createComponents() {
    eng::Node* canvas = adoptCanvas(this, kLayoutFile);
    eng::Node* panel = canvas ? canvas->childByName("MessagePanel") : nullptr;
    eng::Node* newBar = panel ? panel->childByName("topBar") : nullptr;
    eng::Node* chats = panel ? panel->childByName("chatPanel") : nullptr;
    if (!newBar || !chats) return false;
    bar_ = newBar;
    chatPanel_ = chats;
    view_ = chats->child<eng::ScrollView>("scrollview");
    rowTemplate_ = chats->childByName(ChatFriendCard::kTemplateName);
    pickerPanel_ = panel->childByName("searchUserPanel");
    if (pickerPanel_) pickerPanel_->setVisible(false);
    if (rowTemplate_) rowTemplate_->setVisible(false);
    fitToDisplay(canvas, chats);
    for (std::size_t i = 0; i < kTabBoxes.size(); ++i) {
        const auto& [boxName, markerName] = kTabBoxes[i];
        boxes_[i] = newBar->childByName(boxName);
        markers_[i] = newBar->childByName(markerName);
        if (markers_[i]) markers_[i]->setVisible(false);
        const int newTab = static_cast<int>(i) + 1;
        if (auto* button = boxes_[i] ? boxes_[i]->child<eng::Button>("btn") : nullptr)
            button->onTap([this, newTab] {
                if (newTab != tab_) showTab(newTab);
            });
    }
    // The feed tab is never offered, nor the news tab's badge.
    if (boxes_[3]) boxes_[3]->setVisible(false);
    if (eng::Node* newsBadge = boxes_[2] ? boxes_[2]->childByName("bage") : nullptr) newsBadge->setVisible(false);
    if (auto* close = newBar->child<eng::Button>("btnCross")) close->onTap([this] { removeLayer(); });
    if (auto* newSearch = newBar->child<eng::Button>("btnSearch")) {
        newSearch->onTap([this] { openSearch(); });
        search_ = newSearch;
    }
    if (auto* button = chats->child<eng::Button>("btnNewChat")) {
        button->onTap([this] { newChatIconClick(); });
        newChat_ = button;
    }
    createSearchPanel(newBar);
    updateNotificationTag();
    return true;
}

void ChatLayer::fitToDisplay(eng::Node* canvas, eng::Node* chats) {
    // Narrower displays show the panel a little smaller, its bar at the top; the list takes the height gained.
    const eng::Size window = contentSize();
    const eng::Size design = canvas->contentSize();
    if (design.width <= 0) return;
    const float scale = std::min(1.f, window.width / design.width + 0.05f);
    canvas->setScale(scale);
    canvas->setPosition((window.width - design.width * scale) / 2, window.height - design.height * scale);
    const float gained = (window.height - design.height * scale) / scale;
    if (gained <= 0) return;
    // The picker's list takes the same height as the list of chats.
    for (eng::Node* holder : {chats, pickerPanel_.get()}) {
        auto* newView = holder ? holder->child<eng::ScrollView>("scrollview") : nullptr;
        if (!newView) continue;
        newView->setContentSize({newView->contentSize().width, newView->contentSize().height + gained});
        newView->setPositionY(newView->position().y - gained);
    }
}

void ChatLayer::createSearchPanel(eng::Node* newBar) {
    searchPanel_ = newBar->childByName("searchPanel");
    if (!searchPanel_) return;
    // It waits behind the bar, which it is drawn under, and slides down out of it.
    searchOutAt_ = searchPanel_->position();
    searchInAt_ = {searchOutAt_.x, searchOutAt_.y + searchPanel_->contentSize().height};
    searchPanel_->setLocalZ(-1);
    searchPanel_->setPosition(searchInAt_);
    searchPanel_->setVisible(false);
    if (auto* box = searchPanel_->child<eng::EditBox>("editbox")) {
        box->setReturnType(eng::EditBox::ReturnType::Search);
        box->onTextChanged([this](eng::EditBox*, const std::string& text) { updateChatUserList(text); });
        box->onReturn([this](eng::EditBox* typed) { updateChatUserList(typed->text()); });
        searchBox_ = box;
    }
    if (auto* cancel = searchPanel_->child<eng::Button>("btnCanal")) cancel->onTap([this] { closeSearch(); });
}

void ChatLayer::slideSearchPanel(eng::Vec2 to, std::function<void()> done) {
    searchPanel_->stopActions();
    searchPanel_->run(
        eng::sequence(eng::moveTo(kSearchSlideSeconds, to), eng::call([held = eng::Handle<ChatLayer>(this), done] {
                          if (held && done) done();
                      })));
}

void ChatLayer::openSearch() {
    if (tab_ != kChatsTab || !searchPanel_) return;
    searchPanel_->setVisible(true);
    if (newChat_) newChat_->setVisible(false);
    if (searchOut_) return;
    searchOut_ = true;
    slideSearchPanel(searchOutAt_, nullptr);
    if (view_) {
        const eng::Size area = view_->contentSize();
        view_->setContentSize({area.width, area.height - searchPanel_->contentSize().height});
    }
    updateChatUserList(searchBox_ ? searchBox_->text() : std::string());
}

void ChatLayer::closeSearch() {
    if (!searchOut_ || !searchPanel_) return;
    // The typed text stays in the box for the next search; the whole list comes afresh once the panel is in.
    slideSearchPanel(searchInAt_, [this] {
        searchPanelIn();
        showTab(kChatsTab);
    });
}

void ChatLayer::searchPanelIn() {
    searchOut_ = false;
    if (!searchPanel_) return;
    // Behind the bar it would still take the touches meant for the tabs.
    searchPanel_->setVisible(false);
    if (view_) {
        const eng::Size area = view_->contentSize();
        view_->setContentSize({area.width, area.height + searchPanel_->contentSize().height});
    }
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
        storedRows.clear();
        return;
    }
    drawRowsOf(shown);
    // The badge counts the rows shown; the next fetch counts them all again.
    std::int64_t unread = 0;
    for (const ChatUser& user : shown) unread = chips::add(unread, user.unread);
    Common::totalUnreadChatCounter = chips::count(unread);
    updateNotificationTag();
}

void ChatLayer::updateNotificationTag() {
    const std::array<int, 2> counts = {Common::totalUnreadChatCounter, Common::totalNotifications};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        eng::Node* badge = boxes_[i] ? boxes_[i]->childByName("bage") : nullptr;
        if (!badge) continue;
        badge->setVisible(counts[i] > 0);
        if (auto* count = badge->child<eng::Label>("txt"))
            count->setText(counts[i] > 0 ? std::to_string(counts[i]) : std::string());
    }
}

void ChatLayer::showTab(int newTab) {
    if (newTab == kRequestsTab) return showTabFriendRequestLayer();
    if (newTab == kNewsTab) return showTabNewsLayer();
    showTabChatLayer();
}

void ChatLayer::selectTab(int newTab) {
    tab_ = newTab;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const bool chosen = static_cast<int>(i) + 1 == newTab;
        if (boxes_[i]) {
            if (eng::Node* lit = boxes_[i]->childByName("txtSelected")) lit->setVisible(chosen);
            if (eng::Node* plain = boxes_[i]->childByName("txtDeselected")) plain->setVisible(!chosen);
        }
        if (markers_[i]) markers_[i]->setVisible(chosen);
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
    if (view_) {
        view_->removeAllChildren();
        view_->setVisible(false);
    }
    storedRows.clear();
}

eng::Size ChatLayer::pageArea() const {
    // Under the tab bar, as wide as the list of chats.
    const float top = bar_ ? bar_->worldBox().origin.y - worldBox().origin.y : contentSize().height;
    return {contentSize().width - 80, top - 30};
}

void ChatLayer::showTabChatLayer() {
    if (searchOut_) return;
    if (newChat_) newChat_->setVisible(true);
    if (search_) search_->setVisible(true);
    selectTab(kChatsTab);
    resetLayerData();
    if (view_) view_->setVisible(true);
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
    const eng::Json newUsers = (*envelope)["result"]["users"];
    users_.clear();
    for (const eng::Json& item : newUsers.elements()) users_.push_back(ChatUser::fromReply(item));
    for (const auto& member : newUsers.members()) users_.push_back(ChatUser::fromReply(member.value));
    std::int64_t unread = 0;
    for (const ChatUser& user : users_) unread = chips::add(unread, user.unread);
    Common::totalUnreadChatCounter = chips::count(unread);
    updateNotificationTag();
    if (tab_ == kChatsTab && !searchOut_) showChatList();
    if (tab_ == kChatsTab && searchOut_) updateChatUserList(searchBox_ ? searchBox_->text() : std::string());
    if (partner_) {
        const Partner newPartner = *partner_;
        partner_.reset();  // once: closing the conversation fetches the list again
        openConversationWith(newPartner);
    }
}

void ChatLayer::showChatList() {
    drawRowsOf(users_);
}

void ChatLayer::showFriendChatDetails(ChatFriendCard* row) {
    if (!row) return;
    // A copy: redrawing the badges may end the row.
    const std::string token = row->getFriendCardChatUserToken();  // NOLINT(performance-unnecessary-copy-initialization)
    Common::totalUnreadChatCounter = std::max(0, Common::totalUnreadChatCounter - row->getTotalUnreadCount());
    updateNotificationTag();
    openChatWith(token);
}

void ChatLayer::cencelHttpsRequests() {
    for (const auto& row : storedRows) {
        if (row && row->pictureRequest() != 0) eng::Http::get().cancel(row->pictureRequest());
    }
}

void ChatLayer::drawRowsOf(const std::vector<ChatUser>& newUsers) {
    if (!view_) return;
    cencelHttpsRequests();
    view_->removeAllChildren();
    storedRows.clear();
    const eng::Size area = view_->contentSize();
    if (newUsers.empty()) {
        view_->setInnerContainerSize(area);
        auto* none =
            Common::makeLabel("You don't have any chats.", "Roboto-Medium.ttf", 50, {area.width / 2, area.height / 2},
                              {201, 201, 205}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        view_->addChild(none);
        return;
    }
    std::vector<std::string> seen;
    for (const ChatUser& user : newUsers) {
        if (std::find(seen.begin(), seen.end(), user.token) != seen.end()) continue;  // a repeat keeps the first
        seen.push_back(user.token);
        auto* row = ChatFriendCard::create(rowTemplate_.get(), user,
                                           [this](ChatFriendCard* card) { showFriendChatDetails(card); });
        if (!row) continue;
        const std::string online = onlineState(user.token);
        if (!online.empty()) row->setUserOnlineStatus(online);
        view_->addChild(row);
        storedRows.emplace_back(row);
    }
    resetUserChatList();
    schedule(
        kTicker, [this](float) { updateFriendChatLastTime(); }, 1.0f);
}

void ChatLayer::resetUserChatList() {
    if (!view_) return;
    const eng::Size area = view_->contentSize();
    const float height = rowTemplate_ ? rowTemplate_->contentSize().height : 0;
    const float step = height + kRowGap;
    const float inner = std::max(area.height, static_cast<float>(storedRows.size()) * step);
    view_->setInnerContainerSize({area.width, inner});
    float y = inner;
    for (const auto& row : storedRows) {
        if (!row) continue;
        row->setPosition(area.width / 2, y - height / 2);
        y -= step;
    }
}

void ChatLayer::resetUserChatFriendCard() {
    std::stable_sort(storedRows.begin(), storedRows.end(), [](const auto& a, const auto& b) {
        if (!a || !b) return static_cast<bool>(a) && !b;
        return a->getLastMessageTimeDiff() < b->getLastMessageTimeDiff();
    });
    resetUserChatList();
}

void ChatLayer::updateFriendChatLastTime() {
    for (const auto& row : storedRows) {
        if (!row) continue;
        row->refreshTime();
        const bool newPartner =
            conversation_ && Common::checkStringMatch(conversation_->friendToken(), row->getFriendCardChatUserToken());
        if (newPartner && row->user().online == "0") conversation_->setStatusLine(lastSeenOf(row->user()));
    }
}

std::vector<ChatFriendCard*> ChatLayer::rows() const {
    std::vector<ChatFriendCard*> shown;
    for (const auto& row : storedRows) {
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
    const auto row = std::find_if(storedRows.begin(), storedRows.end(),
                                  [&](const auto& r) { return r && r->getFriendCardChatUserToken() == sender; });
    if (row == storedRows.end()) return;
    (*row)->showArrived(message);
    std::rotate(storedRows.begin(), row, row + 1);
    resetUserChatList();
}

void ChatLayer::openChatWith(const std::string& partnerToken) {
    if (partnerToken.empty()) return;
    const auto found =
        std::find_if(users_.begin(), users_.end(), [&](const ChatUser& user) { return user.token == partnerToken; });
    Partner newPartner{partnerToken, {}, partnerToken, {}, {}};
    if (found != users_.end()) {
        newPartner = {partnerToken,        found->name,        found->sessionId,
                      found->blockedToken, lastSeenOf(*found), found->profileImage};
    }
    openConversationWith(newPartner);
}

void ChatLayer::openConversationWith(const Partner& newPartner) {
    if (newPartner.token.empty()) return;
    if (conversation_) conversation_->removeFromParent();
    conversation_ = nullptr;
    auto* chat = PersonalChatLayer::create(contentSize(), newPartner.token, newPartner.name, newPartner.sessionId,
                                           newPartner.blockedToken, newPartner.lastSeen, newPartner.picture);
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
    auto* picker = NewChatLayer::create(contentSize(), pickerPanel_.get(), rowTemplate_.get());
    if (!picker) return;
    if (bar_) bar_->setVisible(false);
    if (chatPanel_) chatPanel_->setVisible(false);
    pickerPanel_->setVisible(true);
    addChild(picker, kPickerZ);
}

void ChatLayer::showListAgain() {
    if (bar_) bar_->setVisible(true);
    if (chatPanel_) chatPanel_->setVisible(true);
    if (pickerPanel_) pickerPanel_->setVisible(false);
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

void ChatLayer::updateUserOnlineStatus(const eng::Json& newUsers) {
    if (!newUsers.isArray()) return;
    for (const eng::Json& status : newUsers.elements()) {
        const std::string id = status["id"].text();
        const std::string state = status["online_status"].text();
        for (ChatUser& user : users_) {
            if (user.token == id) user.online = state;
        }
        for (const auto& row : storedRows) {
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
