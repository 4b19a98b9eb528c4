#pragma once
// The people search in the friends screen's Search tab; node "USER_SEARCH_LAYER". Its filter panel sets
// the name or id, gender, age range, distance, the place the distance is measured from and the sort;
// Apply takes those values once and every page of that search is asked for with them. Results come
// twenty at a time as user cards that open the player's profile.

#include <string>
#include <vector>

#include "core/account/LocationWait.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/social/UserCardGrid.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

/// One found player: the same record the friends lists draw.
using SearchFriendInfo = FriendsInfo;

class UserSearchLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "USER_SEARCH_LAYER";
    static constexpr const char* kLayoutFile = "creator/SearchOption.ccreator";
    static constexpr int kRecentTag = 101, kNearbyTag = 102, kChipsTag = 103;
    static constexpr int kDimTag = 101;
    static constexpr int kPerPage = 20;
    static constexpr int kMaxDistance = 720;
    /// The distance modes: within kilometres, the whole country, anywhere.
    static constexpr int kWithin = 1, kWholeCountry = 2, kAnywhere = 3;
    /// The place the distance is measured from.
    static constexpr int kFromCurrent = 1, kFromMap = 2;
    /// Kinds of the location prompt.
    static constexpr int kAskPermission = 1, kAskMap = 2;

    /// Null only when the panel cannot be made.
    static UserSearchLayer* create(eng::Size size);
    ~UserSearchLayer() override;
    /// The "Canvas" of the search layout, handed over before createComponentsNew.
    void setSceneRoot(eng::Node* root) { sceneRoot = root; }
    void createComponentsNew();
    void removeLayer(eng::Node* sender);
    /// The friends screen left the Search tab: the search under way draws nothing more and its photos stop.
    void abandonSearch();
    /// The friends screen shows the filter panel again, where it stands now: the results take no touch under it.
    void filterPanelShown();

    // ---- filters ----
    void setinterest(int kind);
    void setSliderPercent(float x);
    void selectWholeCountry(eng::Slider* slider);
    void updateLocationButton();
    void shortByCall(eng::Node* item);
    void updateSearchCategory();
    void toggleFilterPanel();
    void onApply();
    void onNearbyChoice();
    void openSortPopup();
    /// Hides the sort popup and takes away its dim.
    void closeSortPopup();
    void chooseMapSource();
    void chooseCurrentSource();
    void onDistanceEvent(eng::Slider* slider, eng::SliderEvent event);

    // ---- places ----
    [[nodiscard]] int checkLocationPermission() const;
    void onClickPermissionPopup(eng::Node* sender);
    void showPopupEnterLocation(int kind);
    void removeLocationPopupCall(eng::Node* sender);
    void onClickGetLocation();
    void getUserLocation(const std::string& country, const std::string& city, const std::string& longitude,
                         const std::string& latitude);
    void getUserCurrentLocation(const std::string& country, const std::string& city, const std::string& longitude,
                                const std::string& latitude);
    void denyLocationCall();
    /// Sends the device's place when the own profile follows the current location, keeping its hide flags.
    void updateUserLocation();

    // ---- results ----
    void getUserSearchList(bool showLoader, bool sendImmediate);
    /// An accepted reply to the page awaited; replies of an older search or page are dropped unread.
    void onSearchUsersListRequestCompleted(const ApiEnvelope& reply);
    /// No reply came for the page awaited: the search pages on again.
    void onSearchPageLost();
    void searchFriendScrollListner(eng::ScrollView* sender, eng::ScrollEvent event);
    void showUserSearchList();
    void showFriendDetails(eng::Node* card);
    /// Makes a sprite named by a user token open that user's profile when tapped; "bg" closes the sort popup.
    void addSpriteTouchEvents(eng::Node* sprite);

    // ---- read-outs ----
    [[nodiscard]] const std::string& interest() const { return storedInterest; }
    [[nodiscard]] const std::string& minAge() const { return storedMinAge; }
    [[nodiscard]] const std::string& maxAge() const { return storedMaxAge; }
    [[nodiscard]] const std::string& distanceValue() const { return storedDistanceValue; }
    [[nodiscard]] int distanceMode() const { return storedDistanceMode; }
    [[nodiscard]] int locationMode() const { return storedLocationMode; }
    [[nodiscard]] std::string sortBy() const;
    [[nodiscard]] std::string sortText() const;
    [[nodiscard]] std::string distanceText() const;
    [[nodiscard]] std::string ageText() const;
    [[nodiscard]] std::string currentPlaceText() const;
    [[nodiscard]] std::string mapPlaceText() const;
    [[nodiscard]] bool isFilterPanelOpen() const { return storedIsFilterPanelOpen; }
    [[nodiscard]] const std::vector<SearchFriendInfo>& searchResults() const { return storedSearchResults; }
    [[nodiscard]] int pageIndex() const { return storedPageIndex; }
    [[nodiscard]] int searchNumber() const { return storedSearchNumber; }
    [[nodiscard]] bool lastPageFull() const { return storedLastPageFull; }
    /// The photo downloads of the result cards on screen; closing the panel cancels them.
    [[nodiscard]] const PendingImageRequests& pendingImageRequests() const { return storedPendingImageRequests; }
    [[nodiscard]] eng::ScrollView* resultView() const { return resultScrollView.get(); }
    [[nodiscard]] eng::Node* filterPanel() const { return searchPanel.get(); }
    [[nodiscard]] eng::Node* sortPopup() const { return nearbyPopup.get(); }
    [[nodiscard]] eng::Sprite* lowerAgeThumb() const { return minAgeThumb.get(); }
    [[nodiscard]] eng::Sprite* upperAgeThumb() const { return maxAgeThumb.get(); }
    [[nodiscard]] eng::Slider* distanceSlider() const { return storedDistanceSlider.get(); }
    [[nodiscard]] eng::EditBox* searchBox() const { return searchEditBox.get(); }
    [[nodiscard]] const LocationWait& locationWait() const { return wait; }
    [[nodiscard]] CustomPopUpLayer* locationPopup() const;
    [[nodiscard]] eng::Node* findNode(const std::string& name) const;

private:
    bool init(eng::Size size);
    void intializeVariables();
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void buildAgeRange(eng::Node* bgAge);
    void buildDistance(eng::Node* bgKm);
    void buildSort(eng::Node* popup);
    void showDistanceTint(eng::Color3 colour, bool thumbToo);
    void showAnywhere(int percent);
    void showWholeCountryLabel();
    void setPlaceText(eng::RichText* text, const std::string& city, const std::string& country, eng::Color3 cityColour);
    [[nodiscard]] bool placeForNearby(bool warn);
    /// On the home scene: closes an open profile, or opens the one of token.
    static void openOrCloseProfile(const std::string& token);
    void flyPanel(bool open, std::function<void()> then);
    /// Where a flight of the filter panel ends: open over the results, or closed into the filter button.
    void panelLanded(bool open);
    /// The search as it stands now; empty request type when it needs a place that is missing.
    [[nodiscard]] UserSearch captureSearch() const;
    [[nodiscard]] bool awaits(int search, int page) const;

    eng::Node* sceneRoot = nullptr;
    // Nodes of the layout and those the panel made; the tree owns them.
    eng::Handle<eng::Node> searchPanel, filterButton, nearbyPopup, glob1, glob2;
    eng::Handle<eng::ScrollView> resultScrollView;
    eng::Handle<eng::EditBox> searchEditBox;
    eng::Handle<eng::Node> menButton, womenButton, everyoneButton;
    eng::Handle<eng::Node> mapButton, currentLocationButton, mapLocationButton;
    eng::Handle<eng::Label> ageLabel, distanceLabel, sortLabel;
    eng::Handle<eng::RichText> mapLocationText, currentLocationText;
    eng::Handle<eng::Node> recentMark, nearbyMark, chipsMark;
    eng::Handle<eng::MenuItem> recentItem, nearbyItem, chipsItem;
    eng::Handle<eng::Sprite> ageTrack, minAgeThumb, maxAgeThumb;
    eng::Handle<eng::NineSlice> ageRangeBar;
    eng::Handle<eng::Slider> storedDistanceSlider;
    eng::Handle<eng::Node> ageBox;

    // Filters as the panel shows them.
    std::string storedInterest = "All", storedMinAge = "18", storedMaxAge = "55+", storedDistanceValue;
    int storedDistanceMode = kWithin, storedLocationMode = kFromCurrent;
    std::string currentCountry, currentCity, currentLongitude, currentLatitude;
    std::string mapCountry, mapCity, mapLongitude, mapLatitude;
    bool storedIsFilterPanelOpen = true;
    bool closePanelOnSearch = true;
    eng::Vec2 panelHome;
    int activeThumb = 0;
    float trackLeftX = 0, trackRightX = 0;

    // Places.
    LocationWait wait{*this};
    eng::Handle<CustomPopUpLayer> storedLocationPopup;

    // The search taken at Apply and its pages.
    UserSearch applied;
    int storedSearchNumber = 0;
    bool freshSearch = true;
    int storedPageIndex = 1;
    std::vector<SearchFriendInfo> storedSearchResults;
    std::string listMessage;
    PendingImageRequests storedPendingImageRequests;
    bool canRequest = true;
    bool pagingArmed = false;
    bool storedLastPageFull = false;
    float scrollOffset = 0;
};
