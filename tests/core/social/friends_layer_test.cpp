#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/common/Utf8Text.h"
#include "core/social/FriendsLayer.h"
#include "core/social/UserCardGrid.h"
#include "engine/io/Json.h"
#include "engine/scene/Scene.h"
#include "tests/support/Stage.h"

namespace {

/// A success carrying count users named from first on; "result" left out when count is negative.
std::string page(int first, int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        rows += fmt::format(R"({}{{"name":"User {}","user_token":"u{}","is_online":"1","hide_dob":"0"}})", i ? "," : "",
                            first + i, first + i);
    }
    if (count < 0) return R"({"status":1,"statusCode":200,"message":"","messageTitle":""})";
    return fmt::format(R"({{"status":1,"statusCode":200,"message":"","messageTitle":"","result":[{}]}})", rows);
}

std::vector<std::string> tokens(const FriendsLayer& screen) {
    std::vector<std::string> out;
    for (const auto& user : screen.shownUsers()) out.push_back(user.userToken);
    return out;
}

class FriendsLayerTest : public ::testing::Test {
protected:
    FriendsLayerTest() {
        screen = FriendsLayer::create(FriendsLayer::kFromLobby, FriendsLayer::kFriendsTab);
        stage.scene()->addChild(screen, 10);
    }
    Stage stage;
    FriendsLayer* screen = nullptr;
};

TEST_F(FriendsLayerTest, PagesJoinInOrderAndLateRepliesAreDropped) {
    const int friendsOpening = screen->generation();
    screen->onListPage(FriendsLayer::kFriendsTab, friendsOpening, 1, page(0, FriendsLayer::kPerPage));
    screen->onListPage(FriendsLayer::kFriendsTab, friendsOpening, 2, page(20, FriendsLayer::kPerPage));
    screen->onListPage(FriendsLayer::kFriendsTab, friendsOpening, 2, page(20, FriendsLayer::kPerPage));  // twice
    ASSERT_EQ(screen->shownUsers().size(), 40u);
    EXPECT_EQ(tokens(*screen)[20], "u20");

    // A Friends page arriving after the change to Bookmarks lands in neither list.
    screen->menuBarItemCall(FriendsLayer::kBookmarksTab);
    screen->onListPage(FriendsLayer::kFriendsTab, friendsOpening, 3, page(40, 5));
    screen->onListPage(FriendsLayer::kBookmarksTab, friendsOpening, 1, page(100, 3));
    EXPECT_TRUE(screen->shownUsers().empty());
    screen->onListPage(FriendsLayer::kBookmarksTab, screen->generation(), 1, page(200, 3));
    EXPECT_EQ(tokens(*screen), (std::vector<std::string>{"u200", "u201", "u202"}));

    // Reopening Friends starts again from page one.
    screen->menuBarItemCall(FriendsLayer::kFriendsTab);
    EXPECT_TRUE(screen->shownUsers().empty());
    screen->onListPage(FriendsLayer::kFriendsTab, screen->generation(), 2, page(20, 5));
    EXPECT_TRUE(screen->shownUsers().empty());
}

TEST_F(FriendsLayerTest, RepliesWithoutAListKeepWhatIsShown) {
    const int opening = screen->generation();
    screen->onListPage(FriendsLayer::kFriendsTab, opening, 1, page(0, 4));
    for (const std::string& body :
         {page(0, -1), std::string(R"({"status":1,"result":{}})"), std::string("not json"), std::string()}) {
        screen->onListPage(FriendsLayer::kFriendsTab, opening, 2, body);
        EXPECT_EQ(screen->shownUsers().size(), 4u) << body;
    }
    stage.frames(2);
}

TEST(UserCards, AgeAndPlaceLines) {
    struct Case {
        const char* dob;
        const char* hidden;
        bool shown;
    };
    for (const Case& c : {Case{"1990-05-01", "0", true}, Case{"0000-00-00", "0", false}, Case{"1990-05-01", "1", false},
                          Case{"", "0", false}, Case{"nonsense", "0", false}}) {
        FriendsInfo user;
        user.userDob = c.dob;
        user.userDistance = c.hidden;
        const int age = cardAge(user);
        EXPECT_EQ(age > 0, c.shown) << c.dob << " " << c.hidden;
        EXPECT_LE(age, 120);
    }
    FriendsInfo user;
    user.userCity = "a\u6771\u4eac\u90fd\u6e0b\u8c37\u533a";  // the 15-byte cut falls inside a character
    user.userCountry = "Brazil";
    const std::string place = cardPlace(user);
    EXPECT_TRUE(utf8ToCodePoints(place).has_value()) << place;
    EXPECT_EQ(place.find("\u533a"), std::string::npos);
    EXPECT_NE(place.find("Brazil"), std::string::npos);
}

}  // namespace
