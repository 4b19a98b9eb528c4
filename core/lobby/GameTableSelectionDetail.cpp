// The detail view of the centred table: its PLAY or VIEW button, the game logo, the Pro amounts or the
// speed, and every seated player with a masked photo, first name and chips.

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/host/HostRecords.h"
#include "core/host/HostValues.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/action/Action.h"
#include "engine/render/Clip.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kTeenPatti = 2;
constexpr int kPlayZ = 1;
constexpr int kClipZ = 1;
// One above the clipped photo, so the border is drawn over the photo's edge.
constexpr int kBorderZ = 2;
constexpr float kAvatarScale = 0.8f;
constexpr float kPopStep = 0.15f;
constexpr float kPanelWidthShare = 0.55f;
constexpr float kPanelHeightShare = 0.15f;
constexpr float kSpeedPanelScale = 0.8f;
constexpr const char* kPlayPicture = "LobbyScreen/new/play button.png";
constexpr const char* kViewPicture = "LobbyScreen/new/view button.png";

std::string shortAmount(std::int64_t chips) {
    return Common::convertNumberIntoNumberStringWithOutDecimal(chips, true);
}

const char* gameLogo() {
    if (!Common::isThisGameType(kTeenPatti)) return "LobbyScreen/textTavlin.png";
    // With nothing stored the default selects the Teenpatti logo; a stored type other than
    // "TP_CLASSIC" selects the Hukum one.
    return Common::getUserDefaultStringValue("GAME_TYPE", "TP_CLASSIC") == "TP_CLASSIC"
               ? "LobbyScreen/textTeenpatti.png"
               : "LobbyScreen/textHukum.png";
}

/// "Normal" or "Fast": the speed filter, or under any speed the table number's parity.
const char* speedText(int tableNumber) {
    const std::string filter = Common::getUserDefaultStringValue("po_table_speed_type", "ANY_SPEED");
    // Under "ANY_SPEED" table 3 reads "Normal" and table 4 "Fast".
    if (filter == "ANY_SPEED") return tableNumber % 2 == 1 ? "Normal" : "Fast";
    // A stored filter other than "NORMAL" counts as fast.
    return filter == "NORMAL" ? "Normal" : "Fast";
}

eng::Label* panelLabel(const std::string& text, std::uint8_t opacity, eng::Vec2 anchor, eng::HAlign align) {
    auto* label = eng::Label::create(text, "Roboto-Regular.ttf", 40);
    label->setOpacity(opacity);
    label->setAnchor(anchor);
    label->setAlignment(align);
    return label;
}

}  // namespace

// Adds the details as children of the table's picture. The first test keeps a repeated call for
// the same table from adding them twice.
void GameTableSelectionScene::drawTableUsers(int tableNumber) {
    if (tableNumber == detailedTableIndex) return;
    eng::Node* image = tableImage(tableNumber);
    const HostEventRecords* table = tableRecords(tableNumber);
    if (!image || !table) return;
    // Recorded only after the image and the records are found, so a table that lacks either can be
    // tried again later.
    detailedTableIndex = tableNumber;
    const eng::Size size = image->contentSize();
    // Needs at least the room record in the list; the seats follow from index 1.
    const HostEventRecord& room = table->front();

    // The picture's node name carries the least amount needed to sit. A name refused as chips
    // counts as 0 and bars nobody.
    const std::int64_t minimum = hostValue::chips(image->name()).value_or(0);
    const std::int64_t ownChips =
        hostValue::chips(ApiFunctions::getUserDetails("chips_amount", ApiFunctions::kTextMember)).value_or(0);
    isViewOnlyTable = ownChips < minimum;

    const char* picture = isViewOnlyTable ? kViewPicture : kPlayPicture;
    // The callback captures this scene, so the button must not outlive it. Tag and name, set
    // below, give the sender the table number and the minimum amount.
    auto* play = CustomButton::create(
        picture, picture, picture, "", [this](eng::Node* sender) { clickOnTableSit(sender); }, "", false);
    play->setPosition(0.5f * size.width, 0.9f * size.height);
    play->setTag(tableNumber);
    play->setName(image->name());
    play->setAnimation(false);
    image->addChild(play, kPlayZ);

    const std::string chairCount = hostValue::text(room, "chairCount");
    // The nine-chair table gets its own place for the button, 0.01 of the width and 0.02 of the
    // height away from the usual one.
    if (Common::checkStringMatch(chairCount, "9")) play->setPosition(0.49f * size.width, 0.92f * size.height);
    if (!isProZone) {
        auto* logo = eng::Sprite::create(gameLogo());
        logo->setPosition(0.5f * size.width, 0.55f * size.height);
        image->addChild(logo);
    }
    // Record 0 is the room, so ten records mean nine players. The cast comes before the
    // subtraction to keep it signed.
    const auto seated = static_cast<long long>(table->size()) - 1;
    // A full table gets the VIEW picture, but isViewOnlyTable stays false, so that flag speaks of
    // the player's chips alone. A refused or unreadable chair count becomes 0 and matches only a
    // table without players.
    if (!isViewOnlyTable && seated == hostValue::count(chairCount, hostValue::kMaxChairs).value_or(0)) {
        play->loadNormal(kViewPicture);
        play->loadPressed(kViewPicture);
    }
    detailedRoomName = hostValue::text(room, "roomName");

    if (isProZone)
        addProAmountPanels(image, room);
    else
        addSpeedPanel(image, tableNumber);
    for (std::size_t i = 1; i < table->size(); ++i) addSeatedPlayer(image, (*table)[i]);
}

void GameTableSelectionScene::addProAmountPanels(eng::Node* image, const HostEventRecord& room) {
    const eng::Size size = image->contentSize();
    // The stakes are the halved minimum move and its double: 50 shows 25 and 50. Halving whole
    // numbers drops a remainder, so 25 shows 12 and 24. Doubling the half cannot overflow.
    const std::int64_t half = hostValue::chips(room, "roomMinMoveAmount").value_or(0) / 2;
    struct Panel {
        float y;
        const char* caption;
        std::string value;
    };
    // Created ahead of the loop because both positions depend on the panel's height; the loop then
    // uses this sprite as the first panel instead of making another.
    auto* probe = eng::Sprite::create("LobbyScreen/pro/tableAmountPanel.png");
    probe->setContentSize({kPanelWidthShare * size.width, kPanelHeightShare * size.height});
    const float ph = probe->contentSize().height;
    const Panel panels[] = {
        {0.5f * size.height + 0.3f * ph, "Buy-ins:",
         fmt::format("{}/{}", shortAmount(hostValue::chips(room, "roomMinAmount").value_or(0)),
                     shortAmount(hostValue::chips(room, "roomMaxAmount").value_or(0)))},
        {0.5f * size.height - 0.72f * ph, "Stakes:", fmt::format("{}/{}", shortAmount(half), shortAmount(2 * half))},
    };
    bool first = true;
    for (const Panel& each : panels) {
        auto* panel = first ? probe : eng::Sprite::create("LobbyScreen/pro/tableAmountPanel.png");
        panel->setContentSize({kPanelWidthShare * size.width, kPanelHeightShare * size.height});
        const eng::Size box = panel->contentSize();
        panel->setPosition(0.5f * size.width, each.y);
        image->addChild(panel);
        // The caption is anchored at its right edge and the amounts at their left edge, so texts
        // of any length grow away from the gap between 0.4 and 0.42 of the width.
        auto* caption = panelLabel(each.caption, 150, {1, 0.5f}, eng::HAlign::Right);
        caption->setPosition(0.4f * box.width, box.height / 2);
        panel->addChild(caption);
        auto* amounts = panelLabel(each.value, 200, {0, 0.5f}, eng::HAlign::Left);
        amounts->setPosition(0.42f * box.width, box.height / 2);
        panel->addChild(amounts);
        // Only the buy-ins count through the number animation; the stakes appear as they are.
        if (first) tableNumberAnimation(amounts, each.value);
        // The panel starts invisible and pops up in four steps of 0.15, 0.6 in all, overshooting
        // to 1.1 before it rests at 1.
        panel->setScale(0);
        panel->run(eng::sequence(eng::scaleTo(kPopStep, 1), eng::scaleTo(kPopStep, 0.9f), eng::scaleTo(kPopStep, 1.1f),
                                 eng::scaleTo(kPopStep, 1)));
        first = false;
    }
}

void GameTableSelectionScene::addSpeedPanel(eng::Node* image, int tableNumber) {
    const eng::Size size = image->contentSize();
    auto* panel = eng::Sprite::create("lobby-black-trans-textbg.png");
    const eng::Size box = panel->contentSize();
    auto* icon = eng::Sprite::create("LobbyScreen/new/speed.png");
    icon->setPosition(1.05f * icon->contentSize().width, 0.5f * box.height);
    panel->addChild(icon);
    const float y = Common::isThisGameType(kTeenPatti) ? 0.43f : 0.45f;
    panel->setPosition(0.5f * size.width, y * size.height);
    // The icon and the label are children of the panel and shrink with it, so the label's size of
    // 40 shows as 32.
    panel->setScale(kSpeedPanelScale);
    image->addChild(panel);

    auto* label =
        Common::makeLabel(speedText(tableNumber), "Roboto-Regular.ttf", 40, {0.4f * box.width, 0.5f * box.height},
                          {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    // Anchored at its left edge, so "Normal" and "Fast" begin at the same place beside the icon.
    label->setAnchor({0, 0.5f});
    label->setOpacity(200);
    panel->addChild(label);
}

void GameTableSelectionScene::addSeatedPlayer(eng::Node* image, const HostEventRecord& seat) {
    // A missing or refused chair is passed on as 0, a number no real chair has. Without a holder
    // the player is left out and the other seats are still drawn.
    eng::Node* holder = addSeatHolder(image, hostValue::chair(seat, "chairId").value_or(0), true);
    if (!holder) return;
    const eng::Size place = holder->contentSize();
    const eng::Vec2 centre{place.width / 2, place.height / 2};
    std::string name = hostValue::text(seat, "userDisplayName");
    // The first name is cut from the text as sent and descaped afterwards; in the other order,
    // characters that descaping brings out would take part in the cut.
    name = Common::descaped(Common::getUserFirstName(name));
    std::string picture = hostValue::text(seat, "userPic");
    // Clears the marker for a missing key, which would otherwise be requested as a thumbnail and
    // handed to the button as a picture.
    if (picture == kNotFound) picture.clear();
    if (!picture.empty()) Common::getThumbProfileImage(picture, "thumbs");

    auto* avatar = CustomButton::create(
        "DegaultUserImg.png", "DegaultUserImg.png", "DegaultUserImg.png", picture,
        [this](eng::Node* sender) { clickOnUserProfile(sender); }, "", false);
    avatar->setAnimation(false);
    avatar->setPosition(centre);
    avatar->setScale(kAvatarScale);
    // The name carries the player's public token, so the profile click receives it with its
    // sender.
    avatar->setName(hostValue::text(seat, "userPublicToken"));
    // This is the size before scaling. Border and mask are sized from it and get the same scale,
    // so the three stay aligned: a photo 100 wide shows 80 wide, its border 102 * 0.8 = 81.6.
    const eng::Size photo = avatar->contentSize();

    auto* border = eng::Sprite::create("LobbyScreen/profileBorder.png");
    border->setPosition(centre);
    border->setScale(kAvatarScale);
    border->setContentSize({photo.width + 2, photo.height + 2});
    holder->addChild(border, kBorderZ);

    auto* stencil = eng::Node::create();
    auto* mask = eng::Sprite::create("LobbyScreen/userPhotoFrame.png");
    mask->setPosition(centre);
    mask->setScale(kAvatarScale);
    mask->setContentSize(photo);
    stencil->addChild(mask);
    auto* clip = eng::Clip::create(stencil);
    clip->setName("cliping");
    clip->setAlphaThreshold(0);
    // The photo goes into the clip, which cuts it to the mask's shape; the border hangs on the
    // holder directly and stays uncut.
    clip->addChild(avatar);
    holder->addChild(clip, kClipZ);

    auto* nameLabel =
        Common::makeLabel(name.c_str(), "Roboto-Regular.ttf", 30, {0.5f * place.width, 0.88f * place.height},
                          {255, 255, 255}, 3, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    // The photo as shown, at its scale: a name as wide or as tall as the unscaled picture reached into the stakes
    // panel above the bottom seat.
    const eng::Size shownPhoto = avatar->boundingBox().size;
    // A photo of 100 by 100 shows as 80 by 80 and gives the name a box of 80 by 12, into which
    // Shrink fits longer names. The bounding box includes the scale, so the avatar must be scaled
    // before it is measured.
    nameLabel->setDimensions({shownPhoto.width, 0.15f * shownPhoto.height});
    nameLabel->setAnchor({0.5f, 0});
    nameLabel->setAlignment(eng::HAlign::Center, eng::VAlign::Bottom);
    nameLabel->setOverflow(eng::Overflow::Shrink);
    holder->addChild(nameLabel);

    // Missing or refused money is shown as an amount of 0, so the label is there for each player
    // drawn.
    const std::string chips =
        Common::convertNumberIntoNumberString(hostValue::chips(seat, "userMoney").value_or(0), true, 1);
    auto* chipsLabel =
        Common::makeLabel(chips.c_str(), "Roboto-Regular.ttf", 26, {0.5f * place.width, 0.025f * place.height},
                          {255, 255, 255}, 3, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    chipsLabel->setBold(true);
    holder->addChild(chipsLabel);
}
