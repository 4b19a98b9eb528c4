/*
 * Drives FriendsLayer and its card grid against a scripted server and checks the requests sent,
 * the users kept and the nodes drawn. A test fills the queues in pages, opens the screen on a tab
 * and runs the stage; each getUsersList request takes the next body from the queue of its
 * list_type. The queues are read when a request arrives, so a test has to fill them before the
 * step that sends it, and can refill them midway. Later tests skip the server and draw made-up
 * users straight into a bare scroll view, and the last one calls the card text functions alone.
 */
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/Utf8Text.h"
#include "core/social/FriendsLayer.h"
#include "core/social/UserCardGrid.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

/// A success carrying count users named from first on; "result" left out when count is negative.
std::string page(int first, int count, const std::string& title = "") {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        // Doubled braces are how fmt writes a literal brace, so the single pairs are the slots.
        // The token is "u" plus the running number: page(20, 5) gives u20 to u24, which lets a
        // test tell from the tokens which page a user came on.
        rows += fmt::format(
            R"({}{{"name":"User {}","user_token":"u{}","is_online":"1","hide_dob":"0","profile_image":"{}p{}.png"}})",
            i ? "," : "", first + i, first + i, kGame, first + i);
    }
    // A negative count skips the loop above and ends here, so the reply is a success with no
    // "result" key at all. A count of 0 goes on to the next line and gives an empty array, which
    // the screen treats as the end of a list.
    if (count < 0) return R"({"status":1,"statusCode":200,"message":"","messageTitle":""})";
    return fmt::format(R"({{"status":1,"statusCode":200,"message":"Nobody yet","messageTitle":"{}","result":[{}]}})",
                       title, rows);
}

// The refusal is in the body only: the handler below sends it with HTTP status 200 like every
// other page, so the screen has to read "status" to notice it.
constexpr const char* kRefused = R"({"status":0,"statusCode":400,"message":"Try later","messageTitle":"Error"})";

class FriendsLayerTest : public AppTest {
protected:
    FriendsLayerTest() {
        setAddresses();
        // Each list answers from its own queue; an empty queue answers an empty page.
        server->onPurpose("getUsersList", [this](const Sent& sent) {
            // Indexing creates an empty queue for a list no test has filled. The reference
            // matters: the erase below has to shorten the shared queue, or each request would get
            // the first page again.
            auto& queue = pages[sent.form.at("list_type")];
            // The fallback is a valid empty page, not an error, so a test that queues one page
            // needs no second entry for the page 2 request that follows it.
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
        // Half a second of stage time lets the first replies arrive and the grid be drawn, so
        // tests can look at the results straight after open().
        run(0.5f);
    }
    /// The pages asked for of one list, in order.
    std::vector<std::string> asked(const std::string& list) {
        std::vector<std::string> out;
        // Reads the server's log of all requests since the test began. It is not reset by closing
        // a screen or changing tabs, so the expected lists in the tests are cumulative.
        for (const Sent& s : server->sentWith("getUsersList"))
            if (s.form.at("list_type") == list) out.push_back(s.form.at("page_index"));
        return out;
    }
    void scrollToBottom() {
        screen->friendScrollListner();  // not at the bottom: nothing
        auto* view = screen->scrollView();
        // An ASSERT in a helper leaves only the helper; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(view);
        view->jumpToPercentVertical(100);
        screen->friendScrollListner();
        run(0.5f);
    }
    std::vector<std::string> tokens() {
        std::vector<std::string> out;
        for (const auto& user : screen->shownUsers()) out.push_back(user.getuserToken());
        return out;
    }
    /// The texts of the labels drawn in the grid.
    std::vector<std::string> gridTexts() {
        std::vector<std::string> out;
        auto* view = screen->scrollView();
        // Looks only at direct children of the container. The name and place labels are children
        // of the cards and are therefore not in the result, while a hidden label of the grid
        // itself is.
        for (const auto& child : view->innerContainer()->children())
            if (auto* label = dynamic_cast<eng::Label*>(child.get())) out.push_back(label->text());
        return out;
    }

    // Bodies still to be served, keyed by list_type, with the next one at the front. Assigning a
    // new vector throws away whatever was left.
    std::map<std::string, std::vector<std::string>> pages;
    // The screen opened last. Tests that open several in a loop remove the old one first, and the
    // pointer is not to be used again until the next open() replaces it.
    FriendsLayer* screen = nullptr;
};

TEST_F(FriendsLayerTest, FriendsPageOnAtTheBottomUntilAShortOrEmptyPage) {
    // Two pages of 20 are full pages, so the list is still open after both and a scroll to the
    // bottom may ask for page 3.
    pages["friend_list"] = {page(0, 20), page(20, 20)};
    open(FriendsLayer::kFriendsTab);
    // Page 2 goes out at once after page 1.
    EXPECT_EQ(asked("friend_list"), (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(tokens().size(), 40u);
    // Index 20 is the first user of page 2, so this shows that page 2 was appended behind page 1
    // in order. The ASSERT before it keeps the index in range.
    EXPECT_EQ(tokens()[20], "u20");

    pages["friend_list"] = {page(40, 0)};
    scrollToBottom();
    EXPECT_EQ(asked("friend_list"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(tokens().size(), 40u);
    scrollToBottom();  // the empty page ended the list
    EXPECT_EQ(asked("friend_list").size(), 3u);
}

// The table stops an open overlay's actions when it slides it away for the own turn, and again when it brings it
// back: a grid redrawn meanwhile is still drawn and takes touches once its cards have settled.
TEST_F(FriendsLayerTest, AGridRedrawnWhileTheTableStopsTheScreensActionsIsDrawnAndTakesTouchesAgain) {
    pages["friend_list"] = {page(0, 5)};
    open(FriendsLayer::kFriendsTab);
    screen->showUserFriendList();
    // Thirty frames of 1/60 make half a second. Stopping after every frame means that an action
    // run on the screen itself would never get further than one frame, so drawing and enabling the
    // grid must not hang on one.
    for (int frame = 0; frame < 30; ++frame) {
        run(1.0f / 60);
        screen->stopActions();
    }
    EXPECT_FALSE(screen->scrollView()->innerContainer()->children().empty());
    EXPECT_TRUE(screen->scrollView()->isEnabled());
    EXPECT_TRUE(screen->scrollView()->isTouchEnabled());
}

TEST_F(FriendsLayerTest, AShortListEndsWithoutAnotherRequest) {
    // Page 2 holds 5 users, fewer than the 20 of a full page, and that alone ends the list:
    // neither of the two scrolls below may send page 3.
    pages["friend_list"] = {page(0, 20), page(20, 5)};
    open(FriendsLayer::kFriendsTab);
    EXPECT_EQ(tokens().size(), 25u);
    scrollToBottom();
    scrollToBottom();
    EXPECT_EQ(asked("friend_list"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(FriendsLayerTest, FriendsStayLoadedAndBookmarksReloadOnEveryChoice) {
    // Even a page 1 of 7 users is followed by a request for page 2, which gets the empty fallback.
    // That is why two friend requests are expected further down although only one page is queued.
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

    // The page asked for by one choice arrives after the next choice: it joins nothing.
    pages["bookmark_list"] = {page(300, 4), page(200, 2)};
    screen->menuBarItemCall(FriendsLayer::kBookmarksTab);
    screen->menuBarItemCall(FriendsLayer::kFriendsTab);
    screen->menuBarItemCall(FriendsLayer::kBookmarksTab);
    run(0.5f);
    // Two more choices of Bookmarks raise the counter by two; the choice of Friends between them
    // does not count.
    EXPECT_EQ(screen->bookmarkChoice(), firstChoice + 2);
    // Traced by choice: the first asked for 1 and 2. The second asked for 1 and got the four users
    // from u300, but was out of date by then, so no page 2 followed. The third asked for 1, got
    // u200 and u201, and went on to 2.
    EXPECT_EQ(asked("bookmark_list"), (std::vector<std::string>{"1", "2", "1", "1", "2"}));
    EXPECT_EQ(tokens(), (std::vector<std::string>{"u200", "u201"}));

    // The tab shown already: nothing happens.
    screen->menuBarItemCall(FriendsLayer::kBookmarksTab);
    run(0.5f);
    EXPECT_EQ(asked("bookmark_list").size(), 5u);
}

TEST_F(FriendsLayerTest, RepliesWithoutAListKeepWhatCameBefore) {
    // Four ways for page 2 to bring no list: the key missing, an object in place of the array,
    // text that is not JSON, and a refusal. In each case the four users of page 1 have to stay.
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
    // The first request is refused, so coming back to the tab asks once more and gets the six
    // users. After that the list counts as loaded, and the total stays at two requests however
    // often the tab is chosen.
    pages["recent_coplayers"] = {kRefused, page(0, 6, "Recent Co-Players List")};
    open(FriendsLayer::kRecentTab);
    EXPECT_FALSE(screen->hasRecentList());
    screen->menuBarItemCall(FriendsLayer::kSearchTab);
    screen->menuBarItemCall(FriendsLayer::kRecentTab);
    run(0.5f);
    EXPECT_EQ(tokens().size(), 6u);
    const auto texts = gridTexts();
    // The count in the heading is taken from the list, here six. Only the text is checked, as
    // gridTexts() does not look at visibility.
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
    // No frame runs between the two choices, so the friends' reply is handled with Search already
    // current. The users go into the friend list for later, but the grid must stay empty.
    screen->menuBarItemCall(FriendsLayer::kSearchTab);
    run(0.5f);
    EXPECT_EQ(screen->friendList().size(), 3u);
    EXPECT_EQ(screen->currentList(), "search");
    auto* view = screen->scrollView();
    EXPECT_TRUE(view->innerContainer()->children().empty());
}

TEST_F(FriendsLayerTest, CardPhotosStillOnTheirWayAreCancelledOnTabChangeAndClose) {
    // With asynchronous requests the photos can still be on their way when the tab changes. The
    // stage is stepped frame by frame instead of through open(), which would run it for half a
    // second.
    eng::Http::get().setSynchronous(false);
    pages["friend_list"] = {page(0, 4)};
    screen = FriendsLayer::create(FriendsLayer::kFromLobby, FriendsLayer::kFriendsTab);
    running()->addChild(screen, 10);
    // Each round lets the outstanding requests finish and then gives the stage one frame to take
    // the reply in. The limit of 30 keeps a list that never comes from hanging the test; the
    // ASSERT below then reports it.
    for (int i = 0; i < 30 && screen->shownUsers().empty(); ++i) {
        eng::Http::get().waitIdle();
        stage.frames(1);
    }
    stage.frames(2);
    ASSERT_EQ(screen->shownUsers().size(), 4u);
    // Checked before the tab change, since otherwise the empty list at the end would prove
    // nothing.
    EXPECT_FALSE(screen->pendingImageRequests().empty());
    screen->menuBarItemCall(FriendsLayer::kSearchTab);
    EXPECT_TRUE(screen->pendingImageRequests().empty());
}

TEST_F(FriendsLayerTest, TheScreenStandsOnItsSceneFileWithTheTabsInThePlaceholdersPlaces) {
    open(FriendsLayer::kSearchTab);
    eng::Node* root = screen->sceneRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "Canvas");
    EXPECT_EQ(root->parent(), screen);
    EXPECT_EQ(screen->resultPanel()->name(), "ResultPanel");
    EXPECT_EQ(screen->scrollView()->parent(), screen->resultPanel());
    // The search works on the same scene file: its filter panel and its results are the screen's.
    ASSERT_TRUE(screen->searchLayer());
    EXPECT_EQ(screen->searchLayer()->resultView(), screen->scrollView());
    EXPECT_EQ(screen->searchLayer()->filterPanel(), screen->searchPanel());
    EXPECT_EQ(screen->searchLayer()->parent(), screen);
    EXPECT_TRUE(asked("friend_list").empty());

    eng::Node* topBar = root->findPath("SearchOption/topBar");
    ASSERT_TRUE(topBar);
    // Pairs each tab with the node in the scene file that marks its place. The placeholder is
    // hidden and the real menu item takes over its x position.
    const struct {
        int tab;
        const char* placeholder;
        const char* text;
    } tabs[] = {{FriendsLayer::kSearchTab, "lblSearch", "Search"},
                {FriendsLayer::kBookmarksTab, "lblBookmarks", "Bookmarks"},
                {FriendsLayer::kFriendsTab, "lblFriends", "Friends"},
                {FriendsLayer::kRecentTab, "lblRecent", "Recent"}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.text);
        eng::MenuItemLabel* item = screen->tabItem(t.tab);
        ASSERT_TRUE(item);
        eng::Node* placeholder = topBar->childByName(t.placeholder);
        ASSERT_TRUE(placeholder);
        EXPECT_FALSE(placeholder->isVisible());
        EXPECT_EQ(item->parent()->parent(), topBar);  // one menu on the bar
        EXPECT_FLOAT_EQ(item->position().x, placeholder->position().x);
        EXPECT_EQ(item->label()->text(), t.text);
        EXPECT_EQ(item->tag(), t.tab);
        // The chosen item is told apart by size and opacity: 1 and 200 against 0.75 and 150 for
        // the other three.
        const bool chosen = t.tab == FriendsLayer::kSearchTab;
        EXPECT_FLOAT_EQ(item->scale(), chosen ? 1.f : 0.75f);
        EXPECT_EQ(item->opacity(), chosen ? 200 : 150);
    }

    // A list tab: its item is chosen, the underline under it, the filters and their button away.
    screen->menuBarItemCall(FriendsLayer::kFriendsTab);
    run(0.5f);
    EXPECT_FLOAT_EQ(screen->tabItem(FriendsLayer::kFriendsTab)->scale(), 1.f);
    EXPECT_FLOAT_EQ(screen->tabItem(FriendsLayer::kSearchTab)->scale(), 0.75f);
    EXPECT_FLOAT_EQ(screen->selectLine()->position().x, screen->tabItem(FriendsLayer::kFriendsTab)->position().x);
    EXPECT_FALSE(screen->searchPanel()->isVisible());
    EXPECT_FALSE(topBar->childByName("btnFilter")->isVisible());
    EXPECT_FALSE(screen->searchLayer()->searchBox()->isVisible());

    screen->menuBarItemCall(FriendsLayer::kSearchTab);
    EXPECT_TRUE(screen->searchPanel()->isVisible());
    EXPECT_TRUE(topBar->childByName("btnFilter")->isVisible());
    EXPECT_TRUE(screen->searchLayer()->searchBox()->isVisible());
    // Under Search the underline stands 50 to the right of the item, while under Friends it is
    // exactly at the item's x.
    EXPECT_FLOAT_EQ(screen->selectLine()->position().x, screen->tabItem(FriendsLayer::kSearchTab)->position().x + 50);
}

TEST_F(FriendsLayerTest, ANarrowScreenShrinksTheSceneFileAndGivesTheGridTheHeightFreed) {
    const eng::Size window = eng::Director::get().windowSize();
    // What a window width should lead to: the scale of the scene root and the height the grid
    // gains from the shrinking.
    struct Case {
        float width;
        float scale;
        float growth;
    };
    // 1920 wide: 1920 / 1920 + 0.1 is more than 1, so no shrinking; 1440 wide: 1440 / 1920 + 0.1.
    for (const Case& c : {Case{2400, 1, 0}, Case{1920, 1, 0}, Case{1440, 0.85f, 100}}) {
        SCOPED_TRACE(c.width);
        eng::Director::get().setWindowSize({c.width, 1080});
        open(FriendsLayer::kSearchTab);
        eng::Node* root = screen->sceneRoot();
        EXPECT_NEAR(root->scale(), c.scale, 1e-4);
        EXPECT_FLOAT_EQ(screen->scrollView()->contentSize().height, 940 + c.growth);
        // The grid grows from its middle. At 1440 wide the growth is 100, so the height is 940 +
        // 100 = 1040 and y drops from 10 to -40.
        EXPECT_FLOAT_EQ(screen->scrollView()->position().y, 10 - c.growth / 2);
        // Centred on the screen, lifted by half the growth.
        EXPECT_NEAR(root->position().x, (c.width - 1920 * c.scale) / 2, 0.01);
        EXPECT_NEAR(root->position().y, (1080 - 1080 * c.scale) / 2 + c.growth / 2, 0.01);
        screen->removeLayer(nullptr);
        run(0.1f);
    }
    // The director is shared by the whole process, so the size is put back for the tests that
    // follow.
    eng::Director::get().setWindowSize(window);
}

TEST_F(FriendsLayerTest, TheTabAskedForAtCreationShowsAndOnlyAListTabAsksTheServer) {
    struct Case {
        int tab;
        int shown;
        const char* list;  // the list asked for, or none
    };
    for (const Case& c :
         {Case{0, FriendsLayer::kSearchTab, nullptr}, Case{1, FriendsLayer::kSearchTab, nullptr},
          Case{5, FriendsLayer::kSearchTab, nullptr}, Case{2, FriendsLayer::kBookmarksTab, "bookmark_list"},
          Case{3, FriendsLayer::kFriendsTab, "friend_list"}, Case{4, FriendsLayer::kRecentTab, "recent_coplayers"}}) {
        SCOPED_TRACE(c.tab);
        // The request log grows over the cases, so the number so far marks where this case starts:
        // sent[before] is its first request. A list tab may send more than one, hence "greater
        // than" and not an exact count.
        const std::size_t before = server->sentWith("getUsersList").size();
        open(c.tab);
        EXPECT_EQ(screen->currentTab(), c.shown);
        EXPECT_EQ(screen->searchPanel()->isVisible(), c.shown == FriendsLayer::kSearchTab);
        const auto sent = server->sentWith("getUsersList");
        if (c.list) {
            ASSERT_GT(sent.size(), before);
            EXPECT_EQ(sent[before].form.at("list_type"), c.list);
        } else {
            EXPECT_EQ(sent.size(), before);
        }
        screen->removeLayer(nullptr);
        run(0.1f);
    }
}

TEST_F(FriendsLayerTest, RecentKeepsNoSearchPagingBehindIt) {
    auto& search = pages["search_user_list"];
    // A third full page is left in the queue on purpose: the search could go on from where it
    // stopped, so nothing but the tab change keeps page 3 from being asked for.
    search = {page(500, 20), page(520, 20), page(540, 20)};
    open(FriendsLayer::kSearchTab);
    UserSearchLayer* panel = screen->searchLayer();
    panel->onApply();
    run(1);
    ASSERT_EQ(asked("search_user_list"), (std::vector<std::string>{"1", "2"}));
    screen->menuBarItemCall(FriendsLayer::kRecentTab);
    run(0.5f);
    scrollToBottom();                                 // through the listener the view holds now
    EXPECT_EQ(asked("search_user_list").size(), 2u);  // no third page of the search left behind
    // Cards are named by user token and the search users are u500 and up, so the prefix "u5" gives
    // them away. Recent itself has no queued page and draws no cards that could be mistaken for
    // them.
    for (const auto& child : screen->scrollView()->innerContainer()->children())
        EXPECT_NE(child->name().rfind("u5", 0), 0u) << "a search card on Recent: " << child->name();
}

/// The cards a grid holds, in their order.
std::vector<eng::Button*> cardsOf(eng::ScrollView* view) {
    std::vector<eng::Button*> cards;
    for (const auto& child : view->innerContainer()->children())
        if (auto* card = dynamic_cast<eng::Button*>(child.get())) cards.push_back(card);
    return cards;
}

// Names have three words so that the cut to the first name can be seen. Birth date, city and
// country stay unset, and tests fill them in where they matter.
std::vector<FriendsInfo> users(int count, bool online = false) {
    std::vector<FriendsInfo> out(count);
    for (int i = 0; i < count; ++i) {
        out[i].setuserName(fmt::format("Name{} Second Third", i));
        out[i].setuserToken(fmt::format("t{}", i));
        out[i].setuserIsOnline(online ? "1" : "0");
    }
    return out;
}

TEST_F(FriendsLayerTest, CardsStandFourToARowFromTheTopWithTheSpinnerBelowAFullPage) {
    auto* view = eng::ScrollView::create({1840, 940});
    running()->addChild(view);
    auto* sample = eng::Sprite::create(CardArt::kCard);
    ASSERT_TRUE(sample);
    // The card size is read from the picture, so the expected positions follow the artwork if it
    // changes.
    const eng::Size card = sample->contentSize();
    // Four cards with three gaps of 20 between them, centred in the width of 1840.
    const float left = (1840 - 4 * card.width - 60) / 2;
    struct Case {
        int count;
        bool more;
    };
    // All cases draw into the same view, so the count check below also shows that a redraw
    // replaces the earlier cards instead of adding to them.
    for (const Case& c : {Case{1, false}, Case{4, false}, Case{5, false}, Case{19, false}, Case{20, true}}) {
        SCOPED_TRACE(c.count);
        drawUserCards(view, users(c.count), "", c.more, 0, [](eng::Node*) {});
        // The rows and 100 below them; a grid lower than the view starts at the view's top all the same.
        const int rows = (c.count + 3) / 4;
        const float inner = std::max(940.f, rows * (card.height + 10) + 100);
        EXPECT_FLOAT_EQ(view->innerContainerSize().height, inner);
        const auto cards = cardsOf(view);
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            const int row = i / 4, column = i % 4;
            EXPECT_EQ(cards[i]->tag(), i + 1);
            EXPECT_EQ(cards[i]->name(), fmt::format("t{}", i));
            EXPECT_FLOAT_EQ(cards[i]->position().x, left + card.width / 2 + column * (card.width + 20));
            // The y axis points up, so rows are counted down from the container's top edge. The
            // position is the card's centre, hence the extra half height.
            EXPECT_FLOAT_EQ(cards[i]->position().y, inner - row * (card.height + 10) - card.height / 2);
        }
        eng::Node* spinner = view->childByTag(CardArt::kSpinnerTag);
        EXPECT_EQ(spinner != nullptr, c.more);
        if (spinner) {
            EXPECT_LT(spinner->position().y, cards.back()->position().y - card.height / 2);
        }
    }
}

TEST_F(FriendsLayerTest, ACardShowsFirstNameAgePlaceAndTheOnlineDotBesideTheName) {
    auto* view = eng::ScrollView::create({1840, 940});
    running()->addChild(view);
    auto list = users(3, true);
    // Someone born on 1 January has had this year's birthday on any day of the year, so the age
    // for 2000 plus 2000 is the current year. In 2030 that is 30 + 2000 - 10 = 2020, and the card
    // shows 10 whenever the test runs.
    list[0].setuserDob(fmt::format("{}-01-01", Common::getUserAge("2000-01-01") + 2000 - 10));
    list[0].setuserCity("Rome");
    list[0].setuserCountry("Italy");
    list[1].setuserDob(list[0].getuserDob());
    // The same birth date as the first user, so only this flag can be the reason that the age is
    // missing from the second card.
    list[1].setuserDistance("1");
    list[2].setuserIsOnline("0");
    std::vector<std::string> opened;
    drawUserCards(view, list, "", false, 0, [&](eng::Node* card) { opened.push_back(card->name()); });
    const auto cards = cardsOf(view);
    ASSERT_EQ(cards.size(), 3u);
    auto texts = [](eng::Node* card) {
        std::vector<std::string> out;
        for (const auto& child : card->children())
            if (auto* label = dynamic_cast<eng::Label*>(child.get())) out.push_back(label->text());
        return out;
    };
    EXPECT_EQ(texts(cards[0]), (std::vector<std::string>{"Name0, 10", "Rome, Italy"}));
    EXPECT_EQ(texts(cards[1]), (std::vector<std::string>{"Name1", ""}));  // the age hidden
    auto dotOf = [](eng::Node* card) -> eng::Node* {
        for (const auto& child : card->children())
            if (child->describe().picture == CardArt::kOnlineDot) return child.get();
        return nullptr;
    };
    eng::Label* name = nullptr;
    // Keeps the first label found, which is the name; the place line comes after it.
    for (const auto& child : cards[0]->children())
        if (!name) name = dynamic_cast<eng::Label*>(child.get());
    ASSERT_TRUE(name);
    eng::Node* dot = dotOf(cards[0]);
    ASSERT_TRUE(dot);
    EXPECT_FLOAT_EQ(dot->position().y, name->position().y);
    // The name's position is its centre: half its width leads to its right edge, and the dot
    // stands one dot width beyond that.
    EXPECT_FLOAT_EQ(dot->position().x, name->position().x + name->contentSize().width / 2 + dot->contentSize().width)
        << name->text() << " " << name->contentSize().width;
    EXPECT_FALSE(dotOf(cards[2]));  // offline: no dot
    // A tap on the photo reaches the card: the photo in its clip takes none.
    stage.tap(cards[0]->toWorld({cards[0]->contentSize().width / 2, cards[0]->contentSize().height - 60}));
    EXPECT_EQ(opened, (std::vector<std::string>{"t0"}));
}

TEST_F(FriendsLayerTest, TheRecentGridHasRoomAboveAndItsCountUnderTheRightTitle) {
    auto* view = eng::ScrollView::create({1840, 940});
    running()->addChild(view);
    const float cardH = eng::Sprite::create(CardArt::kCard)->contentSize().height;
    // Six users make two rows; this is the height of the plain grid, before the room above is
    // added.
    const float h0 = 2 * (cardH + 10) + 100;
    for (const CardGrid kind : {CardGrid::Recent, CardGrid::RecentWithHeader}) {
        drawUserCards(
            view, users(6), "", true, 0, [](eng::Node*) {}, nullptr, kind);
        const bool header = kind == CardGrid::RecentWithHeader;
        eng::Label* title = nullptr;
        for (const auto& child : view->innerContainer()->children())
            if (auto* label = dynamic_cast<eng::Label*>(child.get())) title = label;
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text(), "Recently Played with 6 Players");
        EXPECT_EQ(title->isVisible(), header);
        // Without the heading the cards start 100 above the plain height, with it only 50 above,
        // so they sit 50 lower and leave space for the text. The label exists in both kinds and is
        // merely hidden in the first.
        const float top = header ? h0 + 50 : h0 + 100;
        EXPECT_FLOAT_EQ(cardsOf(view).front()->position().y, top - cardH / 2);
        EXPECT_FALSE(view->childByTag(CardArt::kSpinnerTag));  // never a spinner on Recent
    }
}

TEST(UserCards, AgeNameAndPlaceLines) {
    struct Case {
        const char* dob;
        const char* hidden;
        bool shown;
    };
    // An age that must not be shown comes back as 0 or less. The all-zero date is the case to
    // watch: taken literally it would give an age of some two thousand years, which the limit of
    // 120 rules out as well.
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
    // The line is cut after 15 bytes and "..." added. "San Francisco, " is exactly 15, so nothing
    // of the country is left; the accented letter takes two bytes, so "Ice" ends at byte 15. An
    // empty country empties the whole line, city included.
    for (const Place& p :
         {Place{"Rome", "Italy", "Rome, Italy"}, Place{"San Francisco", "United States", "San Francisco, ..."},
          Place{"Rome", "", ""}, Place{"Reykjav\u00edk", "Iceland", "Reykjav\u00edk, Ice..."}}) {
        FriendsInfo user;
        user.setuserCity(p.city);
        user.setuserCountry(p.country);
        EXPECT_EQ(cardPlace(user), p.line) << p.city;
    }
    FriendsInfo user;
    // One byte for the "a" and three for each character after it: four of them end at byte 13, and
    // byte 15 is in the middle of the fifth. The result still has to be valid UTF-8.
    user.setuserCity("a\u6771\u4eac\u90fd\u6e0b\u8c37\u533a");  // the 15-byte cut falls inside a character
    user.setuserCountry("Brazil");
    const std::string place = cardPlace(user);
    EXPECT_TRUE(utf8ToCodePoints(place).has_value()) << place;
    EXPECT_TRUE(place.ends_with("...")) << place;

    // The string holds a real backslash before the apostrophe. Both come after the tenth
    // character, so they do not affect the expected name.
    user.setuserName("Maximiliano\\'s Second Name");
    EXPECT_EQ(cardName(user), "Maximilian");  // the first ten characters
}

}  // namespace
}  // namespace apptest
