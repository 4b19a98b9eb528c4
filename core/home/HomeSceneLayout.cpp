// The home screen's layout: the right column of buttons, the logo, the banner area, the own profile
// row and the three strips of the left column. Positions follow the visible area and the pictures'
// own sizes; the background picture is the coordinate space.

#include <algorithm>

#include "core/common/Common.h"
#include "core/common/MessageBadge.h"
#include "core/common/OfferDetail.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPageView.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationCalculator.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/net/ShortMessageDetails.h"
#include "core/table/overlays/MoreIconsLayer.h"
#include "engine/io/Json.h"
#include "engine/render/Clip.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr eng::Color3 kWhite{255, 255, 255};
constexpr eng::Color4 kBlack{0, 0, 0, 255};
constexpr eng::Color4 kChipsColour{254, 180, 23, 255};
constexpr float kChipsGap = 8;           // points between the balance and the edit button
constexpr float kNameLineShare = 0.25f;  // of the profile box: one line of the 32-point name
constexpr std::uint8_t kCaptionOpacity = 200;
constexpr eng::Size kTopPanelSize{544, 162};
constexpr eng::Size kStripPanelSize{563, 248};
constexpr int kTopBarZ = 1100;
constexpr int kLogoZ = 10;
constexpr int kLogoFrameZ = 200;
constexpr int kBannerFrameZ = 1000;
constexpr float kBannerClipCut = 50;  // the banner clip is this much lower than the banner area's own picture
constexpr float kWideScreen = 1.8f;
// The blank tiles of a strip carry the tags 200, 201 and 202. They are added and removed together,
// so finding the first tag on a panel is enough to know the group is there.
constexpr int kPlaceholderTag = 200;
constexpr int kPlaceholderCount = 3;
constexpr float kNewsColumnDrop = 40;
constexpr float kNewsCaptionHeight = 0.25f;  // of the News button's height, the caption's middle

// The one picture goes into all three picture arguments and the animation is switched off, so the
// look of the button does not depend on its state.
CustomButton* makeButton(const std::string& picture, CustomButton::Callback tap) {
    auto* button = CustomButton::create(picture, picture, picture, "", std::move(tap), "", false);
    if (button) button->setAnimation(false);
    return button;
}

eng::Label* makeWhiteLabel(const std::string& text, const char* font, float size) {
    return Common::makeLabel(text.c_str(), font, size, {0, 0}, kWhite, 1, false, false, kBlack, kBlack);
}

// An amount that cannot be read as a number is shown as 0 instead of leaving the label empty.
std::string chipsText() {
    long long chips = hostValue::chips(ApiFunctions::getUserDetails("chips_amount", 4)).value_or(0);
    return Common::convertNumberIntoNumberString(chips, true, 1);
}

// The stored name is unescaped before the first name is taken from it, so the cut is made on the
// text as the user reads it.
std::string firstName() {
    std::string name = Common::descaped(ApiFunctions::getUserDetails("name", ApiFunctions::kTextMember));
    return Common::getUserFirstName(name);
}

}  // namespace

// Builds the screen in an order the draw methods depend on. They share topOffset, leftMargin and
// rightEdge as running cursors: the profile row and the strips fill the left column downwards, and
// the last strip moves leftMargin past that column. The right column then starts topOffset afresh
// and pulls rightEdge in to its own left side. The logo and the banner come last because they fit
// into the middle those two edges leave; drawn earlier they would measure nearly the full width.
void HomeScene::createComponents() {
    getShortMessages();
    auto* bg = eng::Sprite::create("homeBg.png");
    bg->setPosition(contentSize().width * 0.5f, contentSize().height * 0.5f);
    bg->setCoverVisibleArea(true);
    addChild(bg, 0);
    // The draw methods below read homeBg for their sizes and as their parent, so it has to be set
    // before the first of them runs.
    homeBg = bg;
    const eng::Size H = bg->contentSize();
    const eng::Size visible = eng::Director::get().visibleSize();
    const float ox = eng::Director::get().visibleOrigin().x;

    screenRatio = visible.width / visible.height;
    // A 16:9 screen has a ratio of about 1.78 and stays under the 1.8 limit, so it gets the narrow
    // margin; a 21:9 screen, at about 2.33, gets the wide one. On a visible width of 1920 at 16:9
    // the left margin is about 21 points. The left margin is a share of the visible width, the
    // right one a share of the background's width.
    const float f = screenRatio > kWideScreen ? 0.038f : 0.0108f;
    leftMargin = ox + visible.width * f;
    rightEdge = visible.width + ox - H.width * f;

    auto* topBar = eng::Node::create();
    // The layer is as large as the background, so positions worked out from the background's size
    // can be used for the buttons placed in it. drawRightColumn needs topButtonLayer to exist.
    topBar->setContentSize(H);
    bg->addChild(topBar, kTopBarZ);
    topButtonLayer = topBar;

    drawPlayerProfileBox();
    drawOnlinePlayersBox();
    drawBookmarkedFriendsBox();
    drawOnlineFriendsBox();
    drawRightColumn();
    drawLogo();
    drawBanner();
    changeGame(Common::gameType);
}

// Works downwards with topOffset as the distance from the background's top edge, so a node's
// centre lies at H.height - topOffset less half its height. It sets topOffset itself and does not
// care where the left column stopped, but it changes rightEdge at the end, so a second call would
// draw the column further left.
void HomeScene::drawRightColumn() {
    eng::Node* bg = homeBg;
    const eng::Size H = bg->contentSize();
    auto tap = [this](eng::Node* sender) { clickOnHomeLeftButtons(sender); };

    topOffset = H.height * 0.016f;
    auto* panel = eng::NineSlice::create("newsbg.png");
    panel->setPreferredSize(kTopPanelSize);
    // The panel reaches 10 points past rightEdge. With rightEdge at 1900 its centre is at 1638 and
    // it spans 1366 to 1910.
    panel->setPosition(rightEdge - kTopPanelSize.width * 0.5f + 10, H.height - topOffset - kTopPanelSize.height * 0.5f);
    bg->addChild(panel);

    struct TopButton {
        int tag;
        const char* picture;
        const char* caption;
    };
    // The loop below walks from right to left, so the first entry is the rightmost button.
    // Messages has to stay last, because the chat badge goes on the last button created.
    const TopButton buttons[] = {{kTagSettings, "setting-btn.png", "Settings"},
                                 {kTagFriends, "friends.png", "Friends"},
                                 {kTagMessages, "chat-btn.png", "Messages"}};
    float x = rightEdge;
    CustomButton* messages = nullptr;
    for (const TopButton& top : buttons) {
        auto* button = makeButton(top.picture, tap);
        eng::Size s = button->contentSize();
        // The centre lies a full picture width left of x, and x then moves on by 1.6 widths. For
        // pictures 100 wide and x at 1900 the centres are 1800, 1640 and 1480, which leaves gaps
        // of 60 between the pictures.
        button->setPosition(x - s.width, H.height - topOffset - s.height * 0.85f);
        button->setTag(top.tag);
        topButtonLayer->addChild(button);
        auto* caption = eng::Label::create(top.caption, "Roboto-Regular.ttf", 32);
        // Right under the picture, so that picture and word both stand inside the panel's hairline.
        caption->setPosition(s.width * 0.5f, -caption->contentSize().height * 0.5f);
        caption->setOpacity(kCaptionOpacity);
        caption->setTextColor({0xe4, 0xe0, 0xff, 255});
        button->addChild(caption);
        // The word under the picture names the button, so a tap on it counts as one on the button.
        button->setHitRect(eng::Rect{{0, 0}, s}.unite(caption->boundingBox()));
        x -= s.width * 1.6f;
        messages = button;
    }
    topOffset += panel->contentSize().height + H.height * 0.01f;
    chatCounterBg = addBadge(messages, {0.9f, 0.78f}, chatCounterLabel);

    // Puts a button at the cursor, lined up on the right with the panel above, and stores it in
    // the given field. A negative tag leaves the button untagged. With grow false the cursor stays
    // at the button's top edge instead of moving below it.
    auto place = [&](CustomButton* button, int tag, eng::Handle<eng::Node>& field, bool grow) {
        eng::Size s = button->contentSize();
        button->setPosition(rightEdge - s.width * 0.5f + 10, H.height - topOffset - s.height * 0.5f);
        if (tag >= 0) button->setTag(tag);
        bg->addChild(button);
        field = button;
        if (grow) topOffset += s.height + H.height * 0.001f;
    };
    place(makeButton("selectedGamePoker.png", tap), kTagGameSwitch, gameSwitchBtn, true);
    place(makeButton("poker_playNow.png", tap), kTagPlayNow, playNowBtn, true);
    // This button has a callback of its own, so it needs no tag to be told apart from the others.
    place(makeButton("poker_lobby.png", [this](eng::Node* sender) { clickOnLobbyBtn(sender); }), -1, lobbyBtn, true);
    // The cursor is left at this button's top edge because the touch window below is measured from
    // there.
    place(makeButton("poker_FreeChips.png", tap), kTagFreeChips, freeChipsBtn, false);

    const float panelWidth = panel->boundingBox().size.width;
    // Since reach contains what is left below topOffset, the window's y always comes to 1% of the
    // height less 70. With a height of 1000 and topOffset at 700, reach is 360, the window starts
    // at -60 and, being 460 high, ends at 400, which is 100 above the top of the last button.
    const float reach = (H.height - topOffset) - H.height * 0.01f + 70;
    auto* touchWindow = eng::Clip::create();
    touchWindow->setContentSize({lobbyBtn->contentSize().width + 50, reach + 100});
    touchWindow->setPosition(rightEdge - panelWidth + 10, H.height - topOffset - reach);
    bg->addChild(touchWindow);
    rightTouchClip = touchWindow;

    // Hands over to the logo and the banner: topOffset goes back near the top, and rightEdge
    // becomes the panel's left side, 1366 for a panel that was placed from 1900. This must follow
    // the last use of the old rightEdge.
    topOffset = H.height * 0.01f;
    rightEdge = rightEdge - panelWidth + 10;
}

// Hangs a hidden counter on a button and hands its label back through number. The position is
// given in shares of the button's size, so {0.9, 0.78} on a 100 by 100 button is the point (90,
// 78). Without a button it returns null and leaves number as it was. The label is a child of the
// badge, so updateUnreadChatCounter shows or hides both by the badge alone.
eng::Handle<eng::Node> HomeScene::addBadge(eng::Node* button, eng::Vec2 at, eng::Handle<eng::Label>& number) {
    if (!button) return nullptr;
    auto* badge = eng::Sprite::create("counter.png");
    eng::Size s = button->contentSize();
    badge->setPosition(s.width * at.x, s.height * at.y);
    button->addChild(badge);
    auto* label = makeWhiteLabel("", "Roboto-Regular.ttf", 30);
    // "99+" is wider than the round counter at this size: the number shrinks to stay inside the circle.
    constexpr float kInside = 0.8f;
    const eng::Size b = badge->contentSize();
    label->setDimensions({b.width * kInside, b.height * kInside});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    label->setMaxLines(1);
    label->setOverflow(eng::Overflow::Shrink);
    label->setPosition(b.width * 0.5f, b.height * 0.5f);
    badge->addChild(label);
    number = label;
    badge->setVisible(false);
    return badge;
}

// Nests four nodes: the carrier button, the backdrop, the frame and the title. The free width
// between the columns comes from leftMargin and rightEdge, so the left column and the right column
// must have been drawn.
void HomeScene::drawLogo() {
    eng::Node* bg = homeBg;
    const eng::Size H = bg->contentSize();
    const float middle = rightEdge - leftMargin - H.width * 0.0075f;

    auto* logo = makeButton("TopLogoBg1.png", [](eng::Node*) {});
    // Only the carrier and the backdrop are transparent: the frame and the title inside them show.
    logo->setCascadeOpacity(false);
    // Relies on the cascade being off; otherwise the zero opacity would reach the frame and the
    // title as well.
    logo->setOpacity(0);
    const eng::Size carrier = logo->contentSize();

    auto* backdrop = eng::Sprite::create("TopLogoBg.png");
    backdrop->setAnchor({0.5f, 1});
    backdrop->setPosition(carrier.width * 0.5f + 10, carrier.height);
    backdrop->setContentSize({middle, backdrop->contentSize().height});
    backdrop->setScaleX(middle / backdrop->contentSize().width);
    backdrop->setCascadeOpacity(false);
    backdrop->setOpacity(0);
    logo->addChild(backdrop);
    logoBg = backdrop;

    auto* frame = eng::NineSlice::create("imageMainBorders.png");
    const eng::Size own = frame->boundingBox().size;
    const float backdropWidth = backdrop->boundingBox().size.width;
    // A frame at least as wide as the backdrop takes 80% of its own width: 1000 over a backdrop of
    // 900 becomes 800. A narrower frame keeps its width.
    frame->setPreferredSize({own.width >= backdropWidth ? own.width * 0.8f : own.width, own.height});
    const eng::Size inBackdrop = backdrop->contentSize();
    frame->setPosition(inBackdrop.width * 0.5f, inBackdrop.height * 0.5f);
    // Undoes the backdrop's horizontal scale, which the frame inherits as its child, so that the
    // frame's borders and the title are not stretched.
    frame->setScaleX(1 / backdrop->scaleX());
    backdrop->addChild(frame, kLogoFrameZ);

    auto* title = eng::Sprite::create("tavlin text.png");
    title->setPosition(frame->contentSize().width * 0.5f, frame->contentSize().height * 0.5f);
    frame->addChild(title);

    logo->setPosition(contentSize().width * 0.5f, H.height - topOffset - 11 - carrier.height * 0.5f);
    bg->addChild(logo, kLogoZ);
    logoBtn = logo;
    topOffset += carrier.height;
}

// Stacks a base with the picture in it inside a masked clip, and puts the frame on top. Like the
// logo it fits between leftMargin and rightEdge, so both columns have to be drawn before it.
void HomeScene::drawBanner() {
    eng::Node* bg = homeBg;
    const eng::Size H = bg->contentSize();
    const float middle = rightEdge - leftMargin - H.width * 0.0075f;

    auto* base = eng::Sprite::create("clipAdImage.png");
    auto* picture = eng::Sprite::create("ad_changed.jpg");
    const eng::Size image = picture->contentSize();
    // The banner is as high as its picture at every shape and as wide as the middle, up to the picture's width:
    // a narrower middle (16:9) shows the middle of the picture, at its own size, and a wider one (21:9) leaves
    // room beside it.
    const float width = std::min(middle, image.width);
    // The base is scaled by k and the picture inside it by 1 / k, so the two cancel out for the
    // picture. With a picture 1000 wide and a middle of 800, k is 0.8: the base covers 800, the
    // picture still shows at its own 1000, and 100 are cut off on either side. The tests for zero
    // keep both divisions defined.
    const float k = image.width > 0 ? width / image.width : 1;
    const float clipHeight = image.height - kBannerClipCut;
    base->setContentSize(image);
    base->setScaleX(k);
    picture->setPosition(image.width * 0.5f, image.height * 0.5f);
    picture->setScaleX(k > 0 ? 1 / k : 1);
    base->addChild(picture);
    bannerImage = picture;

    auto* mask = eng::NineSlice::create("clipAdImage.png");
    mask->setPreferredSize({width, image.height});
    // The mask starts at the clip's own origin, as the content does; with a centred anchor it
    // would cover the wrong part of the banner.
    mask->setAnchor({0, 0});
    auto* clip = eng::Clip::create(mask);
    clip->setAlphaThreshold(0.05f);
    clip->setContentSize({width, clipHeight});
    // A banner narrower than the middle is centred in it: a middle of 1200 and a width of 1000
    // shift it by 100. The height is counted from the background's foot, so topOffset plays no
    // part here.
    clip->setPosition(leftMargin - 4 + (middle - width) * 0.5f, H.height * 0.0218888889f - 5);
    bg->addChild(clip);
    bannerClip = clip;
    // Centring shares out the height the clip lacks: a picture 500 high in a clip of 450 runs from
    // -25 to 475 in the clip's coordinates.
    base->setPosition(width * 0.5f, clipHeight * 0.5f);
    clip->addChild(base);
    bannerBase = base;

    auto* frame = eng::NineSlice::create("frame_banner.png");
    frame->setPreferredSize({width + 6, clipHeight + 36});
    // The frame stands 3 points over on the left and right, starts 4 below the clip's origin and
    // ends 32 above the clip's height.
    frame->setPosition(width * 0.5f, (clipHeight + 36) * 0.5f - 4);
    clip->addChild(frame, kBannerFrameZ);

    // The banner's node fields are set by now, so whichever call runs can find them.
    if (OfferDetail::offerDetail)
        showBannerData();
    else
        loadBanner();
    // The touch goes on the base, whose scaled width is the banner's width, and not on the
    // picture, which can be wider than what is seen.
    addSpriteTouchEvents(base, kBannerBaseTouch);
}

// ---- the own profile row ----

void HomeScene::drawPlayerProfileBox() {
    // Starts the left column. The News button and the profile box share one row, and the News
    // button's height decides where the next row begins.
    const eng::Size H = homeBg->contentSize();
    topOffset = H.height * 0.017f;
    const eng::Size ns = drawNewsButton();
    drawProfileBox(leftMargin + ns.width + 23);
    topOffset += ns.height + H.height * 0.006f;
    // Has to follow drawProfileBox, which creates the label; without a label the call does
    // nothing.
    updateUserNameHomePage();
}

// Returns the button's size, from which the caller places the profile box beside it and moves the
// cursor down.
eng::Size HomeScene::drawNewsButton() {
    eng::Node* bg = homeBg;
    const eng::Size H = bg->contentSize();
    // The panel itself does nothing on a tap; the dots button inside it opens the column of icons.
    auto* news = makeButton("newsbg.png", [](eng::Node*) {});
    eng::Size ns = news->contentSize();
    news->setPosition(leftMargin + ns.width * 0.5f, H.height - topOffset - ns.height * 0.5f);
    bg->addChild(news);
    newsBtn = news;
    auto* newsDotsBtn = CustomButton::create(
        "newsDots.png", "newsDots.png", "newsbg.png", "", [this](eng::Node* sender) { callNewsCounter(sender); }, "",
        false);
    newsDotsBtn->setAnimation(false);
    newsDotsBtn->setPosition(ns.width * 0.5f, ns.height * 0.6f);
    news->addChild(newsDotsBtn);
    newsCounterBg = addBadge(news, {0.8f, 0.8f}, newsCounterLabel);
    auto* caption = makeWhiteLabel("News", "Roboto-BoldCondensed.ttf", 34);
    // A little higher than a fifth of the way up, where it would cross the panel's hairline at the foot.
    caption->setPosition(ns.width * 0.5f, ns.height * kNewsCaptionHeight);
    caption->setOpacity(kCaptionOpacity);
    news->addChild(caption);
    return ns;
}

// Lays out the box from two guides: n, the left edge shared by the name and the balance, and b,
// the line from which the balance and the edit button hang. The edit button is measured first
// because both texts end where it allows.
void HomeScene::drawProfileBox(float left) {
    eng::Node* bg = homeBg;
    const eng::Size H = bg->contentSize();
    std::string token = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    std::string photo = ApiFunctions::getUserDetails("profile_image", ApiFunctions::kTextMember);
    // Only a real address is turned into its thumbnail form; an empty one stays empty and the
    // button is left with its default picture.
    if (!photo.empty()) photo = Common::getThumbProfileImage(photo, "thumbs");

    auto* box = makeButton("Profile-bg.png", [this](eng::Node* sender) { clickOnHomeLeftButtons(sender); });
    eng::Size bs = box->contentSize();
    box->setPosition(left + bs.width * 0.45f, H.height - topOffset - bs.height * 0.5f);
    // The box and the edit button get the same tag and the same name, so the shared tap handler
    // receives the same data from either.
    box->setTag(kTagProfile);
    box->setName(token);
    bg->addChild(box);
    profileBox = box;

    auto* pic = CustomButton::create(
        "dflt_small_pic.png", "dflt_small_pic.png", "dflt_small_pic.png", photo,
        [this](eng::Node* sender) { clickOnHomeLeftButtons(sender); }, "", true);
    eng::Size ps = pic->contentSize();
    pic->setPosition(bs.width * 0.05f - 13 + ps.width * 0.84f, bs.height * 0.875f + 5 - ps.height * 0.75f);
    box->addChild(pic);
    pic->setEnabled(false);
    profilePicBtn = pic;

    // For a box of 600 by 200 and a picture 100 wide, n is 220 and b is 109.
    const float n = bs.width * 0.2f + ps.width;
    const float b = bs.height * 0.875f - bs.height * 0.33f;
    auto* editProfileBtn = makeButton("editProfile.png", [this](eng::Node* sender) { clickOnHomeLeftButtons(sender); });
    editProfileBtn->setPosition(bs.width * 0.971988796f - editProfileBtn->contentSize().width,
                                b - editProfileBtn->contentSize().height * 0.5f);

    // The name keeps to one line that ends no further right than the edit button below it, inside the box's border;
    // one too long for it ends in "..." (updateUserNameHomePage).
    const float editRight = editProfileBtn->position().x + 0.5f * editProfileBtn->contentSize().width;
    auto* name = makeWhiteLabel(firstName(), "Roboto-Medium.ttf", 32);
    name->setAnchor({0, 0.5f});
    // The smaller limit wins. In a 600 wide box with n at 220 and an edit button 60 wide, the
    // button's right edge is at about 553, which leaves 333, so the 55% limit of 330 applies.
    name->setDimensions({std::min(bs.width * 0.55f, editRight - n), bs.height * kNameLineShare});
    name->setAlignment(eng::HAlign::Left, eng::VAlign::Top);
    name->setMaxLines(1);
    name->setOverflow(eng::Overflow::Clamp);
    name->setPosition(n, bs.height * 0.875f - name->contentSize().height * 0.5f + 5);
    box->addChild(name);
    userNameLabel = name;
    auto* chips = makeWhiteLabel(chipsText(), "Roboto-Regular.ttf", 30);
    // The amount keeps clear of the edit button on its right, on one line shrunk to fit: the largest balance in
    // crores, "$922337214464.0Cr", is wider than the room there.
    const float editLeft = editProfileBtn->position().x - 0.5f * editProfileBtn->contentSize().width;
    // In the same box the edit button's left edge is at about 493, so the balance gets 493 - 8 -
    // 220 = 265 points instead of the 380 up to the box's side.
    chips->setDimensions({std::min(bs.width - n, editLeft - kChipsGap - n), bs.height * 0.4f});
    chips->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    chips->setMaxLines(1);
    chips->setOverflow(eng::Overflow::Shrink);
    chips->setTextColor(kChipsColour);
    // The label is placed by its centre, so half its width is added to bring its left edge to n,
    // in line with the name. This needs the dimensions set above.
    chips->setPosition(n + chips->contentSize().width * 0.5f, b - chips->contentSize().height * 0.5f);
    box->addChild(chips);
    userChipsLabel = chips;

    editProfileBtn->setTag(kTagProfile);
    editProfileBtn->setName(token);
    box->addChild(editProfileBtn);
}

// The text is set before the dots are added, because the shortening works on what the label holds.
// Writing the name to the label elsewhere without that last step would cut a long name off without
// a sign.
void HomeScene::updateUserNameHomePage() {
    if (!userNameLabel) return;
    std::string name = Common::descaped(firstName());
    if (Common::checkUserNameLength(name)) userNameLabel->setFontSize(32);
    userNameLabel->setText(name);
    Common::endInDots(userNameLabel.get());
}

void HomeScene::updateProfileImage() {
    // The field holds a plain node, so the cast also covers the case that no picture button has
    // been drawn, and the method then leaves quietly.
    auto* pic = dynamic_cast<CustomButton*>(profilePicBtn.get());
    if (!pic) return;
    std::string photo = ApiFunctions::getUserDetails("profile_image", ApiFunctions::kTextMember);
    if (photo.empty())
        pic->hideDownloadImage();
    else
        pic->loadImage(photo);
}

void HomeScene::updateUserChipsBalanceHomePage() {
    // Only the text changes; the label keeps its single line and its box, so a larger balance
    // shrinks to fit as the first one did.
    if (userChipsLabel) userChipsLabel->setText(chipsText());
}

void HomeScene::updateOnlinePlayerCount() {
    if (onlinePlayersLabel) onlinePlayersLabel->setText("Players Online");
}

// ---- the strips of the left column ----

struct HomeScene::StripForm {
    const char* caption;
    // These heights are shares, so they follow the panel: 0.199 of its 248 points reserves a band
    // of about 49 for the title.
    float captionHeight;  // of the panel's height
    float areaBottom;     // of the panel's height
    float viewExtra;      // of the background's height
    int pageLimit;
    // Must match a name in the table of showPageViewItems, otherwise the strip gets no tiles from
    // there.
    const char* listName;
};

namespace {
constexpr float kStripMargin = 0.03361344537815f;
constexpr float kStripTitleInset = 3;  // the first tile's distance from the strip's left edge
constexpr float kStripTitleTop = 18;   // from the panel's top edge: its hairline and room below it
}  // namespace

// Builds one strip at the cursor: panel, title, clip and page view. It returns the panel and fills
// strip only if the view could be created. captionField may be null when the caller does not need
// the title later. The caller stores the panel, fills the strip and moves the cursor.
eng::Node* HomeScene::drawStripBox(const StripForm& form, eng::Handle<CustomPageView>& strip,
                                   eng::Handle<eng::Label>* captionField) {
    eng::Node* bg = homeBg;
    const eng::Size H = bg->contentSize();
    // The side margin m comes to about 18.9 points for a panel 563 wide.
    const float bw = kStripPanelSize.width, bh = kStripPanelSize.height, m = bw * kStripMargin;
    auto* panel = eng::NineSlice::create("newsbg.png");
    panel->setPreferredSize(kStripPanelSize);
    panel->setPosition(leftMargin + bw * 0.5f, H.height - topOffset - bh * 0.5f);
    bg->addChild(panel);

    const float captionH = bh * form.captionHeight;
    // The title stands clear of the panel's hairline and level with the first tile below it; the tiles leave the
    // room it takes from its band.
    auto* caption = makeWhiteLabel(form.caption, "Roboto-BoldCondensed.ttf", 34);
    caption->setDimensions({bw - 2 * (m + kStripTitleInset), 0});
    caption->setAlignment(eng::HAlign::Left, eng::VAlign::Top);
    caption->setOpacity(kCaptionOpacity);
    caption->setTextColor({0xb9, 0xb2, 0xf0, 255});
    caption->setAnchor({0, 1});
    caption->setPosition(m + kStripTitleInset, bh - kStripTitleTop);
    panel->addChild(caption);
    if (captionField) *captionField = caption;

    // The tiles stand on the panel's hairline no lower than the margin at its sides.
    const float bottom = std::max(bh * form.areaBottom, m);
    // The title's band, 2% at the top and the bottom margin are taken off the panel's height. For
    // the online players that is 248 - 5 - 49.4 - 18.9, about 175; the other two strips reserve a
    // higher band and keep about 159.
    const float areaH = bh - bh * 0.02f - captionH - bottom;
    const eng::Size area{bw - 2 * m, areaH};
    // The stencil has exactly the size of the tile area, so tiles scrolled past its edges do not
    // show over the panel's border.
    auto* stencil = eng::ColorLayer::create({255, 255, 255, 255}, area);
    auto* clip = eng::Clip::create(stencil);
    clip->setContentSize(area);
    clip->setPosition(m, bottom);
    panel->addChild(clip);
    // The first size is wider than the clip by a share of the background's height: 15 points at a
    // height of 1000 and a viewExtra of 0.015. A tap on a tile goes to showUserDetails.
    auto* view = CustomPageView::create(
        eng::ScrollView::Direction::Horizontal, {area.width + H.height * form.viewExtra, area.height}, area, false,
        true, form.pageLimit, true, [this](eng::Node* sender) { showUserDetails(sender); }, form.listName);
    if (view) {
        view->setPosition(0, 0);
        clip->addChild(view);
        strip = view;
    }
    return panel;
}

void HomeScene::drawOnlinePlayersBox() {
    const eng::Size H = homeBg->contentSize();
    auto* search = makeButton("Search-btn.png", [this](eng::Node* sender) { clickOnHomeLeftButtons(sender); });
    search->setTag(kTagSearch);
    search->setPosition(leftMargin - 4 + search->contentSize().width * 0.5f,
                        H.height - topOffset - search->contentSize().height * 0.5f);
    homeBg->addChild(search);
    topOffset += search->contentSize().height + H.height * 0.006f;

    const StripForm form{"Players Online", 0.19911504f, 0.05309734513274f, 0.015f, 1, "online_list"};
    // The panel and the view must be stored before showPageViewItems runs, because it reaches them
    // through these fields.
    onlinePlayersBox = drawStripBox(form, onlinePlayersPageView, &onlinePlayersLabel);
    updateOnlinePlayerCount();
    showPageViewItems("online_list");
    topOffset += kStripPanelSize.height + H.height * 0.006f;
}

void HomeScene::drawBookmarkedFriendsBox() {
    const eng::Size H = homeBg->contentSize();
    const StripForm form{"Bookmarks", 0.2611465f, 0.076433121f, 0.02f, 2, "bookmark_list"};
    bookmarksBox = drawStripBox(form, bookmarksPageView, nullptr);
    showPageViewItems("bookmark_list");
    topOffset += kStripPanelSize.height + H.height * 0.006f;
}

void HomeScene::drawOnlineFriendsBox() {
    const eng::Size H = homeBg->contentSize();
    const StripForm form{"Friends", 0.2611465f, 0.076433121f, 0.02f, 3, "friend_list"};
    friendsBox = drawStripBox(form, friendsPageView, nullptr);
    showPageViewItems("friend_list");
    // Ends the left column by moving leftMargin to the middle's left side: from 20 to about 602 on
    // a background 1920 wide. A strip drawn after this would land beside the column, so this box
    // has to stay the last one.
    leftMargin += kStripPanelSize.width + H.width * 0.01f;
}

// Refills one strip from the stored user details, while the layout is built and again whenever a
// list has changed. An unknown name matches no entry and does nothing. Stored text that cannot be
// parsed counts as an empty value, and a panel or view that is not there is skipped.
void HomeScene::showPageViewItems(const std::string& listName) {
    struct Strip {
        const char* listName;
        const char* key;
        eng::Node* panel;
        CustomPageView* view;
        bool placeholders;
    };
    const Strip strips[] = {{"online_list", "online", onlinePlayersBox, onlinePlayersPageView, false},
                            {"bookmark_list", "bookmarks", bookmarksBox, bookmarksPageView, true},
                            {"friend_list", "friends", friendsBox, friendsPageView, true}};
    for (const Strip& strip : strips) {
        if (listName != strip.listName) continue;
        const eng::Json users =
            eng::Json::parse(ApiFunctions::getUserDetails(strip.key, ApiFunctions::kArrayMember)).value_or(eng::Json());
        if (strip.placeholders && strip.panel) showPlaceholders(strip.panel, users);
        if (strip.view) strip.view->addItems(users, true, listName);
    }
}

void HomeScene::showPlaceholders(eng::Node* panel, const eng::Json& users) {
    // With at least one user the blank tiles go; with a missing or empty list they are put up.
    if (users.exists() && !users.empty()) {
        for (int i = 0; i < kPlaceholderCount; ++i)
            if (eng::Node* placeholder = panel->childByTag(kPlaceholderTag + i)) placeholder->removeFromParent();
        return;
    }
    // Keeps a repeated call with an empty list from stacking a second set on the first.
    if (panel->childByTag(kPlaceholderTag)) return;
    const float bw = panel->contentSize().width, bh = panel->contentSize().height;
    float x = bw * 0.022f;
    for (int i = 0; i < kPlaceholderCount; ++i) {
        auto* blank = eng::Sprite::create("blank_pic.png");
        blank->setOpacity(kCaptionOpacity);
        blank->setTag(kPlaceholderTag + i);
        eng::Size s = blank->contentSize();
        // The blanks are children of the panel and not of the scrolling view. With a panel 563
        // wide and blanks of 100 the gap is about 12.4, and the centres are at about 62, 175 and
        // 287.
        blank->setPosition(x + s.width * 0.5f, bh * 0.09f + s.height * 0.5f);
        panel->addChild(blank);
        x += s.width + bw * 0.022f;
    }
}

void HomeScene::showUserDetails(eng::Node* sender) {
    // A tap is dropped unless this very scene is the running home scene.
    if (!sender || running() != this) return;
    toggleOwnProfile(sender);
}

// ---- badges ----

void HomeScene::updateUnreadChatCounter() {
    int pending = NotificationCalculator::totalPandingCount;
    int unread = UnreadChatMessageCalculator::totalunreadChatCount;
    // Either count alone is enough: no pending request and 3 unread messages show both badges, and
    // both carry the same text. They are hidden only when neither count reaches 1.
    bool none = pending < 1 && unread < 1;
    std::string text = badgeText(messageBadgeCount());
    for (auto [badge, label] : {std::pair{newsCounterBg.get(), newsCounterLabel.get()},
                                std::pair{chatCounterBg.get(), chatCounterLabel.get()}}) {
        if (!badge) continue;
        badge->setVisible(!none);
        if (!none && label) label->setText(text);
    }
}

void HomeScene::callNewsCounter(eng::Node* sender) {
    // Opening the news counts as having seen them, so the badge goes first, even if the column
    // cannot be created.
    if (newsCounterBg) newsCounterBg->setVisible(false);
    if (!newsBtn || !sender) return;
    auto* column = MoreIconsLayer::create(MoreIconsLayer::kHome, {newsBtn->position().x, sender->contentSize().height});
    if (!column) return;
    column->setAnchor({0, 0});
    Common::setScreenPosition(column);
    addChild(column, 0);
    // Lowers the column from the place setScreenPosition gave it, so it has to come after that
    // call.
    column->setPositionY(column->position().y - kNewsColumnDrop);
    column->addCounterLabel();
}

void HomeScene::getShortMessages() {
    ShortMessageDetails::getShortMessages();
}
