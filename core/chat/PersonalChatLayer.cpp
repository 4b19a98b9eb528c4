#include "core/chat/PersonalChatLayer.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/format.h>

#include "core/app/bridge/CppToAndroid.h"
#include "core/chat/ChatFriendCard.h"
#include "core/chat/ChatLayer.h"
#include "core/chat/ChatText.h"
#include "core/chat/ShowPersonalChatMsg.h"
#include "core/common/ClockText.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/MaskedPhoto.h"
#include "core/net/ApiFunctions.h"
#include "core/net/CustomHttpRequest.h"
#include "engine/action/Action.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

namespace {

using chat::kBold;
using chat::kRegular;
constexpr float kBarHeight = 100;
constexpr float kInputHeight = 110;
constexpr float kBubblePad = 22;
constexpr float kGap = 18;
constexpr int kPopupZ = 10;
constexpr const char* kMenuName = "chatMenu";
constexpr const char* kUnblockPopup = "unblockToChat";
constexpr const char* kMenuItem = "chatLayer/menuItem.png";
constexpr const char* kHeart = "chatLayer/likeMessageHeart.png";
constexpr const char* kHeartLiked = "chatLayer/likeHeartSelelcted.png";
constexpr float kClockRoom = 30;   ///< the clock line under each bubble
constexpr float kDayRoom = 56;     ///< a day separator's line
constexpr float kNoticeRoom = 60;  ///< the blocked notice under the newest message
constexpr float kShrinkSeconds = 0.1f;
constexpr float kSendSlide = 172;
constexpr eng::Color3 kDayColour{160, 154, 205};
constexpr std::array<const char*, 12> kMonths = {"Jan",  "Feb", "Mar", "Apr", "May", "June",
                                                 "July", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string utcNow(const char* format) {
    const auto now = std::chrono::system_clock::from_time_t(Common::now());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(now - day);
    if (format[0] == 'd') {
        return fmt::format("{:04d}-{:02d}-{:02d}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                           static_cast<unsigned>(date.day()));
    }
    return fmt::format("{:02d}:{:02d}:{:02d}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::string value(const PersonalChatLayer::ChatRecord& record, const char* key) {
    const auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
}

bool received(const PersonalChatLayer::ChatRecord& record) {
    return Common::checkStringMatch(value(record, "chatType"), "receive");
}

/// The local moment of a record; a record without a date counts as of today.
std::tm localMoment(const PersonalChatLayer::ChatRecord& record, const std::string& today) {
    std::string date = value(record, "chatTime");
    if (Common::getDateFromString(date).year <= 0) date = today;
    return Common::getChatTime(date, value(record, "message_timing"));
}

std::string numericDay(const std::tm& t) {
    return fmt::format("{:04d}-{:02d}-{:02d}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::string namedDay(const std::tm& t) {
    return fmt::format("{:02d}-{}-{:04d}", t.tm_mday, kMonths[static_cast<std::size_t>(t.tm_mon % 12)],
                       t.tm_year + 1900);
}

bool sameMessage(const PersonalChatLayer::ChatRecord& a, const PersonalChatLayer::ChatRecord& b) {
    return value(a, "chatMsg") == value(b, "chatMsg") && value(a, "chatType") == value(b, "chatType") &&
           value(a, "chatTime") == value(b, "chatTime");
}

}  // namespace

PersonalChatLayer* PersonalChatLayer::create(eng::Size size, const std::string& friendToken,
                                             const std::string& friendName, const std::string& friendSessionId,
                                             const std::string& blockedToken, const std::string& lastSeen,
                                             const std::string& friendPicture) {
    auto* screen = make<PersonalChatLayer>();
    screen->friendToken_ = friendToken;
    std::string name = Common::descaped(friendName);
    screen->friendName_ = Common::getUserFirstName(name);
    screen->friendSessionId_ = friendSessionId;
    screen->blockedToken_ = blockedToken;
    screen->lastSeen_ = lastSeen;
    screen->friendPicture_ = friendPicture;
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
    addPartnerPhoto({150, size.height - kBarHeight / 2});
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
        input->onEditingDidBegin([this](eng::EditBox*) { resizeTextBox(true); });
        input->onEditingDidEnd([this](eng::EditBox*) { resizeTextBox(false); });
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
        mic_ = mic;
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
        send_ = send;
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
    // The conversation is read once its history has arrived, whatever the history holds.
    sendChatReadMark(friendToken_);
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
    records_.clear();
    details_.clear();
    for (ChatRecord& record : history) appendRecord(std::move(record));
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
    appendRecord(std::move(incoming));
    addChatMessage();
}

void PersonalChatLayer::sendChat() {
    const std::string text = typedText();
    if (input_) input_->setText("");
    if (text.empty()) return;
    appendRecord({{"chatMsg", text},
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
    markRowAnswered();
}

void PersonalChatLayer::markRowAnswered() const {
    auto* list = dynamic_cast<ChatLayer*>(parent());
    if (!list) return;
    for (ChatFriendCard* row : list->rows()) {
        if (row && Common::checkStringMatch(row->user().token, friendToken_)) row->setUserChatTimeDiff(0);
    }
}

void PersonalChatLayer::onSent(const std::string& body) {
    // A refusal shows the server's popup; the envelope check does that.
    if (isAlive_) ApiFunctions::checkResponseDataValid(body);
}

void PersonalChatLayer::callBackSpeechToTextRecognization(const std::string& text) {
    if (!input_ || text.empty()) return;
    input_->setText(input_->text() + " " + text);
}

void PersonalChatLayer::appendRecord(ChatRecord record) {
    PersonalUserMessageDetail detail;
    detail.setUserMessage(value(record, "chatMsg"));
    detail.setUserMessageType(value(record, "chatType"));
    detail.setUserMessageTime(value(record, "chatTime"));
    records_.push_back(std::move(record));
    details_.push_back(std::move(detail));
}

eng::Node* PersonalChatLayer::makeBubble(const ChatRecord& record, bool firstOfRun, std::size_t index,
                                         const std::string& clock) {
    const float width = view_->contentSize().width;
    const bool own = !received(record);
    auto* label = chat::plainLabel(value(record, "chatMsg"), kRegular, 30, {255, 255, 255}, {}, {0.5f, 0.5f});
    const bool wide = label->contentSize().width > width * 0.75f;
    if (wide) label->setDimensions({width * 0.65f, 0});
    // The first message of a run from one side takes the pointed bubble; the oldest message starts no run.
    const char* picture = own ? (wide || firstOfRun ? "chatLayer/textBubbleSmall2.png" : "chatLayer/textBubbleBig2.png")
                              : (firstOfRun ? "chatLayer/textBubbleSmall1.png" : "chatLayer/textBubbleBig1.png");
    auto* bubble = eng::NineSlice::create(picture, {28, 28, 28, 28});
    if (!bubble) return nullptr;
    bubble->setName(picture);
    const eng::Size text = label->contentSize();
    bubble->setContentSize({text.width + 2 * kBubblePad, text.height + 2 * kBubblePad});
    label->setPosition(bubble->contentSize().width / 2, bubble->contentSize().height / 2);
    bubble->addChild(label);
    auto* time = chat::plainLabel(clock, kRegular, 20, {190, 186, 220}, {own ? bubble->contentSize().width : 0.f, -4},
                                  {own ? 1.f : 0.f, 1});
    bubble->addChild(time);
    const bool liked = index < details_.size() && Common::checkStringMatch(details_[index].getUserMessageLike(), "Yes");
    const char* heartPicture = liked ? kHeartLiked : kHeart;
    if (auto* heart = CustomButton::create(
            heartPicture, heartPicture, heartPicture, "",
            [this](eng::Node* sender) { clickOnMsgLikeBtn(dynamic_cast<CustomButton*>(sender)); }, "", false)) {
        heart->setTag(static_cast<int>(index) + 1);
        heart->setName("likeButton");
        heart->setAnimation(false);
        const float side = heart->contentSize().width / 2 + 12;
        heart->setPosition(own ? -side : bubble->contentSize().width + side, bubble->contentSize().height / 2);
        bubble->addChild(heart);
    }
    return bubble;
}

void PersonalChatLayer::addChatMessage() {
    if (!view_) return;
    view_->removeAllChildren();
    const eng::Size area = view_->contentSize();
    const float width = area.width;
    const std::string today = utcNow("date");
    // Laid out from the newest message at the bottom up to the oldest; y is the bottom of what comes next.
    float y = kNoticeRoom;
    const auto addDay = [&](const std::string& text) {
        auto* day = chat::plainLabel(text, kRegular, 24, kDayColour, {width / 2, y + kDayRoom / 2}, {0.5f, 0.5f});
        day->setName("daySeparator");
        view_->addChild(day);
        y += kDayRoom;
    };
    for (std::size_t i = records_.size(); i-- > 0;) {
        const ChatRecord& record = records_[i];
        const std::tm moment = localMoment(record, today);
        const bool firstOfRun = i > 0 && received(records_[i - 1]) != received(record);
        eng::Node* bubble = makeBubble(record, firstOfRun, i, twelveHourClock(moment.tm_hour, moment.tm_min));
        if (bubble) {
            const bool own = !received(record);
            bubble->setAnchor({own ? 1.f : 0.f, 0});
            bubble->setPosition(own ? width - 70 : 70.f, y + kClockRoom);
            view_->addChild(bubble);
            y += bubble->contentSize().height + kClockRoom + kGap;
        }
        // A day's messages sit under its date: the month's name between days, the plain date above the oldest.
        if (i == 0) {
            addDay(numericDay(moment));
        } else if (const std::tm older = localMoment(records_[i - 1], today); numericDay(older) != numericDay(moment)) {
            addDay(namedDay(moment));
        }
    }
    view_->setInnerContainerSize({width, std::max(area.height, y + 20)});
    // The notice under the newest message, shown while the player blocks the friend.
    auto* notice = chat::plainLabel("", kBold, 28, {255, 107, 139}, {width / 2, 30}, {0.5f, 0.5f});
    view_->addChild(notice, 1);
    blockedNotice_ = notice;
    showBlockedNotice();
    view_->jumpToBottom();
}

void PersonalChatLayer::clickOnMsgLikeBtn(CustomButton* heart) {
    if (!heart) return;
    const int index = heart->tag() - 1;
    if (index < 0 || index >= static_cast<int>(details_.size())) return;
    PersonalUserMessageDetail& detail = details_[static_cast<std::size_t>(index)];
    const bool like = Common::checkStringMatch(detail.getUserMessageLike(), "No");
    detail.setUserMessageLike(like ? "Yes" : "No");
    const char* picture = like ? kHeartLiked : kHeart;
    heart->loadPictures(picture, picture, picture);
}

void PersonalChatLayer::resizeTextBox(bool shrink) {
    // A second "began" narrows nothing more, and an "ended" without a "began" moves nothing.
    if (shrink == inputShrunk_ || !input_) return;
    inputShrunk_ = shrink;
    const float slide = shrink ? -kSendSlide : kSendSlide;
    input_->stopActions();
    input_->run(eng::scaleTo(kShrinkSeconds, shrink ? 0.9f : 1.f, 1.f));
    for (eng::Node* node : {send_.get(), mic_.get()}) {
        if (node) node->run(eng::moveBy(kShrinkSeconds, {slide, 0}));
    }
}

void PersonalChatLayer::addPartnerPhoto(eng::Vec2 at) {
    eng::Node* photo = maskedPhoto("defaultProfileImg.png", friendPicture_, "mainImage.png", 0.7f);
    auto* button = CustomButton::create(
        "defaultProfileImg.png", "defaultProfileImg.png", "defaultProfileImg.png", "",
        [this](eng::Node*) { showProfilePhoto(); }, "", false);
    if (!button) return;
    button->setName("btnPhoto");
    button->setAnimation(false);
    button->setScale(70 / button->contentSize().height);
    button->setPosition(at);
    // Over the photo, whose own picture button would take the tap, and unseen.
    button->setOpacity(0);
    addChild(button, 3);
    if (photo) {
        photo->setPosition(at);
        addChild(photo, 2);
    }
}

void PersonalChatLayer::showProfilePhoto() {
    chat::toggleProfile(friendToken_);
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
    removeAllChatMessage();
}

void PersonalChatLayer::removeAllChatMessage() {
    records_.clear();
    details_.clear();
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
    if (const auto reply = eng::Json::parse(body)) {
        const std::string title = (*reply)["messageTitle"].text(), message = (*reply)["message"].text();
        if (!title.empty() || !message.empty()) Common::showErrorMessage(message, title);
    }
    blockedToken_ = unblock ? std::string() : ApiFunctions::getUserDetails("user_token", 4);
    showBlockedNotice();
}

void PersonalChatLayer::showBlockedNotice() {
    if (!blockedNotice_) return;  // after a clearing the next drawing shows it
    blockedNotice_->setText(friendName_ + " is Blocked");
    blockedNotice_->setVisible(isBlockedByMe());
}
