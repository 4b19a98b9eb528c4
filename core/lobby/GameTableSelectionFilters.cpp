// The table filters: seats, speed and full tables, kept in the settings store, chosen in a popup below the
// filter button, and sent with every table request; locked while a Pro zone is shown.

#include <optional>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "engine/action/Action.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"

namespace {

// Lets the player narrow the table list by speed, full tables and seats, either in a popup of
// three rows or through chips that step to their next value on each tap. Both ways write the same
// store keys and then ask for the lobby data of the selected zone again. In the popup an option's
// tag ties everything together: it gives the row, the entry in the option table and the menu item
// to highlight. Rows have to be built before a selection can be shown, because building them fills
// the selectors and items that the highlighting uses.
constexpr int kBlockerZ = 5000;
constexpr int kDimZ = 100;
constexpr int kPanelZ = 22;
constexpr int kPanelTag = 12;
constexpr int kMenuZ = 5;
constexpr eng::Size kRowSize{900, 250};
constexpr float kFirstRowGap = 55;
constexpr float kSecondRowGap = 45;
constexpr float kThirdRowGap = 26;
constexpr eng::Color3 kSelected{255, 255, 255};
constexpr eng::Color3 kUnselected{250, 189, 166};
constexpr std::uint8_t kUnselectedOpacity = 150;

// Where one filter lives in the settings store: the key of its value, the key of its chip caption,
// and the value used while nothing is stored.
struct FilterKeys {
    const char* type;
    const char* text;
    const char* fallback;
};
constexpr FilterKeys kSeatKeys{"po_table_seat_type", "po_table_seat_text", "ANY"};
constexpr FilterKeys kSpeedKeys{"po_table_speed_type", "po_table_speed_text", "ANY_SPEED"};
constexpr FilterKeys kFullKeys{"po_table_full_type", "po_table_full_text", "HIDE"};

/// One option of the popup: its row is told by its tag, its value is its node name.
struct FilterOption {
    // Doubles as the 1-based position in kOptions, because option() indexes with tag - 1.
    int tag;
    const char* text;
    // Written to the store as it stands, so renaming one orphans the choices players have already
    // saved.
    const char* value;
    float x;  // share of the bar's width
};
// Keep the entries in tag order without gaps: tag 6 must sit at index 5, which holds "5 Seat" with
// the value "5".
constexpr FilterOption kOptions[] = {
    {1, "Normal", "NORMAL", 0.195f}, {2, "Fast", "FAST", 0.5f},  {3, "Both", "ANY_SPEED", 0.805f},
    {4, "Show", "SHOW", 0.26f},      {5, "Hide", "HIDE", 0.73f}, {6, "5 Seat", "5", 0.19f},
    {7, "9 Seat", "9", 0.5f},        {8, "Both", "ANY", 0.805f},
};

// The order counts: addFilterRow uses the enumerator as an index into its selector pictures.
enum class Row { Speed, Full, Seats, None };

// These ranges have to agree with kOptions and with the first and last tags that showFilterCall
// passes for each row.
Row rowOf(int tag) {
    if (tag >= 1 && tag <= 3) return Row::Speed;
    if (tag >= 4 && tag <= 5) return Row::Full;
    if (tag >= 6 && tag <= 8) return Row::Seats;
    return Row::None;
}

/// The tags of a row in the order a stored value is matched against them.
std::vector<int> matchOrder(Row row) {
    // selectFilterItem walks the same list to repaint a row, so a tag left out here would be
    // neither matched nor repainted.
    switch (row) {
        case Row::Speed:
            return {3, 1, 2};
        case Row::Full:
            return {5, 4};
        case Row::Seats:
            return {8, 6, 7};
        case Row::None:
            break;
    }
    return {};
}

// There is no range check, so the tag must be 1 to 8.
const FilterOption& option(int tag) {
    return kOptions[tag - 1];
}

std::string stored(const FilterKeys& keys) {
    return Common::getUserDefaultStringValue(keys.type, keys.fallback);
}

/// The option of the row that the stored value names, in any case; 0 for none.
int storedOption(Row row, const std::string& value) {
    for (int tag : matchOrder(row))
        if (Common::checkStringMatch(value, option(tag).value)) return tag;
    // Tags start at 1, which leaves 0 free and lets callers test the result directly in an if.
    return 0;
}

// One step of a chip: the value to store, the caption to show, and the keys both go under. The
// keys point at the constants above, so nothing is owned here.
struct Cycle {
    const FilterKeys* keys;
    std::string type, text;
};

/// The next value of a filter chip (tags 1 seats, 2 speed, 3 full tables), from the chip's current value.
std::optional<Cycle> nextChipValue(int tag, const std::string& current) {
    struct Step {
        const char *from, *to, *text;
    };
    // Each table is a closed ring: seats go from ANY to 5, then 9, then back to ANY.
    static const Step seats[] = {{"ANY", "5", "5 Seats"}, {"5", "9", "9 Seats"}, {"9", "ANY", "Any Seat"}};
    static const Step speeds[] = {
        {"ANY_SPEED", "NORMAL", "Normal"}, {"NORMAL", "FAST", "Fast"}, {"FAST", "ANY_SPEED", "Any Speed"}};
    auto find = [&](const FilterKeys& keys, const auto& steps) -> Cycle {
        for (const Step& step : steps)
            if (Common::checkStringMatch(current, step.from)) return {&keys, step.to, step.text};
        // A current value outside the ring does not advance. The chip takes what the store holds
        // instead, so with "9" stored it becomes 9 and the next tap leads to ANY.
        return {&keys, stored(keys), Common::getUserDefaultStringValue(keys.text, "")};
    };
    if (tag == 1) return find(kSeatKeys, seats);
    if (tag == 2) return find(kSpeedKeys, speeds);
    if (tag == 3) {
        // Only two values exist, so anything that does not match HIDE turns into HIDE.
        if (Common::checkStringMatch(current, "HIDE")) return Cycle{&kFullKeys, "SHOW", "Show"};
        return Cycle{&kFullKeys, "HIDE", "Hide"};
    }
    // Other tags belong to no filter, and the callers then leave chip and store untouched.
    return std::nullopt;
}

void storeChip(const Cycle& next) {
    Common::setUserDefaultStringValue(next.keys->type, next.type);
    Common::setUserDefaultStringValue(next.keys->text, next.text);
}

}  // namespace

// Stacks a touch blocker, a dimming layer and the panel, fills the panel with the three rows, then
// marks the stored choices. filterButton must exist, since the panel is placed from its position.
void GameTableSelectionScene::showFilterCall() {
    const eng::Size sceneSize = contentSize();
    auto* blocker = DisableLayer::create(sceneSize, false, nullptr);
    blocker->setOpacity(0);  // it only takes the touches
    addChild(blocker, kBlockerZ);
    filterBlocker = blocker;
    // While the popup is open the back key closes it.
    consumeBackKey(blocker, [this] { closeFilterPopup(); });

    auto* dim = eng::ColorLayer::create(kModalDim, sceneSize);
    dim->setPosition(0, 0);
    dim->setCoverVisibleArea(true);
    blocker->addChild(dim, kDimZ);
    filterDimLayer = dim;

    auto* panel = eng::NineSlice::create("lobbyFilter/filterBg.png");
    const eng::Size size = panel->contentSize();
    panel->setAnchor({0, 1});
    // The button sits inside another node, so its position is converted to world coordinates
    // before the panel, which hangs under a different parent, can use it.
    const eng::Vec2 button = filterButton->parent()->toWorld(filterButton->position());
    panel->setPosition(button.x - 0.1f * size.width, button.y - 0.03f * size.height);
    dim->addChild(panel, kPanelZ, kPanelTag);
    filterPanel = panel;

    // Heights count up from the panel's bottom edge, so each row subtracts from the last. With a
    // panel 900 high the row tops are 845, 550 and 274, and the lowest row ends at 24.
    float top = size.height - kFirstRowGap;
    addFilterRow(panel, "Speed", top, 1, 3);
    top -= kRowSize.height + kSecondRowGap;
    addFilterRow(panel, "Full Table", top, 4, 5);
    top -= kRowSize.height + kThirdRowGap;
    addFilterRow(panel, "Seats", top, 6, 8);

    const std::string seats = stored(kSeatKeys);
    const std::string speed = stored(kSpeedKeys);
    const std::string full = stored(kFullKeys);
    const std::pair<Row, std::string> rows[] = {{Row::Speed, speed}, {Row::Full, full}, {Row::Seats, seats}};
    // Runs after all rows are built. A stored value that names no option leaves its row without a
    // highlight.
    for (const auto& [row, value] : rows)
        if (int tag = storedOption(row, value)) selectFilterItem(tag);

    addSpriteTouchEvents(panel, 1);
    addLayerTouchEvents(dim, 1);
}

// Builds one row: caption, bar, selector picture and a menu item per tag. firstTag must belong to
// a row, as Row::None would index past the three selector pictures.
void GameTableSelectionScene::addFilterRow(eng::Node* panel, const char* title, float topEdge, int firstTag,
                                           int lastTag) {
    auto* row = eng::ColorLayer::create({0, 0, 0, 0}, kRowSize);
    row->setPlacedByCorner(false);
    row->setAnchor({0.5f, 0.5f});
    // topEdge is the row's upper edge while the anchor is its centre, hence half the height off:
    // 845 puts the centre at 720.
    row->setPosition(panel->contentSize().width / 2, topEdge - kRowSize.height / 2);
    panel->addChild(row);

    auto* caption = Common::makeLabel(title, "Roboto-Medium.ttf", 60, {0.5f * kRowSize.width, 0.85f * kRowSize.height},
                                      {250, 189, 166}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    caption->setAnchor({0.5f, 0.5f});
    caption->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    row->addChild(caption);

    auto* bar = eng::NineSlice::create("lobbyFilter/bigBarImg.png");
    bar->setPosition(0.5f * kRowSize.width, 0.4f * kRowSize.height);
    row->addChild(bar);
    const eng::Size barSize = bar->contentSize();

    static const char* const kSelectors[] = {"lobbyFilter/speedButton.png", "lobbyFilter/fullButton.png",
                                             "lobbyFilter/seatsButton.png"};
    const Row which = rowOf(firstTag);
    auto* selector = eng::Sprite::create(kSelectors[static_cast<int>(which)]);
    selector->setPosition(0, 0);
    // Drawn below the menu, so the option texts stay readable on top of the selector.
    bar->addChild(selector, 0);
    if (which == Row::Speed) speedSelector = selector;
    if (which == Row::Full) fullSelector = selector;
    if (which == Row::Seats) seatSelector = selector;

    auto* menu = eng::Menu::create();
    // With the menu at the bar's origin, item positions are also valid for the selector, which
    // selectFilterItem relies on when it copies them.
    menu->setPosition(0, 0);
    bar->addChild(menu, kMenuZ);
    for (int tag = firstTag; tag <= lastTag; ++tag) {
        const FilterOption& each = option(tag);
        auto* label = Common::makeLabel(each.text, "Roboto-Regular.ttf", 40, {}, {255, 255, 255}, 1, false, false,
                                        {0, 0, 0, 255}, {0, 0, 0, 255});
        auto* item = eng::MenuItemLabel::create(label, [this](eng::MenuItem* sender) { clickOnFilterButton(sender); });
        // clickOnFilterButton finds the row by the tag and the chosen value by the name, so both
        // must be set.
        item->setTag(tag);
        item->setName(each.value);
        item->setPosition(each.x * barSize.width, 0.5f * barSize.height);
        label->setColor(kUnselected);
        label->setOpacity(kUnselectedOpacity);
        menu->addItem(item);
        // Opening the popup again replaces the entries of the previous one under the same tags.
        filterItems[tag] = item;
    }
}

// Repaints every option of the tag's row and moves the selector under the chosen one. It changes
// only the display; storing is left to the caller.
void GameTableSelectionScene::selectFilterItem(int tag) {
    const Row row = rowOf(tag);
    eng::Sprite* selector = row == Row::Speed  ? speedSelector.get()
                            : row == Row::Full ? fullSelector.get()
                                               : seatSelector.get();
    for (int other : matchOrder(row)) {
        auto* item = dynamic_cast<eng::MenuItemLabel*>(filterItems[other].get());
        // An entry may hold no label item, and is then passed over.
        if (!item) continue;
        const bool chosen = other == tag;
        item->label()->setColor(chosen ? kSelected : kUnselected);
        item->label()->setOpacity(chosen ? 255 : kUnselectedOpacity);
        if (chosen && selector) selector->setPosition(item->position());
    }
}

// Reads all three filters, replaces the one whose row was tapped, and writes all three back, so a
// filter never set before is now stored with its fallback.
void GameTableSelectionScene::clickOnFilterButton(eng::Node* sender) {
    const int tag = sender->tag();
    std::string seats = stored(kSeatKeys);
    std::string speed = stored(kSpeedKeys);
    std::string full = stored(kFullKeys);
    const Row row = rowOf(tag);
    if (row != Row::None) {
        // In a Pro zone the tap ends here, before the highlight, the store or the table request is
        // touched.
        if (isProZone) return;
        if (int chosen = storedOption(row, sender->name())) {
            selectFilterItem(chosen);
            const std::string value = option(chosen).value;
            if (row == Row::Speed) speed = value;
            if (row == Row::Full) full = value;
            if (row == Row::Seats) seats = value;
        }
    }
    Common::setUserDefaultStringValue(kSeatKeys.type, seats);
    Common::setUserDefaultStringValue(kSpeedKeys.type, speed);
    Common::setUserDefaultStringValue(kFullKeys.type, full);
    getLobbyData(selectedZoneName, true);
}

// The chip's node name carries its current value, so it is renamed at each step for the next tap
// to continue from there.
void GameTableSelectionScene::clickOnFilterBtns(eng::Node* sender) {
    auto next = nextChipValue(sender->tag(), sender->name());
    if (!next) return;
    sender->setName(next->type);
    if (auto* chip = dynamic_cast<CustomButton*>(sender)) chip->addUpdateBottomLabelWithBg(next->text);
    storeChip(*next);
    getLobbyData(selectedZoneName, true);
}

// Steps a chip whose caption is a plain label nested two levels down.
void GameTableSelectionScene::cycleFilterChip(eng::Node* chip) {
    if (isProZone) return;
    auto next = nextChipValue(chip->tag(), chip->name());
    if (!next) return;
    chip->setName(next->type);
    eng::Node* holder = chip->childByTag(2);
    // Without the holder or label only the caption stays as it was; the new value is still stored
    // and requested.
    if (auto* label = holder ? dynamic_cast<eng::Label*>(holder->childByTag(1)) : nullptr) {
        label->setText(next->text);
        label->setTextColor(chip->tag() == 1 ? eng::Color4{204, 55, 10, 255} : eng::Color4{209, 67, 27, 255});
    }
    storeChip(*next);
    getLobbyData(selectedZoneName, true);
}

// Each handle is tested first, so calling this with no popup open does no harm.
void GameTableSelectionScene::closeFilterPopup() {
    if (filterButton) filterButton->setEnabled(true);
    if (filterDimLayer) filterDimLayer->removeFromParent();
    if (filterBlocker) filterBlocker->removeFromParent();
    filterBlocker = nullptr;
}
