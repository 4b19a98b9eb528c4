// The list's drawing: section headers, full rows of requests, invitations and acceptances, and the strips
// of faces that stand for the rest of a collapsed section.
#include <algorithm>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/Palette.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/MaskedPhoto.h"
#include "core/social/FriendsRequestLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kMedium = "Roboto-Medium.ttf";
constexpr const char* kBold = "Roboto-Bold.ttf";
constexpr const char* kInviteLog = "po_table_invites";
constexpr const char* kHeaderPicture = "NewsLayer/labelBg.png";
constexpr const char* kStripPicture = "NewsLayer/moreNewsBtn.png";
constexpr const char* kPhotoDefault = "NewsLayer/friendDefaultIMage.png";
constexpr const char* kFaceDefault = "u-details-default-image.png";
// Rows and strips clip their photos round: the round gold ring fits that shape, a square frame would show only arcs.
constexpr const char* kPhotoFrame = "NewsLayer/friend_Border.png";

// A full row in its own points; the list shrinks rows, headers and strips alike to its width.
constexpr float kRowWidth = 2400;
// innerHeight counts rows with this same value, so the scroll area follows when it changes.
constexpr float kRowHeight = 350;
constexpr float kTextX = 480;
constexpr float kTextEnd = 1700;  // clear of the buttons, the time and the join button at the row's right
constexpr float kPhotoX = 250;
// These heights are shares of the row measured from its bottom: of 350 points, 0.6 gives 210 for
// the photo and the description line, 0.8 gives 280 for the name and 0.4 gives 140 for the place.
constexpr float kPhotoY = 0.6f;
constexpr float kNameY = 0.8f;
constexpr float kPlaceY = 0.4f;
constexpr float kSeparatorY = 0.1f;
constexpr float kFirstButtonX = 1850;
constexpr float kSecondButtonX = 2113;
constexpr float kRightEdgeX = 2030;
constexpr float kJoinScale = 1.5f;
constexpr float kHeaderTextX = 150;
// Where the faces begin, as a share of the strip's width: on a strip 2400 wide, 0.05 is 120
// points.
constexpr float kPendingStripStart = 0.05f;
constexpr float kOtherStripStart = 0.0243f;
constexpr float kFaceStep = 1.6f;
constexpr float kFaceY = 0.51f;
constexpr float kStripTextGap = 40;
constexpr float kStripIconX = 0.87f;
constexpr int kFacesPerStrip = 4;
// A collapsed section shows this many acceptances as full rows. innerHeight and showAcceptedList
// both test against it and must agree.
constexpr std::size_t kCollapsedAccepted = 3;
constexpr std::uint8_t kQuietOpacity = 200;
constexpr std::uint8_t kCollapsedTimeOpacity = 220;

// The list lies on the chat panel's dark backdrop: light text throughout.
constexpr eng::Color3 kNameColour = look::kWhite;
constexpr eng::Color3 kBodyColour = look::kBody;
constexpr eng::Color3 kQuietColour = look::kQuiet;
constexpr eng::Color3 kHeaderColour{255, 174, 0};
constexpr eng::Color3 kEmptyColour{201, 201, 205};

// A missing list, or a value of another type, counts as empty, so replies with only one of the two
// lists can be drawn.
std::size_t countOf(const eng::Json& list) {
    return list.isArray() ? list.size() : 0;
}

/// The stored table invitations, oldest first; an unreadable log holds none.
eng::Json storedInvitations() {
    const std::string log = Common::getUserDefaultStringValue(kInviteLog, "");
    if (log.empty()) return eng::Json();
    // The log holds JSON objects joined by commas without brackets, so {a},{b} becomes the array
    // [{a},{b}]. One malformed entry makes the parse fail and hides them all until the log is
    // replaced.
    auto parsed = eng::Json::parse("[" + log + "]");
    return parsed && parsed->isArray() ? *parsed : eng::Json();
}

eng::Label* leftLabel(const std::string& text, const char* font, float size, eng::Color3 colour, eng::Vec2 at) {
    auto* label =
        Common::makeLabel(text.c_str(), font, size, at, colour, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setAnchor({0, 0.5f});
    return label;
}

/// A row's name, description or place: one line between the photo and the row's buttons.
eng::Label* rowText(const std::string& text, const char* font, float size, eng::Color3 colour, float y) {
    // The label starts out empty because showOnOneLine sets the text together with the width it
    // may take, 1700 - 480 = 1220 points.
    auto* label = leftLabel("", font, size, colour, {kTextX, y});
    label->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    Common::showOnOneLine(label, text, kTextEnd - kTextX);
    return label;
}

// Gives 0 for a picture that cannot be loaded, which matches addHeader, where a missing picture
// takes no room either.
float pictureHeight(const char* picture) {
    auto* sprite = eng::Sprite::create(picture);
    return sprite ? sprite->contentSize().height : 0;
}

/// A hidden or unknown birthday gives no age.
int ageOf(const std::string& dob) {
    return dob.empty() || dob == "0000-00-00" ? 0 : std::max(0, Common::getUserAge(dob));
}

std::string firstName(const std::string& name) {
    std::string plain = Common::descaped(name);
    return Common::getUserFirstName(plain);
}

}  // namespace

// Rebuilds the list from nothing on every call instead of changing single rows. Invitations are
// read from storage each time, since they come and go without a server reply.
void FriendsRequestLayer::showFriendsRequestList(const eng::Json* newLists) {
    invitations = storedInvitations();
    const eng::Json none;
    const eng::Json pending = newLists ? (*newLists)["pendingRequests"] : none;
    const eng::Json accepted = newLists ? (*newLists)["acceptedRequests"] : none;
    // Cancelled before the rows go, as these downloads belong to photos that are about to be
    // removed. The new rows then record their own requests in an empty list.
    cencelHttpsRequests();
    // The scroll view is a child of container, so removing container takes every row with it; both
    // handles are cleared to match.
    if (container) container->removeFromParent();
    container = nullptr;
    view = nullptr;
    if (emptyText) emptyText->removeFromParent();
    emptyText = nullptr;
    // The counters start again here because the section methods only add to them.
    storedDrawnPending = storedDrawnAccepted = storedDrawnInvitations = 0;
    // Declined entries are never drawn, so they count for nothing here: a list of them alone says it is empty.
    const std::size_t requests = countOf(pending) + countOf(invitations);
    const std::size_t acceptances = countOf(accepted);
    if (requests + acceptances == 0) return showEmptyText();
    const float inner = innerHeight(requests, acceptances);
    makeScrollView(inner);
    if (requests > 0) showRequestList(pending, "Friend Requests", 2);
    if (acceptances > 0) showAcceptedList(accepted, "Friend Requests", 2);
    const float overflow = inner - view->contentSize().height;
    // The saved offset is in points and the view wants a percentage: with 2000 points of content
    // in a view 1200 high the overflow is 800, so an offset of 400 becomes 50. The check above
    // avoids dividing by zero, and the clamp covers a list that has become shorter.
    if (overflow > 0) view->jumpToPercentVertical(std::clamp(savedOffset * 100 / overflow, 0.f, 100.f));
}

void FriendsRequestLayer::showEmptyText() {
    if (!frame) return;
    const eng::Size area = frame->contentSize();
    auto* text = Common::makeLabel(kEmptyText, kRegular, 48, {area.width / 2, area.height / 2}, kEmptyColour, 1, false,
                                   false, {0, 0, 0, 255}, {0, 0, 0, 255});
    text->setDimensions({area.width * 0.7f, area.height * 0.5f});
    text->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    frame->addChild(text);
    emptyText = text;
}

// Must run before anything is placed: it sets view, fit and cursor, which place relies on.
void FriendsRequestLayer::makeScrollView(float innerHeight) {
    const eng::Size size = contentSize();
    auto* newContainer = eng::ColorLayer::create({0, 0, 0, 0}, size);
    addChild(newContainer);
    container = newContainer;
    auto* newView = eng::ScrollView::create({size.width + 10, size.height - 10}, eng::ScrollView::Direction::Vertical);
    newView->setBounceEnabled(true);
    newView->setScrollBarEnabled(true);
    newView->setScrollBarColor({255, 255, 255});
    newView->setScrollBarAutoHide(false);
    newContainer->addChild(newView);
    view = newView;
    // A list 1080 wide gets a view of 1090, so fit is 1090 / 2400, about 0.454, and a row of 350
    // takes about 159 points. The cap at 1 keeps wide lists from enlarging the pictures.
    fit = std::min(1.f, newView->contentSize().width / kRowWidth);
    // Content shorter than the view still gets the view's full height. As y grows upwards and the
    // cursor starts at the top, a few rows then hang from the top edge instead of sitting at the
    // bottom.
    const float height = std::max(innerHeight, newView->contentSize().height);
    newView->setInnerContainerSize({newView->contentSize().width, height});
    cursor = height;
}

// Predicts the height that showRequestList and showAcceptedList will use, because the cursor needs
// the top edge before the first row is placed. Any change to what those methods place must be
// repeated here, or rows run past the bottom or leave a gap.
float FriendsRequestLayer::innerHeight(std::size_t requests, std::size_t accepted) const {
    const float header = pictureHeight(kHeaderPicture);
    const float strip = pictureHeight(kStripPicture);
    const auto rows = [](std::size_t n) { return kRowHeight * static_cast<float>(n); };
    float total = 0;
    if (requests > 0) {
        // Five collapsed requests take a header, one row and a strip; expanded they take a header
        // and 5 * 350 = 1750 points. A single request gets no strip in either state.
        if (expanded & kRequestsExpanded)
            total += header + rows(requests);
        else
            total += header + kRowHeight + (requests > 1 ? strip : 0);
    }
    if (accepted > 0) {
        // Three acceptances fit without a strip, so the collapsed and expanded heights are the
        // same; the fourth adds the strip and no further row.
        if ((expanded & kAcceptedExpanded) || accepted <= kCollapsedAccepted)
            total += header + rows(accepted);
        else
            total += header + strip + rows(kCollapsedAccepted);
    }
    // Repeats the view width and scale from makeScrollView, which has not run yet at this point.
    // The two formulas must stay equal.
    const float width = contentSize().width + 10;
    return total * std::min(1.f, width / kRowWidth);
}

// Hangs the element by its top centre at the cursor and moves the cursor down by the height as
// drawn. The height passed in is unscaled, in the element's own points, so callers must not apply
// fit themselves.
void FriendsRequestLayer::place(eng::Node* element, float height) {
    element->setScale(fit);
    element->setAnchor({0.5f, 1});
    element->setPosition(view->contentSize().width / 2, cursor);
    view->addChild(element);
    cursor -= height * fit;
}

void FriendsRequestLayer::addHeader(const std::string& title) {
    auto* header = eng::Sprite::create(kHeaderPicture);
    if (!header) return;
    const eng::Size size = header->contentSize();
    header->addChild(leftLabel(title, kMedium, 65, kHeaderColour, {kHeaderTextX, size.height / 2}));
    place(header, size.height);
}

// The row is placed while still empty; children added later use its own 2400 by 350 points and
// shrink along with it.
eng::Node* FriendsRequestLayer::addRow() {
    auto* row = eng::Node::create();
    row->setContentSize({kRowWidth, kRowHeight});
    if (auto* line = eng::Sprite::create("NewsLayer/line.png")) {
        line->setPosition(kRowWidth / 2, kRowHeight * kSeparatorY);
        row->addChild(line);
    }
    place(row, kRowHeight);
    return row;
}

void FriendsRequestLayer::recordPicture(const CustomButton* button) {
    // A button without a download reports request 0, which is left out so that it is neither
    // counted nor cancelled.
    if (button && button->pictureRequest() != 0) storedPictureRequests.push_back(button->pictureRequest());
}

void FriendsRequestLayer::addRowPhoto(eng::Node* row, const std::string& picture, const std::string& name,
                                      bool tappable) {
    CustomButton::Callback tap;
    if (tappable) tap = [this](eng::Node* sender) { userDetailClickProfile(sender); };
    auto* photo =
        CustomButton::create(kPhotoDefault, kPhotoDefault, kPhotoDefault, picture, std::move(tap), kPhotoFrame, false);
    if (!photo) return;
    photo->setAnimation(false);
    // For a person this is the user token, which userDetailClickProfile reads to choose the
    // profile.
    photo->setName(name);
    // An invitation names no one whose profile the photo could open.
    if (!tappable) photo->setTouchEnabled(false);
    // Recorded before the mask is applied, so the download can be cancelled even if no shaped node
    // comes back and the photo is never shown.
    recordPicture(photo);
    if (eng::Node* shaped = maskedButton(photo, "NewsLayer/profileClipBg.png")) {
        shaped->setPosition(kPhotoX, kRowHeight * kPhotoY);
        row->addChild(shaped);
    }
}

// Draws both kinds of people: a waiting request ends with its two buttons, an accepted one with
// the time since the answer.
void FriendsRequestLayer::addPersonRow(const eng::Json& entry, bool waiting, bool newExpanded) {
    eng::Node* row = addRow();
    const eng::Json sender = entry["sender_details"];
    std::string picture = sender["profile_image"].text();
    // Only acceptances switch to the thumbnail; an empty picture stays empty, so the default image
    // is used.
    if (!waiting && !picture.empty()) picture = Common::getThumbProfileImage(picture, "thumbs");
    addRowPhoto(row, picture, sender["user_token"].text(), true);
    row->addChild(rowText(firstName(sender["name"].text()), kBold, 65, kNameColour, kRowHeight * kNameY));
    const std::string about =
        Common::getUserDescription(ageOf(sender["dob"].text()), sender["gender"].text(), sender["orientation"].text(),
                                   sender["relationship_status"].text(), 0);
    const std::string place = Common::getUserLocation(sender["city"].text(), sender["country"].text());
    for (const auto& [text, y] : {std::pair{about, kPhotoY}, std::pair{place, kPlaceY}}) {
        auto* label = rowText(text, kRegular, 40, kBodyColour, kRowHeight * y);
        label->setOpacity(kQuietOpacity);
        row->addChild(label);
    }
    if (waiting) {
        addRequestButtons(row, entry["friendship_request_token"].text(), newExpanded);
        return;
    }
    const std::string ago = Common::timeCalculator(static_cast<long>(entry["time_diff"].integer()));
    auto* time = leftLabel(ago, kRegular, 48, kQuietColour, {kRightEdgeX, kRowHeight / 2});
    // Replaces the left anchor from leftLabel, so the text ends at the right edge and longer times
    // grow to the left.
    time->setAnchor({1, 0.5f});
    time->setOpacity(newExpanded ? kQuietOpacity : kCollapsedTimeOpacity);
    row->addChild(time);
}

// The two buttons swap places with the state: collapsed, accept is at 1850 and decline at 2113;
// expanded, decline is at 1850 and accept at 2113.
void FriendsRequestLayer::addRequestButtons(eng::Node* row, const std::string& token, bool newExpanded) {
    const float declineX = newExpanded ? kFirstButtonX : kSecondButtonX;
    const float acceptX = newExpanded ? kSecondButtonX : kFirstButtonX;
    const std::pair<const char*, float> pictures[] = {{"NewsLayer/declineFriendBtn.png", declineX},
                                                      {"NewsLayer/acceptFriendBtn.png", acceptX}};
    for (const auto& [picture, x] : pictures) {
        // Comparing floats is exact here, since x is an unchanged copy of declineX or acceptX. The
        // two positions must differ, or both buttons would accept.
        const bool accept = x == acceptX;
        auto* button = CustomButton::create(
            picture, picture, picture, "",
            [this, accept](eng::Node* sender) {
                if (accept)
                    acceptFriendRequestStatus(sender);
                else
                    declineFriendRequestStatus(sender);
            },
            "", false);
        if (!button) continue;
        // Both buttons carry the same token; which answer is sent depends on the captured flag
        // alone.
        button->setName(token);
        button->setAnimation(false);
        button->setPosition(x, kRowHeight / 2);
        row->addChild(button);
    }
}

void FriendsRequestLayer::addInviteRow(const eng::Json& invitation, bool newExpanded) {
    eng::Node* row = addRow();
    addRowPhoto(row, invitation["image"].text(), "", false);
    row->addChild(rowText(firstName(invitation["friendName"].text()), kBold, 65, kNameColour, kRowHeight * kNameY));
    auto* join = CustomButton::create(
        "invitePlayButton.png", "invitePlayButton.png", "invitePlayButton.png", "",
        [this](eng::Node* sender) { tablePlayClick(sender); }, "", false);
    // Without the button the row still stands with its photo and name, so the height counted for
    // it stays right.
    if (!join) return;
    join->setScale(kJoinScale);
    join->setAnchor({1, 0.5f});
    join->setPosition(kRightEdgeX, kRowHeight / 2);
    // tablePlayClick reads the id and the session id back from these two fields, so they must not
    // be swapped.
    join->setName(invitation["inviteFriendId"].text());
    join->setExtraText(invitation["inviteFriendSessionId"].text());
    join->setAnimation(false);
    const eng::Size size = join->contentSize();
    join->addLabel(newExpanded ? "Play" : "JOIN", kBold, newExpanded ? 30 : 40, {size.width / 2, size.height / 2},
                   {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    row->addChild(join);
}

CustomButton* FriendsRequestLayer::addStrip(const char* name, float offsetStart) {
    auto* strip = CustomButton::create(
        kStripPicture, kStripPicture, kStripPicture, "", [this](eng::Node* sender) { onClickarrowBtn(sender); }, "",
        false);
    if (!strip) return nullptr;
    strip->setName(name);
    strip->setAnimation(false);
    // Start of the layout state shared by addFace and finishStrip. There is one such state for the
    // whole list, so a strip must be finished before the next is added.
    stripOffset = strip->contentSize().width * offsetStart;
    stripFaces = 0;
    place(strip, strip->contentSize().height);
    return strip;
}

void FriendsRequestLayer::addFace(CustomButton* strip, const std::string& picture) {
    // Entries past the fourth add no face but still count in the strip's text. The slot is taken
    // before the picture is made, so one that fails also uses up a place.
    if (!strip || stripFaces >= kFacesPerStrip) return;
    ++stripFaces;
    auto* face = CustomButton::create(kFaceDefault, kFaceDefault, kFaceDefault, picture, nullptr, kPhotoFrame, false);
    if (!face) return;
    face->fitFrameToButton();
    // The face takes no taps of its own; the strip below it is what expands the section.
    face->setEnabled(false);
    face->setAnimation(false);
    recordPicture(face);
    eng::Node* shaped = maskedButton(face, "NewsLayer/smallProfileClipBg.png");
    if (!shaped) return;
    // Faces are spaced by the width they are drawn at, so that four of them leave room for the strip's text.
    const float width = face->contentSize().width * face->scale();
    shaped->setPosition(stripOffset + width, strip->contentSize().height * kFaceY);
    strip->addChild(shaped);
    // With a start of 120 and faces 150 wide, they are placed at 270, 510, 750 and 990, each step
    // being 1.6 * 150 = 240. The offset ends at 1080 and the text begins 40 further, at 1120.
    stripOffset += kFaceStep * width;
}

// Must come after the last addFace, because the text starts where the faces ended.
void FriendsRequestLayer::finishStrip(CustomButton* strip, const std::string& label) {
    if (!strip) return;
    const eng::Size size = strip->contentSize();
    strip->addChild(leftLabel(label, kRegular, 48, kQuietColour, {stripOffset + kStripTextGap, size.height / 2}));
    if (auto* icon = eng::Sprite::create("NewsLayer/scroll_Down_Icon.png")) {
        icon->setPosition(size.width * kStripIconX, size.height / 2);
        strip->addChild(icon);
    }
}

// Lists requests and table invitations as one run, requests first. Collapsed, only the first entry
// of the run gets a full row, which is an invitation when no request waits.
void FriendsRequestLayer::showRequestList(const eng::Json& pending, const std::string& /*text*/, int /*number*/) {
    addHeader("Friends Requests");
    const bool newExpanded = expanded & kRequestsExpanded;
    const std::vector<eng::Json> requests = pending.elements();
    const std::vector<eng::Json> newInvitations = invitations.elements();
    const std::size_t total = requests.size() + newInvitations.size();
    CustomButton* strip = nullptr;
    for (std::size_t index = 0; index < total; ++index) {
        const bool isRequest = index < requests.size();
        // With 2 requests and 3 invitations, index 3 is the invitation at position 1.
        const eng::Json& entry = isRequest ? requests[index] : newInvitations[index - requests.size()];
        (isRequest ? storedDrawnPending : storedDrawnInvitations)++;
        if (newExpanded || index == 0) {
            if (isRequest)
                addPersonRow(entry, true, newExpanded);
            else
                addInviteRow(entry, newExpanded);
            continue;
        }
        // Made at the first entry that gets no row, so a single entry never shows a strip. The
        // kind of that entry also decides where the faces start.
        if (!strip) strip = addStrip(kRequestStrip, isRequest ? kPendingStripStart : kOtherStripStart);
        addFace(strip, isRequest ? entry["sender_details"]["profile_image"].text() : entry["image"].text());
    }
    // One entry has its own row, so 7 entries give one row, four faces and the number 6.
    if (strip) finishStrip(strip, fmt::format("and {} Others sent you requests", total - 1));
}

void FriendsRequestLayer::showAcceptedList(const eng::Json& accepted, const std::string& /*text*/, int /*number*/) {
    addHeader("Friends Requests Accepted");
    const bool listOpen = expanded & kAcceptedExpanded;
    const std::vector<eng::Json> entries = accepted.elements();
    CustomButton* strip = nullptr;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        ++storedDrawnAccepted;
        // Of 5 collapsed acceptances, indexes 0 to 2 become rows, 3 and 4 become faces, and the
        // strip's text says 2.
        if (listOpen || index < kCollapsedAccepted) {
            addPersonRow(entries[index], false, listOpen);
            continue;
        }
        if (!strip) strip = addStrip(kAcceptedStrip, kOtherStripStart);
        addFace(strip, entries[index]["sender_details"]["profile_image"].text());
    }
    if (strip) {
        finishStrip(strip,
                    fmt::format(" And {} Others sent you a friend request", entries.size() - kCollapsedAccepted));
    }
}

// Sections are only ever opened here; no tap clears a bit, and the bits outlast redraws. The
// sender is read first because the redraw removes the strip that was tapped.
void FriendsRequestLayer::onClickarrowBtn(eng::Node* sender) {
    if (!sender) return;
    if (Common::checkStringMatch(sender->name(), kRequestStrip)) expanded |= kRequestsExpanded;
    if (Common::checkStringMatch(sender->name(), kAcceptedStrip)) expanded |= kAcceptedExpanded;
    if (view) {
        const float overflow = view->innerContainerSize().height - view->contentSize().height;
        // Kept in points because a percentage would shift once the list grows: 50 percent of an
        // overflow of 400 is 200 points, which is only 12.5 percent when the overflow becomes
        // 1600. Later redraws return to this offset until another strip is tapped.
        savedOffset = view->scrolledPercentVertical() * std::max(0.f, overflow) / 100;
    }
    showFriendsRequestList(lists ? &*lists : nullptr);
}
