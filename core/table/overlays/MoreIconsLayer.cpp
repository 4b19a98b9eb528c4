/*
 * Slides a small column of two icons, friends and messages, in over the scene that opened it, and
 * takes it away again. showMainWadge is the switch for both directions, with the open flag telling
 * which one is next; init calls it last, when the icons exist. The back key, a touch beside the
 * icons and the toggle button all close the column, and a tapped icon also opens its screen. That
 * screen is added to the column's parent, because the column removes itself when its closing
 * motion ends.
 */
#include "core/table/overlays/MoreIconsLayer.h"

#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/common/MessageBadge.h"
#include "core/common/Modal.h"
#include "core/social/FriendsLayer.h"
#include "engine/action/Action.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kToggleZ = 100, kScreenZ = 10000;
constexpr float kIconScale = 1.5f, kBadgeScale = 1.3f;
constexpr float kOvershoot = 10, kSettleSeconds = 0.2f, kStagger = 0.02f;

// The icons are drawn half as large again as their picture: the column spaces them by what shows.
float shownHeight(const eng::Node* icon) {
    return icon->boundingBox().size.height;
}

}  // namespace

MoreIconsLayer* MoreIconsLayer::create(int mode, eng::Vec2 position) {
    auto* column = make<MoreIconsLayer>();
    if (!column->init(mode, position)) return nullptr;
    return column;
}

bool MoreIconsLayer::init(int newMode, eng::Vec2 position) {
    setColor({0, 0, 0});
    setOpacity(0);
    consumeBackKey(this, [this] { closeOpenMoreIconsLayer(); });
    // A clear layer: the first touch beside the icons closes the column, so the screen stays one touch from live.
    claimAllTouches(this, [this] { closeOpenMoreIconsLayer(); }).dismisses = true;
    mode = newMode;

    const bool known = newMode == kTable || newMode == kLobby || newMode == kHome;
    const char* picture = newMode == kHome ? "newsDots.png" : "top-option-btn.png";
    auto* toggle = eng::Button::create(picture, picture);
    toggle->setPosition(position);
    // In any other mode the button's own picture stays visible.
    if (known) toggle->setOpacity(0);  // an invisible tap area over the caller's own button
    toggle->onTap([this](eng::Widget* sender) { closeOpenMoreIconsLayer(sender); });
    addChild(toggle, kToggleZ);

    auto* group = eng::Node::create();
    addChild(group);
    icons = group;
    const float top = contentSize().height;
    // The order matters: showMainWadge works out delay and distance from an icon's index in the
    // group, so friends has to be added first.
    addIcon(kFriendsTag, "more-icon4.png", top + 10, group);
    addIcon(kMessagesTag, "more-icon3.png", top + 30, group);
    // addIcon leaves x at 0; the column is lined up with the opener's button here.
    for (const auto& child : group->children()) child->setPositionX(position.x);
    showMainWadge();
    return true;
}

void MoreIconsLayer::addIcon(int tag, const char* picture, float top, eng::Node* group) {
    auto* button = eng::Button::create("options-subIcon-bg.png", "options-subIcon-bg.png");
    // Has to come before the position, which is measured from the scaled height: a picture 60 tall
    // shows 90 and is centred 126 below top.
    button->setScale(kIconScale);
    button->setTag(tag);
    button->setPosition(0, top - 1.4f * shownHeight(button));
    auto* image = eng::Sprite::create(picture);
    image->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
    button->addChild(image);
    button->onTap([this](eng::Widget* sender) { menuItemClick(sender); });
    group->addChild(button);
}

eng::Button* MoreIconsLayer::icon(int tag) const {
    return icons ? dynamic_cast<eng::Button*>(icons->childByTag(tag)) : nullptr;
}

// Hangs the unread counter on the messages icon. As a child of the icon it moves along and takes
// on its scale, so the badge shows at 1.3 * 1.5 = 1.95 of its picture. With a count of 0 it is
// made but hidden.
void MoreIconsLayer::addCounterLabel() {
    eng::Button* messages = icon(kMessagesTag);
    if (!messages) return;
    const eng::Size size = messages->contentSize();
    auto* badge = eng::Sprite::create("chat/number_bg2.png");
    badge->setPosition(0.8f * size.width, 0.3f * size.height);
    badge->setScale(kBadgeScale);
    messages->addChild(badge);
    auto* label = Common::makeLabel("", "Roboto-Regular.ttf", 17, {}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                                    {0, 0, 0, 255});
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
    badge->addChild(label);
    const int count = messageBadgeCount();
    label->setText(badgeText(count));
    badge->setVisible(count > 0);
    storedBadge = badge;
    badgeLabel = label;
}

// The column's first icon in the group is the friends icon; it travels twice as far as the messages icon.
void MoreIconsLayer::showMainWadge() {
    if (!icons) return;
    const auto& buttons = icons->children();
    if (!open) {
        open = true;
        // Friends starts at once and travels for 0.04 s, messages waits 0.02 s and travels for
        // 0.02 s, so both arrive together. Each goes 10 points too far and settles back in 0.2 s,
        // which makes the net way c * h * kStep, the same amount the closing moves it back.
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            const float c = 2.0f - static_cast<float>(k);
            const float h = shownHeight(buttons[k].get());
            buttons[k]->run(eng::sequence(eng::delay(static_cast<float>(k) * kStagger),
                                          eng::moveBy(c * kStagger, {0, -(c * h * kStep + kOvershoot)}),
                                          eng::moveBy(kSettleSeconds, {0, kOvershoot})));
        }
        return;
    }
    // Cleared before the motion starts, so taps during the closing are ignored by the handlers
    // that check it.
    open = false;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const float c = 2.0f - static_cast<float>(k);
        const float h = shownHeight(buttons[k].get());
        // Ends an opening that is still running, which would otherwise pull against the way back.
        buttons[k]->stopActions();
        // Both icons are done after 0.04 s. Only the messages icon carries the removal, so it runs
        // once and not before the motion has ended.
        if (k == 0) {
            buttons[k]->run(eng::moveBy(2 * kStagger, {0, c * h * kStep}));
        } else {
            buttons[k]->run(eng::sequence(eng::delay(kStagger), eng::moveBy(kStagger, {0, c * h * kStep}),
                                          eng::call([this] { removeFromParent(); })));
        }
    }
}

void MoreIconsLayer::showCallerBadge() {
    if (messageBadgeCount() <= 0) return;
    // The column is a child of the scene that opened it, in the mode of that scene.
    redrawMessageBadgeOf(parent());
}

// A second call while the icons slide out does nothing; without the check showMainWadge would open
// the column again.
void MoreIconsLayer::closeOpenMoreIconsLayer(eng::Node*) {
    if (!open) return;
    showCallerBadge();
    showMainWadge();
}

void MoreIconsLayer::menuItemClick(eng::Node* sender) {
    if (!sender || !open) return;
    // The parent is fetched before the closing begins, as the new screen goes there and has to
    // outlive the column. The open check above lets a quick double tap open just one screen.
    eng::Node* over = parent();
    showMainWadge();
    if (!over) return;
    if (sender->tag() == kMessagesTag && (mode == kTable || mode == kLobby || mode == kHome)) openMessages(over);
    if (sender->tag() == kFriendsTag) openFriends(over);
}

void MoreIconsLayer::openMessages(eng::Node* over) {
    // The requests tab first while only friend requests wait.
    const bool onlyRequests = Common::totalNotifications > 0 && Common::totalUnreadChatCounter == 0;
    // Two waiting requests and no unread chat open the requests tab; with one unread chat as well
    // it is the chats tab.
    auto* chat =
        ChatLayer::create(mode == kTable ? 3 : 4, onlyRequests ? ChatLayer::kRequestsTab : ChatLayer::kChatsTab);
    if (!chat) return;
    chat->setAnchor({0, 0});
    chat->setPosition(eng::Director::get().visibleOrigin());
    over->addChild(chat, kScreenZ);
}

// Unlike messages, this is reached in every mode.
void MoreIconsLayer::openFriends(eng::Node* over) {
    auto* friends = FriendsLayer::create(1, 3);
    if (!friends) return;
    friends->setAnchor({0, 0});
    Common::setScreenPosition(friends);
    over->addChild(friends, kScreenZ);
}
