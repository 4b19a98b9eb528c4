#include "core/chat/ChatLayer.h"

#include <algorithm>
#include <array>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/economy/FreeChipsPanel.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "core/social/FriendsRequestLayer.h"
#include "engine/io/Http.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kBold = "Roboto-Bold.ttf";
constexpr std::array<const char*, 3> kTabNames = {"CHATS", "REQUESTS", "NEWS"};
constexpr float kBarHeight = 110;
constexpr float kTabWidth = 240;
constexpr float kRowHeight = 150;
constexpr int kConversationZ = 20;
constexpr eng::Color4 kChosen{255, 200, 74, 255};
constexpr eng::Color4 kOther{200, 196, 230, 255};

eng::Label* text(const std::string& value, const char* font, float size, eng::Color3 colour) {
    auto* label =
        Common::makeLabel(value.c_str(), font, size, {}, colour, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setAnchor({0, 0.5f});
    return label;
}

/// The last message as a row shows it: 15 characters whole, longer ones cut to 12 and "...".
std::string shortMessage(const std::string& message) {
    std::size_t count = 0, cut = message.size();
    for (std::size_t i = 0; i < message.size(); ++i) {
        if ((static_cast<unsigned char>(message[i]) & 0xC0) == 0x80) continue;
        if (count == 12) cut = i;
        ++count;
    }
    return count <= 15 ? message : message.substr(0, cut) + "...";
}

}  // namespace

ChatLayer* ChatLayer::create(int origin, int tab) {
    auto* layer = make<ChatLayer>();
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
        if (conversation_) return removePersonalChatLayer();
        removeLayer();
    });
    if (auto* bar = eng::Sprite::create("friendsLayer/topBar.png")) {
        bar->setAnchor({0.5f, 1});
        bar->setScaleX(size.width / bar->contentSize().width);
        bar->setPosition(size.width / 2, size.height);
        addChild(bar);
    }
    const float firstTab = size.width / 2 - kTabWidth;
    for (int i = 0; i < static_cast<int>(kTabNames.size()); ++i) {
        const int which = i + 1;
        auto* button = CustomButton::create(
            "Transparent-box.png", "Transparent-box.png", "", "", [this, which](eng::Node*) { showTab(which); }, "",
            false);
        if (!button) continue;
        button->setAnimation(false);
        button->setScale(std::min(kTabWidth / button->contentSize().width, 80 / button->contentSize().height));
        button->setPosition(firstTab + i * kTabWidth, size.height - kBarHeight / 2);
        addChild(button, 2);
        auto* label = Common::makeLabel(kTabNames[i], kBold, 30, button->position(), {255, 255, 255}, 1, false, false,
                                        {0, 0, 0, 255}, {0, 0, 0, 255});
        addChild(label, 3);
        tabLabels_.emplace_back(label);
    }
    if (auto* line = eng::Sprite::create("friendsLayer/tabLine.png")) {
        line->setPosition(firstTab, size.height - kBarHeight + 8);
        addChild(line, 3);
        selectLine_ = line;
    }
    if (auto* close = CustomButton::create(
            "friendsLayer/close.png", "friendsLayer/close.png", "", "", [this](eng::Node*) { removeLayer(); }, "",
            false)) {
        close->setPosition(size.width - 70, size.height - kBarHeight / 2);
        addChild(close, 3);
    }
    showTab(tab >= kChatsTab && tab <= kNewsTab ? tab : kChatsTab);
    return true;
}

void ChatLayer::showTab(int tab) {
    tab_ = tab;
    for (int i = 0; i < static_cast<int>(tabLabels_.size()); ++i) {
        if (tabLabels_[i]) tabLabels_[i]->setTextColor(i + 1 == tab ? kChosen : kOther);
    }
    if (selectLine_ && tab - 1 < static_cast<int>(tabLabels_.size()) && tabLabels_[tab - 1]) {
        selectLine_->setPositionX(tabLabels_[tab - 1]->position().x);
    }
    if (page_) page_->removeFromParent();
    page_ = nullptr;
    view_ = nullptr;
    const eng::Size area{contentSize().width - 80, contentSize().height - kBarHeight - 30};
    if (tab == kChatsTab) {
        auto* view = eng::ScrollView::create(area, eng::ScrollView::Direction::Vertical);
        view->setPosition({40, 15});
        view->setBounceEnabled(true);
        view->setScrollBarEnabled(true);
        addChild(view, 1);
        view_ = view;
        page_ = view;
        drawRows();
        getUsersChatList();
    } else if (tab == kRequestsTab) {
        if (auto* requests = FriendsRequestLayer::create(area, origin_)) {
            requests->setPosition(40, 15);
            addChild(requests, 1);
            page_ = requests;
        }
    } else if (auto* news = FreeChipsPanel::create({std::min(1200.f, area.width), std::min(600.f, area.height)})) {
        const eng::Size panel = news->contentSize();
        news->setPosition((contentSize().width - panel.width) / 2, 15 + (area.height - panel.height) / 2);
        addChild(news, 1);
        page_ = news;
    }
}

void ChatLayer::getUsersChatList() {
    ApiFunctions().sendRequestToGetChatUsersList(onReply(
        this, [this](const eng::HttpResponse& reply) { onChatUsers(ApiFunctions::getResponseDataIntoChar(reply)); }));
}

void ChatLayer::onChatUsers(const std::string& body) {
    if (!isAlive_ || !ApiFunctions::checkResponseDataValid(body)) return;
    const auto envelope = eng::Json::parse(body);
    if (!envelope) return;
    const eng::Json users = (*envelope)["result"]["users"];
    users_.clear();
    online_.clear();
    if (users.isArray()) users_ = users.elements();
    int unread = 0;
    for (const eng::Json& user : users_) unread += std::max(0, std::atoi(user["unread_count"].text("0").c_str()));
    Common::totalUnreadChatCounter = unread;
    if (tab_ == kChatsTab) drawRows();
}

void ChatLayer::drawRows() {
    if (!view_) return;
    view_->removeAllChildren();
    const eng::Size area = view_->contentSize();
    if (users_.empty()) {
        view_->setInnerContainerSize(area);
        auto* none = text("No conversations yet. Say hello to a friend!", kRegular, 32, {210, 206, 240});
        none->setPosition(30, area.height - 60);
        view_->addChild(none);
        return;
    }
    const float inner = std::max(area.height, static_cast<float>(users_.size()) * kRowHeight);
    view_->setInnerContainerSize({area.width, inner});
    float y = inner;
    const std::string own = ApiFunctions::getUserDetails("user_token", 4);
    for (const eng::Json& user : users_) {
        const std::string token = user["recpt_token"].text();
        if (auto* back = eng::NineSlice::create("friendsLayer/requestRow.png", {30, 30, 30, 30})) {
            back->setContentSize({area.width, kRowHeight - 12});
            back->setAnchor({0.5f, 0.5f});
            back->setPosition(area.width / 2, y - kRowHeight / 2);
            view_->addChild(back);
        }
        auto* row = CustomButton::create(
            "Transparent-box.png", "Transparent-box.png", "Transparent-box.png", "",
            [this, token](eng::Node*) { openChatWith(token); }, "", false);
        if (!row) break;
        row->setAnimation(false);
        row->setName(token);
        const eng::Size box = row->contentSize();
        row->setScale(area.width / box.width, (kRowHeight - 12) / box.height);
        row->setPosition(area.width / 2, y - kRowHeight / 2);
        view_->addChild(row, 1);
        std::string name = user["name"].text();
        std::erase(name, '\\');
        auto* nameLabel = text(Common::getUserFirstName(name), kBold, 32, {255, 255, 255});
        nameLabel->setPosition(50, y - kRowHeight * 0.33f);
        view_->addChild(nameLabel, 2);
        auto* message = text(shortMessage(user["message"].text()), kRegular, 28, {210, 206, 240});
        message->setPosition(50, y - kRowHeight * 0.66f);
        view_->addChild(message, 2);
        const bool blockedByMe = !own.empty() && Common::checkStringMatch(user["is_blocked"].text(), own);
        const std::string onlineText = onlineState(token);
        std::string status = blockedByMe ? "Blocked" : onlineText == "1" ? "Online" : "";
        const int unread = std::max(0, std::atoi(user["unread_count"].text("0").c_str()));
        if (!blockedByMe && unread > 0) status = std::to_string(unread) + " new";
        auto* state = text(status, kBold, 28, blockedByMe ? eng::Color3{255, 90, 110} : eng::Color3{53, 211, 153});
        state->setAnchor({1, 0.5f});
        state->setPosition(area.width - 60, y - kRowHeight / 2);
        state->setName("state_" + token);
        view_->addChild(state, 2);
        y -= kRowHeight;
    }
}

void ChatLayer::openChatWith(const std::string& partnerToken) {
    if (conversation_ || partnerToken.empty()) return;
    const auto found = std::find_if(users_.begin(), users_.end(),
                                    [&](const eng::Json& user) { return user["recpt_token"].text() == partnerToken; });
    const std::string name = found == users_.end() ? std::string() : (*found)["name"].text();
    const std::string session = found == users_.end() ? partnerToken : (*found)["session_id"].text();
    auto* chat = PersonalChatLayer::create(contentSize(), partnerToken, name, session);
    if (!chat) return;
    addChild(chat, kConversationZ);
    conversation_ = chat;
}

void ChatLayer::removePersonalChatLayer() {
    if (conversation_) conversation_->removeFromParent();
    conversation_ = nullptr;
    if (tab_ == kChatsTab) getUsersChatList();
}

void ChatLayer::removeLayer() {
    if (auto* home = dynamic_cast<HomeScene*>(parent())) home->showContentForPopup();
    isAlive_ = false;
    removeFromParent();
}

void ChatLayer::giveReward() {
    if (auto* panel = dynamic_cast<FreeChipsPanel*>(page_.get())) panel->callBackForRewardCompleted();
}

void ChatLayer::updateUserOnlineStatus(const eng::Json& users) {
    if (!users.isArray()) return;
    for (const eng::Json& status : users.elements()) {
        for (const eng::Json& user : users_) {
            if (user["recpt_token"].text() == status["id"].text())
                online_[status["id"].text()] = status["online_status"].text();
        }
    }
    if (tab_ == kChatsTab && !conversation_) drawRows();
}

std::string ChatLayer::onlineState(const std::string& partnerToken) const {
    if (const auto it = online_.find(partnerToken); it != online_.end()) return it->second;
    for (const eng::Json& user : users_) {
        if (user["recpt_token"].text() == partnerToken) return user["is_online"].text();
    }
    return {};
}

void ChatLayer::refreshChats() {
    if (tab_ == kChatsTab) getUsersChatList();
}
