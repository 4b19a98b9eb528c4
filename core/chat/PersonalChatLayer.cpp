#include "core/chat/PersonalChatLayer.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/format.h>

#include "core/app/bridge/CppToAndroid.h"
#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/net/CustomHttpRequest.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kBold = "Roboto-Bold.ttf";
constexpr float kBarHeight = 100;
constexpr float kInputHeight = 110;
constexpr float kBubblePad = 22;
constexpr float kGap = 18;
constexpr int kPopupZ = 10;
constexpr const char* kMenuName = "chatMenu";
constexpr const char* kUnblockPopup = "unblockToChat";
constexpr const char* kMenuItem = "chatLayer/menuItem.png";

std::string utcNow(const char* format) {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(now - day);
    if (format[0] == 'd') {
        return fmt::format("{:04d}-{:02d}-{:02d}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                           static_cast<unsigned>(date.day()));
    }
    return fmt::format("{:02d}:{:02d}:{:02d}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

bool sameMessage(const PersonalChatLayer::ChatRecord& a, const PersonalChatLayer::ChatRecord& b) {
    const auto value = [](const PersonalChatLayer::ChatRecord& r, const char* key) {
        const auto it = r.find(key);
        return it == r.end() ? std::string() : it->second;
    };
    return value(a, "chatMsg") == value(b, "chatMsg") && value(a, "chatType") == value(b, "chatType") &&
           value(a, "chatTime") == value(b, "chatTime");
}

}  // namespace

PersonalChatLayer* PersonalChatLayer::create(eng::Size size, const std::string& friendToken,
                                             const std::string& friendName, const std::string& friendSessionId,
                                             const std::string& blockedToken, const std::string& lastSeen) {
    auto* screen = make<PersonalChatLayer>();
    screen->friendToken_ = friendToken;
    std::string name = Common::descaped(friendName);
    screen->friendName_ = Common::getUserFirstName(name);
    screen->friendSessionId_ = friendSessionId;
    screen->blockedToken_ = blockedToken;
    screen->lastSeen_ = lastSeen;
    if (!screen->init(size)) return nullptr;
    return screen;
}

PersonalChatLayer::~PersonalChatLayer() {
    isAlive_ = false;
}

bool PersonalChatLayer::init(eng::Size size) {
    // Covers the list below and takes its touches: the conversation has no blocker of its own beyond this.
    setColors({0x14, 0x11, 0x2b, 255}, {0x14, 0x11, 0x2b, 255});
    setContentSize(size);
    setName(kNodeName);
    isAlive_ = true;
    claimAllTouches(this);
    consumeBackKey(this, [this] { close(); });
    if (auto* bar = eng::Sprite::create("friendsLayer/topBar.png")) {
        bar->setAnchor({0.5f, 1});
        bar->setScale(size.width / bar->contentSize().width, kBarHeight / bar->contentSize().height);
        bar->setPosition(size.width / 2, size.height);
        addChild(bar);
    }
    auto* title = Common::makeLabel(friendName_.c_str(), kBold, 36, {size.width / 2, size.height - kBarHeight * 0.38f},
                                    {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    title->setName("lblName");
    addChild(title, 2);
    auto* status =
        Common::makeLabel(lastSeen_.c_str(), kRegular, 24, {size.width / 2, size.height - kBarHeight * 0.75f},
                          {185, 178, 240}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    status->setName("lblDesc");
    addChild(status, 2);
    status_ = status;
    if (auto* menu = CustomButton::create(
            "chatLayer/menu.png", "chatLayer/menu.png", "", "", [this](eng::Node*) { showMenu(); }, "", false)) {
        menu->setName("btnMenu");
        menu->setPosition(size.width - 60, size.height - kBarHeight / 2);
        addChild(menu, 2);
    }
    if (auto* back = CustomButton::create(
            "friendsLayer/close.png", "friendsLayer/close.png", "", "", [this](eng::Node*) { close(); }, "", false)) {
        back->setName("btnBack");
        back->setPosition(60, size.height - kBarHeight / 2);
        addChild(back, 2);
    }
    auto* view = eng::ScrollView::create({size.width - 40, size.height - kBarHeight - kInputHeight - 20},
                                         eng::ScrollView::Direction::Vertical);
    view->setPosition({20, kInputHeight + 10});
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(true);
    addChild(view, 1);
    view_ = view;
    auto* input = eng::EditBox::create({size.width - 420, 80}, "text_field_bg.png");
    if (input) {
        input->setAnchor({0, 0.5f});
        input->setPosition({30, kInputHeight / 2});
        input->setName("chatInput");
        input->setPlaceholder("Type a message");
        input->setMultiline(true);
        input->onReturn([this](eng::EditBox*) {
            if (isBlockedByMe()) return askToUnblock();
            sendChat();
        });
        addChild(input, 2);
        input_ = input;
    }
    if (auto* mic = CustomButton::create(
            "chatLayer/mic.png", "chatLayer/mic.png", "", "", [](eng::Node*) { CppToAndroid::speechToTextCall(); }, "",
            false)) {
        mic->setName("btnMic");
        mic->setPosition(size.width - 320, kInputHeight / 2);
        addChild(mic, 2);
    }
    if (auto* send = CustomButton::create(
            "SGreen-btn.png", "SGreen-btn.png", "SGreen-btn.png", "",
            [this](eng::Node*) {
                if (isBlockedByMe()) return askToUnblock();
                sendChat();
            },
            "", false)) {
        send->setName("btnSend");
        send->setScale(220 / send->contentSize().width);
        send->setPosition(size.width - 140, kInputHeight / 2);
        send->addLabel("SEND", kBold, 80, {send->contentSize().width / 2, send->contentSize().height / 2},
                       {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        addChild(send, 2);
    }
    reload();
    return true;
}

void PersonalChatLayer::close() {
    // The chat panel forgets it and fetches its list again, which now holds this conversation's last word.
    if (auto* chat = dynamic_cast<ChatLayer*>(parent())) return chat->removePersonalChatLayer();
    removeFromParent();
}

void PersonalChatLayer::sendTyped(const std::string& text) {
    if (!input_) return;
    input_->setText(text);
    sendChat();
}

void PersonalChatLayer::reload() {
    ApiFunctions().sendGetUserPersonalChatListCall(
        onReply(this,
                [this](const eng::HttpResponse& reply) {
                    onChatRequestCompleted(ApiFunctions::getResponseDataIntoChar(reply));
                }),
        friendToken_);
}

std::string PersonalChatLayer::typedText() const {
    return input_ ? input_->text() : std::string();
}

void PersonalChatLayer::onChatRequestCompleted(const std::string& body) {
    if (!isAlive_ || !ApiFunctions::checkResponseDataValid(body)) return;
    const auto envelope = eng::Json::parse(body);
    if (!envelope) return;
    std::vector<ChatRecord> history;
    const eng::Json chats = (*envelope)["result"]["chats"];
    if (chats.isArray()) {
        for (const eng::Json& item : chats.elements()) {
            history.push_back({{"chatMsg", item["message"].text()},
                               {"chatTime", item["message_time"].text()},
                               {"chatType", item["type"].text()},
                               {"senderReferralId", friendToken_},
                               {"message_timing", item["message_timing"].text()}});
        }
    }
    // What came before the history and is not in it follows it.
    for (const ChatRecord& early : early_) {
        if (std::none_of(history.begin(), history.end(), [&](const ChatRecord& r) { return sameMessage(r, early); }))
            history.push_back(early);
    }
    early_.clear();
    records_ = std::move(history);
    historyLoaded_ = true;
    addChatMessage();
}

void PersonalChatLayer::addIncoming(const ChatRecord& record) {
    ChatRecord incoming = record;
    incoming["chatType"] = "receive";
    if (!incoming.contains("chatTime")) incoming["chatTime"] = utcNow("date");
    if (!historyLoaded_) {
        early_.push_back(std::move(incoming));
        return;
    }
    records_.push_back(std::move(incoming));
    addChatMessage();
}

void PersonalChatLayer::sendChat() {
    const std::string text = typedText();
    if (input_) input_->setText("");
    if (text.empty()) return;
    records_.push_back({{"chatMsg", text},
                        {"chatTime", utcNow("date")},
                        {"chatType", "send"},
                        {"friendReferralId", friendToken_},
                        {"message_timing", utcNow("clock")}});
    addChatMessage();
    CppToAndroid::callAndroidMethod("sendPersonalChat", {{"funcName", "sendPersonalChat"},
                                                         {"chatMsg", text},
                                                         {"friendReferralId", friendToken_},
                                                         {"friendSessionId", friendSessionId_},
                                                         {"chatDbUpdate", "true"}});
    ApiForm form{{"purpose", "sendChatMessage"},
                 {"class_name", "Accounts\\Chat"},
                 {"user_token", ApiFunctions::getUserDetails("user_token", 4)},
                 {"message", text},
                 {"friend_user_token", friendToken_}};
    // Without the loader, queued behind earlier requests.
    std::make_shared<CustomHttpRequest>()->sendRequestToGetData(
        ApiFunctions::getApiBASEURL(), form,
        onReply(this, [this](const eng::HttpResponse& reply) { onSent(ApiFunctions::getResponseDataIntoChar(reply)); }),
        false, false);
}

void PersonalChatLayer::onSent(const std::string& body) {
    // A refusal shows the server's popup; the envelope check does that.
    if (isAlive_) ApiFunctions::checkResponseDataValid(body);
}

void PersonalChatLayer::callBackSpeechToTextRecognization(const std::string& text) {
    if (!input_ || text.empty()) return;
    input_->setText(input_->text() + " " + text);
}

void PersonalChatLayer::addChatMessage() {
    if (!view_) return;
    view_->removeAllChildren();
    const float width = view_->contentSize().width;
    const float most = width * 0.62f;
    std::vector<std::pair<eng::Node*, bool>> bubbles;
    float total = kGap;
    for (const ChatRecord& record : records_) {
        const auto find = [&](const char* key) {
            const auto it = record.find(key);
            return it == record.end() ? std::string() : it->second;
        };
        const bool own = find("chatType") != "receive";
        auto* label = Common::makeLabel(find("chatMsg").c_str(), kRegular, 30, {}, {255, 255, 255}, 0, false, false,
                                        {0, 0, 0, 255}, {0, 0, 0, 255});
        if (label->contentSize().width > most) label->setDimensions({most, 0});
        const eng::Size text = label->contentSize();
        const char* picture = own ? "chatLayer/textBubbleSmall2.png" : "chatLayer/textBubbleBig1.png";
        auto* bubble = eng::NineSlice::create(picture, {28, 28, 28, 28});
        if (!bubble) continue;
        bubble->setContentSize({text.width + 2 * kBubblePad, text.height + 2 * kBubblePad});
        label->setAnchor({0.5f, 0.5f});
        label->setPosition(bubble->contentSize().width / 2, bubble->contentSize().height / 2);
        bubble->addChild(label);
        auto* clock = Common::makeLabel(find("message_timing").substr(0, 5).c_str(), kRegular, 20, {}, {190, 186, 220},
                                        1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        clock->setAnchor({own ? 1.f : 0.f, 1});
        clock->setPosition(own ? bubble->contentSize().width : 0.f, -4);
        bubble->addChild(clock);
        bubbles.emplace_back(bubble, own);
        total += bubble->contentSize().height + 30 + kGap;
    }
    constexpr float kNoticeRoom = 60;
    const float inner = std::max(view_->contentSize().height, total + kNoticeRoom);
    view_->setInnerContainerSize({width, inner});
    float y = inner - kGap;
    for (auto& [bubble, own] : bubbles) {
        const eng::Size box = bubble->contentSize();
        bubble->setAnchor({own ? 1.f : 0.f, 1});
        bubble->setPosition(own ? width - 10 : 10.f, y);
        view_->addChild(bubble);
        y -= box.height + 30 + kGap;
    }
    // The notice under the last message, shown while the player blocks the friend.
    auto* notice = Common::makeLabel("", kBold, 28, {width / 2, 30}, {255, 107, 139}, 1, false, false, {0, 0, 0, 255},
                                     {0, 0, 0, 255});
    view_->addChild(notice, 1);
    blockedNotice_ = notice;
    showBlockedNotice();
    view_->jumpToBottom();
}

bool PersonalChatLayer::isBlockedByMe() const {
    const std::string own = ApiFunctions::getUserDetails("user_token", 4);
    return !own.empty() && Common::checkStringMatch(blockedToken_, own);
}

void PersonalChatLayer::setStatusLine(const std::string& text) {
    lastSeen_ = text;
    if (status_) status_->setText(text);
}

std::string PersonalChatLayer::statusLine() const {
    return lastSeen_;
}

void PersonalChatLayer::askToUnblock() {
    // Nothing is sent, and the typed text stays for after the unblock.
    if (eng::Node* open = childByName(kUnblockPopup)) open->removeFromParent();
    auto* popup = CustomPopUpLayer::create(
        "Messages", "You need to Unblock this user to initiate Chat. ", "Cancel", "Unblock", "", "", 2,
        CustomPopUpLayer::removePopUp,
        [this](eng::Node* sender) {
            CustomPopUpLayer::removePopUp(sender);
            changeBlock(true);
        },
        nullptr);
    if (!popup) return;
    popup->setBackEnableStatus(false);
    popup->setName(kUnblockPopup);
    popup->setAnchor({0, 0});
    addChild(popup, kPopupZ);
}

void PersonalChatLayer::showMenu() {
    if (childByName(kMenuName)) return;
    // A tap outside the box closes the menu.
    auto* overlay = eng::ColorLayer::create({0, 0, 0, 0}, contentSize());
    overlay->setName(kMenuName);
    claimAllTouches(overlay, [overlay] { overlay->removeFromParent(); });
    addChild(overlay, kPopupZ);
    const bool unblock = isBlockedByMe();
    const std::array<std::pair<const char*, std::function<void()>>, 2> items = {
        std::pair<const char*, std::function<void()>>{"Clear chat", [this] { chatLayerActionsClick(); }},
        std::pair<const char*, std::function<void()>>{unblock ? "Unblock" : "Block",
                                                      [this, unblock] { changeBlock(unblock); }}};
    float y = contentSize().height - kBarHeight - 70;
    for (const auto& [title, action] : items) {
        auto* item = CustomButton::create(
            kMenuItem, kMenuItem, "", "",
            [overlay, action = action](eng::Node*) {
                action();
                overlay->removeFromParent();
            },
            "", false);
        if (!item) continue;
        item->setName(title);
        item->setPosition(contentSize().width - 60 - item->contentSize().width / 2, y);
        item->addLabel(title, kRegular, 36, {item->contentSize().width / 2, item->contentSize().height / 2},
                       {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        overlay->addChild(item);
        y -= item->contentSize().height + 10;
    }
}

void PersonalChatLayer::chatLayerActionsClick() {
    auto* popup = CustomPopUpLayer::create(
        "Delete Chat", "Are you sure want to clear messages in this chat ?", "No", "Yes", "", "", 2,
        CustomPopUpLayer::removePopUp,
        [this](eng::Node* sender) {
            CustomPopUpLayer::removePopUp(sender);
            ApiFunctions().sendDeleteFriendChatRequest(
                onReply(this,
                        [this](const eng::HttpResponse& reply) {
                            onDeleteFriendChatRequestCompleted(ApiFunctions::getResponseDataIntoChar(reply));
                        }),
                friendToken_);
        },
        nullptr);
    if (!popup) return;
    popup->setAnchor({0, 0});
    addChild(popup, kPopupZ);
}

void PersonalChatLayer::onDeleteFriendChatRequestCompleted(const std::string& body) {
    if (!isAlive_ || !ApiFunctions::checkResponseDataValid(body)) return;
    records_.clear();
    early_.clear();
    if (view_) view_->removeAllChildren();
    blockedNotice_ = nullptr;
}

void PersonalChatLayer::changeBlock(bool unblock) {
    if (eng::Node* open = childByName(kUnblockPopup)) open->removeFromParent();
    ApiFunctions().sendUserBlockUnblockCall(onReply(this,
                                                    [this, unblock](const eng::HttpResponse& reply) {
                                                        onBlockChanged(ApiFunctions::getResponseDataIntoChar(reply),
                                                                       unblock);
                                                    }),
                                            friendToken_, unblock);
}

void PersonalChatLayer::onBlockChanged(const std::string& body, bool unblock) {
    if (!isAlive_ || !ApiFunctions::checkResponseDataValid(body)) return;
    blockedToken_ = unblock ? std::string() : ApiFunctions::getUserDetails("user_token", 4);
    showBlockedNotice();
}

void PersonalChatLayer::showBlockedNotice() {
    if (!blockedNotice_) return;  // after a clearing the next drawing shows it
    blockedNotice_->setText(friendName_ + " is Blocked");
    blockedNotice_->setVisible(isBlockedByMe());
}
