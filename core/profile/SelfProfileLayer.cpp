/*
 * Runs the player's own profile page from opening to closing. Creation lays down an empty
 * background and a loader and asks the server for the user record; the reply is stored when the
 * page is the player's own, then handed to buildPage, which lays out one scroll view from it. That
 * record stays in pageRecord, so a saved description can rebuild the page without a second
 * request. The nodes are held through handles that are tested before use, because taps and replies
 * can come before the page is built or after parts of it have gone. Photo and gallery refreshes
 * read the stored profile rather than pageRecord.
 */
#include "core/profile/SelfProfileLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/account/AvatarCategorySelectionPopUp.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomTextBox.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "core/profile/GallerySliderLayer.h"
#include "core/profile/UserInfoLayer.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

// For whole screens laid over this page as its children; the background sits at 0 and the loader
// at 1.
constexpr int kAboveZ = 1000;
constexpr int kCloseZ = 10;
// addContentPanel gives this name to the panel's close button and addViewRow finds the button by
// it, to keep "View" clear of it.
constexpr const char* kPanelClose = "panelClose";
constexpr float kViewGap = 20;      // design points between the View button and the close button beside it
constexpr float kMargin = 0.0184f;  // of the scroll width: the page's left margin
constexpr float kDescMargin = 0.013f;
constexpr float kRowGap = 43;
constexpr float kTextWidthShare = 0.9632f;
// Serves both as the drawn scale of a thumbnail and in the sum for its width, so the spacing in
// the strip follows when it changes.
constexpr float kThumbScale = 0.48f;
// Added to the background's width before the scale is worked out: a picture 1960 wide in a window
// 1000 wide is drawn at 1000 / (1960 + 40) = 0.5.
constexpr float kEdge = 40;  // design points kept free beside the page
constexpr eng::Color3 kWhite{255, 255, 255};
constexpr eng::Color4 kPlaceholderColour{199, 170, 169, 255};

eng::Label* label(const std::string& text, const char* font, float size) {
    return Common::makeLabel(text.c_str(), font, size, {0, 0}, kWhite, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
}

// The anchor makes x the left edge and y the middle of the text, so long and short texts in a
// column start at the same x. Code that stacks something under such a label has to subtract half
// its height.
eng::Label* leftLabel(eng::Node* parent, const std::string& text, const char* font, float size, eng::Vec2 at) {
    auto* made = label(text, font, size);
    made->setAnchor({0, 0.5f});
    made->setPosition(at);
    parent->addChild(made);
    return made;
}

/// A setting of the profile, on for any number other than 0; a text that is no number reads as 0.
int flagOf(const eng::Json& record, std::string_view key) {
    return hostValue::integer(hostValue::recordText(record, key)).value_or(0) != 0 ? 1 : 0;
}

// One picture serves all three picture arguments, and the address is left empty. The result can be
// null: callers test it before they set a title or a position, and new ones need the same test.
CustomButton* button(const char* picture, std::function<void(eng::Node*)> tap) {
    return CustomButton::create(picture, picture, picture, "", std::move(tap), "", false);
}

}  // namespace

// ---- creation and loading ----

SelfProfileLayer* SelfProfileLayer::create(int opener, int, const std::string& userToken) {
    // The token, the opener and isSelf are set before createComponents, since that call already
    // sends the request with the token, and the reply is handled according to isSelf. The back key
    // passes no sender to removeLayer, which works because removeLayer ignores its argument.
    auto* page = make<SelfProfileLayer>();
    page->setContentSize(eng::Director::get().visibleSize());
    page->setPosition(eng::Director::get().visibleOrigin());
    dimAsModal(page);
    consumeBackKey(page, [page] { page->removeLayer(nullptr); });
    claimAllTouches(page);
    page->opener = opener;
    page->userToken = userToken;
    page->setName(kNodeName);
    page->intializeVariables();
    page->isSelf = ApiFunctions::getIsSelfUser(userToken);
    page->createComponents();
    CppToAndroid::setFireBaseScreen("SelfProfile", "SelfProfile");
    return page;
}

void SelfProfileLayer::intializeVariables() {
    loader = nullptr;
    background = nullptr;
    scrollView = nullptr;
}

// The shield has the page's size and is fully transparent. It is added before the background and
// kept in blocker so that removeLayer can take it away first.
void SelfProfileLayer::createComponents() {
    auto* shield = DisableLayer::create(contentSize(), false, nullptr);
    shield->setOpacity(0);
    addChild(shield);
    blocker = shield;
    updateUserInformation();
}

// Starts the page over: the old background goes, and with it the scroll view and everything built
// in it, which is why both handles are cleared. Until the reply arrives only the bare background
// and the loader are there. It also works on a page that is already filled.
void SelfProfileLayer::updateUserInformation() {
    if (background) background->removeFromParent();
    background = nullptr;
    scrollView = nullptr;
    auto* newBackground = eng::Sprite::create("selfProfile/lowerBg.png");
    const eng::Size size = newBackground->contentSize();
    // The page is drawn for the full design width; a narrower window shows all of it, smaller.
    newBackground->setScale(std::min(1.0f, contentSize().width / (size.width + kEdge)));
    newBackground->setPosition({contentSize().width / 2, contentSize().height / 2 - size.height * 0.0058f});
    addChild(newBackground, 0);
    background = newBackground;
    // Over the whole screen, whatever the page's scale.
    removeLoader();
    auto* newLoader = LoaderLayer::create(contentSize(), true, "");
    addChild(newLoader, 1);
    loader = newLoader;
    // A reply, a refusal and a lost connection all take the loader away, so it can't stay up for
    // good. After a refusal or a loss the bare background remains, with no close button on it, and
    // the back key is the way out.
    ApiFunctions().sendGetUserDetailsCall(
        onResult(this, [this](const eng::Json& result) { onGetUserDetailsComplete(result); })
            .whenRefused([this] { removeLoader(); })
            .whenLost([this] { removeLoader(); }),
        userToken, true, false, false);
}

// Stores the record only for the player's own token, so that another user's data can't replace the
// player's. It is stored before the home screen is refreshed and the page is built. A reply that
// is no JSON object changes nothing beyond removing the loader.
void SelfProfileLayer::onGetUserDetailsComplete(const eng::Json& result) {
    removeLoader();
    if (!result.isObject()) return;
    if (isSelf) {
        ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(result));
        if (auto* home = HomeScene::running()) {
            home->updateUserNameHomePage();
            home->updateProfileImage();
            home->updateUserChipsBalanceHomePage();
        }
    }
    showUserDetails(result);
}

// Can be called at any time, also twice in a row: an empty handle is skipped.
void SelfProfileLayer::removeLoader() {
    if (loader) loader->removeFromParent();
    loader = nullptr;
}

// Takes the larger of two line counts, a guess of 50 bytes a line and the lines really wrapped, at
// 42 points a line. The spare space is 192 when the wrapped count wins and 100 otherwise. For 120
// bytes the guess is 120 / 50 + 1 = 3: with 3 wrapped lines the height is 126 + 100 = 226, with 5
// it is 210 + 192 = 402. Bytes are not characters, so text in a multi-byte script gets a higher
// guess.
float SelfProfileLayer::descriptionHeight(std::size_t bytes, int lines) {
    const int estimate = int(bytes / 50 + 1);
    return estimate < lines ? 42.0f * float(lines) + 192 : 42.0f * float(estimate) + 100;
}

// ---- the page ----

void SelfProfileLayer::showUserDetails(const eng::Json& result) {
    // The description travels and is stored in escaped form. It is turned back here for display,
    // and saveDescBtnCall escapes it again before sending.
    buildPage(result, Common::descaped(hostValue::recordText(result, "about")));
}

// Does nothing without a background, so updateUserInformation has to run first. The text comes as
// its own argument because after a save it is newer than the one in the record.
void SelfProfileLayer::buildPage(const eng::Json& result, const std::string& about) {
    if (!background) return;
    removeLoader();
    pageRecord = result;
    // Removing the scroll view takes the header, the strip, the description and its editor with
    // it; the steps below create them anew and refill the handles.
    if (scrollView) scrollView->removeFromParent();
    const eng::Size bg = background->contentSize();
    auto* scroll = eng::ScrollView::create({bg.width + 12, bg.height}, eng::ScrollView::Direction::Vertical);
    scroll->setPosition({0, 0});
    scroll->setBounceEnabled(false);
    scroll->setScrollBarEnabled(true);
    scroll->setScrollBarColor(kWhite);
    scroll->setScrollBarAutoHide(false);
    background->addChild(scroll);
    scrollView = scroll;
    // Wider than the background by the 12 points added above. The margins and the text width below
    // are shares of this value, not of the background's width.
    const float scrollWidth = scroll->contentSize().width;

    // Never added to the page: it only counts the wrapped lines, because the panel's height is
    // needed before the visible label exists. Its font, size and line height match those in
    // addDescriptionPanel and have to change together with them.
    auto* measure = label(about, "Roboto-Regular.ttf", 40);
    measure->setDimensions({kTextWidthShare * scrollWidth, 0});
    measure->setLineHeight(45);
    const float needed = descriptionHeight(about.size(), measure->lineCount());
    auto* textPanel = eng::NineSlice::create("selfProfile/TextBg.png");
    // The picture's own height is the minimum. With a picture 300 high, a need of 226 leaves it at
    // 300, while a need of 402 makes the panel 502.
    if (needed > textPanel->contentSize().height) {
        textPanel->setPreferredSize({textPanel->contentSize().width, needed + 100});
    }
    textBackground = textPanel;
    // This sprite is made just to read its height, since the scroll area must have its size before
    // the real panel can be hung from its top. For heights of 700 and 300 the sum is 700 + 300 +
    // 100 = 1100. A sum below the background's height is raised to that height, so the content
    // still begins at the upper edge.
    const float contentHeight = eng::Sprite::create("selfProfile/selfProfileContent.png")->contentSize().height +
                                textPanel->contentSize().height + 100;
    scroll->setInnerContainerSize({scrollWidth, std::max(contentHeight, bg.height)});
    const float top = scroll->innerContainerSize().height;

    // The order matters from here on. The rows start from the header's position, addViewRow looks
    // for the close button made with the panel, and addGalleryImages returns at once if
    // addGalleryPanel has not made the strip.
    eng::Sprite* panel = addContentPanel(scroll, scrollWidth, top);
    auto* header = UserInfoLayer::create(result, isSelf, true);
    const float left = kMargin * scrollWidth;
    header->setPosition({left, 0.9f * panel->contentSize().height - header->contentSize().height});
    panel->addChild(header);
    storedHeader = header;
    addProfileRows(panel, result, left, header->position().y);
    addViewRow(panel);
    addGalleryPanel(panel, left);
    addGalleryImages(hostValue::recordText(result, "gallery_images"));
    if (auto* edit =
            button("selfProfile/edit-button.png", [this](eng::Node* sender) { showEditProfileLayer(sender); })) {
        edit->setTitleText("Edit");
        edit->setTitleFont("Roboto-Regular.ttf");
        edit->setTitleFontSize(28);
        edit->setPosition({0.7f * panel->contentSize().width, 0.1f * panel->contentSize().height});
        panel->addChild(edit);
    }
    // Anchored at its top left corner, so a taller panel grows downwards and its upper edge stays
    // just below the content panel.
    textPanel->setAnchor({0, 1});
    textPanel->setPosition(
        {kDescMargin * scrollWidth, panel->position().y - panel->contentSize().height / 2 - 0.01f * bg.height});
    scroll->addChild(textPanel);
    addDescriptionPanel(scroll, textPanel, about, scrollWidth);
    // A second close button at the lower end of the content, for a player who has scrolled down.
    // Its outer edges stay a quarter of its size plus 25 points from the right and lower borders:
    // for a button of 80 that is 45, which puts its centre 85 in from both.
    if (auto* close = button("popupClose.png", [this](eng::Node* sender) { removeLayer(sender); })) {
        const eng::Size size = close->contentSize();
        close->setPosition(
            {scrollWidth - size.width / 4 - 25 - size.width / 2, size.height / 4 + 25 + size.height / 2});
        scroll->addChild(close, kCloseZ);
    }
}

// Hangs the panel with its upper edge at top, the height of the scroll area. The position is that
// of the centre, hence the half sizes.
eng::Sprite* SelfProfileLayer::addContentPanel(eng::Node* content, float scrollWidth, float top) {
    auto* panel = eng::Sprite::create("selfProfile/selfProfileContent.png");
    const eng::Size size = panel->contentSize();
    panel->setPosition({kMargin * scrollWidth - 23 + size.width / 2, top - size.height / 2});
    content->addChild(panel);
    contentPanel = panel;
    if (auto* close = button("popupClose.png", [this](eng::Node* sender) { removeLayer(sender); })) {
        close->setPosition(
            {0.98f * size.width - close->contentSize().width / 2, size.height - 30 - close->contentSize().height / 2});
        close->setName(kPanelClose);
        panel->addChild(close, kCloseZ);
    }
    return panel;
}

void SelfProfileLayer::addProfileRows(eng::Sprite* panel, const eng::Json& result, float left, float headerBottom) {
    const std::string dob = hostValue::recordText(result, "dob");
    // An empty or all-zero date counts as no birthday and gives age 0 without being passed to
    // getUserAge.
    const int age = dob.empty() || dob == "0000-00-00" ? 0 : Common::getUserAge(dob);
    // The header's name field reaches below its box; the rows start under it.
    float y = headerBottom - 68 - kRowGap * 2;
    // The rows stand at fixed steps whether or not they have text, so a missing company leaves a
    // blank row. Below headerBottom they lie at 154 for the ID, then 197, 240 and 283, and 331 for
    // the place, whose step is 5 larger.
    leftLabel(panel, "Tavlin ID:", "Roboto-Condensed.ttf", 30, {left, y});
    leftLabel(panel, hostValue::recordText(result, "user_referral_id"), "Roboto-BoldCondensed.ttf", 32,
              {left + 170, y});
    y -= kRowGap;
    leftLabel(panel,
              Common::getUserDescription(
                  age, hostValue::recordText(result, "gender"), hostValue::recordText(result, "orientation"),
                  hostValue::recordText(result, "relationship_status"), flagOf(result, "hide_dob")),
              "Roboto-Condensed.ttf", 30, {left, y});
    y -= kRowGap;
    leftLabel(panel, hostValue::recordText(result, "company_name"), "Roboto-Condensed.ttf", 30, {left, y});
    y -= kRowGap;
    leftLabel(panel, hostValue::recordText(result, "university_name"), "Roboto-Condensed.ttf", 30, {left, y});
    y -= kRowGap + 5;
    auto* icon = eng::Sprite::create("selfProfile/location-icon.png");
    icon->setPosition({left + icon->contentSize().width / 2, y});
    panel->addChild(icon);
    auto* place = leftLabel(
        panel, Common::getUserLocation(hostValue::recordText(result, "city"), hostValue::recordText(result, "country")),
        "Roboto-Condensed.ttf", 30, {left + icon->contentSize().width + 10, y});
    // Icon and text are hidden together, so that no icon is left standing beside an empty place.
    const bool hidden = flagOf(result, "hide_location") != 0;
    icon->setVisible(!hidden);
    place->setVisible(!hidden);
}

void SelfProfileLayer::addViewRow(eng::Sprite* panel) {
    const eng::Size size = panel->contentSize();
    auto* view = button("selfProfile/view-button.png", [this](eng::Node* sender) { viewAsUserCall(sender); });
    if (!view) return;
    view->setTitleText("View");
    view->setTitleFont("Roboto-Regular.ttf");
    view->setTitleFontSize(28);
    // At 0.9 of the panel unless that reaches into the close button in the panel's corner.
    float right = 0.9f * size.width + view->contentSize().width / 2;
    // Example with a panel 1000 wide, a View button of 200 and a close button of 60 centred at
    // 950: the wanted right edge is 900 + 100 = 1000, the limit is 950 - 30 - 20 = 900, so the
    // button moves left and its centre lands at 800.
    if (auto* close = panel->child<eng::Node>(kPanelClose))
        right = std::min(right, close->position().x - close->contentSize().width / 2 - kViewGap);
    view->setPosition({right - view->contentSize().width / 2, 0.85f * size.height});
    panel->addChild(view);
    auto* text = label("See what your profile looks like to others", "Roboto-Condensed.ttf", 26);
    // Anchored at its right end, so the sentence ends 20 points before the button and grows to the
    // left, also when the button has been moved.
    text->setAnchor({1, 0.5f});
    text->setPosition({view->position().x - view->contentSize().width / 2 - 20, 0.85f * size.height});
    panel->addChild(text);
}

// Lays out the frame of the gallery: the strip, an arrow on either side, the add button and the
// scroll view for the thumbnails. The arrows are plain pictures without a tap handler. The
// thumbnails themselves come from addGalleryImages, which can refill the strip without rebuilding
// this.
void SelfProfileLayer::addGalleryPanel(eng::Sprite* panel, float) {
    const eng::Size size = panel->contentSize();
    auto* strip = eng::Sprite::create("selfProfile/user-img-slide-bg.png");
    const eng::Size stripSize = strip->contentSize();
    strip->setPosition({size.width - stripSize.width / 2 - 0.05f * size.width, 0.5f * size.height});
    panel->addChild(strip);
    galleryPanel = strip;
    auto* leftArrow = eng::Sprite::create("selfProfile/left_arrow.png");
    leftArrow->setPosition(
        {strip->position().x - stripSize.width / 2 - leftArrow->contentSize().width, strip->position().y});
    panel->addChild(leftArrow);
    auto* rightArrow = eng::Sprite::create("selfProfile/right_arrow.png");
    rightArrow->setPosition(
        {strip->position().x + stripSize.width / 2 + rightArrow->contentSize().width, strip->position().y});
    panel->addChild(rightArrow);
    auto* add = button("selfProfile/add_gallery.png", [this](eng::Node* sender) { openSelectCategoryPopUp(sender); });
    // Stays 0 if there is no add button, and the thumbnails then take over its space. With a strip
    // of 1000 and a button of 100 the scroll view is 950 - 100 = 850 wide and starts at 120.
    float addWidth = 0;
    if (add) {
        addWidth = add->contentSize().width;
        add->setPosition({10 + addWidth / 2, stripSize.height / 2});
        strip->addChild(add);
    }
    const float width = 0.95f * stripSize.width - addWidth;
    auto* thumbs = eng::ScrollView::create({width, stripSize.height}, eng::ScrollView::Direction::Horizontal);
    thumbs->setBounceEnabled(true);
    thumbs->setScrollBarEnabled(false);
    thumbs->setPosition({addWidth + 0.02f * stripSize.width, 0});
    strip->addChild(thumbs);
    storedGalleryStrip = thumbs;
}

// Replaces the whole strip from a comma-separated list. The text is kept for the slider, the
// separate entries for the thumbnails and for the limit on uploads. Empty entries are dropped, so
// an empty text gives an empty strip.
void SelfProfileLayer::addGalleryImages(const std::string& newGalleryText) {
    if (!storedGalleryStrip) return;
    storedGalleryStrip->removeAllChildren();
    galleryText = newGalleryText;
    storedGalleryList.clear();
    for (const std::string& url : Common::splitString(newGalleryText, ','))
        if (!url.empty()) storedGalleryList.push_back(url);
    const float gap = galleryPanel ? 0.01f * galleryPanel->contentSize().width : 0;
    const float height = storedGalleryStrip->contentSize().height;
    float x = 0;
    for (std::size_t i = 0; i < storedGalleryList.size(); ++i) {
        auto* thumb = CustomButton::create(
            "defaultProfileImg.png", "defaultProfileImg.png", "defaultProfileImg.png", storedGalleryList[i],
            [this](eng::Node* sender) { showLargerImage(sender); }, "defaultProfileBorder.png", false);
        if (!thumb) continue;
        // The index in storedGalleryList, which showLargerImage reads back to open the slider at
        // this picture. It is the list index even if an earlier thumbnail could not be made.
        thumb->setTag(int(i));
        thumb->setFrameIndex(-1);
        thumb->fitFrameToButton();
        thumb->setScale(kThumbScale);
        // The content size is unscaled, so the scale is applied by hand. x is the left edge of the
        // next thumbnail: at 250 wide and a gap of 10, each takes 120, the centres are at 60 and
        // 190, and two of them give an inner width of 260.
        const float width = thumb->contentSize().width * kThumbScale;
        thumb->setPosition({x + width / 2, height / 2});
        storedGalleryStrip->addChild(thumb);
        x += width + gap;
    }
    storedGalleryStrip->setInnerContainerSize({x, height});
}

// Fills the panel from its top edge down, title first and text below it. The title is placed in a
// second step because its height is known only once it exists.
void SelfProfileLayer::addDescriptionPanel(eng::Node*, eng::NineSlice* panel, const std::string& about,
                                           float scrollWidth) {
    const eng::Size size = panel->contentSize();
    const float margin = kDescMargin * scrollWidth;
    auto* title = leftLabel(panel, "Description", "Roboto-Bold.ttf", 36, {margin, 0});
    title->setPosition({margin, size.height - 30 - title->contentSize().height / 2});
    descTitle = title;
    auto* text = label(about, "Roboto-Regular.ttf", 40);
    text->setDimensions({kTextWidthShare * size.width, 0});
    text->setLineHeight(45);
    text->setAlignment(eng::HAlign::Left, eng::VAlign::Top);
    text->setAnchor({0, 1});
    text->setPosition({margin, title->position().y - title->contentSize().height / 2 - 5});
    panel->addChild(text);
    descText = text;
    // Comes last because the editor copies its starting text from descText and takes its place
    // from the title. On another user's page the description can only be read.
    if (isSelf) addDescriptionEditor(panel, title, margin, scrollWidth);
}

// Creates the pencil, the text field and "Done" at once, with the last two hidden. The pencil and
// "Done" share the spot to the right of the title, so only one of them should be visible at a
// time; showEditTextBoxForDesc makes the switch.
void SelfProfileLayer::addDescriptionEditor(eng::NineSlice* panel, eng::Node* title, float margin, float scrollWidth) {
    const float titleRight = title->position().x + title->contentSize().width;
    if (auto* pencil = button("profile_edit_icn.png", [this](eng::Node* sender) { showEditTextBoxForDesc(sender); })) {
        pencil->setPosition({titleRight + 20 + pencil->contentSize().width / 2, title->position().y});
        panel->addChild(pencil);
        descPencil = pencil;
    }
    // The callback holds a handle and tests it, so nothing is called on a page that has gone.
    // callUpdateUserDescription is empty: finishing the input saves nothing, only "Done" does.
    auto* field =
        CustomTextBox::create("Transparent-box.png", "Add Description", kPlaceholderColour, {255, 255, 255, 255},
                              "Roboto-Regular.ttf", 40, [page = eng::Handle<SelfProfileLayer>(this)] {
                                  if (page) page->callUpdateUserDescription();
                              });
    if (field) {
        field->setName("user_desc");
        field->setText(descText ? descText->text() : "");
        field->setMaxLength(kDescriptionLength);
        field->setVisible(false);
        const eng::Size size{0.9f * scrollWidth, 0.2f * (scrollView ? scrollView->contentSize().height : 0)};
        field->setTextFieldContentSize(size);
        field->updateBgImageSize(size);
        // Adding the anchor's share of the width keeps the field's left edge at the margin
        // whatever its horizontal anchor is. The size is set before this, as the position depends
        // on it.
        field->setPosition({margin + size.width * field->anchor().x,
                            title->position().y - title->contentSize().height / 2 - 5 - size.height / 2});
        panel->addChild(field);
        descField = field;
    }
    if (auto* done = button("user-biggest-winText.png", [this](eng::Node* sender) { saveDescBtnCall(sender); })) {
        done->setTitleText("Done");
        done->setTitleFont("Roboto-Bold.ttf");
        done->setTitleFontSize(24);
        done->setPosition({titleRight + 40 + done->contentSize().width / 2, title->position().y});
        done->setVisible(false);
        panel->addChild(done);
        storedDoneButton = done;
    }
    if (descText && descText->text().empty()) descText->setVisible(false);
}

// ---- the description ----

void SelfProfileLayer::showEditTextBoxForDesc(eng::Node* sender) {
    // Swaps the text for the field and the pencil, which is the sender, for "Done". Nothing here
    // swaps them back: a successful save rebuilds the page, and that restores the reading view.
    if (descText) descText->setVisible(false);
    if (sender) sender->setVisible(false);
    if (descTitle) descTitle->setVisible(true);
    if (storedDoneButton) storedDoneButton->setVisible(true);
    if (descField) {
        descField->setVisible(true);
        descField->openKeyboard();
    }
}

// "Done" is hidden first, so a second tap can't send the text again while the request runs. A
// refusal or the button of the error popup brings it back.
void SelfProfileLayer::saveDescBtnCall(eng::Node* sender) {
    if (sender) sender->setVisible(false);
    if (!descField) return;
    const std::string typed = descField->text();
    if (Common::checkTextSpecialCharactor(typed)) {
        // The popup is put on the scene, not on this page, and may outlive it. Its button
        // therefore goes through the page while that exists, and otherwise removes the popup
        // directly.
        auto* popup = CustomPopUpLayer::create(
            "Error", "Special characters are not allowed.", "OK", "", "SOrange-btn.png", "", 1,
            [page = eng::Handle<SelfProfileLayer>(this)](eng::Node* button) {
                if (page) {
                    page->onClickErrorSpecialBtn(button);
                } else {
                    CustomPopUpLayer::removePopUp(button);
                }
            },
            nullptr, nullptr);
        popup->setBackEnableStatus(false);
        errorPopup = popup;
        Common::showLayerOnScene(popup);
        return;
    }
    ApiFunctions().sendUserDescUpdateRequest(
        onResult(this, [this](const eng::Json& result) { onUserDescUpdateComplete(result); }).whenRefused([this] {
            // The field is still open: the player corrects the text and saves again.
            if (storedDoneButton) storedDoneButton->setVisible(true);
        }),
        Common::escaped(typed));
}

void SelfProfileLayer::onClickErrorSpecialBtn(eng::Node*) {
    if (errorPopup) errorPopup->removeFromParent();
    errorPopup = nullptr;
    // The field is still open: the player corrects the text and saves again.
    if (storedDoneButton) storedDoneButton->setVisible(true);
}

// Rebuilds from the record of the last load with the new text passed beside it, since pageRecord
// still holds the old description. Only a reply that carries the text updates the stored profile.
void SelfProfileLayer::onUserDescUpdateComplete(const eng::Json& result) {
    const eng::Json about = result["about"];
    // A reply without the text says nothing about it: what is stored stays, and so does the page.
    const std::string saved =
        about.isString() ? about.text() : ApiFunctions::getUserDetails("about", ApiFunctions::kTextMember);
    if (about.isString()) ApiFunctions::updateUserDetails(saved, "about", ApiFunctions::kTextMember);
    buildPage(pageRecord, Common::descaped(saved));
}

// ---- photos and the other screens ----

void SelfProfileLayer::updateProfileImage() {
    // There is no header until the first record has arrived. The picture's address is read from
    // the stored profile, so that has to be updated before this call.
    if (!storedHeader) return;
    storedHeader->updateUserProfileImage(ApiFunctions::getUserDetails("profile_image", ApiFunctions::kTextMember));
}

void SelfProfileLayer::updateGalleryImages() {
    // Reads the stored profile as well. Only the strip is refilled, and a description being edited
    // is left alone.
    if (!storedGalleryStrip) return;
    addGalleryImages(ApiFunctions::getUserDetails("gallery_images", ApiFunctions::kTextMember));
}

void SelfProfileLayer::showLargerImage(eng::Node* sender) {
    // Relies on the tag that addGalleryImages set, so the sender has to be one of its thumbnails.
    if (storedGalleryList.empty() || !sender) return;
    GallerySliderLayer::show(sender->tag(), galleryText, isSelf, false);
}

void SelfProfileLayer::openSelectCategoryPopUp(eng::Node*) {
    // Counts the entries shown in the strip: with 9 the chooser still opens, with 10 the message
    // comes instead.
    if (storedGalleryList.size() >= kMaxGalleryImages) {
        Common::showLayerOnScene(CustomPopUpLayer::create("Error", "You can have maximum 10 images in gallery.", "OK",
                                                          "", "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp,
                                                          nullptr, nullptr));
        return;
    }
    auto* chooser = AvatarCategorySelectionPopUp::create("Gallery");
    if (!chooser) return;
    Common::showLayerOnScene(chooser);
    Common::setScreenPosition(chooser);
    chooser->setAnchor({0, 0});
}

void SelfProfileLayer::viewAsUserCall(eng::Node*) {
    // Opens the profile for the same token as a child of this page, so it is taken down together
    // with the page.
    auto* profile = UserProfileLayer::create(0, 2, userToken);
    if (!profile) return;
    profile->setAnchor({0, 0});
    addChild(profile, kAboveZ);
}

void SelfProfileLayer::showEditProfileLayer(eng::Node*) {
    auto* editor = EditSelfProfileLayer::create();
    if (!editor) return;
    editor->setAnchor({0, 0});
    addChild(editor, kAboveZ);
}

// Closes the page for both close buttons and the back key. The scene is looked up while the page
// is still attached to it, and the home screen's content is brought back only if the home screen
// opened the page. removeFromParent stays last: it may destroy the page, so no member may be
// touched after it.
void SelfProfileLayer::removeLayer(eng::Node*) {
    if (blocker) blocker->removeFromParent();
    auto* home = dynamic_cast<HomeScene*>(scene());
    if ((opener == 1 || opener == 2) && home) home->showContentForPopup(this);
    removeLoader();
    if (auto* running = HomeScene::running()) running->updateUserInformations();
    removeFromParent();
}
