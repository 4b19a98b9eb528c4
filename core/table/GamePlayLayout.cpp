// The table scene's layout: backdrop, table, logo, dealer, the button columns, the action bar,
// the banners and the empty chairs.
#include <algorithm>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/overlays/GamePlayChatLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr float kWideAspect = 1.8f;
constexpr float kWideInset = 90;
constexpr float kEdgeGap = 30;
constexpr float kColumnFactor = 0.7f;  // of a button's width, from the side edge to its centre
constexpr std::uint8_t kQuietButtonOpacity = 150;
constexpr float kActionBarRaise = 25;
constexpr int kBackdropPicture = 10;
constexpr int kTablePicture = 11;
constexpr int kDealerChairPicture = 0;
constexpr float kLogoScale = 1.5f;
constexpr float kTableScale = 0.9f;
constexpr float kSideColumn = 130;  // a side button and its margin
constexpr float kSeatWidth = 160;   // the seats at both ends stand out of the table by half of this
constexpr std::uint8_t kLogoOpacity = 60;
// The lobby's gold word, tinted to a shade a little darker than the felt: pressed into the cloth, it reads as the
// table's own mark at any opacity the hand gives it, and what shows of it between and beside the board's cards is
// a shade of the felt, not gold letters.
constexpr eng::Color3 kLogoFeltTint{17, 145, 222};
constexpr float kMessageBadgeScale = 1.3f;
constexpr eng::Color3 kWhite{255, 255, 255};
constexpr eng::Color3 kRankColour{255, 209, 0};
// The table picture's size, used to place what sits on it while a theme picture is still missing.
constexpr eng::Size kTablePictureSize{1900, 760};

eng::Vec2 at(const eng::Node* node, float fx, float fy) {
    return {fx * node->contentSize().width, fy * node->contentSize().height};
}

/// A downloaded theme picture, or an empty sprite of the expected size while the download has not brought it.
eng::Sprite* themeSprite(int kind, eng::Size expected) {
    if (auto* sprite = Common::getSavedImageSprite(kind)) return sprite;
    auto* empty = eng::Sprite::createEmpty();
    empty->setContentSize(expected);
    return empty;
}

eng::Label* plainLabel(const std::string& text, const char* font, float size, eng::Color3 colour) {
    auto* label = Common::makeLabel(text.c_str(), font, size, {}, colour, 0, false, false, {}, {});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    return label;
}

const char* logoPicture() {
    if (!Common::isThisGameType(2)) return "LobbyScreen/textTavlin.png";
    std::string kind = Common::getUserDefaultStringValue("GAME_TYPE", "TP_CLASSIC");
    return Common::checkStringMatch(kind, "TP_CLASSIC") ? "LobbyScreen/textTeenpatti.png" : "LobbyScreen/textHukum.png";
}

}  // namespace

GamePlay::ViewEdges GamePlay::viewEdges() {
    auto& director = eng::Director::get();
    ViewEdges v{director.visibleOrigin(), director.visibleSize()};
    float inset = sideInset();
    v.left = v.origin.x + inset;
    v.right = v.origin.x + v.size.width - inset;
    v.top = v.origin.y + v.size.height;
    v.bottom = v.origin.y;
    return v;
}

float GamePlay::sideInset() {
    eng::Size visible = eng::Director::get().visibleSize();
    return visible.height > 0 && visible.width / visible.height > kWideAspect ? kWideInset : 0;
}

CustomButton* GamePlay::addTableButton(const char* picture, int tag, eng::Node* parent, int z) {
    auto* button = CustomButton::create(
        picture, picture, picture, "", [this](eng::Node* sender) { menuItemClick(sender); }, "", false);
    if (!button) return nullptr;
    button->setAnimation(false);
    button->setTag(tag);
    parent->addChild(button, z, tag);
    return button;
}

GamePlayButtonsLayer* GamePlay::actionButtons() const {
    return actionBar.get();
}

CustomButton* GamePlay::emojiPickerButton() const {
    return emojiButton.get();
}

GamePlayChatLayer* GamePlay::chatPanel() const {
    return chatLayer.get();
}

void GamePlay::setLayout() {
    getShortMessages();
    Common::setUserDefaultStringValue("po_hand_history", "");
    ViewEdges view = viewEdges();

    auto* backdrop = themeSprite(kBackdropPicture, eng::Director::get().designSize());
    backdrop->setPosition(view.origin.x + 0.5f * view.size.width, view.origin.y + 0.5f * view.size.height);
    backdrop->setCoverVisibleArea(true);
    addChild(backdrop, 0);
    backgroundSprite = backdrop;
    if (auto* shadow = eng::Sprite::create(Common::getSelectedTheme() + "/table-shadow.png")) {
        shadow->setPosition(at(backdrop, 0.5f, 0.5f));
        backdrop->addChild(shadow, 0);
    }
    auto* table = themeSprite(kTablePicture, kTablePictureSize);
    table->setPosition(at(backdrop, 0.5f, 0.49f));
    // The table and all that sits on it shrink to leave the top seats inside the view and, on narrower views,
    // the side seats clear of the button columns.
    float reach = table->contentSize().width + kSeatWidth;
    table->setScale(std::min(kTableScale, (view.size.width - 2 * kSideColumn) / std::max(1.0f, reach)));
    backdrop->addChild(table, 0);
    tableSprite = table;

    layOutTableTop();
    pot().layOut(tableSprite.get());
    seats().addTableChairs();
    layOutTopButtons(view);
    if (auto* bar = GamePlayButtonsLayer::create()) {
        backdrop->addChild(bar, 1);
        bar->setPosition(bar->position() + eng::Vec2{0, kActionBarRaise});
        actionBar = bar;
    }
    layOutBottomButtons(view);
    layOutHandStrengthBanner();
    layOutChatButtons(view);
    scheduleOnce(
        kJoinScheduleKey, [this] { callJoinRoom(0); }, 0);
}

void GamePlay::layOutTableTop() {
    eng::Sprite* table = tableSprite.get();
    if (auto* logo = eng::Sprite::create(logoPicture())) {
        logo->setPosition(at(table, 0.5f, 0.6f));
        logo->setScale(kLogoScale);
        // The lobby's gold word, faint here: the cards of the board are laid over it.
        logo->setColor(kLogoFeltTint);
        logo->setOpacity(kLogoOpacity);
        table->addChild(logo, 0);
        gameLogo = logo;
    }
    auto* chair = themeSprite(kDealerChairPicture, {});
    chair->setPosition(at(table, 0.5f, 0.98f));
    table->addChild(chair, -1);
    if (auto* dealer = eng::Sprite::create(Common::getSelectedTheme() + "/Dealer.png")) {
        dealer->setPosition(at(table, 0.5f, 1.1f));
        table->addChild(dealer, 1);
    }
}

void GamePlay::layOutTopButtons(const ViewEdges& view) {
    eng::Node* backdrop = backgroundSprite.get();
    if (auto* news = addTableButton("gameplayIcon/newsIcon.png", kNewsTag, backdrop, 0)) {
        eng::Size size = news->contentSize();
        news->setPosition(view.left + kColumnFactor * size.width, view.top - 0.5f * size.height - kEdgeGap);
        news->setOpacity(kQuietButtonOpacity);
        newsButton = news;
        if (auto* badge = eng::Sprite::create("chat/number_bg2.png")) {
            badge->setPosition(at(news, 0.8f, 0.3f));
            badge->setScale(kMessageBadgeScale);
            badge->setVisible(false);
            news->addChild(badge, 1);
            messageBadge = badge;
            auto* count = plainLabel("", "Roboto-Regular.ttf", 17, kWhite);
            count->setPosition(at(badge, 0.5f, 0.5f));
            badge->addChild(count);
            messageBadgeLabel = count;
        }
    }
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
    eng::Node* backdrop = backgroundSprite.get();
    bool narrowTeenPatti = Common::isThisGameType(2) && !(sideInset() > 0);
    float storeX = storeButton ? storeButton->position().x : view.left;
    float rowY = view.bottom + kEdgeGap;
    if (auto* hands = addTableButton("gameplayIcon/hands.png", kHandRankingsTag, backdrop, 2)) {
        eng::Size size = hands->contentSize();
        hands->setPosition(view.left + kColumnFactor * size.width, view.bottom + 0.5f * size.height + kEdgeGap);
        rowY = hands->position().y;
        handRankingsButton = hands;
        if (auto* badge = eng::Sprite::create("gameplayIcon/handsBorder.png")) {
            badge->setPosition(at(hands, 0.5f, 0.5f));
            badge->setVisible(false);
            hands->addChild(badge, 1);
            handRankBadge = badge;
            auto* rank = plainLabel(fmt::format("{}", ownHandType), "Roboto-Bold.ttf", 40, kRankColour);
            rank->setPosition(at(badge, 0.5f, 0.5f));
            badge->addChild(rank);
            handRankLabel = rank;
        }
    }
    auto* emoji = addTableButton("Emoji/smileEmoji.png", kEmojiTag, backdrop, 2);
    if (emoji) {
        emoji->setPosition(narrowTeenPatti ? storeX - 10 : storeX + 0.5f * emoji->contentSize().width, rowY);
        emojiButton = emoji;
    }
    if (Common::getUserDefaultIntegerValue("po_blockchat", 0) == 0) return;
    auto* block = addTableButton("gameplayIcon/blockChatIcon.png", kBlockChatTag, backdrop, 2);
    if (!block) return;
    eng::Size size = block->contentSize();
    if (narrowTeenPatti && handRankingsButton) {
        eng::Node* hands = handRankingsButton.get();
        block->setPosition(view.left + kColumnFactor * hands->contentSize().width,
                           hands->position().y + hands->contentSize().height + 0.5f * size.height);
        return;
    }
    block->setPosition(storeX + 0.5f * size.width, rowY);
    if (emoji) emoji->setPosition(block->position().x + emoji->contentSize().width + 0.78f * size.width, rowY);
}

void GamePlay::layOutHandStrengthBanner() {
    auto* banner = eng::Sprite::create("black-trans-textbg.png");
    if (!banner) return;
    banner->setPosition(at(tableSprite.get(), 0.5f, 0.42f));
    banner->setVisible(false);
    tableSprite->addChild(banner, 0);
    handStrengthBanner = banner;
    auto* label = plainLabel(ownHandText, "Roboto-Regular.ttf", 30, kWhite);
    label->setPosition(at(banner, 0.5f, 0.5f));
    banner->addChild(label);
    handStrengthLabel = label;
}

void GamePlay::layOutChatButtons(const ViewEdges& view) {
    eng::Node* backdrop = backgroundSprite.get();
    auto* chat = addTableButton("gameplayIcon/chatIcon.png", kChatTag, backdrop, 2);
    if (!chat) return;
    eng::Size size = chat->contentSize();
    chat->setPosition(view.right - 0.5f * size.width, 0.45f * view.size.height - size.height);
    if (Common::getUserDefaultIntegerValue("po_voicerecogition", 0) == 0) return;
    if (auto* mic = addTableButton("gameplayIcon/mic.png", kMicTag, backdrop, 2))
        mic->setPosition(chat->position().x, chat->position().y - 1.5f * mic->contentSize().height);
}
