/*
 * Fills a full-screen panel from a layout file and switches its content between chats, friend
 * requests and news, with one conversation able to lie on top. Conversations fetched by
 * getUsersChatList are kept in users and turned into row cards by drawRowsOf; storedRows holds
 * handles to those cards in display order. A tab change first empties the old content through
 * resetLayerData, then builds the new, and does nothing while the search panel is out. Row taps,
 * incoming messages and new lists alter the app-wide unread counter, and updateNotificationTag
 * then has to run for the badges to follow.
 */
#include "core/chat/ChatLayer.h"

#include <algorithm>
#include <array>

#include "core/chat/NewChatLayer.h"
#include "core/chat/NewNewsChatLayer.h"
#include "core/chat/News_Gift_Panel.h"
#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/MessageBadge.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/UpperHooks.h"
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

constexpr const char* kLayoutFile = "creator/MessagePanel.ccreator";
/// The tab boxes of the bar and their markers, in tab order; the fourth is never shown.
constexpr std::array<std::pair<const char*, const char*>, 4> kTabBoxes = {
    std::pair{"chatBox", "selectChat"}, std::pair{"friendRequestBox", "selectFriendRequest"},
    std::pair{"newsBox", "selectNews"}, std::pair{"feedBox", "selectFeed"}};
constexpr float kRowGap = 12;
// Tab pages are added at depth 1, so a conversation covers them, and the picker in turn covers a
// conversation.
constexpr int kConversationZ = 20;
constexpr int kPickerZ = 10000;
constexpr const char* kTicker = "chat_list_ticker";
constexpr float kBadgeInside = 0.8f;  // of a tab badge's circle, that its count may fill

// The web client's account check cannot see this panel: it hands over the partners' online states through this, for
// the panel over the home, lobby or table scene.
[[maybe_unused]] const bool kChatUsersOnlineSet = [] {
    upperHooks().showChatUsersOnline = [](const eng::Json& chatUsers) {
        eng::Scene* scene = runningHomeLobbyOrTable();
        // The panel is looked up by node name on each call, so states that arrive while no panel
        // is open are dropped.
        if (auto* chat = scene ? dynamic_cast<ChatLayer*>(scene->childByName(ChatLayer::kNodeName)) : nullptr)
            chat->updateUserOnlineStatus(chatUsers);
    };
    // The value itself is unused; initialising the constant is what installs the hook, so
    // upperHooks() must already work during static initialisation.
    return true;
}();

/// The open conversation's status line for a listed partner: a clock time or date from an hour on, else an age.
std::string lastSeenOf(const ChatUser& user) {
    constexpr long kHour = 3600;
    // The online state wins over any recorded time, and a time of 0 gives an empty line. An age of
    // 600 seconds goes to timeCalculator, while 3600 or 5400 goes to getUserLastChat along with
    // the date.
    if (user.online == "1") return "online now";
    if (user.activeAt == 0) return {};
    const long ago = static_cast<long>(Common::now() - user.activeAt);
    return ago >= kHour ? Common::getUserLastChat(ago, user.activeDate) : Common::timeCalculator(ago);
}

}  // namespace

ChatLayer::Partner ChatLayer::Partner::fromRecord(const eng::Json& record) {
    // Fields are filled by position: token, name, sessionId, blockedToken. Reordering the struct's
    // members would silently mix them up here and in openChatWith.
    Partner partner{record["user_token"].text(), Common::descaped(record["name"].text()), record["session_id"].text(),
                    record["is_blocked"].text()};
    // A record without a session id uses the partner's token instead, as openChatWith does for a
    // partner who isn't listed.
    if (partner.sessionId.empty()) partner.sessionId = partner.token;
    partner.picture = record["profile_image"].text();
    // The status line under his name: when he was last about, as the clock or date the list rows use.
    std::string activeDate;
    // momentOf has to run first, because it also fills activeDate, which the next line passes on.
    // A moment of 0 leaves lastSeen empty.
    if (const std::time_t activeAt = ChatUser::momentOf(record["last_active"].text(), &activeDate); activeAt != 0)
        partner.lastSeen = Common::getUserLastChat(static_cast<long>(Common::now() - activeAt), activeDate);
    return partner;
}

ChatLayer* ChatLayer::create(int origin, int tab, std::optional<Partner> partner) {
    auto* layer = make<ChatLayer>();
    // The partner must be in place before init, which may already send the list request whose
    // reply opens his conversation. If the panel starts on another tab, he waits until a list is
    // first fetched.
    layer->partner = std::move(partner);
    if (!layer->init(origin, tab)) return nullptr;
    return layer;
}

bool ChatLayer::init(int newOrigin, int newTab) {
    origin = newOrigin;
    const eng::Size size = eng::Director::get().visibleSize();
    setColors({0x14, 0x11, 0x2b, 255}, {0x1d, 0x19, 0x3d, 255});
    setContentSize(size);
    setName(kNodeName);
    claimAllTouches(this);
    // The back key closes the topmost thing first: the picker, then the conversation, then the
    // panel itself.
    consumeBackKey(this, [this] {
        if (eng::Node* picker = childByName(NewChatLayer::kNodeName)) {
            static_cast<NewChatLayer*>(picker)->removeLayer();
            return;
        }
        if (conversation) return removePersonalChatLayer();
        removeLayer();
    });
    if (!createComponents()) return false;
    // Comes after createComponents because it needs the boxes, markers and list found there. A tab
    // outside 1 to 3, such as 0 or 4, opens the chats.
    showTab(newTab >= kChatsTab && newTab <= kNewsTab ? newTab : kChatsTab);
    return true;
}

bool ChatLayer::createComponents() {
    eng::Node* canvas = adoptCanvas(this, kLayoutFile);
    eng::Node* panel = canvas ? canvas->childByName("MessagePanel") : nullptr;
    eng::Node* newBar = panel ? panel->childByName("topBar") : nullptr;
    eng::Node* chats = panel ? panel->childByName("chatPanel") : nullptr;
    // The bar and the chats panel are the parts the layout must have; without them create returns
    // null. The other parts may be absent, so their handles are tested before use.
    if (!newBar || !chats) return false;
    bar = newBar;
    chatPanel = chats;
    view = chats->child<eng::ScrollView>("scrollview");
    rowTemplate = chats->childByName(ChatFriendCard::kTemplateName);
    pickerPanel = panel->childByName("searchUserPanel");
    if (pickerPanel) pickerPanel->setVisible(false);
    if (rowTemplate) rowTemplate->setVisible(false);
    // Must follow the search for pickerPanel, whose list is stretched together with the chats
    // list.
    fitToDisplay(canvas, chats);
    for (std::size_t i = 0; i < kTabBoxes.size(); ++i) {
        const auto& [boxName, markerName] = kTabBoxes[i];
        boxes[i] = newBar->childByName(boxName);
        markers[i] = newBar->childByName(markerName);
        if (markers[i]) markers[i]->setVisible(false);
        // Tab numbers are the array index plus one, so box 0 is kChatsTab and box 2 is kNewsTab;
        // selectTab relies on the same offset.
        const int newTab = static_cast<int>(i) + 1;
        if (auto* button = boxes[i] ? boxes[i]->child<eng::Button>("btn") : nullptr)
            button->onTap([this, newTab] {
                // Tapping the tab already showing is ignored, which spares a rebuild and a new
                // request.
                if (newTab != tab) showTab(newTab);
            });
    }
    // The feed tab is never offered, nor the news tab's badge.
    if (boxes[3]) boxes[3]->setVisible(false);
    if (eng::Node* newsBadge = boxes[2] ? boxes[2]->childByName("bage") : nullptr) newsBadge->setVisible(false);
    if (auto* close = newBar->child<eng::Button>("btnCross")) close->onTap([this] { removeLayer(); });
    if (auto* newSearch = newBar->child<eng::Button>("btnSearch")) {
        newSearch->onTap([this] { openSearch(); });
        search = newSearch;
    }
    if (auto* button = chats->child<eng::Button>("btnNewChat")) {
        button->onTap([this] { newChatIconClick(); });
        newChat = button;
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
    // With a design of 2000 by 1000 and a window of 1700 by 1000, the scale is 0.85 + 0.05 = 0.9.
    // The canvas is then 1800 wide and placed at x = -50, so 50 units run off each side, and at y
    // = 100, which puts its top at the window's top.
    const float scale = std::min(1.f, window.width / design.width + 0.05f);
    canvas->setScale(scale);
    canvas->setPosition((window.width - design.width * scale) / 2, window.height - design.height * scale);
    // Divided by the scale because the lists are sized in the canvas's own units: in the example
    // above, 100 free window units become about 111. When nothing is gained, the lists keep the
    // layout's size.
    const float gained = (window.height - design.height * scale) / scale;
    if (gained <= 0) return;
    // The picker's list takes the same height as the list of chats.
    for (eng::Node* holder : {chats, pickerPanel.get()}) {
        auto* newView = holder ? holder->child<eng::ScrollView>("scrollview") : nullptr;
        if (!newView) continue;
        newView->setContentSize({newView->contentSize().width, newView->contentSize().height + gained});
        // The view moves down by as much as it grows, so the new space is added at its lower end.
        newView->setPositionY(newView->position().y - gained);
    }
}

void ChatLayer::createSearchPanel(eng::Node* newBar) {
    searchPanel = newBar->childByName("searchPanel");
    if (!searchPanel) return;
    // It waits behind the bar, which it is drawn under, and slides down out of it.
    searchOutAt = searchPanel->position();
    // The tucked-in position is exactly one panel height above the layout's position.
    searchInAt = {searchOutAt.x, searchOutAt.y + searchPanel->contentSize().height};
    searchPanel->setLocalZ(-1);
    searchPanel->setPosition(searchInAt);
    searchPanel->setVisible(false);
    if (auto* box = searchPanel->child<eng::EditBox>("editbox")) {
        box->setReturnType(eng::EditBox::ReturnType::Search);
        box->onTextChanged([this](eng::EditBox*, const std::string& text) { updateChatUserList(text); });
        box->onReturn([this](eng::EditBox* typed) { updateChatUserList(typed->text()); });
        searchBox = box;
    }
    if (auto* cancel = searchPanel->child<eng::Button>("btnCanal")) cancel->onTap([this] { closeSearch(); });
}

void ChatLayer::slideSearchPanel(eng::Vec2 to, std::function<void()> done) {
    searchPanel->stopActions();
    // Callers must make sure searchPanel exists. Stopping the running actions also drops the
    // earlier slide's done, so closing twice in quick succession runs searchPanelIn once and the
    // list gets its height back once. The handle keeps done, which uses the layer, from running
    // after the layer is gone.
    searchPanel->run(
        eng::sequence(eng::moveTo(kSearchSlideSeconds, to), eng::call([held = eng::Handle<ChatLayer>(this), done] {
                          if (held && done) done();
                      })));
}

void ChatLayer::openSearch() {
    if (tab != kChatsTab || !searchPanel) return;
    searchPanel->setVisible(true);
    if (newChat) newChat->setVisible(false);
    // A second call while the panel is out stops here; otherwise the list would lose the panel's
    // height again. With a panel of 120, a list of 700 becomes 580 once.
    if (searchOut) return;
    searchOut = true;
    slideSearchPanel(searchOutAt, nullptr);
    if (view) {
        const eng::Size area = view->contentSize();
        view->setContentSize({area.width, area.height - searchPanel->contentSize().height});
    }
    // Text left in the box from an earlier search filters the rows at once.
    updateChatUserList(searchBox ? searchBox->text() : std::string());
}

void ChatLayer::closeSearch() {
    if (!searchOut || !searchPanel) return;
    // The typed text stays in the box for the next search; the whole list comes afresh once the panel is in.
    slideSearchPanel(searchInAt, [this] {
        // searchPanelIn has to come first: it clears searchOut, and showTab would do nothing while
        // that is set. Until the slide ends the flag stays set, so the tabs remain locked.
        searchPanelIn();
        showTab(kChatsTab);
    });
}

void ChatLayer::searchPanelIn() {
    searchOut = false;
    if (!searchPanel) return;
    // Behind the bar it would still take the touches meant for the tabs.
    searchPanel->setVisible(false);
    if (view) {
        const eng::Size area = view->contentSize();
        // Gives back exactly what openSearch took, so the two must change together.
        view->setContentSize({area.width, area.height + searchPanel->contentSize().height});
    }
}

void ChatLayer::updateChatUserList(const std::string& filter) {
    if (!view) return;
    std::vector<ChatUser> shown;
    for (const ChatUser& user : users) {
        if (filter.empty() || Common::checkStringIsAvailable(filter, user.name) ||
            Common::checkStringIsAvailable(filter, user.referralId))
            shown.push_back(user);
    }
    // No match leaves the list blank, without the "You don't have any chats." text that drawRowsOf
    // would show, and the unread counter keeps its last value.
    if (shown.empty()) {
        cencelHttpsRequests();
        view->removeAllChildren();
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
    // The index matches boxes, so the two counters belong to the chats and friend request tabs.
    const std::array<int, 2> counts = {Common::totalUnreadChatCounter, Common::totalNotifications};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        eng::Node* badge = boxes[i] ? boxes[i]->childByName("bage") : nullptr;
        if (!badge) continue;
        badge->setVisible(counts[i] > 0);
        if (auto* count = badge->child<eng::Label>("txt")) {
            // Beyond 99 it says "99+" as every badge does, shrunk to stay inside the circle.
            const eng::Size circle = badge->contentSize();
            count->setDimensions({kBadgeInside * circle.width, kBadgeInside * circle.height});
            count->setMaxLines(1);
            count->setOverflow(eng::Overflow::Shrink);
            count->setText(counts[i] > 0 ? badgeText(counts[i]) : std::string());
        }
    }
}

void ChatLayer::showTab(int newTab) {
    if (newTab == kRequestsTab) return showTabFriendRequestLayer();
    if (newTab == kNewsTab) return showTabNewsLayer();
    showTabChatLayer();
}

void ChatLayer::selectTab(int newTab) {
    // Sets the current tab and its look, but no content; the showTab methods follow it with
    // resetLayerData and the new page.
    tab = newTab;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const bool chosen = static_cast<int>(i) + 1 == newTab;
        if (boxes[i]) {
            if (eng::Node* lit = boxes[i]->childByName("txtSelected")) lit->setVisible(chosen);
            if (eng::Node* plain = boxes[i]->childByName("txtDeselected")) plain->setVisible(!chosen);
        }
        if (markers[i]) markers[i]->setVisible(chosen);
    }
}

void ChatLayer::resetLayerData() {
    // Cancelling comes before removal throughout this method, because the requests are reached
    // through the rows and the page that are about to go.
    cencelHttpsRequests();
    if (auto* news = dynamic_cast<NewNewsChatLayer*>(page.get())) {
        if (eng::Node* area = news->panelArea()) {
            if (auto* gifts = area->child<News_Gift_Panel>(News_Gift_Panel::kNodeName)) gifts->cencelHttpsRequests();
        }
    }
    if (eng::Node* picker = childByName(NewChatLayer::kNodeName)) picker->removeFromParent();
    if (auto* requests = dynamic_cast<FriendsRequestLayer*>(page.get())) requests->cencelHttpsRequests();
    if (page) page->removeFromParent();
    page = nullptr;
    if (view) {
        view->removeAllChildren();
        view->setVisible(false);
    }
    storedRows.clear();
}

eng::Size ChatLayer::pageArea() const {
    // Under the tab bar, as wide as the list of chats.
    const float top = bar ? bar->worldBox().origin.y - worldBox().origin.y : contentSize().height;
    // The width leaves 40 on each side and the height 15 below and above, matching the position
    // (40, 15) the pages are given. If the bar's lower edge is at 900 in this layer and the layer
    // is 1700 wide, a page gets 1620 by 870.
    return {contentSize().width - 80, top - 30};
}

void ChatLayer::showTabChatLayer() {
    if (searchOut) return;
    if (newChat) newChat->setVisible(true);
    if (search) search->setVisible(true);
    selectTab(kChatsTab);
    resetLayerData();
    // resetLayerData has just hidden the list. The conversations already held are drawn right
    // away, and the reply to the request below redraws them.
    if (view) view->setVisible(true);
    showChatList();
    getUsersChatList();
}

void ChatLayer::showTabFriendRequestLayer() {
    if (searchOut) return;
    if (newChat) newChat->setVisible(false);
    if (search) search->setVisible(false);
    selectTab(kRequestsTab);
    // The old page must go before showRequestLayer stores the new one in page, or the handle to
    // the old page would be lost while it still shows.
    resetLayerData();
    showRequestLayer();
}

void ChatLayer::showTabNewsLayer() {
    if (searchOut) return;
    if (newChat) newChat->setVisible(false);
    if (search) search->setVisible(false);
    selectTab(kNewsTab);
    resetLayerData();
    showNewsLayer();
}

void ChatLayer::showRequestLayer() {
    if (auto* requests = FriendsRequestLayer::create(pageArea(), origin)) {
        requests->setPosition(40, 15);
        addChild(requests, 1, FriendsRequestLayer::kNodeName);
        page = requests;
    }
}

void ChatLayer::showNewsLayer() {
    if (auto* news = NewNewsChatLayer::create(pageArea())) {
        news->setPosition(40, 15);
        addChild(news, 1);
        page = news;
    }
}

void ChatLayer::getUsersChatList() {
    ApiFunctions().sendRequestToGetChatUsersList(
        onResult(this, [this](const eng::Json& result) { onCompleteGetChatUsersList(result); }));
}

void ChatLayer::onCompleteGetChatUsersList(const eng::Json& result) {
    const eng::Json newUsers = result["users"];
    // The reply replaces the whole list, so unread counts, messages and online states noted on the
    // old entries since the last fetch go with them.
    users.clear();
    // The two loops take the conversations from either an array or an object, whichever form the
    // reply has.
    for (const eng::Json& item : newUsers.elements()) users.push_back(ChatUser::fromReply(item));
    for (const auto& member : newUsers.members()) users.push_back(ChatUser::fromReply(member.value));
    std::int64_t unread = 0;
    for (const ChatUser& user : users) unread = chips::add(unread, user.unread);
    Common::totalUnreadChatCounter = chips::count(unread);
    updateNotificationTag();
    // With the search out, the typed filter is applied to the new list, and the counter then
    // covers the matching rows. On the other tabs just the data and badges change.
    if (tab == kChatsTab && !searchOut) showChatList();
    if (tab == kChatsTab && searchOut) updateChatUserList(searchBox ? searchBox->text() : std::string());
    if (partner) {
        // Copied because openConversationWith takes a reference, and a reference into partner
        // would dangle after the reset.
        const Partner newPartner = *partner;
        partner.reset();  // once: closing the conversation fetches the list again
        openConversationWith(newPartner);
    }
}

void ChatLayer::showChatList() {
    drawRowsOf(users);
}

void ChatLayer::showFriendChatDetails(ChatFriendCard* row) {
    if (!row) return;
    // A copy: redrawing the badges may end the row.
    const std::string token = row->getFriendCardChatUserToken();  // NOLINT(performance-unnecessary-copy-initialization)
    // Held at 0 because a row can count more than the total does: a total of 3 and a row of 5 give
    // 0, not -2.
    Common::totalUnreadChatCounter = std::max(0, Common::totalUnreadChatCounter - row->getTotalUnreadCount());
    updateNotificationTag();
    openChatWith(token);
}

void ChatLayer::cencelHttpsRequests() {
    for (const auto& row : storedRows) {
        // A request number of 0 means the row has no download to cancel. Call this while the rows
        // still exist, before they are removed or storedRows is cleared.
        if (row && row->pictureRequest() != 0) eng::Http::get().cancel(row->pictureRequest());
    }
}

void ChatLayer::drawRowsOf(const std::vector<ChatUser>& newUsers) {
    if (!view) return;
    cencelHttpsRequests();
    view->removeAllChildren();
    storedRows.clear();
    const eng::Size area = view->contentSize();
    if (newUsers.empty()) {
        // Shrinks the scroll range back to the visible area, so the text sits in its middle even
        // after a long list.
        view->setInnerContainerSize(area);
        auto* none =
            Common::makeLabel("You don't have any chats.", "Roboto-Medium.ttf", 50, {area.width / 2, area.height / 2},
                              {201, 201, 205}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        view->addChild(none);
        return;
    }
    std::vector<std::string> seen;
    for (const ChatUser& user : newUsers) {
        // Tokens A, B, A therefore give two rows. users itself keeps the repeat.
        if (std::find(seen.begin(), seen.end(), user.token) != seen.end()) continue;  // a repeat keeps the first
        seen.push_back(user.token);
        auto* row = ChatFriendCard::create(rowTemplate.get(), user,
                                           [this](ChatFriendCard* card) { showFriendChatDetails(card); });
        if (!row) continue;
        const std::string online = onlineState(user.token);
        if (!online.empty()) row->setUserOnlineStatus(online);
        view->addChild(row);
        storedRows.emplace_back(row);
    }
    // Runs once the rows are complete, since their positions depend on how many there are.
    resetUserChatList();
    schedule(
        kTicker, [this](float) { updateFriendChatLastTime(); }, 1.0f);
}

void ChatLayer::resetUserChatList() {
    if (!view) return;
    const eng::Size area = view->contentSize();
    const float height = rowTemplate ? rowTemplate->contentSize().height : 0;
    const float step = height + kRowGap;
    // A row height of 150 gives a step of 162, so five rows need 810. In a view 700 high the first
    // centre lies at 735 and the next at 573. Two rows need less than the view, so inner stays 700
    // and the first sits at 625, still at the top.
    const float inner = std::max(area.height, static_cast<float>(storedRows.size()) * step);
    view->setInnerContainerSize({area.width, inner});
    float y = inner;
    for (const auto& row : storedRows) {
        if (!row) continue;
        row->setPosition(area.width / 2, y - height / 2);
        y -= step;
    }
}

void ChatLayer::resetUserChatFriendCard() {
    std::stable_sort(storedRows.begin(), storedRows.end(), [](const auto& a, const auto& b) {
        // Handles whose row has ended go behind the live ones, and two such handles count as
        // equal, which keeps the ordering valid for the sort. The order of users is not touched,
        // so the next showChatList returns to it.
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
            conversation && Common::checkStringMatch(conversation->friendToken(), row->getFriendCardChatUserToken());
        // The flag means that this row belongs to the open conversation. The state has to be "0"
        // for the line to be rewritten, so "online now" isn't replaced by an age while the row
        // says "1".
        if (newPartner && row->user().online == "0") conversation->setStatusLine(lastSeenOf(row->user()));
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
    const auto user = std::find_if(users.begin(), users.end(), [&](const ChatUser& u) { return u.token == sender; });
    if (user == users.end()) {
        // A sender who isn't listed has no entry to count on. On another tab nothing is fetched,
        // as opening the chats tab asks for the list anyway.
        if (tab == kChatsTab) getUsersChatList();
        return;
    }
    // The server's counts may already stand at the largest a count holds.
    Common::totalUnreadChatCounter = chips::count(std::int64_t{Common::totalUnreadChatCounter} + 1);
    updateNotificationTag();
    // The data moves whatever the tab shows; rows are laid out only where they show.
    user->unread = chips::count(std::int64_t{user->unread} + 1);
    user->message = message;
    user->messageAt = Common::now();
    // Moves his entry to the front and keeps the others in order: A, B, C with a message from C
    // becomes C, A, B. The fields are set before this, because afterwards the iterator points at a
    // different partner.
    std::rotate(users.begin(), user, user + 1);
    const auto row = std::find_if(storedRows.begin(), storedRows.end(),
                                  [&](const auto& r) { return r && r->getFriendCardChatUserToken() == sender; });
    // There is no row when another tab shows or the search has filtered him out; his entry in
    // users is already up to date.
    if (row == storedRows.end()) return;
    (*row)->showArrived(message);
    std::rotate(storedRows.begin(), row, row + 1);
    resetUserChatList();
}

void ChatLayer::openChatWith(const std::string& partnerToken) {
    if (partnerToken.empty()) return;
    const auto found =
        std::find_if(users.begin(), users.end(), [&](const ChatUser& user) { return user.token == partnerToken; });
    // For a partner who isn't in users, the token also serves as the session id, and the name,
    // status line and picture stay empty.
    Partner newPartner{partnerToken, {}, partnerToken, {}, {}};
    if (found != users.end()) {
        newPartner = {partnerToken,        found->name,        found->sessionId,
                      found->blockedToken, lastSeenOf(*found), found->profileImage};
    }
    openConversationWith(newPartner);
}

void ChatLayer::openConversationWith(const Partner& newPartner) {
    if (newPartner.token.empty()) return;
    // The old conversation goes before the new one is made, so two never overlap; if create fails,
    // none is open.
    if (conversation) conversation->removeFromParent();
    conversation = nullptr;
    auto* chat = PersonalChatLayer::create(contentSize(), newPartner.token, newPartner.name, newPartner.sessionId,
                                           newPartner.blockedToken, newPartner.lastSeen, newPartner.picture);
    if (!chat) return;
    addChild(chat, kConversationZ);
    conversation = chat;
}

void ChatLayer::removePersonalChatLayer() {
    if (conversation) conversation->removeFromParent();
    conversation = nullptr;
    // Fetched again so the rows catch up with what happened during the conversation.
    if (tab == kChatsTab) getUsersChatList();
}

void ChatLayer::newChatIconClick() {
    if (tab != kChatsTab || childByName(NewChatLayer::kNodeName)) return;
    auto* picker = NewChatLayer::create(contentSize(), pickerPanel.get(), rowTemplate.get());
    if (!picker) return;
    // The picker works in pickerPanel, a part of the same layout, so the bar and the list make way
    // for it. showListAgain reverses these three switches.
    if (bar) bar->setVisible(false);
    if (chatPanel) chatPanel->setVisible(false);
    pickerPanel->setVisible(true);
    addChild(picker, kPickerZ);
}

void ChatLayer::showListAgain() {
    if (bar) bar->setVisible(true);
    if (chatPanel) chatPanel->setVisible(true);
    if (pickerPanel) pickerPanel->setVisible(false);
}

void ChatLayer::removeLayer() {
    NotificationCalculator().getTotalNotification();
    UnreadChatMessageCalculator().getTotalChatCount();
    if (origin == 1) {
        if (auto* home = dynamic_cast<HomeScene*>(parent())) home->showContentForPopup(this);
    } else if (origin == 3) {
        redrawMessageBadgeOf(parent());
    }
    if (auto* home = dynamic_cast<HomeScene*>(parent())) home->updateUserInformations();
    cencelHttpsRequests();
    // Last, because the steps above still need parent() and the rows, and the layer may be
    // destroyed once it is removed.
    removeFromParent();
}

void ChatLayer::giveReward() {
    // Takes effect just while the news page is open with its free chips panel; otherwise the cast
    // or the panel is null and the call does nothing.
    if (auto* news = dynamic_cast<NewNewsChatLayer*>(page.get())) {
        if (auto* panel = news->freeChipsPanel()) panel->callBackForRewardCompleted();
    }
}

void ChatLayer::updateUserOnlineStatus(const eng::Json& newUsers) {
    if (!newUsers.isArray()) return;
    for (const eng::Json& status : newUsers.elements()) {
        const std::string id = status["id"].text();
        const std::string state = status["online_status"].text();
        // Goes on after a match because users may hold the same token twice. The state is stored
        // here as well as on the rows, so a redraw from users keeps it.
        for (ChatUser& user : users) {
            if (user.token == id) user.online = state;
        }
        for (const auto& row : storedRows) {
            if (row && row->getFriendCardChatUserToken() == id) row->setUserOnlineStatus(state);
        }
        // Writes the line for state "1" alone; for "0" updateFriendChatLastTime puts in the
        // last-seen text.
        if (conversation && state == "1" && Common::checkStringMatch(conversation->friendToken(), id))
            conversation->setStatusLine("online now");
    }
}

std::string ChatLayer::onlineState(const std::string& partnerToken) const {
    for (const ChatUser& user : users) {
        if (user.token == partnerToken) return user.online;
    }
    // Empty for a partner who isn't listed; drawRowsOf takes that as no state to set.
    return {};
}

void ChatLayer::refreshChats() {
    if (tab == kChatsTab) getUsersChatList();
}
