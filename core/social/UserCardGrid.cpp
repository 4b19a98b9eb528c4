/*
 * Turns user records from a reply into a scrollable grid of cards. A redraw first stops the
 * running actions, cancels the photo downloads in the caller's pending list and removes the old
 * children; then it computes the content height, lays the cards row by row from the top and, for
 * paged grids, restores the scroll position. Each new card adds its photo's request to the same
 * pending list, so the cancelling has to come before the cards are built. The text functions
 * decide what a card shows of the age, name and place.
 */
#include "core/social/UserCardGrid.h"

#include <algorithm>
#include <cmath>

#include "core/common/Common.h"
#include "core/common/StencilledPhoto.h"
#include "core/common/widgets/CustomButton.h"
#include "engine/action/Action.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kTitling = "big_noodle_titling.ttf";
constexpr const char* kPhoto = "defaultProfileImg.png";
constexpr const char* kPhotoFrame = "defaultProfileBorder.png";
// A limit in bytes, not characters: accented or non-Latin places reach it with fewer letters.
constexpr std::size_t kPlaceBytes = 15;
constexpr int kOldest = 120;
constexpr int kNameChars = 12;
// The margin of 60 equals the three gaps of 20 between four columns; a change to the column gap or
// the column count has to be carried over to it.
constexpr float kColumnGap = 20, kRowGap = 10, kGridMargin = 60, kBottomRoom = 100;
constexpr float kRecentRoom = 100, kHeaderRoom = 150, kHeaderDrop = 50;
constexpr float kNameY = 170, kPlaceY = 92, kLineHeight = 60;
constexpr float kTextSize = 50, kNoteSize = 48;
constexpr float kPhotoX = 0.49f;
constexpr float kSpinnerScale = 0.4f, kSpinnerTurn = 2;
constexpr eng::Color3 kWhite{255, 255, 255};
constexpr eng::Color4 kNameColour{87, 85, 88, 255};
constexpr eng::Color3 kPlaceColour{109, 88, 19};
constexpr eng::Color3 kNoteColour{98, 98, 98};

eng::Label* gridLabel(const std::string& text, const char* font, float size) {
    return Common::makeLabel(text.c_str(), font, size, {}, kWhite, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
}

// Steps back over UTF-8 continuation bytes (binary 10xxxxxx) so that no character is split. With
// 14 ASCII letters followed by a two-byte character and a limit of 15, text[15] is a continuation
// byte, so the end moves to 14 and the whole character is left out. Reading text[end] stays in
// range because shorter texts have already returned.
std::string cutAtCharacter(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

/// The note in the middle of an empty grid, or the recent grid's header: grey, 0.8 of the view.
eng::Label* noteLabel(eng::ScrollView* view, const std::string& text) {
    auto* note = gridLabel(text, kRegular, kNoteSize);
    const eng::Size area = view->contentSize();
    note->setDimensions({area.width * 0.8f, area.height * 0.8f});
    note->setColor(kNoteColour);
    return note;
}

/// The photo, clipped to the photo area at the card's top-left corner; the card takes the taps.
void addPhoto(eng::Node* card, const FriendsInfo& user, const std::function<void(eng::Node*)>& onTap,
              PendingImageRequests* pending) {
    auto* area = eng::Sprite::create(CardArt::kPhotoArea);
    if (!area) return;
    const eng::Size box = area->contentSize();
    area->setPosition(box.width / 2, card->contentSize().height - box.height / 2);
    card->addChild(area);
    std::string address = user.userImage;
    if (!address.empty()) address = Common::getThumbProfileImage(address, "medium");
    // The tap handler holds the card through a Handle and tests it before use, as the photo's
    // callback is not itself bound to the card's lifetime.
    auto* photo = CustomButton::create(
        kPhoto, kPhoto, kPhoto, address,
        [onTap, card = eng::Handle<eng::Node>(card)](eng::Node*) {
            if (card) onTap(card);
        },
        kPhotoFrame, false);
    if (!photo) return;
    photo->setPosition(kPhotoX * box.width, 0.5f * box.height);
    // Scales the photo to the height of its area; the test avoids a division by zero for a picture
    // without a height.
    if (photo->contentSize().height > 0) photo->setScale(box.height / photo->contentSize().height);
    photo->setTouchEnabled(false);
    photo->setFrameIndex(-1);
    photo->fitFrameToButton();  // the frame is made for a larger photo
    photo->setAnimation(false);
    // The clip's stencil is a second photo area, where the photo stands.
    auto* shape = eng::Sprite::create(CardArt::kPhotoArea);
    shape->setPosition(photo->position());
    addStencilledPhoto(area, shape, photo);
    // A request id of 0 means there is no download to track, so it stays out of the list that is
    // cancelled later.
    if (pending && photo->pictureRequest() != 0) pending->push_back(photo->pictureRequest());
}

/// The name line, the place line and the online dot; a name too wide for the card shrinks into a box.
void addTexts(eng::Node* card, const FriendsInfo& user) {
    const float cardW = card->contentSize().width;
    auto* name = gridLabel(cardTitle(user), kTitling, kTextSize);
    name->setAnchor({0.5f, 0.5f});
    name->setPosition(cardW / 2, kNameY);
    name->setColor(kWhite);
    name->setTextColor(kNameColour);
    card->addChild(name);
    auto* place = gridLabel(cardPlace(user), kRegular, kTextSize);
    place->setPosition(cardW / 2, kPlaceY);
    place->setColor(kPlaceColour);
    // Wide letters could still carry a 15-byte place past the card's edges.
    place->setDimensions({cardW * 0.95f, kLineHeight});
    place->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    place->setOverflow(eng::Overflow::Shrink);
    card->addChild(place);
    name->setOverflow(eng::Overflow::Shrink);
    // Measured before the name gets any dimensions, because afterwards the width would be that of
    // the box and no longer that of the text.
    const bool wide = name->contentSize().width > 0.9f * cardW;
    if (!Common::checkStringMatch(user.userIsOnline, "1")) {
        if (wide) {
            name->setDimensions({0.9f * cardW, kLineHeight});
            name->setOverflow(eng::Overflow::Shrink);
        }
        return;
    }
    auto* dot = eng::Sprite::create(CardArt::kOnlineDot);
    if (!dot) return;
    const float dotW = dot->contentSize().width;
    const eng::Vec2 at = name->position();
    if (wide) {
        // The box is narrower than the 0.9 of an offline card to leave room for the dot. On a card
        // 400 wide it spans 300, and the dot's left edge touches the box's right edge, 150 from
        // the centre.
        name->setDimensions({0.75f * cardW, kLineHeight});
        dot->setPosition(at.x + 0.375f * cardW + dotW / 2, at.y);
        name->setOverflow(eng::Overflow::Shrink);
    } else {
        // Leaves half a dot between name and dot: for a name 200 wide and a dot of 20, the dot's
        // centre is 120 right of the name's centre and its left edge 110.
        dot->setPosition(at.x + name->contentSize().width / 2 + dotW, at.y);
    }
    card->addChild(dot);
}

// The note an empty grid shows in the middle of its view.
void showEmptyGrid(eng::ScrollView* view, const std::string& emptyText) {
    const eng::Size area = view->contentSize();
    view->setInnerContainerSize(area);
    auto* none = noteLabel(view, emptyText);
    none->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    none->setPosition(area.width / 2, area.height / 2);
    view->addChild(none);
}

// Where a grid's cards go, measured from the bottom edge of its content.
struct GridPlace {
    float left = 0;        // the first column's left edge
    float rowsHeight = 0;  // the rows with the room below them
    float cursor = 0;      // the top of the row being laid
    float content = 0;     // the content's height, never lower than the view
};

// Computes all heights upwards from the content's bottom edge. Nine users make (9 + 3) / 4 = 3
// rows; with cards 300 high rowsHeight is 3 * 310 + 100 = 1030. The count is expected to be above
// zero, as the empty grid is handled before.
GridPlace placeGrid(eng::Size area, eng::Size card, std::size_t count, CardGrid kind) {
    GridPlace grid;
    const int rows = static_cast<int>((count + CardArt::kColumns - 1) / CardArt::kColumns);
    grid.rowsHeight = static_cast<float>(rows) * (card.height + kRowGap) + kBottomRoom;
    // The grid stands in the middle of the view, which spans the screen's width.
    grid.left = (area.width - CardArt::kColumns * card.width - kGridMargin) / 2;
    grid.cursor = grid.content = grid.rowsHeight;
    // A paged grid that fits the view starts at the view's top edge; without this its few cards
    // would sit at the bottom.
    if (kind == CardGrid::Paged && grid.rowsHeight <= area.height) {
        grid.content = grid.cursor = area.height;
    } else if (kind == CardGrid::Recent) {
        grid.content = grid.cursor = grid.rowsHeight + kRecentRoom;
    } else if (kind == CardGrid::RecentWithHeader) {
        // Leaves a strip of 100 above the first row for the header. With rowsHeight 1030 the
        // content ends at 1180, the cards start at 1080, and addRecentHeader centres its text
        // between them at 1130.
        grid.content = grid.rowsHeight + kHeaderRoom;
        grid.cursor = grid.rowsHeight + kHeaderDrop;
    }
    // A content lower than the view is raised to it; places stay measured from its bottom edge.
    grid.content = std::max(grid.content, area.height);
    return grid;
}

// The count of recent players above their grid, shown only where the grid has a header.
eng::Label* addRecentHeader(eng::ScrollView* view, CardGrid kind, const GridPlace& grid) {
    auto* header = noteLabel(view, "");
    header->setVisible(false);
    view->addChild(header);
    if (kind == CardGrid::RecentWithHeader) {
        header->setVisible(true);
        header->setAnchor({0, 0.5f});
        header->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
        header->setPosition(grid.left + 10, grid.rowsHeight + kRecentRoom);
    }
    return header;
}

// Adds one card centred at the given point. Tag and name are how the tap handler tells the cards
// apart: the tag is the place counted from 1, the name the user's token.
void addUserCard(eng::ScrollView* view, const FriendsInfo& user, int position, eng::Vec2 at,
                 const std::function<void(eng::Node*)>& onTap, PendingImageRequests* pending) {
    auto* button = eng::Button::create(CardArt::kCard);
    button->setPosition(at);
    button->setTag(position);
    button->setName(user.userToken);
    button->onTap([onTap](eng::Widget* sender) { onTap(sender); });
    view->addChild(button);
    addPhoto(button, user, onTap, pending);
    addTexts(button, user);
}

// The spinner under the last row while more players are on their way.
void addMoreSpinner(eng::ScrollView* view, float centreX, float below) {
    auto* spinner = eng::Sprite::create(CardArt::kSpinner);
    if (!spinner) return;
    spinner->setScale(kSpinnerScale);
    // boundingBox is used because it includes the scale set just before; the spinner's upper edge
    // then lies exactly at below.
    spinner->setPosition(centreX, below - spinner->boundingBox().size.height / 2);
    // The tag lets the next drawUserCards find the spinner and stop its endless rotation.
    view->addChild(spinner, 0, CardArt::kSpinnerTag);
    spinner->run(eng::forever(eng::rotateBy(kSpinnerTurn, 360)));
}

}  // namespace

FriendsInfo FriendsInfo::fromReply(const eng::Json& item) {
    FriendsInfo user;
    user.userName = item["name"].text();
    user.userDob = item["dob"].text();
    user.userGender = item["gender"].text();
    user.userImage = item["profile_image"].text();
    user.userCity = item["city"].text();
    user.userCountry = item["country"].text();
    // Despite its name the field holds the reply's "hide_dob". A reply without it counts as "0",
    // so the age is not hidden.
    user.userDistance = item["hide_dob"].text("0");
    user.userIsOnline = item["is_online"].text();
    user.userToken = item["user_token"].text();
    return user;
}

// Returns 0 for "show no age", which cardTitle relies on. The hidden, empty and "0000" cases are
// sorted out before the date is handed to getUserAge; a result of 0, below 0 or above 120 is
// treated as unknown too.
int cardAge(const FriendsInfo& user) {
    if (Common::checkStringMatch(user.userDistance, "1") || user.userDob.empty() || user.userDob.starts_with("0000"))
        return 0;
    const int age = Common::getUserAge(user.userDob);
    return age > 0 && age <= kOldest ? age : 0;
}

std::string cardPlace(const FriendsInfo& user) {
    std::string place = Common::getUserLocation(user.userCity, user.userCountry);
    if (place.size() <= kPlaceBytes) return place;
    return cutAtCharacter(place, kPlaceBytes) + "...";
}

std::string cardName(const FriendsInfo& user) {
    // Unescaping comes first, so that the first name and its limit of 12 are taken from the text
    // as it will be shown.
    std::string name = Common::descaped(user.userName);
    return Common::getTextWithLength(Common::getUserFirstName(name), kNameChars, false);
}

std::string cardTitle(const FriendsInfo& user) {
    const int age = cardAge(user);
    return age < 1 ? cardName(user) : cardName(user) + ", " + std::to_string(age);
}

// The list is emptied after the cancelling, so a second call does not cancel the same ids again.
void cancelPendingImages(PendingImageRequests& requests) {
    for (const eng::Http::RequestId id : requests) eng::Http::get().cancel(id);
    requests.clear();
}

void drawUserCards(eng::ScrollView* view, const std::vector<FriendsInfo>& users, const std::string& emptyText,
                   bool more, float scrollOffset, const std::function<void(eng::Node* card)>& onTap,
                   PendingImageRequests* pending, CardGrid kind) {
    if (!view) return;
    // The endless rotation and the view's own actions are stopped while their nodes are still
    // attached; the spinner goes with the other children below.
    if (eng::Node* spinner = view->childByTag(CardArt::kSpinnerTag)) spinner->stopActions();
    view->stopActions();
    if (pending) cancelPendingImages(*pending);
    view->removeAllChildren();
    if (users.empty()) return showEmptyGrid(view, emptyText);
    // Created only to learn the card's size and never added to the view. If the card picture is
    // missing, the view stays empty, as the old cards are gone by now.
    auto* sample = eng::Sprite::create(CardArt::kCard);
    if (!sample) return;
    const eng::Size area = view->contentSize();
    const eng::Size card = sample->contentSize();
    GridPlace grid = placeGrid(area, card, users.size(), kind);
    view->setInnerContainerSize({area.width, grid.content});

    // For both recent kinds a header is added, but it stays hidden unless the kind asks for it;
    // its text is filled in after the cards.
    eng::Label* header = kind != CardGrid::Paged ? addRecentHeader(view, kind, grid) : nullptr;
    float column = 0;
    for (std::size_t i = 0; i < users.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        // The point is the card's centre, while column and cursor track its left and top edges.
        // With left 130 and cards 400 wide, the second card is centred at 130 + 200 + 420 = 750.
        addUserCard(view, users[i], position, {grid.left + card.width / 2 + column, grid.cursor - card.height / 2},
                    onTap, pending);
        if (position % CardArt::kColumns != 0) {
            column += card.width + kColumnGap;
        } else {
            column = 0;
            // The cursor moves down only once a row is full. The spinner is placed at the cursor,
            // so a list drawn with more is expected to end in a full row.
            grid.cursor -= card.height + kRowGap;
        }
    }
    if (header) header->setText("Recently Played with " + std::to_string(users.size()) + " Players");
    if (kind != CardGrid::Paged) return;
    if (more) addMoreSpinner(view, area.width / 2, grid.cursor);
    // Travel is how far the content can scroll. For a content of 2000 in a view of 800 it is 1200,
    // so an offset of 300 becomes 25 percent. The clamp catches an offset beyond a list that has
    // become shorter, and without any travel the division is skipped.
    const float travel = grid.content - area.height;
    if (travel > 0) view->jumpToPercentVertical(std::clamp(scrollOffset / travel * 100.f, 0.f, 100.f));
}
