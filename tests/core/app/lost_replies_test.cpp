// What a screen set while it waited for a reply is put back when no reply comes at all.
#include <functional>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/chat/ChatLayer.h"
#include "core/chat/NewChatLayer.h"
#include "core/chat/News_Gift_Panel.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/SelfProfileLayer.h"
#include "core/social/FriendsLayer.h"
#include "core/social/InviteFriendLayer.h"
#include "core/social/UserSearchLayer.h"
#include "engine/ui/ScrollView.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

// Two adjacent raw strings that the language joins into one JSON object. Its user_token is the one
// that the profile layer is opened with in the loader test.
constexpr const char* kOwnRecord =
    R"({"user_token":"own-token","name":"Me","country":"Norway","city":"Oslo","longitude":"10.75",)"
    R"("latitude":"59.91","location_type":"current","hide_location":"0","hide_distance":"0"})";

/// Full pages of every users list, numbered on from the rows already sent, except for the lists named in `lose`,
/// whose transfers fail before a reply.
class LostReplies : public AppTest {
protected:
    LostReplies() {
        setAddresses();
        ApiFunctions::saveUserDetails(kOwnRecord);
        // The handler looks into `lose` at each request, so a test can break or mend a list
        // halfway through without installing a new handler. It answers with as many rows as
        // per_page_items asks for, so a screen sees a full page and has grounds to ask for the
        // next one.
        server->onPurpose("getUsersList", [this](const Sent& sent) {
            const std::string list = listOf(sent);
            if (lose.contains(list)) return reply(eng::HttpResponse::kNoStatus, "");
            return reply(200, page(list, std::stoi(sent.form.at("per_page_items"))));
        });
    }
    /// The list a request asks for; the invitation popup's two lists go by their filter.
    static std::string listOf(const Sent& sent) {
        // A list_type of "chat_friend_list" with the filter "online" gives
        // "chat_friend_list/online"; without a filter it stays "chat_friend_list". That keeps the
        // invitation popup apart from the new-chat picker, which asks for the same list_type.
        auto filter = sent.form.find("filter_type");
        return sent.form.at("list_type") + (filter == sent.form.end() ? "" : "/" + filter->second);
    }
    std::string page(const std::string& list, int count) {
        std::string rows;
        // rowsSent runs on across pages and lists and isn't reset within a test, so no user token
        // repeats: two pages of two rows hold u0, u1 and then u2, u3. A lost page uses up no
        // numbers, as page() isn't called for it.
        for (int i = 0; i < count; ++i, ++rowsSent) {
            // Doubled braces come out as single ones. The first placeholder is the comma, left
            // empty for row 0, and the other four take the same row number.
            rows += fmt::format(R"({}{{"name":"User {}","user_token":"u{}","session_id":"s{}","is_online":"1",)"
                                R"("hide_dob":"0","user_referral_id":"R{}"}})",
                                i ? "," : "", rowsSent, rowsSent, rowsSent, rowsSent);
        }
        // The slash that listOf adds marks the invitation popup's lists. Their result is an object
        // with the rows and a total, while the other lists get a bare array.
        const bool invitation = list.find('/') != std::string::npos;
        const std::string result = invitation ? fmt::format(R"({{"friends_list":[{}],"friends_count":999}})", rows)
                                              : fmt::format("[{}]", rows);
        return fmt::format(R"({{"status":1,"statusCode":200,"message":"","messageTitle":"","result":{}}})", result);
    }
    // Counts requests, not replies, so a request whose transfer failed is included. The paging
    // test relies on that when it expects one more after a lost page.
    int asked(const std::string& list) {
        int count = 0;
        for (const Sent& sent : server->sentWith("getUsersList")) count += listOf(sent) == list;
        return count;
    }

    // Names in the form that listOf returns, with the filter where there is one.
    std::set<std::string> lose;
    int rowsSent = 0;
};

/// A screen that pages a list: how it opens, what asks for its next page, and how many rows it holds.
struct PagedScreen {
    // Must equal what listOf gives for the screen's requests, since it is used both to lose them
    // and to count them.
    const char* list;
    std::function<void()> open;
    std::function<void()> nextPage;
    std::function<std::size_t()> rows;
};

// Going to the top first makes the second jump a real movement even if the view already rests at
// the bottom after an earlier attempt. The function returns void because ASSERT_TRUE leaves
// through a plain return.
void bottomOf(eng::ScrollView* view) {
    ASSERT_TRUE(view);
    view->jumpToTop();
    view->jumpToBottom();
}

TEST_F(LostReplies, APageThatNeverCameIsAskedForAgainAtTheBottom) {
    // Shared by the lambdas below: `open` fills them, `nextPage` and `rows` read them. They point
    // into the running scene's children, so they may be used from a screen's opening until
    // removeAllChildren at the end of its round.
    FriendsLayer* friends = nullptr;
    UserSearchLayer* search = nullptr;
    InviteFriendLayer* invite = nullptr;
    NewChatLayer* picker = nullptr;
    eng::ScrollView* pickerView = nullptr;
    auto openFriends = [&](int tab) {
        friends = FriendsLayer::create(FriendsLayer::kFromLobby, tab);
        running()->addChild(friends, 10);
        run(1);
    };
    // Scrolls first, then calls the listener itself, so the request doesn't depend on the jump
    // alone.
    auto friendsPageOn = [&] {
        bottomOf(friends->scrollView());
        friends->friendScrollListner();
    };
    const std::vector<PagedScreen> screens{
        {"friend_list", [&] { openFriends(FriendsLayer::kFriendsTab); }, friendsPageOn,
         [&] { return friends->shownUsers().size(); }},
        {"bookmark_list", [&] { openFriends(FriendsLayer::kBookmarksTab); }, friendsPageOn,
         [&] { return friends->shownUsers().size(); }},
        {"search_user_list",
         [&] {
             openFriends(FriendsLayer::kSearchTab);
             search = friends->searchLayer();
             search->onApply();
             run(1);
         },
         [&] {
             bottomOf(search->resultView());
             search->searchFriendScrollListner(search->resultView(), eng::ScrollEvent::ScrollToBottom);
         },
         [&] { return search->searchResults().size(); }},
        {"chat_friend_list/online",
         [&] {
             invite = InviteFriendLayer::create();
             running()->addChild(invite, 10);
             run(1);
         },
         [&] {
             // `true` selects the online list, in step with the "/online" in this entry's name.
             bottomOf(invite->listView(true));
             invite->onListScrolled(true);
         },
         [&] { return invite->friends(true).size(); }},
        {"chat_friend_list",
         [&] {
             auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
             running()->addChild(chat, 10);
             chat->newChatIconClick();
             // Null if the click opened no picker. The `rows` function then reports 0, so the test
             // stops at its ASSERT_GT instead of following a null pointer.
             picker = chat->child<NewChatLayer>(NewChatLayer::kNodeName);
             pickerView = chat->find<eng::ScrollView>("Canvas/MessagePanel/searchUserPanel/scrollview");
             run(1);
         },
         [&] { bottomOf(pickerView); }, [&] { return picker ? picker->friends().size() : 0; }},
    };
    for (const PagedScreen& screen : screens) {
        SCOPED_TRACE(screen.list);
        // The first page has to arrive, as there is no next page to ask for without it.
        lose.clear();
        screen.open();
        const std::size_t before = screen.rows();
        ASSERT_GT(before, 0u);
        // Taken after opening, because the opening sends requests of its own; the later checks
        // count from here.
        const int askedBefore = asked(screen.list);

        // From here on this list's transfers fail, while those of other lists would still be
        // answered.
        lose.insert(screen.list);
        screen.nextPage();
        run(1);
        EXPECT_EQ(asked(screen.list), askedBefore + 1) << "the next page was asked for, and lost";
        EXPECT_EQ(screen.rows(), before);

        lose.clear();
        // The point of the test: a screen that still believed its lost page to be on the way would
        // send nothing here, and the count would stay at askedBefore + 1.
        screen.nextPage();
        run(1);
        EXPECT_EQ(asked(screen.list), askedBefore + 2) << "the lost page is asked for again";
        EXPECT_GT(screen.rows(), before);
        // Takes the screen away so that the next one opens on an empty scene.
        running()->removeAllChildren();
        run(0.1f);
    }
}

// Looks at the node itself and then at its whole subtree, depth first, stopping at the first
// loader. The node must not be null.
bool showsLoader(const eng::Node* node) {
    if (dynamic_cast<const LoaderLayer*>(node)) return true;
    for (const auto& child : node->children())
        if (showsLoader(child.get())) return true;
    return false;
}

// A screen that waits for one record under its own loader: the loader goes when the record never comes.
TEST_F(LostReplies, ALoaderWaitingForARecordThatNeverComesGoes) {
    struct WaitingScreen {
        const char* purpose;
        std::function<eng::Node*()> open;
    };
    const std::vector<WaitingScreen> screens{
        {"getTransferChipsList",
         [] {
             return News_Gift_Panel::create({1800, 800});
         }},
        {"userDetails", [] { return SelfProfileLayer::create(0, 0, "own-token"); }},
    };
    for (const WaitingScreen& screen : screens) {
        SCOPED_TRACE(screen.purpose);
        // Set before the screen is opened, because creating the layer may already send the
        // request.
        server->onPurpose(screen.purpose, eng::HttpResponse::kNoStatus, "");
        eng::Node* node = screen.open();
        ASSERT_TRUE(node);
        running()->addChild(node, 10);
        run(2);
        // Without this check a screen that never asked would pass too, as it would have no reason
        // to show a loader. Exactly one also means that the failed request isn't repeated.
        EXPECT_EQ(server->sentWith(screen.purpose).size(), 1u);
        // Searches from the running scene rather than from `node`, so a loader hung beside the
        // screen is found as well.
        EXPECT_FALSE(showsLoader(running()));
        running()->removeAllChildren();
        run(0.1f);
    }
}

}  // namespace
}  // namespace apptest
