/*
 * Builds a tappable user card and runs its bookmark switch. initObject puts a touch area on the
 * card picture and fills it with photo, online mark, name and place, while the switch hangs on the
 * card itself. A tap on the switch sends the bookmark state known so far, and nothing on the card
 * changes until the reply arrives. The reply then passes through storeBookmarks into the own
 * record, flips the local state and the switch's picture, and ends in a popup.
 */
#include "core/social/FriendCard.h"

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr eng::Color3 kWhite{255, 255, 255};
constexpr int kShownChars = 12;
constexpr const char* kCard = "search_Scereen/userCard.png";
constexpr const char* kTouch = "search_Scereen/userClickTrans.png";
constexpr const char* kNoPhoto = "friend-default-image.png";
constexpr const char* kMarked = "search_Scereen/selectBookmark.png";
constexpr const char* kUnmarked = "search_Scereen/unselectBookmark.png";

// The fixed box lets callers place the label by half its width and still have the left-aligned
// text begin at the same x, however short it is.
eng::Label* cardLabel(const std::string& text, const char* font, float size, eng::Size box) {
    auto* label = Common::makeLabel(text.c_str(), font, size, {}, kWhite, 1, false, false, {}, {});
    label->setDimensions(box);
    label->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    return label;
}

}  // namespace

FriendCard* FriendCard::create(const std::string& image, Callback callback, const std::string& name,
                               const std::string& place, int bookmarked, int online, std::string token) {
    auto* card = make<FriendCard>();
    return card->initObject(image, std::move(callback), name, place, bookmarked, online, std::move(token)) ? card
                                                                                                           : nullptr;
}

bool FriendCard::initObject(const std::string& image, Callback callback, const std::string& name,
                            const std::string& place, int bookmarked, int newOnline, std::string token) {
    loadPictures(kCard, kCard, kCard);
    const eng::Size card = contentSize();
    // Stored before the children are built, because the touch area and the photo take the token as
    // their name and the switch picks its picture from the bookmark state.
    storedBookmarkToken = std::move(token);
    storedBookmarked = bookmarked;
    online = newOnline;

    auto* touch = eng::Button::create(kTouch, kTouch, kTouch);
    const eng::Size area = touch->contentSize();
    touch->setPosition(area.width / 2, area.height / 2);
    // The tap callback receives this node, not the card, so the token has to be its name for a
    // receiver that, like FriendsLayer::showFriendDetails, reads the user from name().
    touch->setName(storedBookmarkToken);
    touch->onTap([callback, touch] {
        if (callback) callback(touch);
    });
    addChild(touch);

    // x is where the column beside the photo begins. On a card 1000 wide it starts at 37.8 + 54.1
    // = 91.9; a photo 100 wide, drawn at 0.9, moves it on by 90 to 181.9. Without a photo it stays
    // at 91.9.
    float x = card.width * 0.0378f + card.width * 0.0541f;
    if (auto* photo = CustomButton::create(kNoPhoto, kNoPhoto, kNoPhoto, image, callback, "", false)) {
        photo->setScale(0.9f);
        photo->setPosition(photo->contentSize().width * 0.45f + card.width * 0.0378f, area.height / 2);
        photo->setName(storedBookmarkToken);
        photo->setAnimation(false);
        touch->addChild(photo);
        x += photo->contentSize().width * 0.9f;
    }
    if (auto* mark = eng::Sprite::create(online ? "search_Scereen/usrOnline.png" : "search_Scereen/usrOffline.png")) {
        mark->setPosition(x + mark->contentSize().width / 2, area.height * 0.68f);
        touch->addChild(mark);
    }
    auto* nameLabel = cardLabel(Common::getTextWithLength(name, kShownChars, true), "Roboto-Medium.ttf", 26,
                                {area.width * 0.6f, area.height * 0.3f});
    nameLabel->setPosition(x + 27 + nameLabel->contentSize().width / 2, area.height * 0.68f);
    touch->addChild(nameLabel);

    // The height serves the place label when the pin picture can't be made; with a pin, the label
    // takes the pin's height and starts to the right of it.
    float iconWidth = 0, iconHeight = area.height * 0.2f;
    if (auto* pin = eng::Sprite::create("search_Scereen/location.png")) {
        iconWidth = pin->contentSize().width;
        iconHeight = pin->contentSize().height;
        pin->setPosition(x + iconWidth / 2, area.height * 0.36f);
        touch->addChild(pin);
    }
    auto* placeLabel = cardLabel(Common::getTextWithLength(place, kShownChars, true), "Roboto-Regular.ttf", 22,
                                 {area.width * 0.5f, iconHeight});
    placeLabel->setPosition(x + iconWidth + card.width * 0.012f + placeLabel->contentSize().width / 2,
                            area.height * 0.36f);
    touch->addChild(placeLabel);

    const char* switchImage = storedBookmarked ? kMarked : kUnmarked;
    if (auto* button = CustomButton::create(
            switchImage, switchImage, "", "", [this](eng::Node* sender) { updateBookmarkFriend(sender); }, "", false)) {
        button->setPosition(card.width * 0.85f + button->contentSize().width / 2, card.height / 2);
        button->setAnimation(false);
        addChild(button);
        storedBookmarkButton = button;
    }
    return true;
}

void FriendCard::updateBookmarkFriend(eng::Node*) {
    callUpdateBookmarkFriendRequest();
}

void FriendCard::callUpdateBookmarkFriendRequest() {
    ApiFunctions().sendUpdateBookmarkStatus(
        onResult(this, [this](const ApiEnvelope& reply) { onBookmarkRequestCompleted(reply); }), storedBookmarkToken,
        storedBookmarked != 0);
}

void FriendCard::onBookmarkRequestCompleted(const ApiEnvelope& reply) {
    storeBookmarks(reply.result);
    // Any non-zero state becomes 0 and 0 becomes 1, whatever list the reply carries. The picture
    // is chosen after the flip, so it shows the new state.
    storedBookmarked = storedBookmarked ? 0 : 1;
    if (storedBookmarkButton) {
        const char* image = storedBookmarked ? kMarked : kUnmarked;
        storedBookmarkButton->loadPictures(image, image);
    }
    auto* popup = CustomPopUpLayer::create(
        reply.title.c_str(), reply.message.c_str(), "OK", "", "SGreen-btn.png", "", 1,
        [](eng::Node* sender) { CustomPopUpLayer::removePopUp(sender); }, nullptr, nullptr);
    Common::showLayerOnScene(popup);
}

void FriendCard::storeBookmarks(const eng::Json& result) {
    // An object's members count as the list's elements; a reply without a list, or with an empty object in its
    // place, keeps the stored one.
    if (result.isArray() || (result.isObject() && !result.empty())) {
        ApiFunctions::updateUserDetails(ApiFunctions::convertJsonObjectArrayToString(result), "bookmarks",
                                        ApiFunctions::kArrayMember);
    }
    // Runs even when no list was stored. Home is looked for first and the lobby only when home
    // isn't running; with neither, there is nothing to refresh.
    if (auto* home = HomeScene::running()) {
        home->showPageViewItems("bookmark_list");
    } else if (auto* lobby = GameTableSelectionScene::running()) {
        lobby->showOnlineBookMarkBadge();
    }
}
