/*
 * Builds a user search screen: a filter panel with gender, age range, distance, place and sort
 * order, over a scrolling list of result cards. Each filter writes its choice into shared stored
 * fields, and Apply freezes them into one snapshot that the pages of that search are sent with.
 * The panel then shrinks into the filter button, the first page is drawn and the second is fetched
 * at once, and later pages follow when the list is scrolled to its end. A search number and a page
 * number tie replies to the search that asked for them. createComponentsNew must run with
 * sceneRoot set before the filters can work.
 */
#include "core/social/UserSearchLayer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/common/Common.h"
#include "core/common/RowTap.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/action/Action.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace {

constexpr const char* kEnable = "creator/SearchOption/filter/enableBtn.png";
constexpr const char* kDisable = "creator/SearchOption/filter/disableBtn.png";
constexpr const char* kPlaceFont = "Roboto-Medium.ttf";
constexpr float kPlaceSize = 50;
constexpr float kPlaceWidth = 600;
constexpr float kFly = 0.2f;
constexpr float kApplyDelay = 0.1f;
constexpr float kRedrawPause = 0.3f;
// Redraws and panel flights carry their own tags so that one kind can be stopped without cutting
// off the other timed steps.
constexpr int kRedrawTag = 0x5352;
constexpr int kFlightTag = 0x5346;
constexpr int kProfileZ = 10000;
// Resting place of the slider for a whole-country search. It must stay above kLastKilometre and
// not above kLastCountry, so that the snapped slider still reads as whole country: 500 < 540 <=
// 560.
constexpr int kWholeCountryPercent = 540;
// The slider's percent doubles as kilometres up to 500. From 501 to 560 it means the whole
// country, and above 560 anywhere.
constexpr int kLastKilometre = 500, kLastCountry = 560;
constexpr eng::Color3 kGold{246, 200, 79};
constexpr eng::Color3 kBlue{15, 147, 211};
constexpr eng::Color3 kGreen{17, 210, 145};
constexpr eng::Color3 kWhite{255, 255, 255};
constexpr eng::Color3 kDark{98, 98, 98};
constexpr eng::Color3 kLight{174, 174, 174};
constexpr eng::Color3 kItem{111, 108, 103};
constexpr std::uint8_t kFaint = 150, kFull = 255;

bool empty(const std::string& text) {
    return Common::checkStringMatch(text, "");
}

// A place counts as complete only when all four parts are filled in. The Nearby order depends on
// this, so a city without coordinates is not enough.
bool complete(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    return !empty(a) && !empty(b) && !empty(c) && !empty(d);
}

std::string ownValue(const char* key) {
    return ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember);
}

// Walks the whole tree beneath the node so that fading the node fades its content too. It reaches
// only the children present at the time of the call.
void cascade(eng::Node* node) {
    if (!node) return;
    node->setCascadeOpacity(true);
    for (const auto& child : node->children()) cascade(child.get());
}

// A null node or one that is not a button is passed over without a sound, so a layout that lacks a
// button just leaves that action out.
void onTapOf(eng::Node* node, std::function<void()> fn) {
    if (auto* button = dynamic_cast<eng::Button*>(node)) button->onTap(std::move(fn));
}

std::string lowered(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes of non-ASCII text can be where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// A one-line rich text that takes the place, name and depth of the layout's label of that name.
eng::RichText* richTextInPlaceOf(eng::Node* places, const char* name) {
    eng::Node* placeholder = places->childByName(name);
    auto* text = eng::RichText::create();
    text->setName(name);
    text->setAnchor({0, 0.5f});
    if (placeholder) {
        text->setPosition(placeholder->position());
        places->addChild(text, placeholder->localZ());
        // Taken out only after its position and depth have been read. From then on a lookup by
        // this name in the box leads to the rich text.
        placeholder->removeFromParent();
    } else {
        places->addChild(text, 1);
    }
    text->disableEffects();
    text->setWidth(kPlaceWidth);  // one line, clear of the map button
    text->setMaxLines(1);
    return text;
}

}  // namespace

UserSearchLayer* UserSearchLayer::create(eng::Size size) {
    auto* panel = make<UserSearchLayer>();
    if (!panel->init(size)) return nullptr;
    return panel;
}

UserSearchLayer::~UserSearchLayer() {
    // The requests were handed this layer's own list to be tracked in, so they are cancelled
    // before that list goes away.
    cancelPendingImages(storedPendingImageRequests);
}

// Sets up a fully transparent layer whose touch listener serves the two age thumbs. The widgets
// come later, in createComponentsNew.
bool UserSearchLayer::init(eng::Size size) {
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    setOpacity(0);
    setContentSize(size);
    setName(kNodeName);
    eng::TouchListener listener;
    // Swallowing applies to touches that onTouchBegan claims, that is, those that land on a thumb.
    // The rest are refused there and go on to the buttons and the list.
    listener.swallow = true;
    listener.began = [this](const eng::Touch& touch) { return onTouchBegan(touch); };
    listener.moved = [this](const eng::Touch& touch) { onTouchMoved(touch); };
    // Letting go or losing the touch must clear the active thumb, since setSliderPercent uses it
    // to decide which end of the range to write.
    listener.ended = [this](const eng::Touch&) { activeThumb = 0; };
    listener.cancelled = [this](const eng::Touch&) { activeThumb = 0; };
    addTouchListener(std::move(listener));
    intializeVariables();
    return true;
}

// Puts the filters at their widest, everyone from 18 to 55+, and forgets the places. The age texts
// must agree with what setSliderPercent produces, because they are shown and sent as they stand.
void UserSearchLayer::intializeVariables() {
    storedInterest = "All";
    storedMinAge = "18";
    storedMaxAge = "55+";
    storedDistanceValue.clear();
    currentCountry.clear();
    currentCity.clear();
    mapCountry.clear();
    mapCity.clear();
    mapLongitude.clear();
    mapLatitude.clear();
    activeThumb = 0;
    closePanelOnSearch = true;
}

// Takes a path below the SearchOption node and gives null when the scene root or that node is
// absent.
eng::Node* UserSearchLayer::findNode(const std::string& name) const {
    eng::Node* option = sceneRoot ? sceneRoot->childByName("SearchOption") : nullptr;
    return option ? option->findPath(name) : nullptr;
}

CustomPopUpLayer* UserSearchLayer::locationPopup() const {
    return storedLocationPopup.get();
}

// Wires the loaded layout to this class. Without a scene root or a SearchOption node it returns
// before building anything. The order matters: the place nodes and the player's own place are
// fetched before the location buttons are refreshed, and the sort rows are built before one of
// them is chosen.
void UserSearchLayer::createComponentsNew() {
    eng::Node* option = sceneRoot ? sceneRoot->childByName("SearchOption") : nullptr;
    if (!option) return;
    eng::Node* panel = option->childByName("SearchPanel");
    searchPanel = panel;
    // The resting position is noted while the panel stands in place. flyPanel brings the panel
    // back to this point after it has shrunk into the filter button.
    panelHome = panel->position();
    searchEditBox = dynamic_cast<eng::EditBox*>(panel->findPath("editIdBg/editbox"));

    eng::Node* interest = panel->childByName("bgInterest");
    menButton = interest->childByName("btnMen");
    womenButton = interest->childByName("btnWomen");
    everyoneButton = interest->childByName("btnEveryone");
    onTapOf(menButton, [this] { setinterest(0); });
    onTapOf(womenButton, [this] { setinterest(1); });
    onTapOf(everyoneButton, [this] { setinterest(2); });
    setinterest(2);

    filterButton = option->findPath("topBar/btnFilter");
    onTapOf(filterButton, [this] { toggleFilterPanel(); });
    storedIsFilterPanelOpen = true;
    resultScrollView = dynamic_cast<eng::ScrollView*>(option->findPath("ResultPanel/scrollview"));
    onTapOf(panel->childByName("btnAply"), [this] { onApply(); });

    buildAgeRange(panel->childByName("bgAge"));
    buildDistance(panel->childByName("bgKm"));

    eng::Node* places = panel->childByName("locationBox");
    mapButton = places->childByName("btnMap");
    currentLocationButton = places->childByName("btnCurrentLocation");
    mapLocationButton = places->childByName("btnMapLocation");
    glob1 = places->childByName("glob1");
    glob2 = places->childByName("glob2");
    onTapOf(mapButton, [this] { chooseMapSource(); });
    onTapOf(mapLocationButton, [this] { chooseMapSource(); });
    onTapOf(currentLocationButton, [this] { chooseCurrentSource(); });
    // The current place starts from the player's stored details, so a search can use it before the
    // device has been asked for a location.
    currentCountry = ownValue("country");
    currentCity = ownValue("city");
    currentLongitude = ownValue("longitude");
    currentLatitude = ownValue("latitude");

    // The two place texts: a city run and a ", country" run, in place of the layout's labels.
    mapLocationText = richTextInPlaceOf(places, "lblMapLocation");
    currentLocationText = richTextInPlaceOf(places, "lblLocationName");
    setPlaceText(mapLocationText, "", "", kDark);
    setPlaceText(currentLocationText, currentCity, currentCountry, kDark);

    sortLabel = dynamic_cast<eng::Label*>(panel->findPath("bgNearBy/label"));
    onTapOf(panel->findPath("bgNearBy/btnNearby"), [this] { openSortPopup(); });
    nearbyPopup = panel->childByName("nearByPanel");
    buildSort(nearbyPopup);

    // The first refresh runs in the within-distance mode because that branch enables the location
    // buttons. showAnywhere then moves the mode to kAnywhere, which is what the panel opens with.
    storedDistanceMode = kWithin;
    storedLocationMode = kFromCurrent;
    updateLocationButton();
    showAnywhere(kMaxDistance);

    // Nearby is the opening order only if the player's whole place is known; otherwise the list
    // starts with Recent, which needs no place.
    shortByCall(complete(currentCountry, currentCity, currentLongitude, currentLatitude) ? nearbyItem.get()
                                                                                         : recentItem.get());

    if (resultScrollView) {
        resultScrollView->setBounceEnabled(false);
        resultScrollView->setDirection(eng::ScrollView::Direction::Vertical);
        resultScrollView->setTouchEnabled(false);  // the filter panel covers it
        resultScrollView->onScroll(
            [this](eng::ScrollView* sender, eng::ScrollEvent event) { searchFriendScrollListner(sender, event); });
    }
    // Has to come after the track, thumbs, slider, place texts and sort rows have been added,
    // since nodes added later would not fade along with the panel.
    cascade(panel);
}

void UserSearchLayer::buildAgeRange(eng::Node* bgAge) {
    ageBox = bgAge;
    ageLabel = bgAge->child<eng::Label>("lblAge");
    if (ageLabel) ageLabel->setText("Age Between 18 and 55+");
    auto* track = eng::Sprite::create("search_Scereen/barLineGray.png");
    track->setPosition(bgAge->contentSize().width / 2 + 15, 89);
    bgAge->addChild(track);
    ageTrack = track;
    // The track's ends are kept in the age box's own coordinates, the same ones onTouchMoved
    // converts touches to, so the two compare directly.
    trackLeftX = track->position().x - track->contentSize().width / 2;
    trackRightX = track->position().x + track->contentSize().width / 2;
    auto* bar = eng::NineSlice::create("search_Scereen/barLineYellow.png");
    // Anchored at its left edge so that onTouchMoved can put the bar at the lower thumb and
    // stretch it to the upper one by width alone.
    bar->setAnchor({0, 0.5f});
    bar->setPosition(track->position().x - bar->contentSize().width / 2, track->position().y);
    bar->setContentSize({track->contentSize().width, bar->contentSize().height});
    bgAge->addChild(bar);
    ageRangeBar = bar;
    // The thumbs start at the two ends of the track, which matches the opening range of 18 to 55+.
    for (auto [thumb, x] : {std::pair{&minAgeThumb, trackLeftX}, std::pair{&maxAgeThumb, trackRightX}}) {
        auto* dot = eng::Sprite::create("search_Scereen/dot.png");
        dot->setColor(kGold);
        dot->setPosition(x, track->position().y);
        bgAge->addChild(dot, 1);
        *thumb = dot;
    }
}

void UserSearchLayer::buildDistance(eng::Node* bgKm) {
    distanceLabel = bgKm->child<eng::Label>("lblKm");
    auto* slider = eng::Slider::create("search_Scereen/barLineGrayBig.png", "search_Scereen/barLineYellowBig.png",
                                       "search_Scereen/dot.png");
    // The maximum is raised above the usual hundred steps so that one step can stand for one
    // kilometre in the lower part of the slider.
    slider->setMaxPercent(kMaxDistance);
    slider->setPercent(2);
    slider->setPosition(bgKm->contentSize().width / 2, 80);
    bgKm->addChild(slider);
    storedDistanceSlider = slider;
    if (auto* thumb = slider->thumbNode()) thumb->setColor(kGold);
    for (float at : {0.75f, 1.f}) {
        auto* mark = eng::Sprite::create("search_Scereen/grayDot.png");
        mark->setPosition(slider->contentSize().width * at, slider->contentSize().height / 2);
        slider->addChild(mark, -1);
    }
    if (distanceLabel) distanceLabel->setText("Up to 2 kilometers away");
    // Attached after the starting percent is set, so that first setPercent does not run through
    // the distance handler.
    slider->onEvent([this](eng::Slider* sender, eng::SliderEvent event) { onDistanceEvent(sender, event); });
}

// Replaces the popup's text labels with menu items that carry the sort tags. The items get no
// callback of their own: taps come through the layout's buttons, which pass the matching item to
// shortByCall.
void UserSearchLayer::buildSort(eng::Node* popup) {
    eng::Node* box = popup ? popup->childByName("popupBg") : nullptr;
    if (!box) return;
    const struct {
        const char* label;
        const char* text;
        int tag;
        eng::Handle<eng::MenuItem>* item;
        const char* mark;
        eng::Handle<eng::Node>* markHandle;
        const char* button;
    } rows[] = {
        {"lblResent", "Recent", kRecentTag, &recentItem, "chkResent", &recentMark, "btnRecent"},
        {"lblNearBy", "Nearby", kNearbyTag, &nearbyItem, "chkNearBy", &nearbyMark, "btnNearBy"},
        {"lblChips", "Chips Wallet", kChipsTag, &chipsItem, "chkChips", &chipsMark, "btnChips"},
    };
    std::vector<eng::MenuItem*> items;
    for (const auto& row : rows) {
        float y = 0;
        // The row's height is read from the old label before it is removed. A check mark, where
        // there is one, overrides it, so text and mark line up.
        if (eng::Node* old = box->childByName(row.label)) {
            y = old->position().y;
            old->removeFromParent();
        }
        *row.markHandle = box->childByName(row.mark);
        if (*row.markHandle) {
            (*row.markHandle)->setVisible(false);
            y = (*row.markHandle)->position().y;
        }
        auto* label = Common::makeLabel(row.text, "Roboto-Regular.ttf", 45, {}, kItem, 1, false, false, {}, {});
        auto* item = eng::MenuItemLabel::create(label);
        item->setTag(row.tag);
        item->setAnchor({0, 0.5f});
        item->setPosition(90, y);
        items.push_back(item);
        *row.item = item;
    }
    auto* menu = eng::Menu::create(items);
    menu->setPosition(0, 0);
    box->addChild(menu, 2);
    onTapOf(box->childByName("btnRecent"), [this] { shortByCall(recentItem); });
    // Unlike the other two rows, Nearby goes through a check first, because it cannot be chosen
    // without a complete place.
    onTapOf(box->childByName("btnNearBy"), [this] { onNearbyChoice(); });
    onTapOf(box->childByName("btnChips"), [this] { shortByCall(chipsItem); });
}

// Drops the search under way without starting another. Requests are allowed again, but paging
// stays unarmed, so scrolling the old results asks for nothing until a new search brings pages.
void UserSearchLayer::abandonSearch() {
    ++storedSearchNumber;  // its late pages and pending redraws are dropped
    cancelPendingImages(storedPendingImageRequests);
    canRequest = true;
    pagingArmed = false;
}

// To be called with the panel at rest in its open place: its position at that moment becomes the
// home that later flights return to.
void UserSearchLayer::filterPanelShown() {
    storedIsFilterPanelOpen = true;
    if (searchPanel) panelHome = searchPanel->position();
    if (resultScrollView) resultScrollView->setTouchEnabled(false);
}

void UserSearchLayer::removeLayer(eng::Node*) {
    cancelPendingImages(storedPendingImageRequests);
    removeFromParent();
}

// ---- filters ----

void UserSearchLayer::setinterest(int kind) {
    static constexpr const char* kKinds[] = {"Male", "Female", "All"};
    // Kinds outside 0 to 2 are ignored, which keeps the index into the three arrays within bounds
    // and leaves the earlier choice standing.
    if (kind < 0 || kind > 2) return;
    static constexpr const char* kQuietLabels[] = {"lblMen", "lblWomen", "lblEveryone"};
    eng::Node* buttons[] = {menButton, womenButton, everyoneButton};
    // For kind 0 the men's button becomes opaque and lblMen is hidden, while the other two buttons
    // turn transparent and their quiet labels show. The stored value is then "Male".
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        buttons[i]->setOpacity(i == kind ? kFull : 0);
        // The chosen button's lit picture and title stand in for the quiet text under it.
        if (eng::Node* quiet = buttons[i]->parent() ? buttons[i]->parent()->childByName(kQuietLabels[i]) : nullptr)
            quiet->setVisible(i != kind);
    }
    storedInterest = kKinds[kind];
}

// Returning true claims the touch for a thumb drag and false lets it pass. The touch is converted
// to the age box's coordinates, and the lower thumb is tried first, so it wins where the two
// overlap.
bool UserSearchLayer::onTouchBegan(const eng::Touch& touch) {
    // The thumbs belong to the filter panel: hidden, shrunk or on another tab they take nothing.
    if (!isShown() || !storedIsFilterPanelOpen || !ageBox || !ageBox->isShown()) return false;
    if (searchPanel && (searchPanel->scale() <= 0 || searchPanel->opacity() == 0)) return false;
    // The sort popup lies over the panel, so while it is open a touch must not reach the thumbs
    // beneath it.
    if (nearbyPopup && nearbyPopup->isVisible()) return false;
    const eng::Vec2 at = ageBox->toLocal(touch.location);
    if (minAgeThumb && minAgeThumb->boundingBox().contains(at)) {
        activeThumb = 1;
        return true;
    }
    if (maxAgeThumb && maxAgeThumb->boundingBox().contains(at)) {
        activeThumb = 2;
        return true;
    }
    return false;
}

// Moves the active thumb along the track, keeps it clear of the other one, then refits the yellow
// bar between them. A move that would bring the thumbs together is ignored, so the thumb stays
// where it last was.
void UserSearchLayer::onTouchMoved(const eng::Touch& touch) {
    if (!ageBox || !minAgeThumb || !maxAgeThumb) return;
    const float p = ageBox->toLocal(touch.location).x;
    const float L = trackLeftX, R = trackRightX;
    eng::Sprite* lower = minAgeThumb;
    eng::Sprite* upper = maxAgeThumb;
    const float w1 = lower->contentSize().width, w2 = upper->contentSize().width;
    // The lower thumb stops short of the upper one. With thumbs 40 wide and the upper at 400, the
    // test is p + 12 < 380, so the lower follows the finger only while p is below 368.
    if (activeThumb == 1 && p + 0.3f * w1 < upper->position().x - 0.5f * w2) {
        if (p > L - 3 && p < R - 30) {
            lower->setPositionX(p);
            setSliderPercent(p);
        } else if (p < L - 3) {
            // A finger dragged past the left end parks the thumb just outside the track, so a
            // quick swipe still reaches the lowest age although no touch point fell exactly on the
            // end.
            lower->setPositionX(L - 2);
            setSliderPercent(L - 2);
        }
    } else if (activeThumb == 2 && lower->position().x + 0.5f * w1 < p - 0.3f * w2) {
        if (p > L && p < R - 25) {
            upper->setPositionX(p);
            setSliderPercent(p);
        } else if (p > R - 25) {
            // The right end has the same kind of stop, 24 units inside the track, and the age is
            // worked out from that parked position rather than from the finger.
            upper->setPositionX(R - 24);
            setSliderPercent(R - 24);
        }
    }
    if (ageRangeBar) {
        ageRangeBar->setContentSize({upper->position().x - lower->position().x, ageRangeBar->contentSize().height});
        ageRangeBar->setPosition(lower->position().x, ageRangeBar->position().y);
    }
}

// Turns a position in the age box into an age and stores it for the active thumb. On a track 600
// wide, x = 300 gives 0.5 * 38 = 19, plus 12 makes 31. At x = 60 the sum is 3 + 12 = 15, which is
// shown as 18.
void UserSearchLayer::setSliderPercent(float x) {
    const float span = trackRightX - trackLeftX;
    // Guards the division below against a track that has no width or has not been built.
    if (span <= 0) return;
    const int age = static_cast<int>(x / span * 100.f * 38.f / 100.f) + 12;
    // The ends are clamped to the texts "18" and "55+". captureSearch looks for that second text,
    // so the two places must change together.
    std::string text = age <= 18 ? "18" : age >= 55 ? "55+" : std::to_string(age);
    if (activeThumb == 1) {
        storedMinAge = text;
    } else if (activeThumb == 2) {
        storedMaxAge = text;
    } else {
        // With no thumb held there is no end to write to, so neither the range nor its label
        // changes.
        return;
    }
    if (ageLabel) ageLabel->setText(ageText());
}

std::string UserSearchLayer::ageText() const {
    return "Age Between " + storedMinAge + " and " + storedMaxAge;
}

void UserSearchLayer::showDistanceTint(eng::Color3 colour, bool thumbToo) {
    if (!storedDistanceSlider) return;
    if (auto* progress = storedDistanceSlider->progressNode()) progress->setColor(colour);
    if (thumbToo)
        if (auto* thumb = storedDistanceSlider->thumbNode()) thumb->setColor(colour);
}

// Puts the slider, tint, label and stored mode into the anywhere state together. The caller picks
// the percent, which should lie above kLastCountry to agree with the mode.
void UserSearchLayer::showAnywhere(int percent) {
    if (storedDistanceSlider) storedDistanceSlider->setPercent(percent);
    showDistanceTint(kGreen, true);
    if (distanceLabel) distanceLabel->setText("Anywhere");
    storedDistanceValue = "100";
    storedDistanceMode = kAnywhere;
    updateLocationButton();
}

// Names the country of the chosen source, as in "Whole Country (France)". If that country is
// unknown the label keeps its text, which is why selectWholeCountry writes the plain wording
// first.
void UserSearchLayer::showWholeCountryLabel() {
    if (!distanceLabel) return;
    const std::string& country = storedLocationMode == kFromCurrent ? currentCountry : mapCountry;
    if (!empty(country)) distanceLabel->setText("Whole Country (" + country + ")");
}

// While the slider moves, its percent is translated into label, tint, mode and stored value. On
// release, the two upper bands snap to a fixed spot, while a kilometre value stays where it was
// left.
void UserSearchLayer::onDistanceEvent(eng::Slider* slider, eng::SliderEvent event) {
    const int b = slider ? slider->percent() : 0;
    if (event == eng::SliderEvent::PercentChanged) {
        if (b == 0) {
            // Zero is treated as the smallest radius, 2 kilometres, so a search never goes out
            // with a distance of 0.
            storedDistanceValue = "2";
            if (distanceLabel) distanceLabel->setText("Up to 2 kilometers away");
            showDistanceTint(kWhite, false);
            storedDistanceMode = kWithin;
        } else if (b <= kLastKilometre) {
            char text[64];
            std::snprintf(text, sizeof text, "Up to %d kilometers away", b);
            if (distanceLabel) distanceLabel->setText(text);
            // A percent of 120 shows "Up to 120 kilometers away" and is stored as "120".
            storedDistanceValue = std::to_string(b);
            showDistanceTint(kGold, true);
            storedDistanceMode = kWithin;
        } else if (b <= kLastCountry) {
            showDistanceTint(kBlue, true);
            showWholeCountryLabel();
            // The stored "75" equals what a 75 kilometre radius would store. The request type that
            // captureSearch derives from the mode tells the two apart, so the mode must be set
            // along with the value.
            storedDistanceValue = "75";
            storedDistanceMode = kWholeCountry;
        } else {
            showDistanceTint(kGreen, true);
            if (distanceLabel) distanceLabel->setText("Anywhere");
            storedDistanceValue = "100";
            storedDistanceMode = kAnywhere;
        }
        updateLocationButton();
        // A new distance mode can change which place Nearby needs, so the sort order is checked
        // again after the mode has been updated.
        updateSearchCategory();
    } else if (event == eng::SliderEvent::Released) {
        if (b > kLastKilometre && b <= kLastCountry) {
            selectWholeCountry(slider);
        } else if (b > kLastCountry) {
            showAnywhere(kMaxDistance - 1);
            updateSearchCategory();
        }
    }
}

// Used both when the slider is released in the country band and when a location button is tapped,
// so it sets the slider itself instead of relying on where it stood.
void UserSearchLayer::selectWholeCountry(eng::Slider* slider) {
    if (slider) slider->setPercent(kWholeCountryPercent);
    showDistanceTint(kBlue, true);
    if (distanceLabel) distanceLabel->setText("Whole Country");
    showWholeCountryLabel();
    storedDistanceValue = "75";
    storedDistanceMode = kWholeCountry;
    updateLocationButton();
    updateSearchCategory();
}

void UserSearchLayer::chooseMapSource() {
    // The source is switched first because the label, the buttons and the Nearby check that follow
    // all read it. The place picked on the map arrives later through getUserLocation.
    storedLocationMode = kFromMap;
    updateLocationButton();
    onClickGetLocation();
    selectWholeCountry(storedDistanceSlider);
    updateSearchCategory();
}

void UserSearchLayer::chooseCurrentSource() {
    storedLocationMode = kFromCurrent;
    updateLocationButton();
    // Choosing a source also leaves the anywhere mode, in which the chosen source would have no
    // effect on the search.
    selectWholeCountry(storedDistanceSlider);
    updateSearchCategory();
}

void UserSearchLayer::setPlaceText(eng::RichText* text, const std::string& city, const std::string& country,
                                   eng::Color3 cityColour) {
    if (!text) return;
    auto style = [](eng::Color3 c) {
        eng::TextStyle s;
        s.font = kPlaceFont;
        s.size = kPlaceSize;
        s.color = {c.r, c.g, c.b, 255};
        return s;
    };
    // When neither part is known both runs are emptied and the row's hint comes back. With Paris
    // and France, the runs read "Paris" and ", France" and the hint is hidden.
    const bool known = !empty(city) || !empty(country);
    text->replaceRun(0, known ? city : "", style(cityColour));
    text->replaceRun(1, known ? ", " + country : "", style(kDark));
    // The row's caption gives way to the place it names.
    if (eng::Node* row = text->parent())
        if (eng::Node* hint = row->childByName(text == mapLocationText.get() ? "lblMapHint" : "lblCurrentHint"))
            hint->setVisible(!known);
}

// Redraws the location rows from the distance mode and the chosen source. It changes neither, so
// callers set both before calling it.
void UserSearchLayer::updateLocationButton() {
    auto picture = [](eng::Node* node, const char* file) {
        if (auto* button = dynamic_cast<eng::Button*>(node)) button->loadPictures(file, file);
    };
    auto enable = [](eng::Node* node) {
        if (auto* button = dynamic_cast<eng::Button*>(node)) button->setEnabled(true);
    };
    if (storedDistanceMode == kWithin || storedDistanceMode == kWholeCountry) {
        enable(currentLocationButton);
        enable(mapLocationButton);
        enable(mapButton);
        const bool current = storedLocationMode == kFromCurrent;
        if (storedLocationMode == kFromCurrent || storedLocationMode == kFromMap) {
            picture(currentLocationButton, current ? kEnable : kDisable);
            picture(mapLocationButton, current ? kDisable : kEnable);
            if (glob1) glob1->setVisible(current);
            if (glob2) glob2->setVisible(!current);
            if (mapButton && !current) mapButton->setOpacity(kFull);
            if (mapLocationText) mapLocationText->setOpacity(current ? kFaint : kFull);
            if (currentLocationText) currentLocationText->setOpacity(current ? kFull : kFaint);
        }
        const eng::Color3 cityColour = storedDistanceMode == kWithin ? kDark : kLight;
        // The place text is rewritten only when city and country are both known, so a refresh
        // never blanks what the row already shows.
        if (!empty(mapCity) && !empty(mapCountry)) setPlaceText(mapLocationText, mapCity, mapCountry, cityColour);
        if (!empty(currentCity) && !empty(currentCountry))
            setPlaceText(currentLocationText, currentCity, currentCountry, cityColour);
    } else if (storedDistanceMode == kAnywhere) {
        // Anywhere favours no source, so both rows look unchosen. The buttons themselves are not
        // disabled: a tap on one switches the search back to the whole country.
        picture(currentLocationButton, kDisable);
        picture(mapLocationButton, kDisable);
        if (glob1) glob1->setVisible(true);
        if (glob2) glob2->setVisible(false);
        if (mapLocationText) mapLocationText->setOpacity(kFaint);
        if (currentLocationText) currentLocationText->setOpacity(kFaint);
    }
}

void UserSearchLayer::openSortPopup() {
    if (!nearbyPopup) return;
    nearbyPopup->setVisible(true);
    // Touching the "bg" sprite hides the popup without removing its dim, so a reopened popup may
    // still have one. This check keeps a second from being stacked on it.
    if (!nearbyPopup->childByTag(kDimTag)) {
        auto* dim = DisableLayer::create(contentSize(), true, [this](eng::Node* sender) {
            if (sender) sender->removeFromParent();
            if (nearbyPopup) nearbyPopup->setVisible(false);
        });
        dim->setTag(kDimTag);
        // Over the whole search panel, wherever the popup lies in it.
        dim->setPosition(nearbyPopup->toLocal(toWorld({0, 0})));
        nearbyPopup->addChild(dim, -1);
    }
}

// Makes one sort order the current one by showing its check mark and copying its name to the sort
// label. The marks are all cleared first because sortBy reads the choice back from whichever is
// visible.
void UserSearchLayer::shortByCall(eng::Node* item) {
    for (eng::Node* mark : {recentMark.get(), nearbyMark.get(), chipsMark.get()})
        if (mark) mark->setVisible(false);
    const int tag = item ? item->tag() : 0;
    const struct {
        int tag;
        eng::Node* mark;
        const char* text;
    } sorts[] = {
        {kRecentTag, recentMark, "Recent"}, {kNearbyTag, nearbyMark, "Nearby"}, {kChipsTag, chipsMark, "Chips Wallet"}};
    for (const auto& sort : sorts) {
        if (sort.tag != tag) continue;
        if (sort.mark) sort.mark->setVisible(true);
        if (sortLabel) sortLabel->setText(sort.text);
    }
    closeSortPopup();
}

void UserSearchLayer::closeSortPopup() {
    if (!nearbyPopup) return;
    if (eng::Node* dim = nearbyPopup->childByTag(kDimTag)) dim->removeFromParent();
    nearbyPopup->setVisible(false);
}

// Tells whether the place that the search would use is complete. Anywhere always looks at the
// player's current place, even with the map chosen, just as captureSearch does. Pass warn only for
// a direct tap, as it puts a popup on the scene.
bool UserSearchLayer::placeForNearby(bool warn) {
    if (storedLocationMode == kFromCurrent || storedDistanceMode == kAnywhere) {
        if (complete(currentCountry, currentCity, currentLongitude, currentLatitude)) return true;
        if (warn) showPopupEnterLocation(kAskPermission);
        return false;
    }
    if (storedLocationMode == kFromMap) {
        if (complete(mapCity, mapCountry, mapLongitude, mapLatitude)) return true;
        if (warn) {
            auto* message = CustomPopUpLayer::create("Error", "First set location", "OK", "", "SGreen-btn.png", "", 1,
                                                     CustomPopUpLayer::removePopUp, nullptr, nullptr);
            message->setBackEnableStatus(false);
            Common::showLayerOnScene(message);
        }
        return false;
    }
    return false;
}

void UserSearchLayer::onNearbyChoice() {
    if (placeForNearby(true)) shortByCall(nearbyItem);
}

// Falls back from Nearby to Recent when a filter change leaves it without a complete place. The
// other orders need no place and are left alone. After a fallback, Nearby returns only when the
// player picks it again.
void UserSearchLayer::updateSearchCategory() {
    if (!nearbyMark || !nearbyMark->isVisible()) return;
    shortByCall(placeForNearby(false) ? nearbyItem.get() : recentItem.get());
}

std::string UserSearchLayer::sortBy() const {
    if (chipsMark && chipsMark->isVisible()) return "chips_wallet";
    if (nearbyMark && nearbyMark->isVisible()) return "near_by";
    if (recentMark && recentMark->isVisible()) return "recent";
    // With no mark visible the order falls back to "near_by", which makes captureSearch demand a
    // city and a country.
    return "near_by";
}

std::string UserSearchLayer::sortText() const {
    return sortLabel ? sortLabel->text() : "";
}

std::string UserSearchLayer::distanceText() const {
    return distanceLabel ? distanceLabel->text() : "";
}

std::string UserSearchLayer::currentPlaceText() const {
    return currentLocationText ? currentLocationText->plainText() : "";
}

std::string UserSearchLayer::mapPlaceText() const {
    return mapLocationText ? mapLocationText->plainText() : "";
}

// Shrinks the panel into the filter button or grows it back to its home, moving, fading and
// scaling at once. The callback runs on landing only: it is dropped if another flight replaces
// this one, and not called if there is no panel.
void UserSearchLayer::flyPanel(bool open, std::function<void()> then) {
    eng::Node* panel = searchPanel;
    if (!panel) return;
    eng::Vec2 to = panelHome;
    // The button and the panel have different parents, so the button's position goes through world
    // coordinates into the space the panel moves in.
    if (!open && filterButton && filterButton->parent() && panel->parent())
        to = panel->parent()->toLocal(filterButton->parent()->toWorld(filterButton->position()));
    // The sort popup stands on the panel and goes with it, one opened on the way too: its dim would hold every
    // touch over a panel shrunk to nothing.
    if (!open) closeSortPopup();
    // A flight replaces the one under way; the search's own timed steps on the panel (Apply's delay, a page
    // about to go out) go on.
    panel->stopActionsByTag(kFlightTag);
    panel->run(eng::sequence(eng::spawn(eng::moveTo(kFly, to), open ? eng::fadeIn(kFly) : eng::fadeOut(kFly),
                                        eng::scaleTo(kFly, open ? 1.f : 0.f)),
                             eng::call([this, open, then = std::move(then)] {
                                 if (!open) closeSortPopup();
                                 if (then) then();
                             }))
                   .tagged(kFlightTag));
}

void UserSearchLayer::panelLanded(bool open) {
    storedIsFilterPanelOpen = open;
    // The results under an open panel take no touch.
    if (resultScrollView) resultScrollView->setTouchEnabled(!open);
}

void UserSearchLayer::toggleFilterPanel() {
    // The flag changes on landing, not at take-off. A second tap during a flight therefore starts
    // the same direction again instead of turning the panel round.
    const bool open = !storedIsFilterPanelOpen;
    flyPanel(open, [this, open] { panelLanded(open); });
}

// ---- places ----

int UserSearchLayer::checkLocationPermission() const {
    return CppToAndroid::getLocationPermission();
}

void UserSearchLayer::removeLocationPopupCall(eng::Node*) {
    if (storedLocationPopup) storedLocationPopup->removeFromParent();
    storedLocationPopup = nullptr;
}

// Looks for the player's place in steps: values already held in Common are taken at once,
// otherwise the device is asked, or its permission is. The last wait is ended first so that two
// never overlap.
void UserSearchLayer::onClickPermissionPopup(eng::Node*) {
    removeLocationPopupCall(nullptr);
    wait.end();
    if (!Common::selfUserCountry.empty() || !Common::selfUserCity.empty() || !Common::selfUserLatitude.empty() ||
        !Common::selfUserLongitude.empty()) {
        currentCountry = Common::selfUserCountry;
        currentCity = Common::selfUserCity;
        currentLatitude = Common::selfUserLatitude;
        currentLongitude = Common::selfUserLongitude;
        return;
    }
    const int permission = checkLocationPermission();
    // With permission 1 the location is requested right away, and with 0 the wait is for the
    // permission itself. Any other value starts nothing.
    if (permission == 1) {
        wait.start("", LocationWait::Ask::Nothing);
        CppToAndroid::getUserCurrentLocation();
    } else if (permission == 0) {
        wait.start("", LocationWait::Ask::Permission);
    }
}

void UserSearchLayer::showPopupEnterLocation(int kind) {
    // Removing the earlier popup first keeps a single one on the scene, the one that
    // storedLocationPopup refers to.
    removeLocationPopupCall(nullptr);
    // The popup stands on the scene, so it can outlive the search: its buttons act only while the search lives.
    const eng::Handle<eng::Node> self(this);
    const auto permission = [this, self](eng::Node* sender) {
        if (self)
            onClickPermissionPopup(sender);
        else
            CustomPopUpLayer::removePopUp(sender);
    };
    const auto close = [this, self](eng::Node* sender) {
        if (self)
            removeLocationPopupCall(sender);
        else
            CustomPopUpLayer::removePopUp(sender);
    };
    CustomPopUpLayer* popup = nullptr;
    if (kind == kAskPermission) {
        popup = CustomPopUpLayer::create("", "Please allow location permission to use this feature.", "Ok", "Cancel",
                                         "SGreen-btn.png", "SRed-btn.png", 2, permission, close, nullptr);
    } else if (kind == kAskMap) {
        popup = CustomPopUpLayer::create("", "Please choose a location from map", "Ok", "", "SGreen-btn.png", "", 1,
                                         close, nullptr, nullptr);
    }
    // A kind that is neither of the two above shows nothing, and the popup removed at the start is
    // not replaced.
    if (!popup) return;
    popup->setBackEnableStatus(false);
    storedLocationPopup = popup;
    Common::showLayerOnScene(popup);
}

void UserSearchLayer::onClickGetLocation() {
    CppToAndroid::getUserSearchLocation();
}

// Receives the place picked on the map. It fills only the map fields, so the player's own place
// stays available for switching back.
void UserSearchLayer::getUserLocation(const std::string& country, const std::string& city, const std::string& longitude,
                                      const std::string& latitude) {
    mapCountry = country;
    mapCity = city;
    mapLongitude = longitude;
    mapLatitude = latitude;
    setPlaceText(mapLocationText, mapCity, mapCountry, storedDistanceMode == kWithin ? kDark : kLight);
}

// Receives the device's location, ends the wait, refreshes the row and passes the place on to the
// server. The fields must be stored before updateUserLocation, which sends them from there.
void UserSearchLayer::getUserCurrentLocation(const std::string& country, const std::string& city,
                                             const std::string& longitude, const std::string& latitude) {
    wait.end();
    currentCountry = country;
    currentCity = city;
    currentLongitude = longitude;
    currentLatitude = latitude;
    setPlaceText(currentLocationText, currentCity, currentCountry, kDark);
    updateUserLocation();
}

void UserSearchLayer::denyLocationCall() {
    wait.end();
}

void UserSearchLayer::updateUserLocation() {
    const std::string type = ownValue("location_type");
    // The server is updated only if the player's location type is unset or "current" in any letter
    // case, so a place of another type is not overwritten.
    if (!type.empty() && !Common::checkStringMatch(lowered(type), "current")) return;
    // The player's own choice to hide the place or the distance goes with every update.
    ApiFunctions().sendLocationInfoUpdateRequest(onResult(this, [](const eng::Json&) {}), "current", currentLatitude,
                                                 currentLongitude, currentCity, currentCountry,
                                                 ApiFunctions::storedHideFlag("hide_location"),
                                                 ApiFunctions::storedHideFlag("hide_distance"), true);
}

// ---- results ----

UserSearch UserSearchLayer::captureSearch() const {
    // Copies the filters into a value that later changes to the panel cannot touch. An empty
    // requestType in the result means that the search lacks a place it needs, and
    // getUserSearchList tests for exactly that.
    UserSearch search;
    search.searchText = searchEditBox ? searchEditBox->text() : "";
    search.gender = storedInterest;
    search.distance = storedDistanceValue;
    search.minAge = storedMinAge;
    // The open-ended "55+" is sent as an upper limit of 90, since the request carries ages as
    // plain numbers.
    search.maxAge = Common::checkStringMatch(lowered(storedMaxAge), "55+") ? "90" : storedMaxAge;
    search.sortBy = sortBy();
    search.requestType = "by_current";
    const bool fromMap = storedLocationMode == kFromMap;
    auto take = [&search](const std::string& country, const std::string& city, const std::string& longitude,
                          const std::string& latitude) {
        search.country = country;
        search.city = city;
        search.longitude = longitude;
        search.latitude = latitude;
    };
    if (storedDistanceMode == kWithin || storedDistanceMode == kWholeCountry) {
        if (storedLocationMode == kFromCurrent)
            take(currentCountry, currentCity, currentLongitude, currentLatitude);
        else if (fromMap)
            take(mapCountry, mapCity, mapLongitude, mapLatitude);
        search.requestType = storedDistanceMode == kWholeCountry ? "by_country" : "by_current";
    } else if (storedDistanceMode == kAnywhere) {
        // Anywhere sends the player's own place whichever source is chosen, so that Nearby still
        // has a point to sort from.
        take(currentCountry, currentCity, currentLongitude, currentLatitude);
        search.requestType = "by_any";
    }
    // Anywhere sorted by Recent may go out without a place. Anywhere sorted by Nearby, or any
    // search by distance or country, needs at least a city and a country.
    const bool needsPlace = search.requestType != "by_any" || search.sortBy == "near_by";
    if (needsPlace && (empty(search.city) || empty(search.country))) search.requestType.clear();
    return search;
}

// Starts a search from page 1. The paging state is reset in full because the search before may
// have ended with requests blocked or its list scrolled down.
void UserSearchLayer::onApply() {
    ++storedSearchNumber;  // replies of the search before are dropped
    storedPageIndex = 1;
    listMessage.clear();
    storedSearchResults.clear();
    freshSearch = true;
    canRequest = true;
    pagingArmed = false;
    storedLastPageFull = false;
    scrollOffset = 0;
    closePanelOnSearch = true;
    // Every page of this search goes out with the filters as they are now.
    applied = captureSearch();
    if (!searchPanel) return;
    const int search = storedSearchNumber;
    // Both the number and the later check are needed: if Apply is tapped twice within the delay,
    // the first step finds a newer number and sends nothing.
    searchPanel->run(eng::sequence(eng::delay(kApplyDelay), eng::call([this, search] {
                                       if (search == storedSearchNumber) getUserSearchList(true, true);
                                   })));
}

void UserSearchLayer::getUserSearchList(bool showLoader, bool sendImmediate) {
    // One request at a time: the gate shuts here and opens again when a filled page arrives, a
    // page is lost, or the search is replaced or abandoned.
    if (!canRequest) return;
    canRequest = false;
    if (applied.requestType.empty()) {
        // The search needs a place it lacks: only Apply starts again.
        showPopupEnterLocation(storedLocationMode);
        return;
    }
    if (closePanelOnSearch) {
        closePanelOnSearch = false;
        // Only the flight that closes the panel says it is closed: a later page must not, since the filter
        // button may have opened the panel over the results again by then.
        flyPanel(false, [this] { panelLanded(false); });
    }
    const int search = storedSearchNumber;
    const int page = storedPageIndex;
    const UserSearch values = applied;
    // The request waits as long as a flight takes, so the first page is not asked for while the
    // panel is still closing. Later pages wait the same time.
    searchPanel->run(eng::sequence(
        eng::delay(kFly), eng::call([this, search, page, values, showLoader, sendImmediate] {
            // Left for another tab meanwhile: the search asks for nothing more.
            if (search != storedSearchNumber) return;
            ApiFunctions().sendSearchUsersCall(
                onResult(this, [this](const ApiEnvelope& reply) { onSearchUsersListRequestCompleted(reply); })
                    .whileAwaited([this, search, page] { return awaits(search, page); })
                    .whenLost([this] { onSearchPageLost(); }),
                values, page, kPerPage, showLoader, sendImmediate);
        })));
}

// Only the page awaited of the latest search.
bool UserSearchLayer::awaits(int search, int page) const {
    // storedPageIndex moves on once a filled page is handled, so a repeated reply for that page no
    // longer matches and its users are not added twice.
    return search == storedSearchNumber && page == storedPageIndex;
}

void UserSearchLayer::onSearchUsersListRequestCompleted(const ApiEnvelope& reply) {
    // The cards of the search before stay on screen until the first reply of the new one, and are
    // cleared here.
    if (freshSearch) {
        listMessage.clear();
        freshSearch = false;
        storedSearchResults.clear();
        showUserSearchList();
    }
    listMessage = reply.message;
    const eng::Json& result = reply.result;
    if (!result.isArray() || result.elements().empty()) {
        // An empty or malformed page ends the paging. canRequest also stays false, so scrolling
        // asks for nothing more, and the cards gathered so far are drawn again with the reply's
        // message.
        pagingArmed = false;
        storedLastPageFull = false;
        showUserSearchList();
        return;
    }
    for (const eng::Json& item : result.elements()) storedSearchResults.push_back(SearchFriendInfo::fromReply(item));
    // Judged from the running total, which works because earlier pages were full. If a page held
    // 20, a total of 40 would mean more may follow and 47 that the list has ended.
    storedLastPageFull = storedSearchResults.size() % kPerPage == 0;
    if (storedPageIndex == 1) {
        if (resultScrollView)
            resultScrollView->onScroll(
                [this](eng::ScrollView* sender, eng::ScrollEvent event) { searchFriendScrollListner(sender, event); });
        showUserSearchList();
        canRequest = true;
        // The index must move to 2 before the call below, which reads it. Page 2 is fetched
        // without a loader while page 1 is already on show, and paging by scroll is armed only
        // once page 2 is in.
        storedPageIndex = 2;
        getUserSearchList(false, true);
        return;
    }
    pagingArmed = true;
    canRequest = true;
    // Page 2 comes without a scroll to the end, so the offset is taken from where the player is
    // now. With 3000 of content in a view of 1000, 50 percent is an offset of 1000. Later pages
    // keep the offset saved by the scroll listener.
    if (storedPageIndex == 2 && resultScrollView) {
        const float travel = resultScrollView->innerContainerSize().height - resultScrollView->contentSize().height;
        scrollOffset = std::max(0.f, travel * resultScrollView->scrolledPercentVertical() / 100.f);
    }
    showUserSearchList();
    ++storedPageIndex;
}

// A page that never came is asked for again at the next scroll to the bottom.
void UserSearchLayer::onSearchPageLost() {
    // An open gate means that the search was replaced or abandoned, or that the page was already
    // dealt with, so there is nothing to reopen. The page index is left alone, which makes the
    // next request ask for the same page.
    if (canRequest) return;
    canRequest = true;
    pagingArmed = true;
}

void UserSearchLayer::searchFriendScrollListner(eng::ScrollView*, eng::ScrollEvent) {
    if (!pagingArmed || !canRequest || !resultScrollView) return;
    if (resultScrollView->scrolledPercentVertical() != 100.f) return;
    if (storedSearchResults.size() % kPerPage == 0) {
        // The bottom offset is saved before the new page lengthens the content, so the redraw
        // keeps the player at the old end with the new cards below.
        scrollOffset =
            std::max(0.f, resultScrollView->innerContainerSize().height - resultScrollView->contentSize().height);
        pagingArmed = false;
        canRequest = true;
        getUserSearchList(false, true);
    } else {
        // A short last page means that the list is complete, so the gate is closed for good until
        // another search starts.
        canRequest = false;
        pagingArmed = false;
    }
}

// Redraws the cards in timed steps: block touches, draw, pause, allow touches again. A redraw that
// replaces another blocks and releases the view itself, so cutting the earlier one short does not
// leave it disabled.
void UserSearchLayer::showUserSearchList() {
    if (!resultScrollView) return;
    const int search = storedSearchNumber;
    // The grid's build stops the view's own actions, so the redraw runs on the panel; a later one replaces it.
    stopActionsByTag(kRedrawTag);
    run(eng::sequence(eng::call([this] {
                          if (!resultScrollView) return;
                          resultScrollView->setTouchEnabled(false);
                          resultScrollView->setEnabled(false);
                      }),
                      eng::call([this, search] {
                          // A redraw of a search that has been replaced draws nothing, yet the
                          // last step still runs and gives the view back.
                          if (search != storedSearchNumber || !resultScrollView) return;
                          drawUserCards(
                              resultScrollView, storedSearchResults, listMessage, storedLastPageFull, scrollOffset,
                              [this](eng::Node* card) { showFriendDetails(card); }, &storedPendingImageRequests);
                      }),
                      eng::delay(kRedrawPause), eng::call([this] {
                          if (!resultScrollView) return;
                          resultScrollView->setEnabled(true);
                          // A filter panel opened meanwhile covers the results: they stay out of touch under it.
                          resultScrollView->setTouchEnabled(!storedIsFilterPanelOpen);
                      }))
            .tagged(kRedrawTag));
}

void UserSearchLayer::showFriendDetails(eng::Node* card) {
    if (storedIsFilterPanelOpen || !card) return;
    // The card's name carries the token of its user, so the code that draws the cards must set it.
    openOrCloseProfile(card->name());
}

void UserSearchLayer::openOrCloseProfile(const std::string& token) {
    HomeScene* home = HomeScene::running();
    if (!home) return;
    // Acts as a toggle: if a profile is already open, the call only closes it, even when the token
    // belongs to another user.
    if (eng::Node* open = childNamed(home, UserProfileLayer::kNodeName)) {
        open->removeFromParent();
        return;
    }
    if (auto* profile = UserProfileLayer::create(1, 0, token)) {
        profile->setAnchor({0, 0});
        home->addChild(profile, kProfileZ);
    }
}

// Gives a sprite its tap by name. "bg" closes the sort popup, and another sprite opens the profile
// whose token is its name, except "bgNearBy", which does nothing here.
void UserSearchLayer::addSpriteTouchEvents(eng::Node* sprite) {
    if (!sprite) return;
    if (sprite->name() == "bg") {
        eng::TouchListener closer;
        // Only a touch on the sprite itself closes the popup; the touch goes on to what lies beneath.
        closer.began = [this, sprite](const eng::Touch& touch) {
            const bool onSprite = eng::Rect{{}, sprite->contentSize()}.contains(sprite->toLocal(touch.location));
            if (onSprite && sprite->isShown() && nearbyPopup) nearbyPopup->setVisible(false);
            return false;
        };
        sprite->addTouchListener(std::move(closer));
        return;
    }
    addRowTap(sprite, nullptr, [](eng::Node* tapped) {
        if (tapped->name() != "bgNearBy") openOrCloseProfile(tapped->name());
    });
}
