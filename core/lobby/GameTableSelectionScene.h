#pragma once
// The lobby: the stake zones of the selected game on a slider, the tables of the settled zone on a
// carousel with the centred one drawn in detail, the table filters, joining a table, and private tables.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/host/HostRecords.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"

class GameTableSelectionScene : public eng::Scene {
public:
    static constexpr const char* kSceneName = "LOBBY_SCENE";

    /// A new lobby scene (node name kSceneName), or null.
    static eng::Scene* createScene();
    /// The running scene when it is a lobby, else null.
    static GameTableSelectionScene* running();
    bool init();

    // ---- the scene ----
    void intializeVariables();
    void createComponents() {}
    void createComponentsNew();
    /// A tap on a wired sprite: one that began on it and moved no more than 10 points, wherever it ends.
    void addSpriteTouchEvents(eng::Node* sprite, int kind);
    /// The same on a popup's dim layer; a tap ending outside the popup's box closes the popup.
    void addLayerTouchEvents(eng::Node* layer, int kind);
    void clickOnFrndBtns(eng::Node* sender);
    /// Opens the profile of the seated player whose picture was tapped, or closes the one open.
    void clickOnUserProfile(eng::Node* sender);
    void clickPicProfile(eng::Node* sender) { clickOnUserProfile(sender); }
    void showOnlineBookMarkBadge();
    /// The pending notifications plus unread chats on the messages button.
    void updateUnreadChatCounter();

    // ---- zones and the stake slider ----
    void callMethodToGetLobbies(float dt);
    /// The zone list of "getLobbies".
    void callBackLobbyDetailsData(HostEventRecords zones);
    void clickOnLobbyBtn(eng::Node* sender);
    /// Asks for the tables of a zone; force asks again for the same zone (a filter changed).
    void getLobbyData(const std::string& zoneName, bool force);

    // ---- the table carousel ----
    /// The lobby table list: record 0 of each table is the table, the others its seated players.
    void callBackLobbyTablesData(LobbyTableList tables);
    void drawLobbyTables();
    void drawTableUsers(int tableNumber);
    void drawTableUsersIcons(int tableNumber);
    void clickOnTable(eng::Node* sender);

    // ---- joining ----
    void clickOnTableSit(eng::Node* sender);
    /// A free chair of the table, chosen at random; 0 when none is free.
    int getSelfChairId(int tableNumber);
    void sendRoomCreationRequest(const std::string& zoneName, const std::string& roomName,
                                 const std::string& chairCount, bool isDirectSit);

    // ---- filters ----
    void showFilterCall();
    void clickOnFilterButton(eng::Node* sender);
    void clickOnFilterBtns(eng::Node* sender);

    // ---- private tables ----
    void showPrivateTable();
    void clickOnPrivateLobbyBtn(eng::Node* sender);
    void clickOnPrivateTableBtn(eng::Node* sender);
    void showMessagePopup();
    void removeMessagePopup();

    // ---- quick messages and the rest ----
    void getShortMessages();
    void clickOnInformationIcon(eng::Node* sender);
    void joinVIP(eng::Node* /*sender*/) {}
    void clickOnBuyBtn(eng::Node* sender);
    void removeBuyBtnCall();
    void tableNumberAnimation(eng::Label* /*label*/, const std::string& /*text*/) {}

    // ---- what the join, the tests and the driver read ----
    [[nodiscard]] const std::string& selectedZone() const { return selectedZoneName; }
    [[nodiscard]] bool proZoneSelected() const { return isProZone; }
    [[nodiscard]] int tableInDetail() const { return detailedTableIndex; }
    [[nodiscard]] bool viewOnlyTable() const { return isViewOnlyTable; }
    [[nodiscard]] const std::string& roomInDetail() const { return detailedRoomName; }
    [[nodiscard]] eng::ListView* zoneSlider() const { return zoneListView.get(); }
    [[nodiscard]] bool buyInShown() const { return buyInBox && buyInBox->isVisible(); }
    [[nodiscard]] eng::ListView* tableCarousel() const { return tableListView.get(); }
    [[nodiscard]] eng::Node* privateTableDialog() const { return privateTableBlocker.get(); }
    [[nodiscard]] eng::ListView* privateStakeSlider() const { return privateStakeListView.get(); }
    [[nodiscard]] eng::Node* filterPopup() const { return filterBlocker.get(); }
    [[nodiscard]] eng::Node* messagePopup() const { return messagePopupBlocker.get(); }
    [[nodiscard]] eng::Node* tableImage(int tableNumber) const;

    /// The buy-in text and minimum of a zone title ("$1000") in the game being played; empty when the
    /// catalogue has none.
    [[nodiscard]] std::string stakeText(const std::string& title) const;
    [[nodiscard]] std::string stakeMinimum(const std::string& title) const;

    static constexpr float kCarouselSpeedFactor = 4;

private:
    void startLobby();
    void addTopRow(float margin);
    void addCornerButtons(float margin);
    void addStakeBoxes();
    void goHome();
    /// Runs step once the list has come to rest: a glide that ends hands over to the snap, whose end counts.
    void whenResting(eng::ListView* list, std::function<void()> step);
    void openQuickMenu(eng::Node* messagesButton);
    eng::Sprite* makeCountBadge(eng::Node* button, float fontSize, eng::Color4 textColour, eng::Label*& label);

    // zones
    void fillStakeCatalogue();
    void addZoneButton(eng::ListView* list, const HostEventRecord& zone, int index, float width, float height,
                       std::vector<eng::Handle<eng::Button>>& buttons, const std::function<void(eng::Node*)>& onClick);
    void addSliderArrows(eng::Node* background, float width, const std::function<void(eng::Node*)>& onClick);
    void onZoneSliderEvent(eng::ScrollEvent event);
    void settleZone();
    void showRakeNotice();
    void hideRakeNotice();
    void highlightCentre(eng::ListView* list, std::vector<eng::Handle<eng::Button>>& buttons);
    [[nodiscard]] std::string centreZoneTitle(eng::ListView* list) const;
    void stepSlider(eng::ListView* list, int step, bool& settled);

    // tables
    void onCarouselEvent(eng::ScrollEvent event);
    void scaleCarouselItems();
    void showDetailAtRest();
    CustomButton* addCarouselSpacer(int tag);
    eng::Node* addSeatHolder(eng::Node* tableImage, int chair, bool detail);
    void addProAmountPanels(eng::Node* tableImage, const HostEventRecord& table);
    void addSpeedPanel(eng::Node* tableImage, int tableNumber);
    void addSeatedPlayer(eng::Node* tableImage, const HostEventRecord& seat);
    [[nodiscard]] const HostEventRecords* tableRecords(int tableNumber) const;

    // joining
    void enterPrivateTable(const std::string& zoneName, const std::string& chairCount);

    // filters
    void cycleFilterChip(eng::Node* chip);
    void addFilterRow(eng::Node* panel, const char* title, float topEdge, int firstTag, int lastTag);
    void selectFilterItem(int tag);
    void closeFilterPopup();

    // private tables
    void wirePrivateDialog(eng::Node* dialog);
    void buildPrivateStakeSlider(eng::Node* dialog);
    void onPrivateSliderEvent(eng::ScrollEvent event);
    void settlePrivateStake();
    void createPrivateTable();
    void closePrivateTable();
    void showShortChipsError();

    // ---- the scene ----
    eng::Handle<eng::Sprite> backgroundSprite;
    eng::Handle<eng::ColorLayer> tableArea;
    eng::Handle<eng::NineSlice> centerPanel;
    eng::Handle<eng::Sprite> buyInBox;
    eng::Handle<eng::Label> buyInLabel;
    eng::Handle<eng::Sprite> rakeBox;
    eng::Handle<eng::Label> rakeLabel;
    eng::Handle<eng::Sprite> messageBadge;
    eng::Handle<eng::Label> messageBadgeLabel;
    eng::Handle<CustomButton> bookmarkButton, friendButton;
    eng::Handle<eng::Sprite> bookmarkBadge, friendBadge;
    eng::Handle<eng::Label> bookmarkBadgeLabel, friendBadgeLabel;
    eng::Handle<eng::Button> filterButton;
    bool tapPending = false;

    // ---- zones ----
    std::string selectedZoneName;
    bool isProZone = false;
    bool zoneSettled = false;
    HostEventRecords zoneList;
    int zoneCount = 0;
    std::vector<eng::Handle<eng::Button>> zoneButtons;
    std::map<std::string, int> zoneIndexByDisplayName;
    eng::Handle<eng::ListView> zoneListView;
    eng::Handle<eng::NineSlice> zoneSliderBackground;
    eng::Handle<CustomButton> zoneLeftArrow, zoneRightArrow;
    eng::Handle<LoaderLayer> lobbyLoader;
    eng::Handle<eng::Label> buyInTitleLabel;
    std::map<std::string, std::string> pokerStakeTexts, pokerStakeMinimums;
    std::map<std::string, std::string> teenPattiStakeTexts, teenPattiStakeMinimums;

    // ---- tables ----
    LobbyTableList lobbyTables;
    std::vector<eng::Ref<eng::Button>> tableButtons;
    eng::Handle<eng::ListView> tableListView;
    int tableCount = 0;
    int detailedTableIndex = -1;
    bool detailShownAfterScroll = false;
    std::int64_t lastTableTapSeconds = 0;
    eng::Handle<CustomButton> privateTableButton, trailingPrivateTableButton;
    bool isViewOnlyTable = false;
    std::string detailedRoomName;

    // ---- filters ----
    eng::Handle<DisableLayer> filterBlocker;
    eng::Handle<eng::ColorLayer> filterDimLayer;
    eng::Handle<eng::NineSlice> filterPanel;
    std::map<int, eng::Handle<eng::MenuItem>> filterItems;  // by tag, 1 to 8
    eng::Handle<eng::Sprite> speedSelector, fullSelector, seatSelector;

    // ---- private tables ----
    eng::Handle<DisableLayer> privateTableBlocker;
    eng::Handle<eng::ColorLayer> privateTableDimLayer;
    eng::Handle<eng::Node> privateTableCanvas;
    eng::Handle<eng::Node> privateInfoButton;
    eng::Handle<eng::Widget> privateSeats5Button, privateSeats9Button;
    eng::Handle<eng::Widget> privateSpeedFastButton, privateSpeedNormalButton;
    eng::Handle<eng::Widget> privateCreateButton;
    std::string privateTableSeats = "5";
    std::string privateTableSpeed = "Normal";
    eng::Handle<eng::Sprite> privateBuyInBox;
    eng::Handle<eng::Label> privateBuyInLabel;
    eng::Handle<eng::ListView> privateStakeListView;
    eng::Handle<eng::NineSlice> privateSliderBackground;
    eng::Handle<CustomButton> privateLeftArrow, privateRightArrow;
    std::vector<eng::Handle<eng::Button>> privateStakeButtons;
    int privateStakeCount = 0;
    bool privateStakeSettled = false;
    // The stake the dialog has centred; it becomes the table's zone and minimum only on Create.
    std::string privateZoneName;
    std::string privateZoneMinimum;
    eng::Handle<DisableLayer> messagePopupBlocker;
    eng::Handle<eng::ColorLayer> messagePopupDimLayer;
    eng::Handle<eng::NineSlice> messagePopupBox;
    eng::Vec2 messagePopupOrigin;
};
