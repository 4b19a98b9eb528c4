#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/social/FriendsLayer.h"
#include "core/social/UserSearchLayer.h"
#include "engine/render/Sprite.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

constexpr const char* kOwnProfile =
    R"({"user_token":"own-token","name":"Me","country":"Norway","city":"Oslo","longitude":"10.75",)"
    R"("latitude":"59.91","location_type":"current","hide_location":"1","hide_distance":"0"})";

/// A success with count players numbered from first.
std::string foundPage(int first, int count) {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += fmt::format(R"({}{{"name":"Player {}","user_token":"p{}","is_online":"1","hide_dob":"0"}})",
                            i ? "," : "", first + i, first + i);
    return fmt::format(
        R"({{"status":1,"statusCode":200,"message":"No players found.","messageTitle":"","result":[{}]}})", rows);
}

class UserSearchTest : public AppTest {
protected:
    UserSearchTest() {
        setAddresses();
        ApiFunctions::saveUserDetails(kOwnProfile);
        Common::selfUserCountry = Common::selfUserCity = Common::selfUserLatitude = Common::selfUserLongitude = "";
        // Pages answered from a queue; an empty queue answers an empty page.
        server->onPurpose("getUsersList", [this](const Sent&) {
            std::string body = foundPage(0, 0);
            if (!pages.empty()) {
                body = pages.front();
                pages.erase(pages.begin());
            }
            return reply(200, body);
        });
        server->onPurpose("updateUserDetails", 200, R"({"status":1,"statusCode":200,"message":"","messageTitle":""})");
        friends = FriendsLayer::create(FriendsLayer::kFromLobby, FriendsLayer::kSearchTab);
        running()->addChild(friends, 10);
        search = friends->searchLayer();
    }
    std::vector<Sent> searches() {
        std::vector<Sent> found;
        for (const Sent& s : server->sentWith("getUsersList"))
            if (s.form.at("list_type") == "search_user_list") found.push_back(s);
        return found;
    }
    [[nodiscard]] static CustomPopUpLayer* popup() {
        for (const auto& child : running()->children())
            if (auto* found = dynamic_cast<CustomPopUpLayer*>(child.get())) return found;
        return nullptr;
    }
    /// Frames until the search has sent its next page; the reply comes on the frame after.
    void sendPage() {
        const std::size_t before = searches().size();
        for (int frame = 0; frame < 120 && searches().size() == before; ++frame) run(1.0f / 60);
        ASSERT_GT(searches().size(), before);
    }
    [[nodiscard]] std::vector<std::string> foundTokens() const {
        std::vector<std::string> tokens;
        for (const auto& found : search->searchResults()) tokens.push_back(found.getuserToken());
        return tokens;
    }
    void scrollToBottom() {
        search->resultView()->jumpToPercentVertical(100);
        search->searchFriendScrollListner(search->resultView(), eng::ScrollEvent::ScrollToBottom);
        run(0.5f);
    }

    std::vector<std::string> pages;
    FriendsLayer* friends = nullptr;
    UserSearchLayer* search = nullptr;
};

TEST_F(UserSearchTest, BuildsFromTheOwnPlaceWithTheFiltersOpen) {
    ASSERT_TRUE(search);
    EXPECT_EQ(search->sortText(), "Nearby");  // the own profile has a whole place
    EXPECT_EQ(search->currentPlaceText(), "Oslo, Norway");
    EXPECT_EQ(search->distanceText(), "Anywhere");
    EXPECT_EQ(search->ageText(), "Age Between 18 and 55+");
    EXPECT_EQ(search->distanceValue(), "100");
    EXPECT_TRUE(search->isFilterPanelOpen());
    EXPECT_TRUE(searches().empty());  // nothing until Apply
}

TEST_F(UserSearchTest, EveryPageGoesOutWithTheFiltersTakenAtApply) {
    search->searchBox()->setText("Pla");
    search->setinterest(1);
    search->onApply();
    pages = {foundPage(0, UserSearchLayer::kPerPage), foundPage(20, UserSearchLayer::kPerPage)};
    run(1);
    // Page 2 follows page 1 at once; the filters change afterwards without Apply.
    search->searchBox()->setText("Other");
    search->setinterest(0);
    pages = {foundPage(40, 5)};
    scrollToBottom();
    const auto sent = searches();
    ASSERT_EQ(sent.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].form.at("page_index"), std::to_string(i + 1));
        EXPECT_EQ(sent[i].form.at("search_name_id"), "Pla");
        EXPECT_EQ(sent[i].form.at("gender"), "Female");
        EXPECT_EQ(sent[i].form.at("max_age"), "90");
        EXPECT_EQ(sent[i].form.at("request_type"), "by_any");
        EXPECT_EQ(sent[i].form.at("sort_by"), "near_by");
        EXPECT_EQ(sent[i].form.at("city"), "Oslo");
    }
    EXPECT_EQ(search->searchResults().size(), 45u);
    EXPECT_FALSE(search->lastPageFull());
    // A short last page ends the search.
    scrollToBottom();
    EXPECT_EQ(searches().size(), 3u);
}

TEST_F(UserSearchTest, RepliesOfAnOlderSearchAreDropped) {
    pages = {foundPage(100, 3), foundPage(200, 3)};
    search->onApply();
    sendPage();
    search->onApply();  // before the first search's page has come
    run(1);
    EXPECT_EQ(searches().size(), 3u);  // the older search's page, then the new one's first two
    EXPECT_EQ(foundTokens(), (std::vector<std::string>{"p200", "p201", "p202"}));
}

TEST_F(UserSearchTest, LeavingTheSearchTabEndsTheSearchAndItsReplies) {
    // Left at once, or while the filter panel flies away before the request goes out.
    for (const float before : {0.f, 0.15f}) {
        SCOPED_TRACE(before);
        search->onApply();
        run(before);
        friends->menuBarItemCall(FriendsLayer::kFriendsTab);
        run(1);
        EXPECT_TRUE(searches().empty());  // the delayed request of the search left behind never went out
        friends->menuBarItemCall(FriendsLayer::kSearchTab);
    }
    // A page of a search left after it went out neither joins the results nor draws over the Friends grid.
    pages = {foundPage(0, 3)};
    search->onApply();
    sendPage();
    friends->menuBarItemCall(FriendsLayer::kFriendsTab);
    run(0.5f);
    EXPECT_TRUE(search->searchResults().empty());
    EXPECT_TRUE(friends->shownUsers().empty());
    friends->menuBarItemCall(FriendsLayer::kSearchTab);
    ASSERT_EQ(friends->searchLayer(), search);  // one panel for the screen's life, on the screen's scene file
    EXPECT_TRUE(search->isFilterPanelOpen());
    EXPECT_TRUE(friends->searchPanel()->isVisible());
    EXPECT_TRUE(friends->scrollView()->innerContainer()->children().empty());
}

TEST_F(UserSearchTest, AMissingPlaceAsksForOneAndSendsNothing) {
    struct Case {
        const char* what;
        std::function<void(UserSearchLayer&)> set;
        const char* message;
    };
    const Case cases[] = {
        {"the map chosen, no place picked", [](UserSearchLayer& s) { s.chooseMapSource(); },
         "Please choose a location from map"},
        {"within kilometres of an unknown own place",
         [](UserSearchLayer& s) {
             s.getUserCurrentLocation("", "", "", "");
             s.distanceSlider()->setPercent(50);
             s.onDistanceEvent(s.distanceSlider(), eng::SliderEvent::PercentChanged);
         },
         "Please allow location permission to use this feature."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The filters live as long as the screen: each case on a screen of its own.
        friends->removeLayer(nullptr);
        friends = FriendsLayer::create(FriendsLayer::kFromLobby, FriendsLayer::kSearchTab);
        running()->addChild(friends, 10);
        search = friends->searchLayer();
        c.set(*search);
        search->onApply();
        run(1);
        EXPECT_TRUE(searches().empty());
        ASSERT_TRUE(popup());
        EXPECT_EQ(popup()->messageText(), c.message);
        popup()->removeFromParent();
    }
}

TEST_F(UserSearchTest, TheDistanceSliderSetsTheRange) {
    struct Case {
        int percent;
        eng::SliderEvent event;
        const char* label;
        const char* value;
        int mode;
        int percentAfter;
    };
    using E = eng::SliderEvent;
    const Case cases[] = {
        {0, E::PercentChanged, "Up to 2 kilometers away", "2", UserSearchLayer::kWithin, 0},
        {500, E::PercentChanged, "Up to 500 kilometers away", "500", UserSearchLayer::kWithin, 500},
        {530, E::Released, "Whole Country (Norway)", "75", UserSearchLayer::kWholeCountry, 540},
        {600, E::Released, "Anywhere", "100", UserSearchLayer::kAnywhere, 719},
        {300, E::PercentChanged, "Up to 300 kilometers away", "300", UserSearchLayer::kWithin, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        eng::Slider* slider = search->distanceSlider();
        slider->setPercent(c.percent);
        search->onDistanceEvent(slider, c.event);
        EXPECT_EQ(search->distanceText(), c.label);
        EXPECT_EQ(search->distanceValue(), c.value);
        EXPECT_EQ(search->distanceMode(), c.mode);
        EXPECT_EQ(slider->percent(), c.percentAfter);
    }
}

TEST_F(UserSearchTest, AgeThumbsTakeTouchesOnlyWhileTheFiltersShow) {
    auto drag = [this](eng::Node* thumb, float by) {
        auto& director = eng::Director::get();
        const eng::Vec2 from = thumb->worldBox().center();
        director.touchBegan(0, director.designToWindow(from));
        director.touchMoved(0, director.designToWindow({from.x + by / 2, from.y}));
        director.touchMoved(0, director.designToWindow({from.x + by, from.y}));
        director.touchEnded(0, director.designToWindow({from.x + by, from.y}));
        stage.frames();
    };
    drag(search->lowerAgeThumb(), 200);
    EXPECT_NE(search->minAge(), "18");
    const std::string shown = search->minAge();

    search->toggleFilterPanel();
    run(0.5f);
    ASSERT_FALSE(search->isFilterPanelOpen());
    drag(search->lowerAgeThumb(), 200);
    EXPECT_EQ(search->minAge(), shown);

    search->toggleFilterPanel();
    run(0.5f);
    friends->setVisible(false);  // another screen over the app
    drag(search->upperAgeThumb(), -200);
    EXPECT_EQ(search->maxAge(), "55+");
}

// The sort popup stands on the filter panel: closing the panel closes it, one opened during the panel's flight too,
// for its dim would otherwise hold every touch over a panel shrunk to nothing.
TEST_F(UserSearchTest, TheSortPopupGoesWithTheFilterPanel) {
    eng::Node* sort = search->filterPanel()->childByName("nearByPanel");
    ASSERT_TRUE(sort);
    for (const float openedAfter : {-1.f, 0.1f}) {
        SCOPED_TRACE(openedAfter < 0 ? "opened before the panel closes" : "opened while it flies away");
        if (openedAfter < 0) search->openSortPopup();
        search->toggleFilterPanel();
        if (openedAfter >= 0) {
            run(openedAfter);
            search->openSortPopup();
        }
        run(0.5f);
        ASSERT_FALSE(search->isFilterPanelOpen());
        EXPECT_FALSE(sort->isVisible());
        for (const auto& child : sort->children())
            EXPECT_EQ(dynamic_cast<DisableLayer*>(child.get()), nullptr) << "its dim stays";
        search->toggleFilterPanel();
        run(0.5f);
        ASSERT_TRUE(search->isFilterPanelOpen());
    }
}

TEST_F(UserSearchTest, TheFilterPanelOpenedWhileAPageIsAwaitedStaysOverTheResults) {
    // The filter button opens the panel again while page 1 is on its way, and page 2 goes out after it came;
    // or the button is tapped while page 2 waits to go out.
    for (const float before : {0.f, 0.1f}) {
        SCOPED_TRACE(before);
        pages = {foundPage(0, 3)};
        const std::size_t sent = searches().size();
        search->onApply();
        sendPage();
        run(before);
        search->toggleFilterPanel();
        run(1);
        EXPECT_EQ(searches().size(), sent + 2);  // page 2 went out all the same
        EXPECT_TRUE(search->isFilterPanelOpen());
        EXPECT_EQ(friends->searchPanel()->scale(), 1.f);
        // The results under the panel take no touch, and a tap on a card opens nothing.
        EXPECT_FALSE(search->resultView()->isTouchEnabled());
        // Closed by the button, they take touches again.
        search->toggleFilterPanel();
        run(0.5f);
        EXPECT_FALSE(search->isFilterPanelOpen());
        EXPECT_TRUE(search->resultView()->isTouchEnabled());
    }
}

TEST_F(UserSearchTest, ADevicePlaceIsSentWithTheStoredHideFlags) {
    struct Case {
        const char* type;
        bool sent;
    };
    for (const Case c : {Case{"current", true}, Case{"Current", true}, Case{"", true}, Case{"static", false}}) {
        SCOPED_TRACE(c.type);
        ApiFunctions::updateUserDetails(c.type, "location_type", ApiFunctions::kTextMember);
        const std::size_t before = server->sentWith("updateUserDetails").size();
        search->getUserCurrentLocation("Sweden", "Stockholm", "18.07", "59.33");
        run(0.2f);
        EXPECT_EQ(search->currentPlaceText(), "Stockholm, Sweden");
        const auto sent = server->sentWith("updateUserDetails");
        ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0));
        if (!c.sent) continue;
        EXPECT_EQ(sent.back().form.at("hide_location"), "Yes");
        EXPECT_EQ(sent.back().form.at("hide_distance"), "No");
        EXPECT_EQ(sent.back().form.at("city"), "Stockholm");
    }
}

TEST_F(UserSearchTest, OkOnThePermissionPromptWaitsForTheDevice) {
    host.locationPermission = 1;
    search->showPopupEnterLocation(UserSearchLayer::kAskPermission);
    search->onClickPermissionPopup(nullptr);
    EXPECT_FALSE(search->locationPopup());
    EXPECT_TRUE(search->locationWait().waiting());
    EXPECT_EQ(host.locationRequests, 1);
    search->denyLocationCall();
    EXPECT_FALSE(search->locationWait().waiting());

    // A place the host reported before is taken at once.
    Common::selfUserCountry = "Sweden";
    Common::selfUserCity = "Stockholm";
    search->onClickPermissionPopup(nullptr);
    EXPECT_FALSE(search->locationWait().waiting());
    EXPECT_EQ(host.locationRequests, 1);
}

// The prompt stands on the scene: once the search has closed under it, its buttons only close it.
TEST_F(UserSearchTest, ThePermissionPromptOutlivingTheSearchOnlyClosesItself) {
    host.locationPermission = 1;
    search->showPopupEnterLocation(UserSearchLayer::kAskPermission);
    CustomPopUpLayer* prompt = popup();
    ASSERT_TRUE(prompt);
    friends->removeFromParent();
    stage.frames(2);
    stage.tap(prompt->find<eng::Node>("Canvas/MessagePopups/ExitPopup/yesBtn"));
    stage.frames(2);
    EXPECT_FALSE(popup());
    EXPECT_EQ(host.locationRequests, 0);
}

TEST_F(UserSearchTest, ASpriteNamedBgClosesTheSortPopupOnlyWhenTouchedItself) {
    auto* bg = eng::Sprite::create("search_Scereen/dot.png");
    ASSERT_TRUE(bg);
    bg->setName("bg");
    bg->setPosition(100, 100);
    running()->addChild(bg, 20);
    search->addSpriteTouchEvents(bg);
    search->sortPopup()->setVisible(true);  // without its dim layer, which closes it on any tap
    stage.tap(eng::Vec2{1800, 900});        // far from the sprite: the popup stays
    EXPECT_TRUE(search->sortPopup()->isVisible());
    stage.tap(bg);
    EXPECT_FALSE(search->sortPopup()->isVisible());
}

}  // namespace
}  // namespace apptest
