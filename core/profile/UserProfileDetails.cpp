// The details panel of the profile screen: the name line, the location block, where the user lives and
// comes from, the about text and the option rows, the three scroll views and the indicator.

#include <cmath>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/io/Files.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr int kReceivedRequest = 2;  // the highest friend request state
constexpr float kLineGap = 110;
constexpr int kEditorZ = 1000;
constexpr float kPanelGap = 20;
constexpr eng::Color4 kQuietInk{0, 0, 0, 180};
constexpr eng::Color4 kColumnTint{248, 247, 216, 225};
constexpr float kRowStep = 1.1f;
constexpr float kOptionsExtra = 210, kColumnExtra = 40;
constexpr float kIndicatorTrip = 1.2f;
constexpr int kLocationLines = 2;  // that the location line may shrink onto
constexpr int kPlaceLines = 2;     // that a lives-in or from row's picture holds

/// A place as the server names it: broken over lines or not, it flows as one text, and one too long for the label's
/// lines (on the location line: even shrunk) ends in "..." after what fits.
void showPlace(eng::Label* label, const std::string& text) {
    label->setText(Common::oneLine(text));
    Common::endInDots(label);
}

// The views sit under the profile's "scroll" node. Callers test the result, so a layout that lacks
// one of them loses that part and not the whole screen.
eng::ScrollView* scrollView(eng::Node* profile, const char* name) {
    return profile->find<eng::ScrollView>(fmt::format("scroll/{}", name));
}

}  // namespace

// Fills the whole panel from one record. The fields read first are used by the later steps:
// firstName by the location title, blockedBy by showLastActive, and the record itself by the
// methods that look up their own keys in userRecord.
void UserProfileLayer::showUserDetails(const eng::Json& record) {
    userRecord = record;
    profileImage = hostValue::recordText(record, "profile_image");
    blockedBy = hostValue::recordText(record, "is_blocked");
    isPlaying = hostValue::recordText(record, "is_playing", "0");
    // Any number other than 0 makes a friend; one beyond 64 bits is no number, and so none.
    isFriend = hostValue::integer(hostValue::recordText(record, "is_friend", "0")).value_or(0) != 0 ? 1 : 0;
    // The request state is read for a player who is not a friend; a value that cannot be read as a
    // count falls back to 0, no request.
    if (isFriend == 0)
        friendRequestState =
            hostValue::count(hostValue::recordText(record, "friend_req", "0"), kReceivedRequest).value_or(0);
    // A missing field reads as "0", not bookmarked; any other text counts as bookmarked.
    isBookmarked = !Common::checkStringMatch(hostValue::recordText(record, "is_bookmarked", "0"), "0");
    // The default of -1 tells "not stored yet" from a stored 0 or 1, so the gender sets this value
    // once and a later choice is not overwritten.
    if (isSelf && Common::getUserDefaultIntegerValue("po_show_girl_emoji", -1) == -1) {
        const bool male = Common::checkStringMatch(ApiFunctions::getUserDetails("gender", 4), "male");
        Common::setUserDefaultIntegerValue("po_show_girl_emoji", male ? 0 : 1);
    }

    eng::Node* root = adoptCanvas(this, "creator/UserProfile.ccreator");
    eng::Node* profile = root ? root->child<eng::Node>("UserProfile") : nullptr;
    // Without the profile node nothing can be filled in, and canvas keeps its earlier value.
    if (!profile) return;
    canvas = root;
    scrollIndicator = profile->child<eng::Node>("barBg");
    setupScrollViews(profile);

    const eng::Size visible = eng::Director::get().visibleSize();
    // The screen is shrunk to the visible width plus a tenth, but not enlarged: a profile 1000
    // wide in a visible width of 700 gets 0.7 + 0.1 = 0.8, and from a width of 900 on it stays at
    // 1.
    const float scale = std::min(1.0f, visible.width / std::floor(profile->contentSize().width) + 0.1f);
    root->setScale(scale);
    root->setAnchor({0.5f, 0.5f});
    root->setPosition({contentSize().width / 2, contentSize().height / 2});

    std::string name = hostValue::recordText(record, "name");
    firstName = Common::getUserFirstName(name);
    if (auto* nameLine = profile->child<eng::Label>("lblName")) {
        nameLine->setText(profileNameLine(record, firstName));
        nameLine->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
        nameLine->setLocalZ(1000);
    }

    addGalleryImages(hostValue::recordText(record, "gallery_images"),
                     hostValue::recordText(record, "gallery_face_area"));
    if (auto* cross = profile->child<eng::Button>("cross")) cross->onTap([this] { removeLayer(nullptr); });

    eng::ScrollView* column = scrollView(profile, "scrollview2");
    eng::Node* panel = column ? column->child<eng::Node>("panel") : nullptr;
    if (panel) {
        // Has to be found before showLocationBlock, which moves this label up when the location or
        // the distance is hidden.
        lastActiveLabel = panel->child<eng::Label>("lblLastActive");
        // The y at which the next block goes once something above it has collapsed. 0 means that
        // nothing has moved yet and the blocks keep the places the layout gave them. The calls
        // below pass it on from top to bottom, so their order is the order on the screen.
        float flowY = 0;
        showLocationBlock(panel, flowY);
        showPlacePanel(panel, "liveInPanel", "lives in ", "live_city", "live_country_code", flowY);
        showPlacePanel(panel, "fromPanel", "from ", "from_city", "from_country_code", flowY);
        // The height that the about text and the rows took decides how far the column can scroll,
        // so the sizing comes after them.
        sizeColumns(profile, showAboutAndOptions(panel, flowY));
    }
    setupActionBar(profile);
    showLastActive();
}

void UserProfileLayer::setupScrollViews(eng::Node* profile) {
    for (const char* name : {"scrollview1", "scrollview2", "scrollview3"}) {
        if (auto* view = scrollView(profile, name)) {
            // No view keeps a touch to itself, so one drag can reach more than one of them.
            view->setSwallowTouches(false);
            view->setBounceEnabled(false);
        }
    }
    // The offset of thousands of units moves the built-in bar far from its corner; the scroll
    // place is shown by the profile's own indicator.
    if (auto* strip = scrollView(profile, "scrollview1")) strip->setScrollBarPositionFromCorner({5000, 600});
    if (auto* column = scrollView(profile, "scrollview2")) {
        column->setScrollBarPositionFromCorner({5900, 400});
        auto* tint = eng::ColorLayer::create(kColumnTint, column->contentSize());
        // The tint lies at 1 and the panel at 2, so the colour stays behind the texts. sizeColumns
        // finds the tint again by this name to stretch it with the content.
        column->addChild(tint, 1, "columnTint");
        if (auto* panel = column->child<eng::Node>("panel")) panel->setLocalZ(2);
    }
    if (auto* main = scrollView(profile, "scrollview3")) {
        main->setScrollBarPositionFromCorner({-0.95f * main->contentSize().width, 0});
        // The callback tests its handle to the view before reading the percentage from it.
        main->onScroll([this, main = eng::Handle(main)](eng::ScrollView*, eng::ScrollEvent event) {
            if (event == eng::ScrollEvent::Scrolling && main) followMainScroll(main->scrolledPercentVertical());
        });
    }
    // Puts the thumb at the top, since no scroll event has come yet to place it.
    followMainScroll(0);
}

// Turns a scrolled percentage into the thumb's height on the track; 0 is the top and 100 the
// bottom, while y grows upwards.
void UserProfileLayer::followMainScroll(float percent) {
    if (!scrollIndicator) return;
    auto* thumb = scrollIndicator->child<eng::Node>("bar");
    if (!thumb) return;
    const float track = scrollIndicator->contentSize().height, height = thumb->contentSize().height;
    // The thumb travels the track less its own height, and half its height is added for its
    // centre. With a track of 500 and a thumb of 100, 0 percent gives y 450, 50 percent gives 250
    // and 100 percent gives 50, so it does not leave the track.
    thumb->setPositionY((100 - percent) * (track - height) / 100 + height / 2);
}

// Fills the title, location and distance lines, and when a line is dropped sets flowY so that what
// follows moves up. flowY is left alone when both lines have something to show.
void UserProfileLayer::showLocationBlock(eng::Node* panel, float& flowY) {
    auto* title = panel->child<eng::Label>("lblLocationTitle");
    auto* location = panel->child<eng::Label>("lblLocation");
    auto* distance = panel->child<eng::Label>("lblDistance");
    if (title) {
        title->setText(fmt::format("{}'s Location", firstName));
        title->setColor({255, 255, 255});
        title->setTextColor(kQuietInk);
    }
    if (!location || !distance) return;
    location->setDimensions({584, 63});
    location->setMaxLines(kLocationLines);
    location->setOverflow(eng::Overflow::Shrink);
    // A player sees their own location and distance whatever the hide settings say; for others
    // exactly "1" hides them.
    const bool hideLocation = !isSelf && hostValue::recordText(userRecord, "hide_location", "0") == "1";
    const bool hideDistance = !isSelf && hostValue::recordText(userRecord, "hide_distance", "0") == "1";
    if (!hideLocation) {
        const std::string city = hostValue::recordText(userRecord, "city"),
                          country = hostValue::recordText(userRecord, "country");
        // Both parts are needed: a city without its country, or the reverse, reads as unknown.
        if (!city.empty() && !country.empty()) {
            showPlace(location, fmt::format("{}, {}", city, country));
        } else {
            location->setText("Unknown Location");
            distance->setText("");
            flowY = distance->position().y - kLineGap;
        }
    } else {
        // The last active line takes the place of the hidden location, and the blocks below start
        // one gap under it.
        if (lastActiveLabel) lastActiveLabel->setPositionY(location->position().y);
        location->setText("");
        flowY = location->position().y - kLineGap;
    }
    if (!hideDistance) {
        const std::string away = hostValue::recordText(userRecord, "distance");
        if (away.empty()) {
            distance->setText("");
            flowY = distance->position().y - kLineGap;
        } else {
            distance->setText("~" + away + " km away");
        }
    } else {
        // The last active line goes to the highest line that is free. With the location at y 700
        // and the distance at 650, hiding both puts it at 700 and flowY at 590; hiding just the
        // distance gives 650 and 540.
        const float y = hideLocation ? location->position().y : distance->position().y;
        if (lastActiveLabel) lastActiveLabel->setPositionY(y);
        distance->setText("");
        flowY = y - kLineGap;
    }
}

// Fills one place row, or hides it and lets the next block take its room. The key picks both the
// node and the record field of the country's name.
void UserProfileLayer::showPlacePanel(eng::Node* panel, const char* key, const std::string& prefix, const char* city,
                                      const char* countryCode, float& flowY) {
    eng::Node* place = panel->child<eng::Node>(key);
    if (!place) return;
    const std::string cityText = hostValue::recordText(userRecord, city);
    const std::string country =
        hostValue::recordText(userRecord, std::string(key) == "liveInPanel" ? "live_country" : "from_country");
    const std::string code = hostValue::recordText(userRecord, countryCode);
    // The country's name only decides whether the row shows; the text carries the code instead, as
    // in "from Oslo, NO".
    const bool shown = !cityText.empty() || !country.empty();
    place->setVisible(shown);
    if (auto* text = place->child<eng::Label>("txt")) {
        // It grows with its text up to the two lines that its row's picture holds.
        text->setDimensions({std::string(key) == "liveInPanel" ? 400.0f : 354.0f, 80});
        text->setOverflow(eng::Overflow::Resize);
        text->setMaxLines(kPlaceLines);
        showPlace(text, prefix + cityText + ", " + code);
    }
    if (auto* flag = place->child<eng::Sprite>("flag")) {
        // Only letters may name a picture; an unknown country shows no flag rather than a missing file.
        const std::string file = fmt::format("UserProfile/flags/{}.png", code);
        // The code is tested before the file is looked for, so text with slashes or dots in it is
        // not used as a path.
        const bool drawable = isFlagCode(code) && eng::Files::get().exists(file);
        flag->setVisible(drawable);
        if (drawable) flag->setTexture(file);
    }
    // A shown row moves only if something above has collapsed. A hidden one hands on its own y:
    // with "lives in" hidden at 500, flowY becomes 500, the "from" row moves there, and at a
    // height of 100 it leaves 500 - 100 - 20 = 380 for the about text.
    if (shown && flowY != 0) {
        place->setPositionY(flowY);
        flowY = place->position().y - place->contentSize().height - kPanelGap;
    } else if (!shown && flowY == 0) {
        flowY = place->position().y;
    }
}

// Places the about text and hangs one row under it for each option with a valid choice. Returns
// the height of all this with its margins, which sizeColumns turns into the scroll height; without
// the about label it returns 0 and adds no rows.
float UserProfileLayer::showAboutAndOptions(eng::Node* panel, float flowY) {
    auto* about = panel->child<eng::Label>("lblAboutUs");
    if (!about) return 0;
    about->setOpacity(255);
    about->setColor({255, 255, 255});
    about->setTextColor(kQuietInk);
    // With the anchor at the top left, y is the top edge and a longer text grows downwards, which
    // the row positions below rely on.
    about->setAnchor({0, 1});
    about->setAlignment(eng::HAlign::Left, eng::VAlign::Top);
    about->setOverflow(eng::Overflow::Resize);
    const std::string text = hostValue::recordText(userRecord, "about");
    if (text.empty()) {
        about->setVisible(false);
        // The label is moved even though it is hidden, because the option rows are placed from its
        // y.
        about->setPositionY(flowY);
    } else if (flowY != 0) {
        about->setPositionY(flowY);
    }
    // The width is fixed and the height left open, so the text sets it. Both this and the text
    // must be in place before the height is read.
    about->setDimensions({530, 0});
    about->setText(text);
    float offset = about->contentSize().height > 0 ? about->contentSize().height : 1;

    // The "from" row serves as the pattern for the option rows' size and x. It does so even when
    // hidden, but if the node is missing no rows are made.
    eng::Node* row = panel->child<eng::Node>("fromPanel");
    const std::string iconBase =
        Common::getUserDefaultStringValue("po_php_api_game_url", "NOT_SET") + "up/uploads/resources/profile_icons/";
    for (std::size_t i = 0; i < profileOptions.size() && row; ++i) {
        const UserOption& option = profileOptions[i];
        const auto chosen = option.options.find(option.choice);
        // The choice is an id to look up among the option's texts. "NA", an empty choice or an
        // unknown id is skipped before the offset grows, so it leaves no gap.
        if (option.choice == "NA" || option.choice.empty() || chosen == option.options.end()) continue;
        auto* background = eng::Sprite::create("UserProfile/info_row.png");
        const eng::Size size = row->contentSize();
        background->setContentSize(size);
        auto* icon = CustomButton::create("EditProfileImg/optionDefault.png", "EditProfileImg/optionDefault.png",
                                          "EditProfileImg/optionDefault.png", iconBase + option.icon, nullptr,
                                          "EditProfileImg/optionDefault.png", false);
        if (icon) {
            icon->setFrameIndex(-1);
            icon->setAnchor({0, 0.5f});
            // The tag is the index in profileOptions, with skipped options counted, so it can
            // differ from the row's place on the screen.
            icon->setTag(int(i));
            icon->setPressedZoom(0);
            icon->setPosition({size.width * 0.08f, size.height * 0.5f});
            const eng::Size own = icon->contentSize();
            // Fits the icon into 84 by 70 without distorting it: 168 by 100 gives min(0.5, 0.7) =
            // 0.5, and a smaller icon is enlarged. The test avoids dividing by zero when the
            // picture has no size.
            if (own.width > 0 && own.height > 0) icon->setScale(std::min(84 / own.width, 70 / own.height));
            background->addChild(icon);
        }
        auto* label = eng::Label::create(chosen->second, "Roboto-Condensed.ttf", 50);
        label->setDimensions({350, 80});
        label->setOverflow(eng::Overflow::Shrink);
        label->setAnchor({0, 0.5f});
        label->setPosition({size.width * 0.3f, size.height * 0.5f});
        label->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
        label->setName("lblTitle");
        label->setTextColor({116, 115, 115, 255});
        background->addChild(label);
        // The step is added before the row is placed, so the first row clears the about text. With
        // a text 200 high and rows of 100, the rows lie 310 and 420 below the top of the text.
        offset += kRowStep * size.height;
        background->setPosition({row->position().x, about->position().y - offset});
        panel->addChild(background);
    }
    // Added whenever the server sent options, even if every one of them was skipped above.
    if (!profileOptions.empty()) offset += kOptionsExtra;
    return offset + kColumnExtra;
}

// Fits the scroll ranges to the content height, then chooses between the edit bar and the ordinary
// buttons. The gallery has been added by then, so the two columns can be compared.
void UserProfileLayer::sizeColumns(eng::Node* profile, float offset) {
    eng::ScrollView* column = scrollView(profile, "scrollview2");
    if (!column) return;
    // Half the view's height is added to the measured content: a view of 1200 and an offset of 900
    // give 1500.
    const eng::Size inner{column->innerContainerSize().width, column->contentSize().height / 2 + offset};
    column->setInnerContainerSize(inner);
    if (auto* tint = column->child<eng::Node>("columnTint")) tint->setContentSize({inner.width, offset + inner.height});
    column->scrollToPercentVertical(1, 0.1f, true);
    if (auto* panel = column->child<eng::Node>("panel")) {
        // Positions count from the bottom of the container, so a new height needs a new y to keep
        // the panel at the top: 1500 and a panel of 800 give 1100.
        panel->setPositionY(inner.height - panel->contentSize().height / 2);
    }
    eng::ScrollView* strip = scrollView(profile, "scrollview1");
    eng::ScrollView* main = scrollView(profile, "scrollview3");
    if (!strip || !main) return;
    // The main view scrolls as far as the taller of the two columns, so that the end of either can
    // be reached.
    main->setInnerContainerSize(strip->innerContainerSize().height > inner.height ? strip->innerContainerSize()
                                                                                  : inner);
    // With little to scroll the indicator is hidden: for a view of 1000, content of 1150 hides it
    // and 1300 leaves it.
    if (scrollIndicator && main->innerContainerSize().height <= kIndicatorTrip * main->contentSize().height) {
        scrollIndicator->setVisible(false);
    }

    eng::Node* editBar = profile->child<eng::Node>("clipEditBg");
    // Hidden first for everyone, then shown again below for the player's own profile, where it
    // replaces the ordinary buttons.
    if (editBar) editBar->setVisible(false);
    if (!isSelf || !editBar) return;
    if (auto* buttons = profile->child<eng::Node>("buttons")) buttons->setVisible(false);
    editBar->setVisible(true);
    if (auto* stats = editBar->child<eng::Button>("btnGameState")) {
        // The handler receives just the button, so the number travels with it as its tag.
        stats->setTag(6);
        stats->onTap([this](eng::Widget* sender) { userActionClicked(sender); });
    }
    if (auto* edit = editBar->child<eng::Button>("button")) {
        edit->onTap([this] {
            // Photos still on their way are given up before the editor opens; the profile itself
            // stays underneath.
            cancelDownloads();
            if (auto* editor = EditSelfProfileLayer::create()) {
                editor->setAnchor({0, 0});
                addChild(editor, kEditorZ);
            }
        });
    }
}

// Being online wins over the stored time. The text is set even if the label is then hidden, so
// unblockDataCall only has to make it visible again.
void UserProfileLayer::showLastActive() {
    if (!lastActiveLabel) return;
    if (Common::checkStringMatch(hostValue::recordText(userRecord, "is_online"), "1")) {
        lastActiveLabel->setText("Online Now");
    } else {
        lastActiveLabel->setText(lastActiveText(hostValue::recordText(userRecord, "last_active"), Common::now()));
    }
    // Hidden if either of the two players is the one who blocked. The test for empty comes first,
    // so that no block is not taken as a match with an empty token.
    if (!blockedBy.empty() && (Common::checkStringMatch(blockedBy, viewedToken) ||
                               Common::checkStringMatch(blockedBy, ApiFunctions::getUserDetails("user_token", 4)))) {
        lastActiveLabel->setVisible(false);
    }
}
