/*
 * Checks the horizontal user strip, which turns a JSON list of users into pages of up to three
 * buttons. The tests feed lists in directly, through a reply handler or from a local server, then
 * look at the pages, positions and requests. When the user reaches the last page, the strip asks
 * for more; its next page index moves on only when a reply is accepted. Pictures and list requests
 * share one HTTP queue, so those tests wait for it to empty before they check.
 */
#include <thread>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPageView.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/core/common/PictureServer.h"
#include "tests/support/Stage.h"

namespace {

/// count users as the server lists them; offline lists the indexes that are offline.
std::string users(int count, std::vector<int> offline = {}, bool pictures = false) {
    // User i gets the token "u" plus i, which later names its button. Without pictures the image
    // address is an empty string, so these tests do not depend on downloads.
    std::string list = "[";
    for (int i = 0; i < count; ++i) {
        bool off = std::find(offline.begin(), offline.end(), i) != offline.end();
        std::string picture = pictures ? "http://pictures.test/up/u" + std::to_string(i) + ".png" : "";
        if (i) list += ",";
        // The online flag is written as the text "0" or "1", not as a number.
        list += R"({"user_token":"u)" + std::to_string(i) + R"(","profile_image":")" + picture + R"(","is_online":")" +
                (off ? "0" : "1") + R"("})";
    }
    return list + "]";
}

/// The list as the strip gets it; a text that is no JSON is the missing value.
eng::Json parsed(const std::string& text) {
    return eng::Json::parse(text).value_or(eng::Json());
}

// tapped may be null, and then taps are dropped. Otherwise it collects the names of the tapped
// nodes and must outlive the view.
CustomPageView* strip(Stage& stage, const std::string& type, std::vector<std::string>* tapped = nullptr,
                      int pageLimit = 10) {
    auto* view = CustomPageView::create(
        eng::ScrollView::Direction::Horizontal, {600, 200}, {}, true, false, pageLimit, true,
        [tapped](eng::Node* sender) {
            if (tapped) tapped->push_back(sender->name());
        },
        type);
    view->setPosition(200, 400);
    stage.scene()->addChild(view);
    return view;
}

// A reply that succeeded as HTTP, so that only its body decides whether the strip accepts it.
eng::HttpResponse reply(const std::string& body) {
    eng::HttpResponse r;
    r.code = 200;
    r.success = true;
    r.body = body;
    return r;
}

}  // namespace

TEST(UserStrip, SevenUsersMakeThreePagesAndTheLastUserStandsAtTheLeft) {
    Stage stage;
    auto* view = strip(stage, "friend_list");
    view->addItems(parsed(users(7)), false, "friend_list");
    // Seven users fill two pages of three and leave one for the third.
    ASSERT_EQ(view->pageCount(), 3u);
    EXPECT_EQ(view->page(0)->childCount(), 3u);
    EXPECT_EQ(view->page(2)->childCount(), 1u);
    eng::Node* last = view->page(2)->children().front();
    EXPECT_EQ(last->name(), "u6");
    EXPECT_FLOAT_EQ(last->position().x, 3);
    eng::Node* third = view->page(0)->childByName("u2");
    // A button in slot i stands at i times 1.15 button widths plus 3. Slot 0 is therefore at 3,
    // where the last user is, and u2 is in slot 2.
    EXPECT_FLOAT_EQ(third->position().x, 2 * third->contentSize().width * 1.15f + 3);
}

TEST(UserStrip, OnlineListsLeaveOfflineUsersOutAndOthersDimThem) {
    Stage stage;
    auto* online = strip(stage, "online_list");
    online->addItems(parsed(users(3, {1})), false, "online_list");
    ASSERT_EQ(online->pageCount(), 1u);
    EXPECT_FALSE(online->page(0)->childByName("u1"));
    eng::Node* u2 = online->page(0)->childByName("u2");
    EXPECT_FLOAT_EQ(u2->position().x, 2 * u2->contentSize().width * 1.15f + 3);  // the gap stays

    auto* friends = strip(stage, "friend_list");
    friends->addItems(parsed(users(3, {1})), false, "friend_list");
    eng::Node* dimmed = friends->page(0)->childByName("u1");
    ASSERT_TRUE(dimmed);
    EXPECT_EQ(dimmed->opacity(), 120);
    bool shaded = false;
    // The shade is a colour layer among the button's children, with an order of 10000 to put it
    // above the others.
    for (const auto& child : dimmed->children())
        shaded |= dynamic_cast<eng::ColorLayer*>(child.get()) && child->localZ() == 10000;
    EXPECT_TRUE(shaded);
    EXPECT_EQ(friends->page(0)->childByName("u0")->opacity(), 255);
}

TEST(UserStrip, AMissingListKeepsThePagesAndAResetReplacesThem) {
    Stage stage;
    auto* view = strip(stage, "friend_list");
    view->addItems(parsed(users(4)), false, "friend_list");
    // Even with the reset flag set, a missing list must not clear the two pages that four users
    // made.
    view->addItems(parsed(""), true, "friend_list");
    EXPECT_EQ(view->pageCount(), 2u);
    view->addItems(parsed("not json"), false, "friend_list");
    EXPECT_EQ(view->pageCount(), 2u);
    view->addItems(parsed(users(1)), true, "friend_list");
    // A valid list with the reset flag replaces the old pages, where an append would have made
    // three.
    EXPECT_EQ(view->pageCount(), 1u);
    EXPECT_EQ(view->nextPageIndex(), 1);
}

// Hands the view's list completion one reply, as the web client does; true when its pages arrived.
bool answered(CustomPageView* view, const eng::HttpResponse& reply) {
    bool arrived = false;
    // pageReply returns the completion handler, which is called at once with the reply. The inner
    // callback runs only if the strip accepts the list.
    view->pageReply([&arrived] { arrived = true; })(reply);
    return arrived;
}

TEST(UserStrip, AListReplyAppendsItsPagesAndARefusalAddsNothing) {
    Stage stage;
    auto* view = strip(stage, "friend_list");
    view->addItems(parsed(users(3)), false, "friend_list");
    // The status here is the text "1", which does not count as the number 1, so a good list is
    // still refused. An empty body is refused too.
    EXPECT_FALSE(answered(view, reply(R"({"status":"1","result":)" + users(3) + "}")));
    EXPECT_FALSE(answered(view, reply("")));
    EXPECT_EQ(view->pageCount(), 1u);
    // Four users make two new pages after the first one; they do not fill up a page that is
    // already there.
    EXPECT_TRUE(answered(view, reply(R"({"status":1,"result":)" + users(4) + "}")));
    EXPECT_EQ(view->pageCount(), 3u);
    // An empty list is accepted, so the callback runs, but it adds no page.
    EXPECT_TRUE(answered(view, reply(R"({"status":1,"result":[]})")));
    EXPECT_EQ(view->pageCount(), 3u);
}

TEST(UserStrip, ATapOnAUserReportsItsButtonNamedWithItsToken) {
    Stage stage;
    std::vector<std::string> tapped;
    auto* view = strip(stage, "friend_list", &tapped);
    view->addItems(parsed(users(3)), false, "friend_list");
    stage.frames(2);
    stage.tap(view->page(0)->childByName("u1"));
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], "u1");
}

TEST(UserStrip, SpecificPagesStayWithinTheLimit) {
    Stage stage;
    auto* view = strip(stage, "photos", nullptr, 3);
    view->addItems(parsed(users(9)), false, "photos");
    // With a limit of 3 the valid pages are 0 to 2, so -1 and 3 are both ignored.
    view->showSpecificPage(-1);
    view->showSpecificPage(3);
    EXPECT_EQ(view->currentPage(), 0);
    view->showNextPage();
    view->showNextPage();
    // The third step has no page to go to and leaves the strip on page 2.
    view->showNextPage();
    EXPECT_EQ(view->currentPage(), 2);
    view->showPreviousPage();
    EXPECT_EQ(view->currentPage(), 1);
}

TEST(UserStrip, ThumbnailsAreAskedForAndThoseStillQueuedAreDroppedWhenTheStripCloses) {
    Stage stage;
    auto server = PictureServer::install();
    // Holding the server keeps the first request under way and the other five queued behind it.
    server->hold();
    auto* view = strip(stage, "friend_list");
    view->addItems(parsed(users(6, {}, true)), false, "friend_list");
    while (server->asked().empty()) std::this_thread::yield();
    // The strip asks for the thumbnail, with "thumbs/" put in before the file name.
    EXPECT_EQ(server->asked().front(), "http://pictures.test/up/thumbs/u0.png");
    EXPECT_EQ(eng::Http::get().pending(), 6u);
    view->removeFromParent();
    // Removal alone may leave the strip waiting in the pool; draining it lets the strip go and
    // drop its requests.
    eng::Director::get().drainPool();
    EXPECT_EQ(eng::Http::get().pending(), 0u);  // the one under way finishes unheard
    server->release();
    eng::Http::get().waitIdle();
    // Had the five queued requests stayed, the server would have seen six once it was released.
    EXPECT_EQ(server->asked().size(), 1u);
}

TEST(UserStrip, TheLastPageAsksForTheNextNineAndARefusalIsAskedForAgain) {
    Stage stage;
    auto server = PictureServer::install();
    Common::setPHPApiBaseURL("http://api.test/index.php");
    const std::string api = ApiFunctions::getApiBASEURL();
    server->answer(api, 200, R"({"status":0,"messageTitle":"Busy","message":"Try again"})");
    auto* view = strip(stage, "friend_list");
    view->addItems(parsed(users(6)), false, "friend_list");
    // The wait gives the scroll time to end and the request time to start. Only then is it useful
    // to wait for HTTP, and the frames after that let the strip take the reply.
    auto turnTo = [&](int page) {
        view->scrollToPage(page);
        stage.wait(0.5f);
        eng::Http::get().waitIdle();
        stage.frames(3);
    };
    // There must be at least one request, so the size is asserted before the first use.
    auto lastForm = [&] { return server->requests().back().body.value_or(""); };

    turnTo(1);
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_NE(lastForm().find("list_type=friend_list"), std::string::npos);
    // The form asks for one more than nextPageIndex(), which is still 1. A refusal leaves it at 1,
    // so the same page is asked for next time.
    EXPECT_NE(lastForm().find("page_index=2"), std::string::npos);
    EXPECT_NE(lastForm().find("per_page_items=9"), std::string::npos);
    EXPECT_EQ(view->pageCount(), 2u);
    EXPECT_EQ(view->nextPageIndex(), 1);

    server->answer(api, 200, R"({"status":1,"result":)" + users(3) + "}");
    // Page 0 is not the last, so turning to it sends nothing; coming back to page 1 asks again.
    // That makes two requests in all.
    turnTo(0);
    turnTo(1);
    ASSERT_EQ(server->requests().size(), 2u);
    EXPECT_NE(lastForm().find("page_index=2"), std::string::npos) << "the refused page is asked for again";
    // The three new users make one page, so page 2 is now the last and reaching it asks for page
    // index 3.
    EXPECT_EQ(view->pageCount(), 3u);
    EXPECT_EQ(view->nextPageIndex(), 2);
    EXPECT_EQ(view->currentPage(), 1) << "the user stays where they were";

    turnTo(2);
    ASSERT_EQ(server->requests().size(), 3u);
    EXPECT_NE(lastForm().find("page_index=3"), std::string::npos);
}
