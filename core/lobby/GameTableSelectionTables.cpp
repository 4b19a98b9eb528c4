// The table carousel: the tables of the settled zone, scaled by their distance from the centre, the
// centred one in detail and the others with seat icons, and the online counts of the first table.

#include <algorithm>
#include <cmath>
#include <set>

#include "core/common/Common.h"
#include "core/common/MessageBadge.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/host/HostRecords.h"
#include "core/host/HostValues.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace {

constexpr float kTableGap = 50;
constexpr float kCentreScale = 1.1f;
constexpr float kFarScale = 0.73333335f;
constexpr float kScaleReach = 1.1f;
constexpr int kLeadingSpacer = -2;
constexpr int kTrailingSpacer = -3;
constexpr float kHolderWidthShare = 0.14f;
constexpr float kHolderHeightShare = 0.3367f;
constexpr int kIconZ = 1;

/// Where a seat holder's centre goes on the table picture, by chair 1 to 9: the seat icons, and the detail
/// view's photos, which stand a little higher at the bottom.
constexpr eng::Vec2 kIconSeats[9] = {{595, 112}, {326, 110},  {104, 222},  {128, 476}, {370, 560},
                                     {832, 560}, {1030, 474}, {1060, 225}, {875, 110}};
constexpr eng::Vec2 kDetailSeats[9] = {{595, 130}, {324, 135},  {103, 225},  {126, 474}, {368, 560},
                                       {832, 560}, {1030, 474}, {1060, 225}, {875, 135}};

void showCount(eng::Sprite* badge, eng::Label* label, const std::string& count) {
    if (!badge || !label) return;
    const std::int64_t online = hostValue::integer(count).value_or(0);
    badge->setVisible(online >= 1);
    if (online >= 1) label->setText(badgeText(online));
}

/// Keeps the table record and the first seat record of each chair: a chair holds one player, and a later record
/// that names a taken chair would draw a second player on the first and count one player more.
void keepOnePlayerAChair(HostEventRecords& table) {
    std::set<int> taken;
    table.erase(std::remove_if(std::next(table.begin()), table.end(),
                               [&taken](const HostEventRecord& seat) {
                                   const std::optional<int> chair = hostValue::chair(seat, "chairId");
                                   return chair && !taken.insert(*chair).second;
                               }),
                table.end());
}

const char* tablePicture(bool pro, const std::string& chairCount) {
    const bool five = Common::checkStringMatch(chairCount, "5");
    if (pro) return five ? "LobbyScreen/pro/smallTable.png" : "LobbyScreen/pro/bigTable.png";
    return five ? "sml-table-5.png" : "sml-table.png";
}

}  // namespace

const HostEventRecords* GameTableSelectionScene::tableRecords(int tableNumber) const {
    if (tableNumber < 1 || tableNumber > static_cast<int>(lobbyTables.size())) return nullptr;
    const HostEventRecords& table = lobbyTables[tableNumber - 1];
    return table.empty() ? nullptr : &table;
}

eng::Node* GameTableSelectionScene::tableImage(int tableNumber) const {
    if (tableNumber < 1 || tableNumber > static_cast<int>(tableButtons.size())) return nullptr;
    return tableButtons[tableNumber - 1].get();
}

void GameTableSelectionScene::callBackLobbyTablesData(LobbyTableList tables) {
    if (lobbyLoader) {
        lobbyLoader->removeFromParent();
        lobbyLoader = nullptr;
    }
    // A table always carries its own record first; a list without one is no table.
    std::erase_if(tables, [](const HostEventRecords& table) { return table.empty(); });
    for (HostEventRecords& table : tables) keepOnePlayerAChair(table);
    lobbyTables = std::move(tables);
    drawLobbyTables();
}

CustomButton* GameTableSelectionScene::addCarouselSpacer(int tag) {
    auto* spacer = CustomButton::create("tempImageDefault.png", "tempImageDefault.png", "tempImageDefault.png", "",
                                        nullptr, "", false);
    spacer->setTag(tag);
    auto* button = CustomButton::create(
        "tempImageDefault.png", "tempImageDefault.png", "tempImageDefault.png", "",
        [this](eng::Node* sender) { clickOnPrivateTableBtn(sender); }, "", false);
    button->setTag(tag);
    button->setAnimation(false);
    button->setPosition(spacer->contentSize().width / 2, spacer->contentSize().height / 2);
    spacer->addChild(button);
    tableListView->pushBackItem(spacer);
    // It keeps its place, so that an end table can reach the centre, and is neither drawn nor tapped.
    spacer->setVisible(false);
    return button;
}

void GameTableSelectionScene::drawLobbyTables() {
    detailedTableIndex = -1;
    if (!tableArea) return;
    tableArea->removeAllChildren();
    const eng::Size area = tableArea->contentSize();

    auto* list = eng::ListView::create(area, eng::ScrollView::Direction::Horizontal);
    list->setBounceEnabled(true);
    list->setItemsMargin(kTableGap);
    list->setAnchor({0.5f, 0.5f});
    list->setPlacedByCorner(false);
    list->setPosition(0.5f * area.width, 0.55f * area.height);
    list->setScrollBarEnabled(false);
    list->setSnapToCenter(true);
    list->setGravity(eng::ListView::Gravity::CenterVertical);
    eng::ScrollView::setScrollSpeedFactor(kCarouselSpeedFactor);
    tableArea->addChild(list);
    tableListView = list;

    privateTableButton = addCarouselSpacer(kLeadingSpacer);

    tableButtons.clear();
    tableCount = static_cast<int>(lobbyTables.size());
    for (int i = 0; i < tableCount; ++i) {
        const HostEventRecord& table = lobbyTables[i].front();
        if (i == 0) {
            showCount(bookmarkBadge.get(), bookmarkBadgeLabel.get(), hostValue::text(table, "totalOnlineBookmark"));
            showCount(friendBadge.get(), friendBadgeLabel.get(), hostValue::text(table, "totalOnlineFriend"));
        }
        Common::printCall("the total bookmark %s and total friend %s",
                          hostValue::text(table, "totalOnlineBookmark").c_str(),
                          hostValue::text(table, "totalOnlineFriend").c_str());
        const char* picture = tablePicture(isProZone, hostValue::text(table, "chairCount"));
        auto* image = eng::Button::create(picture, picture);
        image->setTag(i + 1);
        image->setName(hostValue::text(table, "roomMinAmount"));
        image->onClick([this](eng::Widget* sender) { clickOnTable(sender); });
        tableButtons.emplace_back(image);
    }

    for (int i = 0; i < tableCount; ++i) {
        auto* holder = CustomButton::create("tempImage.png", "tempImage.png", "tempImage.png", "", nullptr, "", false);
        holder->setAnimation(false);
        holder->setTag(i + 1);
        eng::Button* image = tableButtons[i].get();
        image->setPosition(holder->contentSize().width / 2, holder->contentSize().height / 2);
        holder->addChild(image);
        list->pushBackItem(holder);
        if (i == 0)
            drawTableUsers(1);
        else
            drawTableUsersIcons(i + 1);
    }

    trailingPrivateTableButton = addCarouselSpacer(kTrailingSpacer);
    const std::string lastMinimum = tableCount > 0 ? hostValue::text(lobbyTables.back().front(), "roomMinAmount") : "0";
    privateTableButton->setName(lastMinimum);
    trailingPrivateTableButton->setName(lastMinimum);

    list->onScroll([this](eng::ScrollView*, eng::ScrollEvent event) { onCarouselEvent(event); });
    list->jumpToItem(1);
    scaleCarouselItems();
}

void GameTableSelectionScene::scaleCarouselItems() {
    eng::ListView* list = tableListView.get();
    if (!list) return;
    const float width = list->contentSize().width;
    const float scrolled = std::abs(list->innerContainerPosition().x);
    for (const auto& item : list->items()) {
        eng::Node* first = nullptr;
        if (item->tag() > 0) first = tableImage(item->tag());
        if (item->tag() == kLeadingSpacer) first = privateTableButton.get();
        if (item->tag() == kTrailingSpacer) first = trailingPrivateTableButton.get();
        if (!first) continue;
        const float x = item->position().x;
        const float d = std::abs(std::abs(scrolled - x) - width / 2) / (width / 4);
        first->setScale(d > kScaleReach ? kFarScale : kCentreScale - d / 3);
    }
}

void GameTableSelectionScene::onCarouselEvent(eng::ScrollEvent event) {
    scaleCarouselItems();
    eng::ListView* list = tableListView.get();
    switch (event) {
        case eng::ScrollEvent::ContainerMoved: {
            // Only a table snaps to the centre; a spacer lets the list rest where it is.
            eng::Node* centre = list->centerItem();
            const bool table = centre && centre->tag() > 0;
            if (list->snapsToCenter() != table) list->setSnapToCenter(table);
            break;
        }
        case eng::ScrollEvent::DragBegan:
            detailShownAfterScroll = false;
            if (detailedTableIndex != -1) {
                if (eng::Node* image = tableImage(detailedTableIndex)) image->removeAllChildren();
                drawTableUsersIcons(detailedTableIndex);
                detailedTableIndex = -1;
            }
            break;
        case eng::ScrollEvent::DragEnded:
            // A spacer does not snap: a drag let go at rest with one in the middle starts no scroll whose end
            // would move the list on to the table beside it.
        case eng::ScrollEvent::AutoscrollEnded: {
            // With a spacer in the middle the list goes on to the end table at once, in place of the bounce back
            // to its end that a glide or a drag past it starts: that bounce came to rest with the table beside the
            // empty middle, cut by the window's edge at 16:9, before the list moved on.
            eng::Handle<eng::ListView> watched(list);
            callNextStep(this, [this, watched] {
                if (!watched || watched->isDragging()) return;
                eng::Node* centre = watched->centerItem();
                const bool spacer = centre && (centre->tag() == kLeadingSpacer || centre->tag() == kTrailingSpacer);
                if (!watched->isAutoScrolling() || spacer) showDetailAtRest();
            });
            break;
        }
        default:
            break;
    }
}

void GameTableSelectionScene::showDetailAtRest() {
    if (detailShownAfterScroll || !tableListView) return;
    eng::Node* centre = tableListView->centerItem();
    if (!centre) return;
    // A spacer at rest in the middle would leave the middle empty and the end table's detail at the side, cut by
    // the window and over the stakes' information button: the list goes on to that table, whose detail shows once
    // it rests there.
    if (tableCount > 0 && (centre->tag() == kLeadingSpacer || centre->tag() == kTrailingSpacer)) {
        tableListView->scrollToItem(centre->tag() == kLeadingSpacer ? 1 : tableCount);
        return;
    }
    detailShownAfterScroll = true;
    if (centre->tag() > 0) drawTableUsers(centre->tag());
}

eng::Node* GameTableSelectionScene::addSeatHolder(eng::Node* image, int chair, bool detail) {
    // A chair outside 1 to 9 has no place at the table; its player is not drawn.
    if (chair < 1 || chair > 9) return nullptr;
    const eng::Size table = image->contentSize();
    auto* holder =
        eng::ColorLayer::create({0, 0, 0, 0}, {kHolderWidthShare * table.width, kHolderHeightShare * table.height});
    holder->setPlacedByCorner(false);
    holder->setAnchor({0.5f, 0.5f});
    holder->setPosition((detail ? kDetailSeats : kIconSeats)[chair - 1]);
    image->addChild(holder);
    return holder;
}

void GameTableSelectionScene::drawTableUsersIcons(int tableNumber) {
    eng::Node* image = tableImage(tableNumber);
    const HostEventRecords* table = tableRecords(tableNumber);
    if (!image || !table) return;
    for (std::size_t i = 1; i < table->size(); ++i) {
        eng::Node* holder = addSeatHolder(image, hostValue::chair((*table)[i], "chairId").value_or(0), false);
        if (!holder) continue;
        auto* icon =
            CustomButton::create("seat-user-icn.png", "seat-user-icn.png", "seat-user-icn.png", "", nullptr, "", false);
        icon->setAnimation(false);
        icon->setPosition(holder->contentSize().width / 2, holder->contentSize().height / 2);
        holder->addChild(icon, kIconZ);
    }
}

void GameTableSelectionScene::clickOnTable(eng::Node* sender) {
    const std::int64_t seconds = static_cast<std::int64_t>(Common::now());
    // A second tap within two seconds picks the table's minimum buy-in.
    if (static_cast<std::int32_t>(seconds - lastTableTapSeconds) < 2)
        Common::roomMinAmt = sender->name();
    else
        lastTableTapSeconds = seconds;
}
