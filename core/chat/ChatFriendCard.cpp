#include "core/chat/ChatFriendCard.h"

#include <algorithm>

#include "core/chat/ChatText.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/MaskedPhoto.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/io/Json.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace {

using chat::kBold;
using chat::kRegular;
constexpr float kPhotoX = 90;
constexpr float kTextX = 180;
constexpr float kRightPad = 60;
constexpr float kPhotoScale = 1.05f;
constexpr eng::Color3 kQuiet{185, 178, 240};
constexpr eng::Color3 kRed{255, 107, 139};

}  // namespace

std::time_t ChatUser::momentOf(const std::string& dateAndClock, std::string* date) {
    const auto blank = dateAndClock.find(' ');
    if (blank == std::string::npos) return 0;
    if (date) *date = dateAndClock.substr(0, blank);
    return Common::convertTimeIntoSecond(dateAndClock.substr(0, blank), dateAndClock.substr(blank + 1));
}

ChatUser ChatUser::fromReply(const eng::Json& item) {
    ChatUser user;
    user.name = Common::descaped(item["name"].text());
    user.profileImage = item["profile_image"].text();
    user.token = item["recpt_token"].text();
    user.referralId = item["user_referral_id"].text();
    user.blockedToken = item["is_blocked"].text();
    user.online = item["is_online"].text();
    user.message = item["message"].text();
    user.sessionId = item["session_id"].text();
    if (user.sessionId.empty()) user.sessionId = item["user_session_id"].text();
    user.unread = std::max(0, std::atoi(item["unread_count"].text("0").c_str()));
    user.messageAt = momentOf(item["message_time"].text(), &user.messageDate);
    user.activeAt = momentOf(item["last_active"].text(), &user.activeDate);
    return user;
}

ChatFriendCard* ChatFriendCard::create(float width, const ChatUser& user,
                                       std::function<void(ChatFriendCard*)> onClick) {
    auto* card = make<ChatFriendCard>();
    if (!card->init(width, user, std::move(onClick))) return nullptr;
    return card;
}

bool ChatFriendCard::init(float width, const ChatUser& user, std::function<void(ChatFriendCard*)> onClick) {
    user_ = user;
    setContentSize({width, kHeight});
    setAnchor({0.5f, 0.5f});
    setName(user.token);
    const float middle = kHeight / 2;
    if (auto* back = eng::NineSlice::create("friendsLayer/requestRow.png", {30, 30, 30, 30})) {
        back->setContentSize({width, kHeight - 12});
        back->setAnchor({0.5f, 0.5f});
        back->setPosition(width / 2, middle);
        addChild(back);
    }
    auto* row = CustomButton::create(
        "Transparent-box.png", "Transparent-box.png", "Transparent-box.png", "",
        [this, onClick = std::move(onClick)](eng::Node*) {
            if (onClick) onClick(this);
        },
        "", false);
    if (!row) return false;
    row->setAnimation(false);
    row->setScale(width / row->contentSize().width, (kHeight - 12) / row->contentSize().height);
    row->setPosition(width / 2, middle);
    addChild(row, 1);

    std::string picture = user.profileImage;
    if (!picture.empty()) Common::getThumbProfileImage(picture, "thumbs");
    if (auto* photo = maskedPhoto("defaultProfileImg.png", picture, "mainImage.png", kPhotoScale)) {
        photo->setPosition(kPhotoX, middle);
        addChild(photo, 2);
        photo_ = photo;
    }
    if (auto* photoTap = CustomButton::create(
            "Transparent-box.png", "Transparent-box.png", "Transparent-box.png", "",
            [this](eng::Node*) { showProfilePhoto(); }, "", false)) {
        photoTap->setAnimation(false);
        photoTap->setScale(110 / photoTap->contentSize().width, 110 / photoTap->contentSize().height);
        photoTap->setPosition(kPhotoX, middle);
        addChild(photoTap, 3);
    }
    std::string name = user.name;
    auto* nameLabel = chat::plainLabel(Common::descaped(Common::getUserFirstName(name)), kBold, 34, {255, 255, 255});
    nameLabel->setName("Friend_name_tag");
    nameLabel->setPosition(kTextX, kHeight * 0.66f);
    addChild(nameLabel, 2);
    auto* message = chat::plainLabel(Common::getTextWithLength(user.message, 15, true), kRegular, 28, kQuiet);
    message->setPosition(kTextX, kHeight * 0.33f);
    message->setDimensions({width * 0.55f, 40});
    message->setOverflow(eng::Overflow::Clamp);
    addChild(message, 2);
    message_ = message;

    auto* time = chat::plainLabel("", kRegular, 28, kQuiet);
    time->setAnchor({1, 0.5f});
    time->setName(kTimeName);
    time->setPosition(width - kRightPad, kHeight * 0.66f);
    addChild(time, 2);
    time_ = time;
    auto* blocked = chat::plainLabel("", kBold, 28, kRed);
    blocked->setAnchor({1, 0.5f});
    blocked->setPosition(width - kRightPad, kHeight * 0.66f);
    addChild(blocked, 2);
    blocked_ = blocked;
    if (auto* dot = eng::Sprite::create("friendsLayer/onlineDot.png")) {
        dot->setPosition(nameLabel->position().x + nameLabel->contentSize().width + 30, nameLabel->position().y);
        addChild(dot, 2);
        dot_ = dot;
    }
    if (auto* badge = eng::Sprite::create("news/green.png")) {
        badge->setName(kBadgeName);
        badge->setScale(0.5f);
        badge->setPosition(width - kRightPad - 25, kHeight * 0.3f);
        addChild(badge, 2);
        badge_ = badge;
        auto* count =
            Common::makeLabel("", kBold, 56, {badge->contentSize().width / 2, badge->contentSize().height / 2},
                              {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        badge->addChild(count);
        count_ = count;
    }
    setTotalUnreadCount(user.unread);
    refreshTime();
    showState();
    return true;
}

bool ChatFriendCard::isBlockedByMe() const {
    const std::string own = ApiFunctions::getUserDetails("user_token", 4);
    return !own.empty() && Common::checkStringMatch(user_.blockedToken, own);
}

void ChatFriendCard::showState() {
    const bool blocked = isBlockedByMe();
    const bool online = user_.online == "1";
    if (blocked_) blocked_->setText(blocked ? "Blocked" : "");
    if (time_) time_->setVisible(!blocked && !online);
    if (dot_) dot_->setVisible(!blocked && online);
}

void ChatFriendCard::setTotalUnreadCount(int count) {
    user_.unread = count;
    if (badge_) badge_->setVisible(count > 0);
    if (count_) count_->setText(count > 0 ? std::to_string(count) : std::string());
}

long ChatFriendCard::getLastMessageTimeDiff() const {
    return user_.messageAt == 0 ? 0 : static_cast<long>(Common::now() - user_.messageAt);
}

long ChatFriendCard::getLastActiveTimeDiff() const {
    return user_.activeAt == 0 ? 0 : static_cast<long>(Common::now() - user_.activeAt);
}

void ChatFriendCard::setUserActiveTimeDiff(long seconds) {
    user_.activeAt = Common::now() - seconds;
}

std::uint64_t ChatFriendCard::pictureRequest() const {
    return maskedPhotoRequest(photo_.get());
}

void ChatFriendCard::setUserChatTimeDiff(long seconds) {
    user_.messageAt = Common::now() - seconds;
    refreshTime();
}

void ChatFriendCard::setUserOnlineStatus(const std::string& status) {
    if (status != "0" && status != "1") return;
    user_.online = status;
    showState();
}

void ChatFriendCard::showArrived(const std::string& message) {
    user_.message = message;
    setTotalUnreadCount(user_.unread + 1);
    user_.messageAt = Common::now();
    if (message_) message_->setText(message);
    if (time_) time_->setText("JustNow");
}

void ChatFriendCard::refreshTime() {
    if (!time_) return;
    // An unknown moment (a malformed time text) shows no time rather than one of 1970.
    time_->setText(user_.messageAt == 0 ? std::string()
                                        : Common::getUserLastChat(getLastMessageTimeDiff(), user_.messageDate));
}

void ChatFriendCard::showProfilePhoto() {
    chat::toggleProfile(user_.token);
}
