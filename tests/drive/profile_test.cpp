#include <string>
#include <string_view>
#include <utility>

#include <SQLiteCpp/Statement.h>
#include <boost/json.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/BlockUserList.h"
#include "core/profile/GallerySliderLayer.h"
#include "core/profile/UserProfileLayer.h"
#include "core/table/GamePlay.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "server/Backend.h"
#include "server/tables/CardTable.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

UserProfileLayer* profile() {
    return childNamed<UserProfileLayer>(eng::Director::get().runningScene(), UserProfileLayer::kNodeName);
}

/// Opens the profile of the first player online on the home screen.
std::string openOtherProfile(Driver& app) {
    app.wait(1);
    // The home strip's boxes are named by the players' public ids.
    const auto online = eng::Json::parse(ApiFunctions::getUserDetails("online", 5));
    std::string token = online && online->size() > 0 ? hostValue::recordText(online->at(0), "user_token") : "";
    EXPECT_FALSE(token.empty());
    app.tap(Target::text(token));
    app.expect(Target::text("btnMore"));
    return token;
}

TEST(Profile, AnotherPlayersProfileShowsHisNameAndABookmarkReachesTheOwnRecord) {
    Driver app({.home = true});
    const std::string token = openOtherProfile(app);
    ASSERT_TRUE(profile());
    EXPECT_FALSE(profile()->isSelfProfile());
    EXPECT_EQ(hostValue::recordText(profile()->record(), "user_token"), token);
    app.tap(Target::text("btnBookmark"));
    app.expect(Target::text("Delete Bookmark"));
    EXPECT_NE(ApiFunctions::getUserDetails("bookmarks", 5).find(token), std::string::npos);
}

// Until its records come the profile is a dim layer over the screen that takes every touch: one whose
// records are lost or refused closes, and the screen below answers taps again.
TEST(Profile, AProfileWhoseRecordsAreLostOrRefusedClosesAndTheScreenBelowTakesTapsAgain) {
    Driver app({.home = true});
    app.wait(1);
    const auto online = eng::Json::parse(ApiFunctions::getUserDetails("online", 5));
    const std::string token = online && online->size() > 0 ? hostValue::recordText(online->at(0), "user_token") : "";
    ASSERT_FALSE(token.empty());

    app.setOnline(false);
    app.tap(Target::text(token));
    app.wait(2);
    EXPECT_FALSE(profile());
    app.setOnline(true);

    app.setReplyFilter([token](const eng::HttpRequest& request, eng::HttpResponse& response) {
        if (!request.body || request.body->find("purpose=userDetails") == std::string::npos) return;
        if (request.body->find("request_user_token=" + token) == std::string::npos) return;
        response.body = R"({"status":0,"statusCode":404,"message":"That player could not be found.",)"
                        R"("messageTitle":"No such player","result":{}})";
    });
    app.tap(Target::text(token));
    app.expect(Target::text("That player could not be found."), 3);
    EXPECT_FALSE(profile());
    app.tap(Target::text("OK"));
    app.setReplyFilter(nullptr);
    app.tap(Target::text(token));
    app.expect(Target::text("btnMore"));
}

// The own record is a login-type reply, decided by its popup record. A "response" that is no record (here the
// number a broken server put in its place) asks for no popup: the profile closes as for a refusal, and the home
// screen takes taps again with nothing over it.
TEST(Profile, AnOwnRecordWhosePopupRecordIsNoObjectClosesTheProfileUnderNoPopup) {
    Driver app({.home = true});
    app.wait(1);
    const std::string own = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    app.setReplyFilter([own](const eng::HttpRequest& request, eng::HttpResponse& response) {
        if (!request.body || request.body->find("purpose=userDetails") == std::string::npos) return;
        if (request.body->find("request_user_token=" + own) == std::string::npos) return;
        response.body = R"({"status":1,"statusCode":200,"message":"","messageTitle":"",)"
                        R"("response":-9223372036854775808,"result":{"user_token":")" +
                        own + R"("}})";
    });
    app.tap(Target::picture("Profile-bg.png"));
    app.wait(2);
    EXPECT_FALSE(profile());
    EXPECT_FALSE(app.find(Target::text("ExitPopup"))) << app.onScreen();
    app.setReplyFilter(nullptr);
    app.tap(Target::picture("setting-btn.png"));
    app.expect(Target::text("Accounts"), 1);
}

TEST(Profile, AHousePlayerAddedAsAFriendTakesItAtOnceAndTheProfileSaysSo) {
    Driver app({.home = true});
    openOtherProfile(app);
    app.expect(Target::text("Add Friend"));
    app.tap(Target::text("btnAddFriend"));
    app.expect(Target::text("You are now friends."));
    app.tap(Target::text("OK"));
    app.expect(Target::text("Delete Friend"));
    EXPECT_FALSE(app.find(Target::text("Cancel Request")));
    // The button under the words shows what a tap now does: remove the friend.
    EXPECT_TRUE(app.find(Target::picture("UserProfile/btnDeleteFriend.png")));
    EXPECT_FALSE(app.find(Target::picture("UserProfile/btnAddFriend.png")));
    // Friends may write to each other: Message opens the conversation.
    app.tap(Target::text("btnMessage"));
    app.expect(Target::text("chat_screen_text_box"));
}

// The longest captions of the action bar, a request to answer and a bookmark to delete, stay on one line inside the
// panel and the window at every shape: "Accept Request" had reached past the window's edge at 16:9.
TEST(Profile, TheActionBarsLongestCaptionsStayInsideThePanel) {
    Driver app({.home = true});
    app.setReplyFilter([](const eng::HttpRequest&, eng::HttpResponse& response) {
        for (const auto& [from, to] : {std::pair{R"("friend_req":"0")", R"("friend_req":"2")"},
                                       std::pair{R"("is_bookmarked":"0")", R"("is_bookmarked":"1")"}}) {
            for (auto at = response.body.find(from); at != std::string::npos; at = response.body.find(from, at))
                response.body.replace(at, std::string_view(from).size(), to);
        }
    });
    openOtherProfile(app);
    app.expect(Target::text("Accept Request"));
    app.expect(Target::text("Delete BookMark"));
    app.wait(1);
    for (const std::string& finding : app.check()) ADD_FAILURE() << finding;
}

// The transfer opens over the profile in the middle of what the window shows, its close button inside it, at every
// shape (the profile stands at the visible origin, which is not the world's at 16:9).
TEST(Profile, TheChipsTransferStandsInTheMiddleOfTheWindowAndItsCloseLeavesTheProfile) {
    Driver app({.home = true});
    openOtherProfile(app);
    app.tap(Target::text("btnSendChips"));
    app.expect(Target::text("SEND"), 5);
    app.wait(1);
    eng::Node* panel = app.find(Target::text("TakeIntoGame"));
    eng::Node* close = app.find(Target::text("btnBack"));
    ASSERT_TRUE(panel && close);
    const auto& director = eng::Director::get();
    const eng::Rect visible{director.visibleOrigin(), director.visibleSize()};
    EXPECT_NEAR(panel->worldBox().midX(), visible.midX(), 2);
    EXPECT_NEAR(panel->worldBox().midY(), visible.midY(), 2);
    EXPECT_LE(close->worldBox().maxX(), visible.maxX());
    EXPECT_GE(close->worldBox().minX(), visible.minX());
    app.tap(Target::text("btnBack"));
    app.wait(0.5);
    EXPECT_FALSE(app.find(Target::text("SEND")));
    EXPECT_TRUE(profile());
}

TEST(Profile, ABlockFromMoreStopsChipsUntilTheUnblock) {
    Driver app({.home = true});
    openOtherProfile(app);
    app.tap(Target::text("btnMore"));
    app.tap(Target::text("Block"));
    app.tap(Target::text("blockBtn"));
    app.tap(Target::text("OK"));
    ASSERT_TRUE(profile());
    EXPECT_TRUE(Common::checkStringMatch(profile()->blockedByToken(), ApiFunctions::getUserDetails("user_token", 4)));
    app.tap(Target::text("btnSendChips"));
    app.expect(Target::text("You need to Unblock this user to send chips."));
    app.tap(Target::text("Unblock"));
    app.tap(Target::text("OK"));
    EXPECT_EQ(profile()->blockedByToken(), "");
    // The menu asks the server afresh, which no longer reports the block.
    app.tap(Target::text("btnMore"));
    app.expect(Target::text("Block"));
}

TEST(Profile, ABlockedPlayerIsListedInTheSettingsUntilUnblockedThere) {
    Driver app({.home = true});
    openOtherProfile(app);
    std::string name = hostValue::recordText(profile()->record(), "name");
    const std::string first = Common::getUserFirstName(name);
    app.tap(Target::text("btnMore"));
    app.tap(Target::text("Block"));
    app.tap(Target::text("blockBtn"));
    app.tap(Target::text("OK"));
    app.key(eng::Key::Back);
    app.wait(0.5);
    ASSERT_FALSE(profile());
    app.tap(Target::picture("setting-btn.png"));
    app.expect(Target::text("Accounts"), 1);
    app.tap(Target::text("General"));
    app.drag({1200, 300}, {1200, 900});
    app.wait(1);
    app.tap(Target::text("Blocked players"));
    app.expect(Target::text(first));
    app.tap(Target::text("Unblock"));
    app.tap(Target::text("OK"));
    app.expectGone(Target::text(first), 10);
    EXPECT_TRUE(app.showsText("Blocked players")) << "the list stays open, empty";
}

TEST(Profile, BackClosesTheTopmostOnly) {
    Driver app({.home = true});
    openOtherProfile(app);
    app.tap(Target::text("btnMore"));
    app.expect(Target::text("Report"));
    app.key(eng::Key::Back);
    app.wait(0.5);
    EXPECT_TRUE(profile());
    app.key(eng::Key::Back);
    app.wait(0.5);
    EXPECT_FALSE(profile());
}

TEST(Profile, AReportForSpamIsConfirmedAndTheReportStaysOpen) {
    Driver app({.home = true});
    openOtherProfile(app);
    app.tap(Target::text("btnMore"));
    app.tap(Target::text("Report"));
    app.tap(Target::text("Spam"));
    app.expect(Target::text("Your report has been sent. We will look at this player's profile."));
    app.tap(Target::text("okBnt"));
    app.expect(Target::text("Something else"));
}

TEST(Profile, APhotoOfTheOwnProfileOpensTheViewerAndItsArrowsPage) {
    Driver app({.home = true});
    app.wait(1);
    // Three photos in the own gallery, of pictures the server keeps.
    std::string gallery;
    for (const char* file : {"emoji-1f469-1f3fe.png", "emoji-1f934-1f3fb.png", "emoji-1f468-1f3fd.png"})
        gallery += (gallery.empty() ? "" : ",") + std::string("http://127.0.0.1:47800/up/uploads/avatars/") + file;
    SQLite::Statement write(app.server().database().sql(), "UPDATE users SET gallery_images = ? WHERE public_id = ?");
    write.bind(1, gallery);
    write.bind(2, ApiFunctions::getUserDetails("user_referral_id", ApiFunctions::kTextMember));
    ASSERT_EQ(write.exec(), 1);

    app.tap(Target::picture("Profile-bg.png"));
    app.expect(Target::picture("UserProfile/btnEdit.png"));
    ASSERT_TRUE(profile() && profile()->isSelfProfile());
    app.wait(1);
    // The first photo fills the top of the strip; the next ones lie below it, partly out of view.
    app.tap(Target::at(550, 600));
    // The arrows show once every photo has arrived.
    app.expect(Target::picture("gallery-rht-arrow.png"), 5);
    auto* viewer = childNamed<GallerySliderLayer>(eng::Director::get().runningScene(), GallerySliderLayer::kNodeName);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->urls().size(), 3u);
    EXPECT_EQ(viewer->pageView()->currentPageIndex(), 0);
    for (int page : {1, 2}) {
        app.tap(Target::picture("gallery-rht-arrow.png"));
        app.wait(0.5);
        EXPECT_EQ(viewer->pageView()->currentPageIndex(), page);
    }
    // On the last page the right arrow is dimmed and does nothing.
    app.tap(Target::picture("Dis_gallery-rht-arrow.png"));
    app.wait(0.5);
    EXPECT_EQ(viewer->pageView()->currentPageIndex(), 2);
    app.tap(Target::picture("gallery-lft-arrow.png"));
    app.wait(0.5);
    EXPECT_EQ(viewer->pageView()->currentPageIndex(), 1);

    app.tap(Target::picture("close.png"));
    app.wait(0.5);
    EXPECT_FALSE(childNamed(eng::Director::get().runningScene(), GallerySliderLayer::kNodeName));
    EXPECT_TRUE(profile());
}

// The place names on another player's profile are the server's: a long unbroken one, one of many words, one
// of emoji or one broken over lines keeps the location line inside its box and the lives-in and from lines on
// their rows' pictures, as one text that ends in "..." where the line (the location line: even shrunk) cannot
// hold it; a place of a usual length shows whole, at the font's size.
TEST(Profile, LongPlaceNamesStayOnTheirLinesAndUsualOnesShowWhole) {
    struct Place {
        const char* what;
        std::string city, country, code;
        bool usual;  // shown as written, at the font's size
    };
    const std::string emoji = "\xf0\x9f\x8c\x87";  // a city at dusk
    std::string emojiCity = "Ciudad de los Reyes ";
    for (int i = 0; i < 24; ++i) emojiCity += emoji;
    const Place places[] = {
        {"a city", "Mumbai", "India", "IN", true},
        {"a city on two lines", "Santa Cruz de la Sierra", "Bolivia", "BO", true},
        {"a long city name", "Thiruvananthapuram", "India", "IN", false},
        {"a number", "99999999999999999999999999999", "India", "IN", false},
        {"an endless word", std::string(6000, 'x'), std::string(6000, 'y'), "IN", false},
        {"many words",
         "Saint-Jean-Pied-de-Port on the river Nive in the old province of Lower Navarre, by the Pyrenees",
         "The French Republic, in Europe, on the Atlantic and the Mediterranean", "FR", false},
        {"emoji", emojiCity, emojiCity, "PE", false},
        {"broken lines", "Pune\nPune\r\nPune\xe2\x80\xa8Pune\nPune\nPune", "India\n\n\nIndia", "IN", false},
        {"a long code", "Pune", "India", "99999999999999999999999999999", false},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        Driver app({.home = true});
        const std::string own = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
        app.setReplyFilter([own, place](const eng::HttpRequest& request, eng::HttpResponse& response) {
            if (request.body.value_or("").find("purpose=userDetails") == std::string::npos) return;
            auto reply = boost::json::parse(response.body);
            auto* result = reply.is_object() ? reply.as_object().if_contains("result") : nullptr;
            if (!result || !result->is_object() || result->as_object()["user_token"] == own.c_str()) return;
            auto& record = result->as_object();
            record["hide_location"] = "0";
            for (const char* key : {"city", "live_city", "from_city"}) record[key] = place.city;
            for (const char* key : {"country", "live_country", "from_country"}) record[key] = place.country;
            for (const char* key : {"live_country_code", "from_country_code"}) record[key] = place.code;
            response.body = boost::json::serialize(reply);
        });
        openOtherProfile(app);
        app.wait(1);
        ASSERT_TRUE(profile());
        EXPECT_EQ(app.check(), std::vector<std::string>{});
        auto* column = profile()->find<eng::ScrollView>("Canvas/UserProfile/scroll/scrollview2");
        eng::Node* panel = column ? column->child<eng::Node>("panel") : nullptr;
        ASSERT_TRUE(panel);
        const std::pair<const char*, std::string> lines[] = {
            {"lblLocation", place.city + ", " + place.country},
            {"liveInPanel/txt", "lives in " + place.city + ", " + place.code},
            {"fromPanel/txt", "from " + place.city + ", " + place.code},
        };
        for (const auto& [path, whole] : lines) {
            const auto* label = panel->find<eng::Label>(path);
            ASSERT_TRUE(label) << path;
            EXPECT_FALSE(label->cutShort()) << path;
            const eng::Rect shown = label->textBox();
            const eng::Size box = label->contentSize();
            EXPECT_TRUE(shown.minX() >= -1 && shown.maxX() <= box.width + 1 && shown.minY() >= -1 &&
                        shown.maxY() <= box.height + 1)
                << path << " shows " << shown.size.width << "x" << shown.size.height;
            if (place.usual) {
                EXPECT_EQ(label->text(), whole) << path;
                EXPECT_EQ(label->renderedFontSize(), label->fontSize()) << path;
            }
            // The whole text on one line, or a start of it and "...".
            const std::string& shownText = label->text();
            const std::string flowing = Common::oneLine(whole);
            const bool dots = shownText.size() > 3 && shownText.ends_with("...");
            const std::string start = dots ? shownText.substr(0, shownText.size() - 3) : shownText;
            EXPECT_TRUE(shownText == flowing || (dots && start.size() > 1 && flowing.starts_with(start)))
                << path << " shows " << shownText.substr(0, 80);
            const eng::Node* row = label->parent();
            if (row == panel) continue;
            // On its row's picture, whose whole height it may fill, in letters no smaller.
            EXPECT_EQ(label->renderedFontSize(), label->fontSize()) << path;
            const eng::Rect onRow = label->boundingBox();
            const eng::Rect text{{onRow.minX() + shown.minX(), onRow.minY() + shown.minY()}, shown.size};
            EXPECT_GE(text.minY(), -1) << path;
            EXPECT_LE(text.maxY(), row->contentSize().height + 1) << path;
            EXPECT_LE(text.maxX(), row->contentSize().width + 1) << path;
        }
    }
}

}  // namespace

namespace {

/// The server's id of the player with this public id.
srv::UserId userWithPublicId(srv::Backend& server, const std::string& publicId) {
    SQLite::Statement query(server.database().sql(), "SELECT id FROM users WHERE public_id = ?");
    query.bind(1, publicId);
    return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

/// Seats the player at the first Hold'em table with a free chair, unless he sits at one already.
void seatAtSomeTable(srv::Backend& server, srv::UserId user) {
    SQLite::Statement seated(server.database().sql(), "SELECT COUNT(*) FROM table_chips WHERE user_id = ?");
    seated.bind(1, user);
    if (seated.executeStep() && seated.getColumn(0).getInt() > 0) return;
    for (const auto& table : server.tables().tables()) {
        if (table->room().gameType != "POKER" || table->seats().freeChairs().empty()) continue;
        const std::int64_t buyIn = table->room().limits.least;
        server.ledger().credit(user, buyIn, "test");
        if (table->seatHousePlayer(user, buyIn)) return;
    }
    FAIL() << "no Hold'em table had a free chair";
}

}  // namespace

TEST(Profile, AFriendAtATableIsJoinedFromHisProfile) {
    Driver app({.home = true});
    app.wait(1);
    const auto friends = eng::Json::parse(ApiFunctions::getUserDetails("friends", 5));
    ASSERT_TRUE(friends && friends->size() > 0) << "a newcomer has house friends";
    const std::string token = hostValue::recordText(friends->at(0), "user_token");
    const srv::UserId user = userWithPublicId(app.server(), token);
    ASSERT_NE(user, 0);
    seatAtSomeTable(app.server(), user);

    app.tap(Target::text(token));
    app.expect(Target::text("btnJoin"));
    app.tap(Target::text("btnJoin"));
    app.expectScene(GamePlay::kSceneName, 20);
}

namespace {

TEST(ProfilePopups, UpdateInfoShowsTheServersWordOnceTheGenderIsSaved) {
    Driver app({.home = true});
    app.open("update-gender");
    app.tap(Target::at(1035, 530));  // the radio button left of "Male"
    app.tap(Target::text("Submit"));
    app.expect(Target::text("Profile updated"), 5);
    app.expect(Target::text("Your details have been saved."), 1);
    EXPECT_EQ(ApiFunctions::getUserDetails("gender", ApiFunctions::kTextMember), "Male");
}

TEST(ProfilePopups, ADefaultAvatarBecomesAPhotoTheServerServes) {
    Driver app({.home = true});
    app.open("avatar-picker");
    app.tap(Target::picture("avt_3.png"));
    app.wait(2);
    const std::string address = ApiFunctions::getUserDetails("profile_image", ApiFunctions::kTextMember);
    ASSERT_TRUE(address.ends_with("/up/uploads/avatars/avt_3.png")) << address;
    EXPECT_TRUE(app.server().pictures().fetch(address.substr(address.find("/up/uploads/"))));
}

}  // namespace

// Each list reply shows its own rows only: a later reply's rows take the place of an earlier one's, and the list opens
// at its first row.
TEST(Profile, ABlockedListReplyReplacesTheRowsOfTheOneBeforeAndOpensAtTheFirstRow) {
    Driver app({.home = true});
    app.tap(Target::picture("setting-btn.png"));
    app.expect(Target::text("Accounts"), 1);
    eng::Node* settings = eng::Director::get().runningScene()->childByName("SETTING_LAYER");
    ASSERT_TRUE(settings);
    auto* list = BlockUserList::create();
    settings->addChild(list, 1000);  // where the settings screen's button puts it
    app.wait(1);
    const auto rows = [](int count) {
        std::string entries;
        for (int i = 0; i < count; ++i)
            entries += fmt::format(R"({}{{"user_token":"TAV-{}","name":"Player{}","blocked_from":"1 Dec 2026"}})",
                                   i == 0 ? "" : ",", 100 + i, i);
        return *eng::Json::parse("[" + entries + "]");
    };
    auto* view = list->find<eng::ScrollView>("Canvas/BlockListPanel/scrollview");
    ASSERT_TRUE(view);
    list->showRecord(rows(3));
    list->showRecord(rows(4));
    app.wait(0.5);
    EXPECT_EQ(view->innerContainer()->children().size(), 4u);
    app.expect(Target::text("Player0"));
    // The first row's top is the inner area's top, and that top stands at the view's top.
    const eng::Node* first = view->innerContainer()->children().front().get();
    EXPECT_NEAR(first->boundingBox().maxY(), view->innerContainerSize().height, 1);
    EXPECT_NEAR(view->innerContainer()->position().y + view->innerContainerSize().height, view->contentSize().height,
                1);
}
