// The table scene's layout: the felt, the pot and the empty chairs first, then the button columns, the action bar
// and the banners.
#include <algorithm>

#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

// Builds the table scene from the back to the front and then starts the join. setLayout lays the
// felt first, because the pot, the hand banner and the buttons are attached to its nodes. The
// buttons are placed from the view's edges and from each other, so the top row must come before
// the bottom row, which lines up with the store button. A button that could not be created is left
// out, and its neighbours fall back to an edge or a zero width.
constexpr float kEdgeGap = 30;
constexpr float kColumnFactor = 0.7f;  // of a button's width, from the side edge to its centre
constexpr std::uint8_t kQuietButtonOpacity = 150;
constexpr float kMessageBadgeScale = 1.3f;
constexpr eng::Color3 kWhite{255, 255, 255};

eng::Vec2 at(const eng::Node* node, float fx, float fy) {
    return {fx * node->contentSize().width, fy * node->contentSize().height};
}

eng::Label* plainLabel(const std::string& text, const char* font, float size, eng::Color3 colour) {
    auto* label = Common::makeLabel(text.c_str(), font, size, {}, colour, 0, false, false, {}, {});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    return label;
}

}  // namespace

// The inset narrows the sides and leaves top and bottom alone. An origin of 0, a width of 1000 and
// an inset of 40 give left 40 and right 960, while size keeps the full 1000.
GamePlay::ViewEdges GamePlay::viewEdges() {
    auto& director = eng::Director::get();
    ViewEdges v{director.visibleOrigin(), director.visibleSize()};
    float inset = TableFelt::sideInset();
    v.left = v.origin.x + inset;
    v.right = v.origin.x + v.size.width - inset;
    v.top = v.origin.y + v.size.height;
    v.bottom = v.origin.y;
    return v;
}

// One picture serves all three button states, and a click goes to menuItemClick, which receives
// the button as sender. The result is null when the button can't be created, so callers must test
// it before placing it.
CustomButton* GamePlay::addTableButton(const char* picture, int tag, eng::Node* parent, int z) {
    auto* button = CustomButton::create(
        picture, picture, picture, "", [this](eng::Node* sender) { menuItemClick(sender); }, "", false);
    if (!button) return nullptr;
    button->setAnimation(false);
    button->setTag(tag);
    parent->addChild(button, z, tag);
    return button;
}

CustomButton* GamePlay::emojiPickerButton() const {
    return emojiButton.get();
}

void GamePlay::setLayout() {
    chat().getShortMessages();
    Common::setUserDefaultStringValue("po_hand_history", "");
    ViewEdges view = viewEdges();

    felt().layOut();
    pot().layOut(felt().picture());
    seats().addTableChairs();
    layOutTopButtons(view);
    felt().layOutActionBar();
    layOutBottomButtons(view);
    board().layOutHandBanner(felt().picture());
    layOutChatButtons(view);
    // Joining waits for the scheduler even with a delay of 0, so it starts after setLayout has
    // finished and not in the middle of it.
    scheduleOnce(
        kJoinScheduleKey, [this] { callJoinRoom(0); }, 0);
}

void GamePlay::layOutTopButtons(const ViewEdges& view) {
    eng::Node* backdrop = felt().backdrop();
    if (auto* news = addTableButton("gameplayIcon/newsIcon.png", kNewsTag, backdrop, 0)) {
        eng::Size size = news->contentSize();
        // With news and store both 100 wide, news is centred 70 from the left edge and ends at
        // 120; the store is centred at 200 and begins at 150, which leaves a gap of 30.
        news->setPosition(view.left + kColumnFactor * size.width, view.top - 0.5f * size.height - kEdgeGap);
        news->setOpacity(kQuietButtonOpacity);
        newsButton = news;
        if (auto* badge = eng::Sprite::create("chat/number_bg2.png")) {
            badge->setPosition(at(news, 0.8f, 0.3f));
            badge->setScale(kMessageBadgeScale);
            // Hidden until updateUnreadChatCounter finds something to count.
            badge->setVisible(false);
            news->addChild(badge, 1);
            messageBadge = badge;
            auto* count = plainLabel("", "Roboto-Regular.ttf", 17, kWhite);
            count->setPosition(at(badge, 0.5f, 0.5f));
            badge->addChild(count);
            messageBadgeLabel = count;
        }
    }
    // Without a news button the width is 0 and the store moves left into its place.
    float newsWidth = newsButton ? newsButton->contentSize().width : 0;
    if (auto* store = addTableButton("gameplayIcon/storeIcon.png", kStoreTag, backdrop, 0)) {
        eng::Size size = store->contentSize();
        store->setPosition(view.left + newsWidth + size.width, view.top - 0.5f * size.height - kEdgeGap);
        store->setOpacity(kQuietButtonOpacity);
        storeButton = store;
    }
    // The capture stands just right of the store: at the store's x and half its own width it covered half the store.
    if (auto* capture = addTableButton("screen-ic.png", kScreenshotTag, backdrop, 0)) {
        eng::Size size = capture->contentSize();
        // Used when there is no store button. Otherwise, with a store 100 wide centred at 200, its
        // right side is 250 and a capture button 80 wide is centred at 290.
        float storeRight = view.left + newsWidth;
        if (storeButton) storeRight = storeButton->position().x + 0.5f * storeButton->contentSize().width;
        capture->setPosition(storeRight + 0.5f * size.width, view.top - 0.5f * size.height - kEdgeGap);
        capture->setOpacity(kQuietButtonOpacity);
    }
    if (auto* menu = addTableButton("gameplayIcon/menuIcon.png", kMenuTag, backdrop, 0)) {
        eng::Size size = menu->contentSize();
        menu->setPosition(view.right - kColumnFactor * size.width, view.top - 0.5f * size.height - kEdgeGap);
    }
}

void GamePlay::layOutBottomButtons(const ViewEdges& view) {
    eng::Node* backdrop = felt().backdrop();
    // Teen Patti is game type 2 here; the narrow arrangement applies when the view has no side
    // inset.
    bool narrowTeenPatti = Common::isThisGameType(2) && !(TableFelt::sideInset() > 0);
    float storeX = storeButton ? storeButton->position().x : view.left;
    // Replaced by the centre of the hand rankings button when there is one, so that the emoji and
    // block buttons line up with it.
    float rowY = view.bottom + kEdgeGap;
    if (auto* hands = addTableButton("gameplayIcon/hands.png", kHandRankingsTag, backdrop, 2)) {
        eng::Size size = hands->contentSize();
        hands->setPosition(view.left + kColumnFactor * size.width, view.bottom + 0.5f * size.height + kEdgeGap);
        rowY = hands->position().y;
        handRankingsButton = hands;
        board().layOutRankBadge(hands);
    }
    auto* emoji = addTableButton("Emoji/smileEmoji.png", kEmojiTag, backdrop, 2);
    if (emoji) {
        emoji->setPosition(narrowTeenPatti ? storeX - 10 : storeX + 0.5f * emoji->contentSize().width, rowY);
        emojiButton = emoji;
    }
    // The setting defaults to 0, which means no block button; the emoji button then keeps the
    // place given above.
    if (Common::getUserDefaultIntegerValue("po_blockchat", 0) == 0) return;
    auto* block = addTableButton("gameplayIcon/blockChatIcon.png", kBlockChatTag, backdrop, 2);
    if (!block) return;
    eng::Size size = block->contentSize();
    if (narrowTeenPatti && handRankingsButton) {
        eng::Node* hands = handRankingsButton.get();
        // In the narrow arrangement the block button stands above the hand rankings button instead
        // of in the row. With that button 100 high and centred at 80, a block button 60 high is
        // centred at 210, half a button height clear of it.
        block->setPosition(view.left + kColumnFactor * hands->contentSize().width,
                           hands->position().y + hands->contentSize().height + 0.5f * size.height);
        return;
    }
    block->setPosition(storeX + 0.5f * size.width, rowY);
    // The block button has taken the emoji's place, so the emoji moves right. A block button 100
    // wide centred at 250 and an emoji 80 wide give 250 + 80 + 78 = 408.
    if (emoji) emoji->setPosition(block->position().x + emoji->contentSize().width + 0.78f * size.width, rowY);
}

void GamePlay::layOutChatButtons(const ViewEdges& view) {
    eng::Node* backdrop = felt().backdrop();
    auto* chat = addTableButton("gameplayIcon/chatIcon.png", kChatTag, backdrop, 2);
    if (!chat) return;
    eng::Size size = chat->contentSize();
    chat->setPosition(view.right - 0.5f * size.width, 0.45f * view.size.height - size.height);
    // The microphone depends on this setting, 0 by default, and is placed from the chat button, so
    // without a chat button there is none either.
    if (Common::getUserDefaultIntegerValue("po_voicerecogition", 0) == 0) return;
    if (auto* mic = addTableButton("gameplayIcon/mic.png", kMicTag, backdrop, 2))
        mic->setPosition(chat->position().x, chat->position().y - 1.5f * mic->contentSize().height);
}
