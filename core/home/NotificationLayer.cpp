/*
 * Shows a host event as a tinted bubble with the sender's picture and a message of at most two
 * lines. create builds the whole bubble through init, which also schedules a recount of the
 * notifications and unread chats. showNotificationLayer then drops it in, lets it rest and passes
 * on to removeNotificationLayer, which a tap handler can also call; that slides it out and removes
 * the node. Apart from this, updateFriendList fetches the friends, stores them and refreshes the
 * home scene or the lobby.
 */
#include "core/home/NotificationLayer.h"

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationCalculator.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "core/host/HostValues.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/action/Action.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Clip.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr float kRecountDelay = 0.05f;
constexpr float kRestSeconds = 3.0f;
constexpr const char* kBubble = "chatLayer/text_bubble.png";
constexpr const char* kFrame = "mainImage.png";
constexpr int kFriendsPerPage = 50;
constexpr float kBubbleLeft = 0.01015625f;  // of the banner's width, the bubble's margin on either side
constexpr int kMessageLines = 2;

}  // namespace

NotificationLayer::NotificationLayer() = default;

NotificationLayer* NotificationLayer::create(HostEventRecord record) {
    auto* layer = make<NotificationLayer>();
    return layer->init(std::move(record)) ? layer : nullptr;
}

// An event without a kind gets the default blue, and a listed kind gets its own colour. A kind
// that is not in the table gives no value, and init then leaves the bubble's picture untinted.
std::optional<eng::Color3> NotificationLayer::tintOf(const HostEventRecord& record) {
    auto kind = record.find("typeOfNotification");
    if (kind == record.end() || kind->second == kNotFound) return eng::Color3{0, 110, 153};
    struct Tint {
        const char* kind;
        eng::Color3 colour;
    };
    static constexpr Tint kTints[] = {{"ACCEPT_FRIEND_REQUEST", {158, 148, 21}},
                                      {"INVITE_FRIEND_ON_TABLE", {86, 38, 165}},
                                      {"SEND_FRIEND_REQUEST", {144, 44, 128}},
                                      {"friend_online", {244, 123, 15}},
                                      {"chat_friend_reply", {74, 128, 93}}};
    for (const Tint& tint : kTints)
        if (Common::checkStringMatch(kind->second, tint.kind)) return tint.colour;
    return std::nullopt;
}

bool NotificationLayer::init(HostEventRecord newRecord) {
    setColor({0, 0, 0});
    setOpacity(0);
    setContentSize({Common::dimension_width, Common::dimension_height});
    setName(kLayerName);
    // The parameter is emptied by the move, so everything below reads the member.
    record = std::move(newRecord);

    std::string title = hostValue::text(record, "title");
    // One flowing message, wrapped to the bubble's lines whatever breaks or control characters it came with.
    storedShownText =
        Common::oneLine(Common::descaped(Common::getUserFirstName(title)) + " " + hostValue::text(record, "text"));
    std::string image = hostValue::text(record, "image");
    if (!image.empty()) storedPictureAddress = Common::getThumbProfileImage(image, "thumbs");

    auto* bubble = eng::NineSlice::create(kBubble);
    auto* frame = eng::Sprite::create(kFrame);
    auto* label = Common::makeLabel(storedShownText.c_str(), "Roboto-Regular.ttf", 24, {0, 0}, {255, 255, 255}, 1,
                                    false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    const eng::Size own = bubble->contentSize();
    // The bubble grows with its message up to the banner's width; a longer message wraps inside it.
    const float padding = own.width + frame->contentSize().width + 20;
    // The margin counts on both sides: on a layer 1280 wide it is 13 points, which leaves 1254 for
    // the bubble.
    const float widest = contentSize().width * (1 - 2 * kBubbleLeft);
    // The label has no dimensions yet, so this measures the message on one line. It has to happen
    // before setDimensions below. With a padding of 200, a message of 400 gives a bubble of 600,
    // while one of 1200 would need 1400 and is held at 1254.
    const bool bounded = label->contentSize().width + padding > widest;
    const eng::Size size{bounded ? widest : label->contentSize().width + padding, own.height * 1.5f};
    bubble->setPreferredSize(size);
    bubble->setPosition(kBubbleLeft * contentSize().width + size.width * 0.5f, 0.1f * size.height);
    addChild(bubble);
    storedBubble = bubble;
    if (auto tint = tintOf(record)) bubble->setColor(*tint);

    if (HomeScene* home = HomeScene::running()) home->updateUserInformations();

    const eng::Size fs = frame->contentSize();
    // Centred in height, so that the picture stays inside the bubble whatever the pictures' sizes.
    const eng::Vec2 at{0.015f * size.width + fs.width * 0.5f + 10, size.height * 0.5f};
    // Added before the frame at the same point, so the frame is drawn over it.
    auto* outline = eng::Sprite::create("outLineNotiImage.png");
    outline->setPosition(at);
    bubble->addChild(outline);
    frame->setPosition(at);
    bubble->addChild(frame);

    // The sender's picture, cut to the frame's shape.
    auto* holder = eng::Node::create();
    holder->setContentSize(fs);
    auto* shape = eng::Sprite::create(kFrame);
    shape->setPosition(fs.width * 0.5f, fs.height * 0.5f);
    holder->addChild(shape);
    auto* clip = eng::Clip::create(holder);
    clip->setAlphaThreshold(0.05f);
    clip->setContentSize(fs);
    clip->setPosition(at.x - fs.width * 0.5f, at.y - fs.height * 0.5f);
    bubble->addChild(clip);
    auto* picture = CustomButton::create("u-details-default-image.png", "u-details-default-image.png",
                                         "u-details-default-image.png", storedPictureAddress, nullptr, "", false);
    picture->setAnimation(false);
    picture->setPosition(fs.width * 0.5f, fs.height * 0.5f);
    // The smaller ratio makes the whole picture fit: 120 by 100 in a frame of 60 by 60 is scaled
    // by 0.5 to 60 by 50.
    picture->setScale(std::min(fs.width / picture->contentSize().width, fs.height / picture->contentSize().height));
    clip->addChild(picture);

    label->setTextColor({255, 255, 255, 255});
    label->setAnchor({0, 0.5f});
    label->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    // A bounded message wraps within what the padding leaves, 1254 - 200 = 1054. Otherwise the box
    // is wider than the message by the bubble picture's width and 10 points, so it stays on one
    // line.
    label->setDimensions({bounded ? size.width - padding : size.width - fs.width - 10, size.height * 0.5f});
    label->setMaxLines(kMessageLines);
    label->setBreakInsideWords(false);
    label->setOverflow(eng::Overflow::Clamp);
    // Comes after the dimensions, the line limit and the overflow, since these decide how much of
    // the message fits.
    Common::endInDots(label);
    label->setPosition(fs.width * 0.5f + 0.55f * picture->boundingBox().size.width + 0.015f * size.width + 10,
                       size.height * 0.5f);
    bubble->addChild(label);

    // The recount is put off briefly instead of running inside init. The callback captures
    // nothing, so it does not depend on the layer's members.
    run(eng::sequence(eng::delay(kRecountDelay), eng::call([] {
                          NotificationCalculator().getTotalNotification();
                          UnreadChatMessageCalculator().getTotalChatCount();
                      })));
    return true;
}

// Centres the layer in the visible area; both slides use it, so the bubble moves straight up and
// down.
float NotificationLayer::restingX() const {
    const auto& director = eng::Director::get();
    return director.visibleOrigin().x + (director.visibleSize().width - boundingBox().size.width) * 0.5f;
}

void NotificationLayer::showNotificationLayer() {
    const float x = restingX(), h = eng::Director::get().visibleSize().height;
    // Overshoots and settles: at a visible height of 720 it goes to about 670, down to 619 and
    // back to 641. Leaving starts 3.4 seconds after the first move.
    run(eng::sequence(eng::moveTo(0.2f, {x, 0.93f * h}), eng::moveTo(0.1f, {x, 0.86f * h}),
                      eng::moveTo(0.1f, {x, 0.89f * h}), eng::delay(kRestSeconds),
                      eng::call([this] { removeNotificationLayer(); })));
}

void NotificationLayer::removeNotificationLayer() {
    const float x = restingX(), h = eng::Director::get().visibleSize().height;
    // Repeats the first two stops, then rises to the top edge; the last step takes the layer out
    // of the scene.
    run(eng::sequence(eng::moveTo(0.2f, {x, 0.93f * h}), eng::moveTo(0.1f, {x, 0.86f * h}), eng::moveTo(0.1f, {x, h}),
                      eng::removeSelf()));
}

void NotificationLayer::clickOnCrossBtn(eng::Node*) {
    removeNotificationLayer();
}

void NotificationLayer::clickOnNotification(eng::Node*) {
    removeNotificationLayer();
}

void NotificationLayer::updateFriendList() {
    ApiFunctions().sendGetFriendsListCall(
        onResult(this, [](const eng::Json& friends) { onGetUserFriendRequestCompleted(friends); }), 1, kFriendsPerPage,
        true, true);
}

void NotificationLayer::onGetUserFriendRequestCompleted(const eng::Json& friends) {
    // Anything but a list leaves the stored friends as they are.
    if (!friends.isArray()) return;
    // Stored before the refresh, because showPageViewItems reads the friends from the user details
    // and would otherwise draw the old list.
    ApiFunctions::updateUserDetails(ApiFunctions::convertJsonObjectArrayToString(friends), "friends",
                                    ApiFunctions::kArrayMember);
    if (HomeScene* home = HomeScene::running())
        home->showPageViewItems("friend_list");
    else if (auto* lobby = GameTableSelectionScene::running())
        lobby->showOnlineBookMarkBadge();
}
