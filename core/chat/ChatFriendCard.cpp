#include "core/chat/ChatFriendCard.h"

#include <algorithm>

#include "core/app/bridge/HostValues.h"
#include "core/chat/ChatText.h"
#include "core/common/Chips.h"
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
constexpr const char* kRowPicture = "chatLayer/selectChatBg.png";
constexpr const char* kPhotoMask = "creator/editProfile/face profile.png";
constexpr float kPhotoMaskScale = 0.35f;
constexpr eng::Color3 kRed{255, 107, 139};

}  // namespace

std::time_t ChatUser::momentOf(const std::string& dateAndClock, std::string* date) {
    const auto blank = dateAndClock.find(' ');
    // A text that holds no date is no moment at all, rather than one two thousand years ago.
    if (blank == std::string::npos || Common::getDateFromString(dateAndClock.substr(0, blank)).year <= 0) return 0;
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
    user.unread = hostValue::count(item["unread_count"], hostValue::kMaxInt).value_or(0);
    user.messageAt = momentOf(item["message_time"].text(), &user.messageDate);
    user.activeAt = momentOf(item["last_active"].text(), &user.activeDate);
    return user;
}

ChatFriendCard* ChatFriendCard::create(const eng::Node* rowTemplate, const ChatUser& user,
                                       std::function<void(ChatFriendCard*)> onClick) {
    if (!rowTemplate) return nullptr;
    auto* card = make<ChatFriendCard>();
    if (!card->init(*rowTemplate, user, std::move(onClick))) return nullptr;
    return card;
}

bool ChatFriendCard::init(const eng::Node& rowTemplate, const ChatUser& user,
                          std::function<void(ChatFriendCard*)> onClick) {
    user_ = user;
    const eng::Size size = rowTemplate.contentSize();
    setContentSize(size);
    setAnchor({0.5f, 0.5f});
    setName(user.token);
    // The row itself is a button of the row picture, of the template's size.
    auto* row = CustomButton::create(
        kRowPicture, kRowPicture, kRowPicture, "",
        [this, onClick = std::move(onClick)](eng::Node*) {
            if (onClick) onClick(this);
        },
        "", false);
    if (!row) return false;
    row->setAnimation(false);
    row->setScale(size.width / row->contentSize().width, size.height / row->contentSize().height);
    row->setPosition(size.width / 2, size.height / 2);
    addChild(row, 1);
    addPhoto(rowTemplate);

    std::string name = user.name;
    auto* nameLabel =
        chat::labelLike(rowTemplate.child<eng::Label>("name"), Common::descaped(Common::getUserFirstName(name)), kBold);
    nameLabel->setName("Friend_name_tag");
    addChild(nameLabel, 2);
    const auto* messageModel = rowTemplate.child<eng::Label>("message");
    auto* message = chat::labelLike(messageModel, Common::getTextWithLength(user.message, 15, true), kRegular);
    message->setDimensions({size.width * 0.55f, messageModel ? messageModel->fontSize() * 1.5f : 40.f});
    message->setOverflow(eng::Overflow::Clamp);
    addChild(message, 2);
    message_ = message;
    // The time ends where the template's time stands, moved 100 to the right; "Blocked" takes its place.
    const auto* timeModel = rowTemplate.child<eng::Label>("time");
    for (auto* label : {&time_, &blocked_}) {
        auto* made = chat::labelLike(timeModel, "", label == &time_ ? kRegular : kBold);
        made->setAnchor({1, 0.5f});
        made->setPositionX(made->position().x + 100);
        addChild(made, 2);
        *label = made;
    }
    time_->setName(kTimeName);
    blocked_->setTextColor({kRed.r, kRed.g, kRed.b, 255});
    if (const auto* dotModel = rowTemplate.child<eng::Sprite>("onlineDot")) {
        if (auto* dot = eng::Sprite::create(dotModel->file())) {
            dot->setPosition(nameLabel->position().x + nameLabel->contentSize().width + 50, nameLabel->position().y);
            addChild(dot, 2);
            dot_ = dot;
        }
    }
    addBadge(rowTemplate);
    if (const auto* lineModel = rowTemplate.child<eng::Sprite>("line")) {
        if (auto* line = eng::Sprite::create(lineModel->file())) {
            line->setPosition(lineModel->position());
            line->setScale(lineModel->scaleX(), lineModel->scaleY());
            addChild(line, 10);
        }
    }
    setTotalUnreadCount(user.unread);
    refreshTime();
    showState();
    return true;
}

void ChatFriendCard::addPhoto(const eng::Node& rowTemplate) {
    const eng::Node* place = rowTemplate.childByName("img");
    const eng::Vec2 at = place ? place->position() : eng::Vec2{contentSize().height / 2, contentSize().height / 2};
    std::string picture = user_.profileImage;
    if (!picture.empty()) Common::getThumbProfileImage(picture, "thumbs");
    if (auto* photo = maskedPhoto("defaultProfileImg.png", picture, kPhotoMask, kPhotoMaskScale, 0)) {
        photo->setName("cliping");
        photo->setPosition(at);
        addChild(photo, 2);
        photo_ = photo;
    }
    if (auto* photoTap = CustomButton::create(
            "Transparent-box.png", "Transparent-box.png", "Transparent-box.png", "",
            [this](eng::Node*) { showProfilePhoto(); }, "", false)) {
        photoTap->setAnimation(false);
        const float side = contentSize().height * 0.8f;
        photoTap->setScale(side / photoTap->contentSize().width, side / photoTap->contentSize().height);
        photoTap->setPosition(at);
        addChild(photoTap, 3);
    }
}

void ChatFriendCard::addBadge(const eng::Node& rowTemplate) {
    const auto* model = rowTemplate.child<eng::Sprite>("bageBg");
    if (!model) return;
    auto* badge = eng::Sprite::create(model->file());
    if (!badge) return;
    badge->setName(kBadgeName);
    badge->setAnchor(model->anchor());
    badge->setScale(model->scaleX(), model->scaleY());
    badge->setPosition(model->position());
    addChild(badge, 2);
    badge_ = badge;
    auto* count = chat::labelLike(model->child<eng::Label>("txt"), "", kBold);
    badge->addChild(count);
    count_ = count;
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
    setTotalUnreadCount(chips::count(chips::add(user_.unread, 1)));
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
