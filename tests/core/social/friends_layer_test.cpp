#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/common/Utf8Text.h"
#include "core/social/FriendsLayer.h"
#include "core/social/UserCardGrid.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

/// A success carrying count users named from first on; "result" left out when count is negative.
std::string page(int first, int count, const std::string& title = "") {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        rows += fmt::format(
            R"({}{{"name":"User {}","user_token":"u{}","is_online":"1","hide_dob":"0","profile_image":"{}p{}.png"}})",
            i ? "," : "", first + i, first + i, kGame, first + i);
    }
    if (count < 0) return R"({"status":1,"statusCode":200,"message":"","messageTitle":""})";
    return fmt::format(R"({{"status":1,"statusCode":200,"message":"Nobody yet","messageTitle":"{}","result":[{}]}})",
                       title, rows);
}

constexpr const char* kRefused = R"({"status":0,"statusCode":400,"message":"Try later","messageTitle":"Error"})";

class FriendsLayerTest : public AppTest {
protected:
    FriendsLayerTest() {
        setAddresses();
        // Each list answers from its own queue; an empty queue answers an empty page.
        server->onPurpose("getUsersList", [this](const Sent& sent) {
            auto& queue = pages[sent.form.at("list_type")];
            std::string body = page(0, 0);
            if (!queue.empty()) {
                body = queue.front();
                queue.erase(queue.begin());
            }
            return reply(200, body);
        });
    }
    void open(int tab) {
        screen = FriendsLayer::create(FriendsLayer::kFromLobby, tab);
        running()->addChild(screen, 10);
        run(0.5f);
    }
    /// The pages asked for of one list, in order.
    std::vector<std::string> asked(const std::string& list) {
        std::vector<std::string> out;
        for (const Sent& s : server->sentWith("getUsersList"))
            if (s.form.at("list_type") == list) out.push_back(s.form.at("page_index"));
        return out;
    }
    void scrollToBottom() {
        screen->friendScrollListner();  // not at the bottom: nothing
        auto* view = dynamic_cast<eng::ScrollView*>(findView(screen));
        ASSERT_TRUE(view);
        view->jumpToPercentVertical(100);
        screen->friendScrollListner();
        run(0.5f);
    }
    static eng::Node* findView(eng::Node* node) {
        for (const auto& child : node->children())
            if (dynamic_cast<eng::ScrollView*>(child.get())) return child.get();
        return nullptr;
    }
    std::vector<std::string> tokens() {
        std::vector<std::string> out;
        for (const auto& user : screen->shownUsers()) out.push_back(user.getuserToken());
        return out;
    }
    /// The texts of the labels drawn in the grid.
    std::vector<std::string> gridTexts() {
        std::vector<std::string> out;
        auto* view = dynamic_cast<eng::ScrollView*>(findView(screen));
        for (const auto& child : view->innerContainer()->children())
            if (auto* label = dynamic_cast<eng::Label*>(child.get())) out.push_back(label->text());
        return out;
    }

    std::map<std::string, std::vector<std::string>> pages;
    FriendsLayer* screen = nullptr;
};

TEST_F(FriendsLayerTest, FriendsPageOnAtTheBottomUntilAShortOrEmptyPage) {
    pages["friend_list"] = {page(0, 20), page(20, 20)};
    open(FriendsLayer::kFriendsTab);
    // Page 2 goes out at once after page 1.
    EXPECT_EQ(asked("friend_list"), (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(tokens().size(), 40u);
    EXPECT_EQ(tokens()[20], "u20");

    // A repeated page 2 is dropped.
    screen->onGetUserFriendRequestCompleted(2, page(20, 20));
    EXPECT_EQ(tokens().size(), 40u);

    pages["friend_list"] = {page(40, 0)};
    scrollToBottom();
    EXPECT_EQ(asked("friend_list"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(tokens().size(), 40u);
    scrollToBottom();  // the empty page ended the list
    EXPECT_EQ(asked("friend_list").size(), 3u);
}

TEST_F(FriendsLayerTest, AShortListEndsWithoutAnotherRequest) {
    pages["friend_list"] = {page(0, 20), page(20, 5)};
    open(FriendsLayer::kFriendsTab);
    EXPECT_EQ(tokens().size(), 25u);
    scrollToBottom();
    scrollToBottom();
    EXPECT_EQ(asked("friend_list"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(FriendsLayerTest, FriendsStayLoadedAndBookmarksReloadOnEveryChoice) {
    pages["friend_list"] = {page(0, 7)};
    pages["bookmark_list"] = {page(100, 3)};
    open(FriendsLayer::kFriendsTab);
    EXPECT_EQ(tokens().size(), 7u);

    screen->menuBarItemCall(FriendsLayer::kBookmarksTab);
    run(0.5f);
    EXPECT_EQ(tokens(), (std::vector<std::string>{"u100", "u101", "u102"}));
    const int firstChoice = screen->bookmarkChoice();

    screen->menuBarItemCall(FriendsLayer::kFriendsTab);
    run(0.5f);
    EXPECT_EQ(tokens().size(), 7u);
    EXPECT_EQ(asked("friend_list").size(), 2u);  // shown again without a request

    pages["bookmark_list"] = {page(200, 2)};
    screen->menuBarItemCall(FriendsLayer::kBookmarksTab);
    run(0.5f);
    EXPECT_EQ(asked("bookmark_list"), (std::vector<std::string>{"1", "2", "1", "2"}));
    EXPECT_EQ(tokens(), (std::vector<std::string>{"u200", "u201"}));
    // A late reply of the earlier choice joins nothing.
    screen->onGetUserBookMarkRequestCompleted(firstChoice, 2, page(300, 4));
    EXPECT_EQ(tokens().size(), 2u);

    // The tab shown already: nothing happens.
    screen->menuBarItemCall(FriendsLayer::kBookmarksTab);
    run(0.5f);
    EXPECT_EQ(asked("bookmark_list").size(), 4u);
}

TEST_F(FriendsLayerTest, RepliesWithoutAListKeepWhatCameBefore) {
    for (const std::string& body :
         {page(0, -1), std::string(R"({"status":1,"result":{}})"), std::string("not json"), std::string(kRefused)}) {
        pages["friend_list"] = {page(0, 4), body};
        open(FriendsLayer::kFriendsTab);
        EXPECT_EQ(tokens().size(), 4u) << body;
        screen->removeLayer(nullptr);
        run(0.1f);
    }
}

TEST_F(FriendsLayerTest, RecentIsAskedUntilAValidReplyAndThenRedrawnFromIt) {
    pages["recent_coplayers"] = {kRefused, page(0, 6, "Recent Co-Players List")};
    open(FriendsLayer::kRecentTab);
    EXPECT_TRUE(screen->recentReply().empty());
    screen->menuBarItemCall(FriendsLayer::kSearchTab);
    screen->menuBarItemCall(FriendsLayer::kRecentTab);
    run(0.5f);
    EXPECT_EQ(tokens().size(), 6u);
    const auto texts = gridTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Recently Played with 6 Players"), texts.end());

    screen->menuBarItemCall(FriendsLayer::kFriendsTab);
    screen->menuBarItemCall(FriendsLayer::kRecentTab);
    run(0.5f);
    EXPECT_EQ(asked("recent_coplayers").size(), 2u);
    EXPECT_EQ(tokens().size(), 6u);
}

TEST_F(FriendsLayerTest, AListRepliedForAnotherTabIsFilledButNotDrawn) {
    pages["friend_list"] = {page(0, 3)};
    open(FriendsLayer::kRecentTab);
    // Friends chosen, then Search before the reply is drawn.
    screen->menuBarItemCall(FriendsLayer::kFriendsTab);
    screen->menuBarItemCall(FriendsLayer::kSearchTab);
    run(0.5f);
    EXPECT_EQ(screen->friendList().size(), 3u);
    EXPECT_EQ(screen->currentList(), "search");
    auto* view = dynamic_cast<eng::ScrollView*>(findView(screen));
    EXPECT_TRUE(view->innerContainer()->children().empty());
}

TEST_F(FriendsLayerTest, CardPhotosStillOnTheirWayAreCancelledOnTabChangeAndClose) {
    eng::Http::get().setSynchronous(false);
    pages["friend_list"] = {page(0, 4)};
    screen = FriendsLayer::create(FriendsLayer::kFromLobby, FriendsLayer::kFriendsTab);
    running()->addChild(screen, 10);
    for (int i = 0; i < 30 && screen->shownUsers().empty(); ++i) {
        eng::Http::get().waitIdle();
        stage.frames(1);
    }
    stage.frames(2);
    ASSERT_EQ(screen->shownUsers().size(), 4u);
    EXPECT_FALSE(screen->pendingImageRequests().empty());
    screen->menuBarItemCall(FriendsLayer::kSearchTab);
    EXPECT_TRUE(screen->pendingImageRequests().empty());
}

TEST(UserCards, AgeNameAndPlaceLines) {
    struct Case {
        const char* dob;
        const char* hidden;
        bool shown;
    };
    for (const Case& c : {Case{"1990-05-01", "0", true}, Case{"0000-00-00", "0", false}, Case{"1990-05-01", "1", false},
                          Case{"", "0", false}, Case{"nonsense", "0", false}}) {
        FriendsInfo user;
        user.setuserDob(c.dob);
        user.setuserDistance(c.hidden);
        const int age = cardAge(user);
        EXPECT_EQ(age > 0, c.shown) << c.dob << " " << c.hidden;
        EXPECT_LE(age, 120);
    }
    struct Place {
        const char* city;
        const char* country;
        const char* line;
    };
    for (const Place& p :
         {Place{"Rome", "Italy", "Rome, Italy"}, Place{"San Francisco", "United States", "San Francisco, ..."},
          Place{"Rome", "", ""}, Place{"Reykjav\u00edk", "Iceland", "Reykjav\u00edk, Ice..."}}) {
        FriendsInfo user;
        user.setuserCity(p.city);
        user.setuserCountry(p.country);
        EXPECT_EQ(cardPlace(user), p.line) << p.city;
    }
    FriendsInfo user;
    user.setuserCity("a\u6771\u4eac\u90fd\u6e0b\u8c37\u533a");  // the 15-byte cut falls inside a character
    user.setuserCountry("Brazil");
    const std::string place = cardPlace(user);
    EXPECT_TRUE(utf8ToCodePoints(place).has_value()) << place;
    EXPECT_TRUE(place.ends_with("...")) << place;

    user.setuserName("Maximiliano\\'s Second Name");
    EXPECT_EQ(cardName(user), "Maximilian");  // the first ten characters
}

}  // namespace
}  // namespace apptest
