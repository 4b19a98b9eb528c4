/*
 * Builds a conversation row from a layout template and keeps it current. ChatUser::fromReply reads
 * a reply item, and create passes it to init, which copies it to storedUser and adds the child
 * nodes. Later changes go into storedUser first; showState, refreshTime and setTotalUnreadCount
 * then bring the visible parts in line with it. Parts the template lacks leave their handles
 * empty, so these methods test a handle before using it.
 */
#include "core/chat/ChatFriendCard.h"

#include <algorithm>

#include "core/chat/ChatText.h"
#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/Palette.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/MaskedPhoto.h"
#include "core/host/HostValues.h"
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

/// The start of the last message, as its row shows it, whether the list brought it or it has just arrived.
std::string preview(const std::string& message) {
    return Common::getTextWithLength(message, 15, true);
}
constexpr eng::Color3 kRed = look::kStop;

}  // namespace

// Splits at the first blank: "2024-03-05 10:20:30" becomes the date "2024-03-05" and the clock
// "10:20:30". The date is written only once the text has passed the check, so on a 0 result the
// caller's string stays as it was.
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
    // The session id may come under either key; the second is read only when the first gives no
    // text.
    if (user.sessionId.empty()) user.sessionId = item["user_session_id"].text();
    // A count that cannot be read as a number within int range becomes 0, which hides the badge.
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

// The order matters: storedUser and the content size come first because addPhoto reads both, and
// the three refresh calls come last because they fill labels and sprites that must exist by then.
// It fails only when the row's button cannot be made; other missing pictures just leave their part
// out.
bool ChatFriendCard::init(const eng::Node& rowTemplate, const ChatUser& user,
                          std::function<void(ChatFriendCard*)> onClick) {
    storedUser = user;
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
    // Each axis is stretched on its own, so a 400 x 80 picture fills a 600 x 100 row with scales
    // 1.5 and 1.25.
    row->setScale(size.width / row->contentSize().width, size.height / row->contentSize().height);
    row->setPosition(size.width / 2, size.height / 2);
    addChild(row, 1);
    addPhoto(rowTemplate);

    std::string name = user.name;
    // One line, whatever breaks the server's name came with, as on a seat.
    auto* nameLabel = chat::labelLike(rowTemplate.child<eng::Label>("name"),
                                      Common::oneLine(Common::descaped(Common::getUserFirstName(name))), kBold);
    nameLabel->setName("Friend_name_tag");
    addChild(nameLabel, 2);
    const auto* messageModel = rowTemplate.child<eng::Label>("message");
    auto* newMessage = chat::labelLike(messageModel, preview(user.message), kRegular);
    // The box is 55% of the row's width and one and a half font sizes high, room for a single
    // line: a 24 point font gives 36. Without a template label the height is 40.
    newMessage->setDimensions({size.width * 0.55f, messageModel ? messageModel->fontSize() * 1.5f : 40.f});
    newMessage->setOverflow(eng::Overflow::Clamp);
    addChild(newMessage, 2);
    message = newMessage;
    // The time ends where the template's time stands, moved 100 to the right; "Blocked" takes its place.
    const auto* timeModel = rowTemplate.child<eng::Label>("time");
    // Both labels are made alike and share one place, which works because showState lets at most
    // one of them show text. The loop runs over the handles' addresses so that it can fill them.
    for (auto* label : {&time, &blocked}) {
        auto* made = chat::labelLike(timeModel, "", label == &time ? kRegular : kBold);
        // Anchored at the right edge, the text grows to the left as it gets longer, and its end
        // stays put.
        made->setAnchor({1, 0.5f});
        made->setPositionX(made->position().x + 100);
        addChild(made, 2);
        *label = made;
    }
    time->setName(kTimeName);
    blocked->setTextColor({kRed.r, kRed.g, kRed.b, 255});
    if (const auto* dotModel = rowTemplate.child<eng::Sprite>("onlineDot")) {
        if (auto* newDot = eng::Sprite::create(dotModel->file())) {
            // The dot follows the name's measured width: a name at x 120 that is 80 wide puts it
            // at 250. This is why the name label has to be built first.
            newDot->setPosition(nameLabel->position().x + nameLabel->contentSize().width + 50, nameLabel->position().y);
            addChild(newDot, 2);
            dot = newDot;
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
    // Besides storing the same number again, this writes the badge's text and hides the badge when
    // nothing is unread.
    setTotalUnreadCount(user.unread);
    refreshTime();
    showState();
    return true;
}

void ChatFriendCard::addPhoto(const eng::Node& rowTemplate) {
    const eng::Node* place = rowTemplate.childByName("img");
    // Without an "img" node the photo is centred in a square at the row's start: a row 100 high
    // puts it at (50, 50).
    const eng::Vec2 at = place ? place->position() : eng::Vec2{contentSize().height / 2, contentSize().height / 2};
    // A copy, so that storedUser keeps the picture address as the reply gave it, whatever the
    // thumbnail call does to this one.
    std::string picture = storedUser.profileImage;
    if (!picture.empty()) Common::getThumbProfileImage(picture, "thumbs");
    if (auto* newPhoto = maskedPhoto("defaultProfileImg.png", picture, kPhotoMask, kPhotoMaskScale, 0)) {
        newPhoto->setName("cliping");
        newPhoto->setPosition(at);
        addChild(newPhoto, 2);
        photo = newPhoto;
    }
    // An invisible square, 80% of the row's height, lies over the photo at depth 3, above the
    // row's own button at depth 1, and gives the photo a tap action separate from the row's
    // onClick.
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
    auto* newBadge = eng::Sprite::create(model->file());
    if (!newBadge) return;
    newBadge->setName(kBadgeName);
    newBadge->setAnchor(model->anchor());
    newBadge->setScale(model->scaleX(), model->scaleY());
    newBadge->setPosition(model->position());
    addChild(newBadge, 2);
    badge = newBadge;
    auto* newCount = chat::labelLike(model->child<eng::Label>("txt"), "", kBold);
    // The number is a child of the badge, as "txt" is in the template, so it moves, scales and
    // hides with it.
    newBadge->addChild(newCount);
    count = newCount;
}

bool ChatFriendCard::isBlockedByMe() const {
    const std::string own = ApiFunctions::getUserDetails("user_token", 4);
    // An empty own token is ruled out first; otherwise it could match the empty blockedToken of a
    // partner nobody has blocked.
    return !own.empty() && Common::checkStringMatch(storedUser.blockedToken, own);
}

// Blocked wins over online, and online over the time: a blocked row shows only the word, an online
// one only the dot, and any other the time. Call it after a change to blockedToken or online.
void ChatFriendCard::showState() {
    const bool newBlocked = isBlockedByMe();
    const bool online = storedUser.online == "1";
    if (blocked) blocked->setText(newBlocked ? "Blocked" : "");
    if (time) time->setVisible(!newBlocked && !online);
    if (dot) dot->setVisible(!newBlocked && online);
}

void ChatFriendCard::setTotalUnreadCount(int newCount) {
    storedUser.unread = newCount;
    if (badge) badge->setVisible(newCount > 0);
    if (count) count->setText(newCount > 0 ? std::to_string(newCount) : std::string());
}

// The age is worked out afresh on each call. 0 stands for an unknown moment as well as for a
// message from this very second, so a caller that must tell them apart cannot do so from the
// result.
long ChatFriendCard::getLastMessageTimeDiff() const {
    return storedUser.messageAt == 0 ? 0 : static_cast<long>(Common::now() - storedUser.messageAt);
}

long ChatFriendCard::getLastActiveTimeDiff() const {
    return storedUser.activeAt == 0 ? 0 : static_cast<long>(Common::now() - storedUser.activeAt);
}

// Kept as a moment, not as an age: 90 passed now reads as 100 ten seconds later. Nothing is
// redrawn, since the row does not show the last activity.
void ChatFriendCard::setUserActiveTimeDiff(long seconds) {
    storedUser.activeAt = Common::now() - seconds;
}

std::uint64_t ChatFriendCard::pictureRequest() const {
    return maskedPhotoRequest(photo.get());
}

void ChatFriendCard::setUserChatTimeDiff(long seconds) {
    storedUser.messageAt = Common::now() - seconds;
    refreshTime();
}

void ChatFriendCard::setUserOnlineStatus(const std::string& status) {
    // Any other text leaves the last known state standing instead of turning the partner offline.
    if (status != "0" && status != "1") return;
    storedUser.online = status;
    showState();
}

// The whole message is stored, while the label gets only its preview. "JustNow" stays until
// refreshTime next rewrites it from the new messageAt. Visibility is left alone, so the time of an
// online or blocked partner remains hidden.
void ChatFriendCard::showArrived(const std::string& newMessage) {
    storedUser.message = newMessage;
    setTotalUnreadCount(chips::count(chips::add(storedUser.unread, 1)));
    storedUser.messageAt = Common::now();
    if (message) message->setText(preview(newMessage));
    if (time) time->setText("JustNow");
}

// Only the text changes here; whether the label shows is up to showState. The text does not age by
// itself, so this has to be called again for it to move on.
void ChatFriendCard::refreshTime() {
    if (!time) return;
    // An unknown moment (a malformed time text) shows no time rather than one of 1970.
    time->setText(storedUser.messageAt == 0
                      ? std::string()
                      : Common::getUserLastChat(getLastMessageTimeDiff(), storedUser.messageDate));
}

void ChatFriendCard::showProfilePhoto() {
    chat::toggleProfile(storedUser.token);
}
