// The stake zones: the catalogue of buy-in ranges, the zone slider with its arrows, the zone that comes
// to rest, the Pro look, and asking for a zone's tables.

#include <algorithm>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostRecords.h"
#include "core/host/HostValues.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "engine/action/Action.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace {

constexpr int kTeenPatti = 2;
constexpr float kSliderEnd = 8;  // points inside either end of the strip: its hairline and a little room
constexpr float kZoneButtonShare = 0.35f;
constexpr int kZoneTitleChars = 24;      // well past the longest stake's name, which the catalogue is keyed by
constexpr float kZoneTitleShare = 0.9f;  // of a stake button's width, for its name
constexpr float kZoneMargin = 101;
constexpr std::uint8_t kDimmedZone = 150;
constexpr int kLoaderZ = 10000;
constexpr float kTablesTimeout = 15;  // seconds
constexpr float kRakeRise = 0.3f;
constexpr float kRakeShown = 3;
constexpr const char* kSliderSound = "Lobby slider.mp3";
constexpr const char* kElitePro = "Elite Pro";
constexpr eng::Color3 kStakeColour{239, 213, 167};

struct Stake {
    const char* title;
    const char* pokerText;
    const char* pokerMinimum;
    const char* teenPattiText;  // null where Teen Patti has no such stake
    const char* teenPattiMinimum;
};

constexpr Stake kStakes[] = {
    {"$250", "$5K/$100K", "5000", "$32K/$256K", "32000"},
    {"$500", "$10K/$200K", "10000", "$64K/$512K", "64000"},
    {"$1000", "$20K/$500K", "20000", "$128K/$1M", "128000"},
    {"$5000", "$100K/$2M", "100000", "$640K/$5M", "640000"},
    {"$10000", "$200k/$5M", "200000", "$1M/$10M", "1000000"},
    {"$50K", "$1M/$20M", "1000000", "$6M/$51M", "6000000"},
    {"$100K", "$2M/$50M", "2000000", "$12M/$102M", "12000000"},
    {"$250K", "$5M/$120M", "5000000", nullptr, nullptr},
    {"$500K", "$10M/$240M", "10000000", nullptr, nullptr},
    {"$1M", "$20M/$500M", "20000000", "$128M/$1B", "128000000"},
    {"$5M", "$100M/$2B", "100000000", nullptr, nullptr},
    {"$10M", "$200M/$5B", "200000000", "$1B/$10B", "1000000000"},
    {"Pro", kElitePro, nullptr, kElitePro, nullptr},
};

bool isProZoneName(const std::string& zone) {
    return zone == "Pro" || zone == "Pro_teenpatti" || zone == "Pro_hukum";
}

std::string gameTypeOfCommands() {
    if (Common::isThisGameType(kTeenPatti)) return Common::getUserDefaultStringValue("GAME_TYPE", "TP_CLASSIC");
    return "POKER";
}

/// A stake's name with its currency mark; a name below zero, which no stake has, is shown without one, as the text
/// it is and not as an amount.
std::string zoneTitle(const std::string& displayName) {
    if (displayName == "Pro" || displayName.starts_with('-')) return displayName;
    return Common::addCurrency(displayName);
}

std::string titleOf(eng::Node* item) {
    auto* button = dynamic_cast<eng::Button*>(item);
    return button ? button->titleText() : std::string();
}

}  // namespace

void GameTableSelectionScene::fillStakeCatalogue() {
    for (const Stake& stake : kStakes) {
        pokerStakeTexts.emplace(stake.title, stake.pokerText);
        if (stake.pokerMinimum) pokerStakeMinimums.emplace(stake.title, stake.pokerMinimum);
        if (stake.teenPattiText) teenPattiStakeTexts.emplace(stake.title, stake.teenPattiText);
        if (stake.teenPattiMinimum) teenPattiStakeMinimums.emplace(stake.title, stake.teenPattiMinimum);
    }
}

std::string GameTableSelectionScene::stakeText(const std::string& title) const {
    const auto& texts = Common::isThisGameType(kTeenPatti) ? teenPattiStakeTexts : pokerStakeTexts;
    auto found = texts.find(title);
    return found == texts.end() ? std::string() : found->second;
}

std::string GameTableSelectionScene::stakeMinimum(const std::string& title) const {
    const auto& minimums = Common::isThisGameType(kTeenPatti) ? teenPattiStakeMinimums : pokerStakeMinimums;
    auto found = minimums.find(title);
    return found == minimums.end() ? std::string() : found->second;
}

void GameTableSelectionScene::callMethodToGetLobbies(float /*dt*/) {
    CppToAndroid::callAndroidMethod("getLobbies", {{"funcName", "getLobbies"}, {"gameType", gameTypeOfCommands()}});
}

void GameTableSelectionScene::addZoneButton(eng::ListView* list, const HostEventRecord& zone, int index, float width,
                                            float height, std::vector<eng::Handle<eng::Button>>& buttons,
                                            const std::function<void(eng::Node*)>& onClick) {
    auto* button = eng::Button::create("trans.png", "trans.png");
    button->setContentSize({width, height});
    button->setName(hostValue::text(zone, "zoneName"));
    button->setTag(index);
    button->onClick([onClick](eng::Widget* sender) { onClick(sender); });
    // A stake's name is short ("$250K"); a longer one than any stake has is cut, and what is left shrinks to the
    // button's width rather than run over its neighbours on the strip. The server's line breaks and other control
    // characters show as blanks on the button's one line.
    const std::string title = Common::getTextWithLength(
        Common::oneLine(zoneTitle(hostValue::text(zone, "zoneDisplayName"))), kZoneTitleChars, true);
    auto* label = Common::makeLabel(title.c_str(), "Roboto-Bold.ttf", 42, {width / 2, height / 2}, {255, 255, 255}, 1,
                                    false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setDimensions({kZoneTitleShare * width, height});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    label->setMaxLines(1);
    label->setOverflow(eng::Overflow::Shrink);
    label->setColor(kStakeColour);
    button->setTitleLabel(label);
    list->pushBackItem(button);
    buttons.emplace_back(button);
    button->setOpacity(kDimmedZone);
}

void GameTableSelectionScene::addSliderArrows(eng::Node* background, float width,
                                              const std::function<void(eng::Node*)>& onClick) {
    const float middle = background->contentSize().height / 2;
    auto make = [&](const char* name, float x, bool mirrored) {
        auto* arrow = CustomButton::create("bottom-slider-arrowlft.png", "bottom-slider-arrowlft.png",
                                           "bottom-slider-arrowlft.png", "", onClick, "", false);
        arrow->setName(name);
        arrow->setPosition(x, middle);
        if (mirrored) arrow->setScaleX(-arrow->scaleX());
        arrow->setTapSound(false);
        arrow->setAnimation(false);
        arrow->setOpacity(0);  // invisible, yet it takes taps
        background->addChild(arrow);
        return arrow;
    };
    auto* left = make("LEFT", 0.0335f * width, false);
    auto* right = make("RIGHT", 0.96f * width, true);
    if (background == zoneSliderBackground.get()) {
        zoneLeftArrow = left;
        zoneRightArrow = right;
    } else {
        privateLeftArrow = left;
        privateRightArrow = right;
    }
}

void GameTableSelectionScene::callBackLobbyDetailsData(HostEventRecords zones) {
    // The slider is built once per visit; a repeated answer, or one before the layout, changes nothing.
    if (zoneListView || !centerPanel) return;
    const eng::Size panel = centerPanel->contentSize();
    const float preferred = panel.width;

    auto* info = CustomButton::create(
        "stakesSliderBg.png", "info-icon.png", "info-icon.png", "",
        [this](eng::Node* sender) { clickOnInformationIcon(sender); }, "", false);
    info->setAnimation(false);
    centerPanel->addChild(info, 1);

    auto* background = eng::NineSlice::create("LobbyScreen/new/stakesSliderBg.png");
    background->setPreferredSize({preferred, background->contentSize().height});
    background->setPosition(panel.width / 2, panel.height / 2);
    centerPanel->addChild(background);
    zoneSliderBackground = background;
    const eng::Size slider = background->contentSize();
    // Standing on the strip, not across its hairline: over the strip it would take the taps meant for its right arrow
    // and for the stake beside the middle one. Its right edge is the strip's, past the centred table even where a
    // narrow window brings the strip's end in under that table's side.
    const eng::Size infoSize = info->contentSize();
    info->setPosition(panel.width - infoSize.width / 2, (panel.height + slider.height + infoSize.height) / 2);

    zoneList = std::move(zones);
    // The list cuts its stakes where the strip ends, inside its hairline: a neighbour shows whole where it fits, and
    // is cut by the strip's own edge, not in the middle of the strip.
    auto* list =
        eng::ListView::create({slider.width - 2 * kSliderEnd, slider.height}, eng::ScrollView::Direction::Horizontal);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setSnapToCenter(true);
    list->setItemsMargin(kZoneMargin);
    list->setGravity(eng::ListView::Gravity::CenterVertical);
    list->setAnchor({0.5f, 0.5f});
    list->setPlacedByCorner(false);
    list->setPosition(slider.width / 2, slider.height / 2);
    background->addChild(list);
    zoneListView = list;
    zoneCount = static_cast<int>(zoneList.size());

    auto onZone = [this](eng::Node* sender) { clickOnLobbyBtn(sender); };
    for (int i = 0; i < zoneCount; ++i) {
        const HostEventRecord& zone = zoneList[i];
        zoneIndexByDisplayName.emplace(hostValue::text(zone, "zoneDisplayName"), i);
        addZoneButton(list, zone, i, kZoneButtonShare * slider.width, slider.height, zoneButtons, onZone);
        if (i == 0) {
            auto* title = Common::makeLabel("", "Roboto-Bold.ttf", 28, {0.5f * panel.width, 0.82f * panel.height},
                                            {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
            title->setVisible(false);
            centerPanel->addChild(title);
            buyInTitleLabel = title;
        }
    }
    addSliderArrows(background, preferred, onZone);
    list->onScroll([this](eng::ScrollView*, eng::ScrollEvent event) { onZoneSliderEvent(event); });

    if (zoneButtons.empty()) return;  // no stake to show: the lobby stays empty
    std::string last = Common::getUserDefaultStringValue("currentZoneName", "");
    std::string key = last.empty() ? "250" : last.substr(0, last.find('_'));
    auto found = zoneIndexByDisplayName.find(key);
    const int preselected = found == zoneIndexByDisplayName.end() ? 0 : found->second;
    zoneButtons[preselected]->setOpacity(255);
    list->jumpToItem(preselected);
    zoneSettled = false;
    list->scrollToItem(preselected);
}

void GameTableSelectionScene::highlightCentre(eng::ListView* list, std::vector<eng::Handle<eng::Button>>& buttons) {
    for (auto& button : buttons)
        if (button) button->setOpacity(kDimmedZone);
    if (eng::Node* centre = list->centerItem()) centre->setOpacity(255);
}

std::string GameTableSelectionScene::centreZoneTitle(eng::ListView* list) const {
    return list ? titleOf(list->centerItem()) : std::string();
}

void GameTableSelectionScene::onZoneSliderEvent(eng::ScrollEvent event) {
    switch (event) {
        case eng::ScrollEvent::DragBegan:
            SoundFunctions::playEffectSound(kSliderSound);
            zoneSettled = false;
            buyInBox->setVisible(true);
            hideRakeNotice();
            break;
        case eng::ScrollEvent::ContainerMoved: {
            highlightCentre(zoneListView.get(), zoneButtons);
            const std::string title = centreZoneTitle(zoneListView.get());
            Common::printCall("slider stack name %s", title.c_str());
            const std::string text = stakeText(title);
            // Only a drag or an automatic scroll shows the box: the preselection's jump moves the list too, and
            // the scroll after it, to the same place, moves nothing that would hide the box again.
            const eng::ListView* list = zoneListView.get();
            if (list && (list->isDragging() || list->isAutoScrolling())) buyInBox->setVisible(text != kElitePro);
            buyInLabel->setText(text);
            break;
        }
        case eng::ScrollEvent::DragEnded:
            buyInBox->setVisible(false);
            break;
        case eng::ScrollEvent::AutoscrollEnded:
            whenResting(zoneListView.get(), [this] {
                if (!zoneSettled) settleZone();
            });
            break;
        default:
            break;
    }
}

void GameTableSelectionScene::settleZone() {
    buyInBox->setVisible(false);
    zoneSettled = true;
    eng::Node* centre = zoneListView->centerItem();
    if (!centre) return;
    const std::string title = titleOf(centre);
    buyInTitleLabel->setText(fmt::format("Buy In:{}", title));
    highlightCentre(zoneListView.get(), zoneButtons);
    Common::printCall("slider stack name %s", title.c_str());

    const bool pro = stakeText(title) == kElitePro;
    backgroundSprite->setTexture(pro ? "Lobby/lobbyBgPro.png" : "Lobby/lobbyBg.png");
    const float height = zoneSliderBackground->contentSize().height;
    zoneSliderBackground->setTexture(pro ? "LobbyScreen/new/proStakesSliderBg.png"
                                         : "LobbyScreen/new/stakesSliderBg.png");
    zoneSliderBackground->setPreferredSize({centerPanel->contentSize().width, height});
    zoneLeftArrow->setOpacity(0);
    zoneRightArrow->setOpacity(0);
    if (pro) {
        showRakeNotice();
    } else {
        hideRakeNotice();  // the arrows leave the Pro stake without a drag, which hides it too
    }
    getLobbyData(centre->name(), false);
}

void GameTableSelectionScene::showRakeNotice() {
    const float x = eng::Director::get().designSize().width / 2;
    const float base = centerPanel->contentSize().height / 2;
    rakeBox->setVisible(true);
    rakeBox->stopActions();
    rakeBox->setPosition(x, base + 15);
    // The notice is a tab whose foot stays behind the stakes strip: its words stand in the middle of what shows
    // above the strip once it has risen.
    const float height = rakeBox->contentSize().height;
    const float risen = base + 0.8f * height;
    if (rakeLabel && zoneSliderBackground && zoneSliderBackground->parent() && backgroundSprite) {
        const eng::Rect strip = zoneSliderBackground->boundingBox();
        const float stripTop =
            backgroundSprite->toLocal(zoneSliderBackground->parent()->toWorld({strip.midX(), strip.maxY()})).y;
        const float hidden = std::clamp(stripTop - (risen - 0.5f * height), 0.0f, height);
        rakeLabel->setPositionY((hidden + height) / 2);
    }
    // Tucked back under the stakes strip, it is hidden there rather than left lying under it.
    rakeBox->run(eng::sequence(eng::moveTo(kRakeRise, {x, risen}), eng::delay(kRakeShown),
                               eng::moveTo(kRakeRise, {x, base + 15}), eng::hide()));
}

void GameTableSelectionScene::hideRakeNotice() {
    rakeBox->setVisible(false);
    rakeBox->stopActions();
    rakeBox->setPosition(eng::Director::get().designSize().width / 2, -centerPanel->contentSize().height);
}

void GameTableSelectionScene::stepSlider(eng::ListView* list, int step, bool& settled) {
    SoundFunctions::playEffectSound(kSliderSound);
    settled = false;
    // By position in the list: the slider may skip zones, so a tag need not be an index.
    const int target = list->centerItemIndex() + step;
    if (target < 0 || target >= static_cast<int>(list->itemCount())) return;
    list->scrollToItem(target);
}

void GameTableSelectionScene::clickOnLobbyBtn(eng::Node* sender) {
    if (!zoneListView) return;
    if (Common::checkStringMatch(sender->name(), "LEFT")) {
        stepSlider(zoneListView.get(), -1, zoneSettled);
    } else if (Common::checkStringMatch(sender->name(), "RIGHT")) {
        stepSlider(zoneListView.get(), +1, zoneSettled);
    } else {
        getLobbyData(sender->name(), false);
    }
}

void GameTableSelectionScene::getLobbyData(const std::string& zoneName, bool force) {
    if (!force && Common::checkStringMatch(zoneName, selectedZoneName)) return;
    if (!tableArea) return;
    selectedZoneName = zoneName;
    isProZone = isProZoneName(zoneName);
    tableArea->removeAllChildren();
    tableListView = nullptr;

    // One loader for the newest request: an answer removes it, and an earlier one would block for ever.
    if (lobbyLoader) lobbyLoader->removeFromParent();
    auto* loader = LoaderLayer::create(eng::Director::get().designSize(), true, "");
    loader->setAnchor({0, 0});
    // A lost answer must not block the lobby for good: the player can pick the zone again.
    loader->run(eng::sequence(eng::delay(kTablesTimeout), eng::removeSelf()));
    addChild(loader, kLoaderZ);
    lobbyLoader = loader;

    CppToAndroid::callAndroidMethod(
        "getLobbyTables", {{"funcName", "getLobbyTables"},
                           {"zoneName", zoneName},
                           {"gameType", gameTypeOfCommands()},
                           {"chairCount", Common::getUserDefaultStringValue("po_table_seat_type", "ANY")},
                           {"roomSpeedType", Common::getUserDefaultStringValue("po_table_speed_type", "ANY_SPEED")},
                           {"roomFullStatus", Common::getUserDefaultStringValue("po_table_full_type", "HIDE")}});
}
