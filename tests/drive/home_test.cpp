// The home screen as a signed-up player meets it, against the local server in the process.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "core/common/Common.h"
#include "core/common/MessageBadge.h"
#include "core/common/OfferDetail.h"
#include "core/economy/ChipsShopLayer.h"
#include "core/economy/DailyBonusLayer.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationCalculator.h"
#include "core/home/RulePopups.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Json.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "server/Backend.h"
#include "server/store/Users.h"
#include "tools/drive/Driver.h"
#include "tools/drive/check/IntendedFindings.h"

namespace {

using drive::Driver;
using drive::Target;

// Reads one text value of the player's record as the app holds it, so a test can compare what is
// shown with what is stored.
std::string stored(const char* key) {
    return ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember);
}

// The tree comes as one line of JSON for each node. The quotes in the searched text make the whole
// file name match, not just a part of it.
bool showsPicture(const Driver& app, const std::string& picture) {
    for (const std::string& line : app.tree())
        if (line.find("\"picture\":\"" + picture + "\"") != std::string::npos) return true;
    return false;
}

/// The centre x of the first visible node that shows picture, in design points.
std::optional<float> centreXOf(const Driver& app, const std::string& picture) {
    for (const std::string& line : app.tree()) {
        // A plain text search picks out the line first, so only a matching one is parsed.
        if (line.find("\"picture\":\"" + picture + "\"") == std::string::npos) continue;
        auto json = eng::Json::parse(line);
        // The first match decides: if it has no box the answer is empty, and later nodes with the
        // same picture are not tried.
        if (!json || !json->has("box")) return std::nullopt;
        const eng::Json box = json->get("box");
        // The box is x, y, width and height, so the centre is x plus half the width: 1000 and 420
        // give 1210.
        return static_cast<float>(box.at(0).number() + box.at(2).number() / 2);
    }
    return std::nullopt;
}

TEST(Home, TheLogoStandsAtTheMiddleOfTheSceneOnEveryScreen) {
    // One expected x serves all three windows, because the tree gives positions in design points
    // and not in pixels.
    for (eng::Size size : {eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}}) {
        Driver app({.size = size, .home = true});
        app.expect(Target::picture("tavlin text.png"));
        auto x = centreXOf(app, "tavlin text.png");
        ASSERT_TRUE(x) << size.width;
        // Half the scene's width, and the 10 points by which the backdrop stands right of its carrier.
        EXPECT_NEAR(*x, 1210, 1) << size.width;
        EXPECT_TRUE(showsPicture(app, "imageMainBorders.png")) << "the logo's frame shows";
    }
}

/// The boxes, in design points, of the visible nodes that show picture or text.
std::vector<eng::Rect> boxesOf(const Driver& app, const std::string& key, const std::string& value) {
    // The key chooses what is compared: picture, text or name. Lines that don't parse or have no
    // box are skipped, so callers check how many boxes came back.
    std::vector<eng::Rect> boxes;
    for (const std::string& line : app.tree()) {
        auto json = eng::Json::parse(line);
        if (!json || (*json)[key].text() != value || !json->has("box")) continue;
        const eng::Json box = json->get("box");
        boxes.push_back({{float(box.at(0).number()), float(box.at(1).number())},
                         {float(box.at(2).number()), float(box.at(3).number())}});
    }
    return boxes;
}

// The margin is how far inside the edge the inner box must stay. For an outer box from 0 to 100, a
// margin of 14 allows 14 to 86, and one of -2 lets it stick out to -2 and 102.
bool holds(const eng::Rect& outer, const eng::Rect& inner, float margin) {
    return inner.minX() >= outer.minX() + margin && inner.maxX() <= outer.maxX() - margin &&
           inner.minY() >= outer.minY() + margin && inner.maxY() <= outer.maxY() - margin;
}

// The panels' hairline stands about 13 points inside the edge of their picture.
constexpr float kInsidePanel = 14;
// Slack for rounding, in design points. It is taken off a margin or, made negative, lets a box
// reach slightly past its frame.
constexpr float kTolerance = 2;

// Reads all boxes from the tree, finds for each word, tile or picture the frame it belongs to, and
// compares the two. Each group is also counted, so a missing item cannot pass as one that fits.
TEST(Home, TheTopButtonsWordsTheStripsAndTheBannerStayInsideWhatFramesThem) {
    for (eng::Size size : {eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}}) {
        Driver app({.size = size, .home = true});
        app.wait(3);
        const auto panels = boxesOf(app, "picture", "newsbg.png");
        // Several panels share this picture. The one behind the top buttons is told apart by its
        // height of 162 points.
        const auto topPanel = std::find_if(panels.begin(), panels.end(),
                                           [](const eng::Rect& r) { return std::abs(r.size.height - 162) < 1; });
        // The iterator is used in the loops below, so a panel that was not found has to stop the
        // test here.
        ASSERT_NE(topPanel, panels.end()) << size.width;
        int captions = 0;
        for (const char* caption : {"Messages", "Friends", "Settings"}) {
            for (const eng::Rect& word : boxesOf(app, "text", caption)) {
                // The strip of friends has its own "Friends", in the left column.
                if (word.midX() < topPanel->minX() || word.midX() > topPanel->maxX()) continue;
                ++captions;
                EXPECT_TRUE(holds(*topPanel, word, kInsidePanel - kTolerance)) << caption << " at " << size.width;
            }
        }
        // One for each caption. A caption that is missing would skip the inner loop and fail
        // nothing there.
        EXPECT_EQ(captions, 3) << size.width;
        const auto news = boxesOf(app, "text", "News");
        ASSERT_EQ(news.size(), 1u);
        // The panel is found by the word's centre, so a word that runs over an edge still finds
        // its panel and then fails the margin check.
        const auto newsPanel = std::find_if(panels.begin(), panels.end(),
                                            [&](const eng::Rect& r) { return r.contains(news[0].center()); });
        ASSERT_NE(newsPanel, panels.end());
        EXPECT_TRUE(holds(*newsPanel, news[0], kInsidePanel)) << "News at " << size.width;
        for (const char* strip : {"online_list", "bookmark_list", "friend_list"}) {
            const auto view = boxesOf(app, "name", strip);
            ASSERT_EQ(view.size(), 1u) << strip;
            int tiles = 0;
            for (const eng::Rect& tile : boxesOf(app, "picture", "home-default-user.png")) {
                // A tile belongs to the strip when a point 1 inside its left edge, at half its
                // height, lies in the view. A tile cut by the right edge is thus still counted and
                // fails below, while one that starts past that edge is left out.
                if (!view[0].contains(tile.origin + eng::Vec2{1, tile.size.height / 2})) continue;
                if (tile.minX() > view[0].maxX()) continue;  // on a later page
                ++tiles;
                EXPECT_TRUE(holds(view[0], tile, -kTolerance)) << strip << " at " << size.width;
            }
            EXPECT_GT(tiles, 0) << strip;
        }
        for (const char* title : {"Players Online", "Bookmarks"}) {
            const auto words = boxesOf(app, "text", title);
            ASSERT_EQ(words.size(), 1u) << title;
            // Here the panel is found by the corner where the title starts, so a title too long
            // for its panel is still matched to it and then reported.
            const auto panel = std::find_if(panels.begin(), panels.end(),
                                            [&](const eng::Rect& r) { return r.contains(words[0].origin); });
            ASSERT_NE(panel, panels.end()) << title;
            EXPECT_TRUE(holds(*panel, words[0], kInsidePanel)) << title << " at " << size.width;
        }
        // Every offer's picture fills its banner's frame, centred on it: a frame narrower than the picture shows
        // its middle.
        const auto frames = boxesOf(app, "picture", "frame_banner.png");
        int pictures = 0;
        for (const std::string& line : app.tree()) {
            // Offer pictures are known by their address, which holds this folder or this file
            // name. Other lines are not part of the check.
            if (line.find("special_offers/") == std::string::npos && line.find("Ad_reward_1.jpg") == std::string::npos)
                continue;
            const auto json = eng::Json::parse(line);
            const eng::Json box = json->get("box");
            const eng::Rect shown{{float(box.at(0).number()), float(box.at(1).number())},
                                  {float(box.at(2).number()), float(box.at(3).number())}};
            ++pictures;
            // The picture fits a frame when the middles and the top and bottom edges agree and it
            // is at least as wide. A frame from 100 to 500 is filled by a picture from 80 to 520:
            // both have their middle at 300.
            const bool filled = std::any_of(frames.begin(), frames.end(), [&](const eng::Rect& frame) {
                return std::abs(frame.midX() - shown.midX()) <= kTolerance &&
                       std::abs(frame.minY() - shown.minY()) <= kTolerance &&
                       std::abs(frame.maxY() - shown.maxY()) <= kTolerance &&
                       shown.minX() <= frame.minX() + kTolerance && shown.maxX() >= frame.maxX() - kTolerance;
            });
            EXPECT_TRUE(filled) << line << " at " << size.width;
        }
        // At least two pictures must have been checked, or the loop above would have proved
        // little.
        EXPECT_GE(pictures, 2) << size.width;
    }
}

TEST(Home, ATapOnTheWordUnderATopButtonActsAsOneOnTheButton) {
    struct Case {
        const char* caption;
        const char* opens;
    };
    // Each case starts a new app, since the screen opened by the first would cover the home
    // buttons.
    for (const Case& c : {Case{"Messages", "REQUESTS"}, Case{"Settings", "Accounts"}}) {
        Driver app({.home = true});
        app.expect(Target::text(c.caption));
        app.tap(Target::text(c.caption));
        app.expect(Target::text(c.opens), 10);
    }
}

TEST(Home, ShowsTheSignedUpPlayersFirstNameAndChips) {
    Driver app({.home = true});
    app.expect(Target::text("Asha"));
    // The stored amount goes through the same formatting function that the test expects on screen,
    // so this checks that the balance shown is the one stored, not how it is written.
    long long chips = Common::convertStringValueInt(stored("chips_amount"));
    ASSERT_GT(chips, 0);
    app.expect(Target::text(Common::convertNumberIntoNumberString(chips, true, 1)));
    // After a further wait the app must still be on the home screen, not moved on to another scene
    // by itself.
    app.wait(2);
    EXPECT_EQ(eng::Director::get().runningScene()->name(), HomeScene::kSceneName);
}

// Sends two balance events: a full one, then one that carries only the online count and must leave
// the rest as it was.
TEST(Home, TheLiveBalanceCountsTableChipsAndKeepsWhatTheEventLeftOut) {
    Driver app({.home = true});
    app.event(R"({"cmd":"get-user-balance","userChips":"5000000000","userTableChips":"250",)"
              R"("totalUsersOnline":"7","userSessionId":"s-1"})");
    app.wait(0.1);
    // Chips and table chips are added: 5000000000 + 250 = 5000000250. The sum is larger than 32
    // bits can hold, so a narrower type on the way would show up here.
    EXPECT_EQ(stored("chips_amount"), "5000000250");
    EXPECT_EQ(HomeScene::running()->chipsLabel()->text(), Common::convertNumberIntoNumberString(5000000250LL, true, 1));
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_online_player_count", 0), 7);

    // A record without the amounts or the session leaves the stored ones alone.
    app.event(R"({"cmd":"get-user-balance","totalUsersOnline":"9"})");
    app.wait(0.1);
    // An amount that the event does not carry must not be read as zero.
    EXPECT_EQ(stored("chips_amount"), "5000000250");
    EXPECT_EQ(stored("session_id"), "s-1");
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_online_player_count", 0), 9);
}

// The largest balance in either unit system stays one line on the profile box: in crores it reads
// "$922337214464.0Cr", which had broken onto a second line below the box's picture.
TEST(Home, TheLargestBalanceStaysOnOneLineOfTheProfileBoxInEitherUnits) {
    for (int units : {1, 2}) {
        SCOPED_TRACE(units == 1 ? "international units" : "Indian units");
        Driver app({.home = true});
        // The unit is stored before the event, so the label is written in that unit when the
        // balance arrives.
        Common::setUserDefaultIntegerValue("curency_in", units);
        // The largest signed 64-bit value. The table chips are 0 because even 1 more would
        // overflow the sum.
        app.event(R"({"cmd":"get-user-balance","userChips":"9223372036854775807","userTableChips":"0"})");
        app.wait(1);
        const eng::Label* chips = HomeScene::running()->chipsLabel();
        ASSERT_TRUE(chips);
        EXPECT_EQ(chips->text(),
                  Common::convertNumberIntoNumberString(std::numeric_limits<std::int64_t>::max(), true, 1));
        // The text can be right and still wrap, so the number of lines is checked apart from it.
        EXPECT_EQ(chips->lineCount(), 1) << chips->text();
        for (const std::string& finding : app.check()) ADD_FAILURE() << finding;
    }
}

// The switch shows the game now selected, so a tap on that picture changes to the other one: 1 is
// poker and 2 is Teen Patti.
TEST(Home, TheGameSwitchChangesTheArtAndIsStored) {
    Driver app({.home = true});
    ASSERT_TRUE(showsPicture(app, "poker_playNow.png"));
    app.tap(Target::picture("selectedGamePoker.png"));
    app.wait(0.2);
    // The choice is held twice, in the running program and in the stored settings, and the two
    // must agree.
    EXPECT_EQ(Common::gameType, 2);
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_game_selected", 0), 2);
    for (const char* picture : {"teen_playNow.png", "teen_lobby.png", "teen_FreeChips.png"})
        EXPECT_TRUE(showsPicture(app, picture)) << picture;
    app.tap(Target::picture("selectedGameTeenPatti.png"));
    app.wait(0.2);
    EXPECT_EQ(Common::gameType, 1);
    EXPECT_TRUE(showsPicture(app, "poker_playNow.png"));
}

TEST(Home, TheLobbyButtonOpensTheLobbyOfTheSelectedGame) {
    Driver app({.home = true});
    app.tap(Target::picture("poker_lobby.png"));
    // Read straight after the tap, with no wait of the test's own: the request is noted and the
    // loader stands before the lobby scene opens.
    EXPECT_TRUE(HomeScene::running()->isLobbyRequested);
    EXPECT_TRUE(HomeScene::running()->loaderNode());
    app.expectScene(GameTableSelectionScene::kSceneName, 5);
}

// Returns a count and not just yes or no, so a second popup stacked on the first is noticed.
int popupsTitled(const Driver& app, const std::string& title) {
    int popups = 0;
    for (const std::string& line : app.tree())
        if (line.find("\"text\":\"" + title + "\"") != std::string::npos) ++popups;
    return popups;
}

TEST(Home, AnUnreachableServerOffersRetryOnceAtATime) {
    Driver app({.home = true});
    // Three reports in a row, as a connection that keeps failing would give. Each must leave
    // exactly one popup.
    for (int i = 0; i < 3; ++i) {
        app.event(R"({"cmd":"connection","connectionStatus":"false"})");
        app.wait(0.2);
        EXPECT_EQ(popupsTitled(app, "Unable To connect"), 1);
    }
    // Retry asks again; the server answers that it is there, which without a lobby request only lifts
    // the loader, so the home screen takes touches again.
    app.tap(Target::text("Retry"));
    app.wait(0.5);
    EXPECT_EQ(popupsTitled(app, "Unable To connect"), 0);
    // A loader left standing would keep the player from using the home screen, so its absence
    // matters as much as the popup's.
    EXPECT_FALSE(HomeScene::running()->loaderNode());
    EXPECT_EQ(eng::Director::get().runningScene()->name(), HomeScene::kSceneName);
}

TEST(Home, WithTeenPattiSelectedTheLobbyButtonOpensItsChooser) {
    Driver app({.home = true});
    app.tap(Target::picture("selectedGamePoker.png"));
    app.tap(Target::picture("teen_lobby.png"));
    app.wait(1);
    auto* scene = eng::Director::get().runningScene();
    ASSERT_TRUE(scene);
    // Only the two scenes it must not be are named: still on the home screen, or in the poker
    // lobby.
    EXPECT_NE(scene->name(), HomeScene::kSceneName);
    EXPECT_NE(scene->name(), GameTableSelectionScene::kSceneName);
}

TEST(Home, TheFirstPlayNowGoesToTheSmallestStakesAndAsksForAChair) {
    Driver app({.home = true});
    // The first play depends on this flag, so the test makes sure that it is still unset before
    // the tap.
    ASSERT_EQ(Common::getUserDefaultStringValue("pd_is_show_game_play_popup", "false"), "false");
    app.tap(Target::picture("poker_playNow.png"));
    // Both are set by the tap itself, so no wait stands in between: the request for a chair and
    // the note that the first play has happened.
    EXPECT_TRUE(Common::isSitDirectChair);
    EXPECT_EQ(Common::getUserDefaultStringValue("pd_is_show_game_play_popup", "false"), "true");
}

TEST(Home, TheBadgesShowFriendRequestsAndStoredInvitationsTogether) {
    Driver app({.home = true});
    app.wait(1);
    // The server's newcomer has one friend request waiting.
    ASSERT_TRUE(HomeScene::running()->messagesBadge()->isVisible());
    EXPECT_EQ(NotificationCalculator::totalPandingCount, 1);
    // Two invitations, stored as objects joined by a comma with no brackets around them. With the
    // one friend request the total becomes 1 + 2 = 3.
    Common::setUserDefaultStringValue("po_table_invites", R"({"a":"1"},{"b":"2"})");
    // The stored text was changed behind the app's back, so the count is asked for here. The total
    // is static and can be read after this temporary object is gone.
    NotificationCalculator().getTotalNotification();
    app.wait(0.5);
    EXPECT_EQ(NotificationCalculator::totalPandingCount, 3);
    app.expect(Target::text("3"), 1);
}

TEST(Home, BackOpensOneExitPopupWhoseNoClosesIt) {
    Driver app({.home = true});
    app.key(eng::Key::Back);
    app.wait(0.1);
    // The pointer is kept so that the second Back can be shown to leave the very same popup,
    // neither replaced nor doubled.
    eng::Node* first = HomeScene::running()->exitPopupNode();
    ASSERT_TRUE(first);
    app.key(eng::Key::Back);
    app.wait(0.1);
    EXPECT_EQ(HomeScene::running()->exitPopupNode(), first);
    app.tap(Target::text("noBtn"));
    app.wait(0.1);
    EXPECT_FALSE(HomeScene::running()->exitPopupNode());
    // Closing must also clear the note of an open popup, or Back would not open one again.
    app.key(eng::Key::Back);
    app.wait(0.1);
    EXPECT_TRUE(HomeScene::running()->exitPopupNode());
}

TEST(HomeBadge, CountsUpTo99AndThenSays99Plus) {
    struct Case {
        int total;
        const char* text;
    };
    // The cases stand on both sides of the limit: 99 is still written out, and 100 is the first to
    // be cut short.
    for (const Case& c : {Case{1, "1"}, Case{9, "9"}, Case{99, "99"}, Case{100, "99+"}, Case{250, "99+"}})
        EXPECT_EQ(badgeText(c.total), c.text) << c.total;
}

}  // namespace

namespace {

/// A data folder that outlives one run of the app, as the device's does.
struct DeviceFolder {
    std::string path;
    // mkdtemp writes the unique ending over the six X characters in place, so it needs the
    // string's own buffer, and it creates the folder too. If it fails, path is left empty.
    DeviceFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavlin-home-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~DeviceFolder() {
        // Removal errors go into this variable and are dropped, because a destructor must not
        // throw.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Starts from the home screen with its settings button showing. The settings open on the Accounts
// tab, so the other tabs need a tap of their own.
void openSettings(Driver& app) {
    app.tap(Target::picture("setting-btn.png"));
    app.expect(Target::text("Accounts"), 1);
}

// Changes two settings in a first run and reads them in a second on the same folder. The first
// Driver ends with its block, so the two runs never overlap.
TEST(Settings, CurrencyAndSoundSurviveARestartWhichGoesStraightHome) {
    DeviceFolder device;
    {
        Driver::Options options{.home = true};
        options.dataDir = device.path;
        Driver app(options);
        openSettings(app);
        app.tap(Target::text("General"));
        app.tap(Target::text("switchCurencyLac"));
        // 2 is the value for Indian units. The default given to the read is 1, so a value that was
        // never stored fails the check.
        EXPECT_EQ(Common::getUserDefaultIntegerValue("curency_in", 1), 2);
        app.drag({1200, 300}, {1200, 800});  // the sound row lies below the fold
        app.wait(1);
        eng::Node* slider = app.find(Target::text("sliderVoice"));
        ASSERT_TRUE(slider);
        // Taken after the scroll has come to rest, since the drag below aims at positions on the
        // screen.
        eng::Rect box = slider->worldBox();
        // Pulls from 40 points inside the slider's left edge to 2 points inside it, which must
        // give the lowest level, 0.
        app.drag({box.minX() + 40, box.midY()}, {box.minX() + 2, box.midY()});
        // The default of -1 tells a level of 0 that was stored from one that was never written.
        EXPECT_EQ(Common::getUserDefaultIntegerValue("po_soundlevel", -1), 0);
    }
    Driver::Options again;
    // Only the folder is set and home is not, so the launch has to reach the home scene from what
    // the first run stored.
    again.dataDir = device.path;
    Driver app(again);
    app.expectScene(HomeScene::kSceneName, 60);
    EXPECT_EQ(Common::getUserDefaultIntegerValue("curency_in", 1), 2);
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_soundlevel", -1), 0);
}

TEST(Settings, ASwitchStoresItsChoiceAndTheTabsShowOnePanelEach) {
    Driver app({.size = {2400, 1080}, .home = true});  // the switch is tapped where it stands in this window
    openSettings(app);
    app.tap(Target::text("General"));
    // Vibration starts switched on, so the one tap that counts has to turn it off.
    ASSERT_EQ(Common::getUserDefaultIntegerValue("po_vibration", -1), 1);
    app.tap(Target::text("Vibrate when it is my turn"));  // the caption takes no tap
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_vibration", -1), 1);
    eng::Node* vibration = app.find(Target::text("Vibrate when it is my turn"));
    ASSERT_TRUE(vibration);
    // The switch is aimed at by a fixed x for this window width and by the height of its caption,
    // which stands in the same row.
    app.tap(Target::at(1910, vibration->worldBox().midY()));
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_vibration", -1), 0);
    app.tap(Target::text("Support"));
    // Choosing another tab must take the previous panel's rows away, not only draw over them.
    EXPECT_FALSE(app.find(Target::text("Vibrate when it is my turn")));
    app.tap(Target::text("Accounts"));
    app.expect(Target::text("player@tavlin.test"), 1);
}

TEST(Settings, SigningOutClearsTheDeviceAndShowsTheLoginScreen) {
    Driver app({.home = true});
    // Put there so that signing out has an invitation to clear, which the last check looks at.
    Common::setUserDefaultStringValue("po_table_invites", R"({"a":"1"})");
    // Kept for comparison: a guest may get a new token at once, so the test asks for a different
    // one and not for none.
    const std::string signedIn = stored("user_token");
    openSettings(app);
    app.tap(Target::text("Sign out"));
    app.wait(1);
    EXPECT_TRUE(app.find(Target::text("LOGIN_LAYER")));
    EXPECT_EQ(Common::getUserDefaultStringValue("po_is_user_logged_in", ""), "false");
    // The host then reports the connection gone, and the connecting scene may already have made a new guest.
    EXPECT_NE(stored("user_token"), signedIn);
    EXPECT_EQ(Common::getUserDefaultStringValue("po_table_invites", "x"), "");
}

// The screen that sent the request is gone when the answer comes, so the sign-out must not depend
// on that screen still being there.
TEST(Settings, ASignOutRepliedAfterTheScreenClosedStillSignsOut) {
    Driver app({.home = true});
    const std::string signedIn = stored("user_token");
    openSettings(app);
    app.tap(Target::text("Sign out"));
    app.key(eng::Key::Back);  // closes settings before the reply arrives
    app.wait(1);
    EXPECT_EQ(Common::getUserDefaultStringValue("po_is_user_logged_in", ""), "false");
    EXPECT_NE(stored("user_token"), signedIn);
}

TEST(Settings, SigningOutAfterTheServerEndedTheSessionStillSignsOut) {
    // A password reset on another device ends every session of the player; this one then cannot sign out with it.
    Driver app({.home = true});
    const std::string signedIn = stored("user_token");
    auto player = app.server().users().userForToken(signedIn);
    ASSERT_TRUE(player);
    // Ends the sessions on the server only. The app still holds its token and learns nothing of
    // this until it sends the next request.
    app.server().users().closeAllSessions(*player);
    openSettings(app);
    app.tap(Target::text("Sign out"));
    app.wait(1);
    EXPECT_TRUE(app.find(Target::text("LOGIN_LAYER")));
    // The refused token must not bring up the message for an ended session, as the player asked to
    // leave anyway.
    EXPECT_FALSE(app.find(Target::text("Your session has ended. Please sign in again.")));
    EXPECT_EQ(Common::getUserDefaultStringValue("po_is_user_logged_in", ""), "false");
    EXPECT_NE(stored("user_token"), signedIn);
}

TEST(Settings, PokerRulesOpensTheRulesAndBackReturnsToTheSettings) {
    Driver app({.home = true});
    openSettings(app);
    app.tap(Target::text("General"));
    // The row lies further down the panel, so the drag is repeated until it shows, at most 10
    // times.
    app.dragUntil({1200, 300}, {1200, 800}, Target::text("Poker rules"), 10);
    app.tap(Target::text("Poker rules"));
    app.expect(Target::text(Tavlin_Rule_Layer::kNodeName), 1);
    app.key(eng::Key::Back);
    app.wait(0.2);
    EXPECT_FALSE(app.find(Target::text(Tavlin_Rule_Layer::kNodeName)));
    // One Back closes only the rules, and the settings under them stay open on the same row.
    EXPECT_TRUE(app.find(Target::text("Poker rules")));
}

TEST(Settings, ClosingRestoresTheHomeContent) {
    Driver app({.home = true});
    openSettings(app);
    // The home content is hidden while the settings are open, not just covered, so the find
    // returns nothing.
    EXPECT_FALSE(app.find(Target::picture("poker_playNow.png")));
    app.tap(Target::picture("setting_close.png"));
    app.wait(0.2);
    EXPECT_FALSE(app.find(Target::text("Accounts")));
    EXPECT_TRUE(app.find(Target::picture("poker_playNow.png")));
}

// A layer that closes onto another full-screen layer leaves the home content hidden under that one.
TEST(Settings, TheTeenPattiRulesCloseOntoTheSettingsWithTheHomeContentStillHidden) {
    Driver app({.home = true});
    openSettings(app);
    app.tap(Target::text("General"));
    app.dragUntil({1200, 300}, {1200, 800}, Target::text("Teen Patti rules"), 10);
    app.tap(Target::text("Teen Patti rules"));
    app.expect(Target::picture("teenPatti_Tutorial/text1.png"), 1);
    app.key(eng::Key::Back);
    app.wait(0.2);
    EXPECT_FALSE(app.find(Target::picture("teenPatti_Tutorial/text1.png")));
    EXPECT_TRUE(app.find(Target::text("Teen Patti rules")));
    // The settings are still open, so the closing rules must not bring the home content back. Both
    // a picture and a title of the home screen are checked.
    EXPECT_FALSE(app.find(Target::picture("poker_playNow.png")));
    EXPECT_FALSE(app.find(Target::text("Players Online")));
    app.tap(Target::picture("setting_close.png"));
    app.wait(0.2);
    // Only when the last full-screen layer closes does the home content show again.
    EXPECT_TRUE(app.find(Target::picture("poker_playNow.png")));
}

TEST(Settings, BackFromTheSettingsOverADailyBonusLeavesTheHomeContentHidden) {
    Driver app({.home = true});
    openSettings(app);
    // A bonus that fell due comes up under the settings, where the home screen's check for it puts it.
    constexpr int kOverHome = 10000;
    // The bonus is added while the settings are open, so two full-screen layers lie over the home
    // content and neither may restore it while the other stands.
    HomeScene::running()->backgroundPicture()->addChild(DailyBonusLayer::create(), kOverHome);
    app.wait(1);
    // Closes the settings first. The bonus is still there, so the home content stays hidden until
    // the second Back closes that too.
    app.key(eng::Key::Back);
    app.wait(0.2);
    EXPECT_FALSE(app.find(Target::text("Accounts")));
    ASSERT_TRUE(app.find(Target::text("DAILY_BONUS_LAYER")));
    EXPECT_FALSE(app.find(Target::picture("poker_playNow.png")));
    EXPECT_FALSE(app.find(Target::text("Players Online")));
    app.key(eng::Key::Back);
    app.wait(0.2);
    EXPECT_FALSE(app.find(Target::text("DAILY_BONUS_LAYER")));
    EXPECT_TRUE(app.find(Target::picture("poker_playNow.png")));
}

}  // namespace

namespace {

// Counts the banners by node name, so a test can tell one banner from two that lie on each other.
int bannersShown(const Driver& app) {
    int banners = 0;
    for (const std::string& line : app.tree())
        if (line.find("\"name\":\"NOTIFICATION_LAYER\"") != std::string::npos) ++banners;
    return banners;
}

// Follows one invitation through its whole life: the banner, the stored copy, the count for the
// badge, and the banner's going by itself.
TEST(Notification, AnInvitationSlidesInIsKeptAndCountedThenSlidesAway) {
    Driver app({.home = true});
    app.wait(1);
    // The total is static and already holds what was waiting, so the test checks the difference
    // and not a fixed number.
    const int before = NotificationCalculator::totalPandingCount;
    app.event(R"({"cmd":"show-notification","title":"Meera Iyer Rao","text":"invites you to her table",)"
              R"("image":"","typeOfNotification":"invite_friend_on_table"})");
    app.wait(1);
    // The title is a full name, and the banner uses only its first word: Meera Iyer Rao becomes
    // Meera.
    app.expect(Target::text("Meera invites you to her table"), 0);
    EXPECT_NE(Common::getUserDefaultStringValue("po_table_invites", "").find("invites you to her table"),
              std::string::npos);
    EXPECT_EQ(NotificationCalculator::totalPandingCount, before + 1);
    // With the wait of 1 above, the banner has had 5 to slide in, stand and leave.
    app.wait(4);
    EXPECT_EQ(bannersShown(app), 0);
}

// The second banner arrives 1 after the first and must both remove it and run for its own full
// time.
TEST(Notification, TheNewestBannerReplacesAnEarlierOneAtOnce) {
    Driver app({.home = true});
    app.event(R"({"cmd":"show-notification","title":"Ravi","text":"accepted","image":"",)"
              R"("typeOfNotification":"ACCEPT_FRIEND_REQUEST"})");
    app.wait(1);
    app.event(R"({"cmd":"show-notification","title":"Lena","text":"is online","image":"",)"
              R"("typeOfNotification":"friend_online"})");
    app.wait(0.5);
    EXPECT_EQ(bannersShown(app), 1);
    EXPECT_FALSE(app.find(Target::text("Ravi accepted")));
    // Counted from the first event this is 1 + 0.5 + 2.7 = 4.2, while the second banner is only
    // 3.2 old. A timer carried over from the first would have closed it.
    app.wait(2.7);  // the second stays its full time, though the first would have gone by now
    EXPECT_TRUE(app.find(Target::text("Lena is online")));
}

// However long the message, the banner stays inside the window and its words inside the bubble.
TEST(Notification, ALongMessageWrapsInsideABannerWithinTheWindow) {
    for (eng::Size size : {eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}}) {
        Driver app({.size = size, .home = true});
        std::string text;
        // Forty times 23 characters gives 920, far more than fits on one line.
        for (int word = 0; word < 40; ++word) text += "invites you to a table ";
        // The text is pasted into the JSON as it is, so it must hold no bare quote or backslash.
        app.event(R"({"cmd":"show-notification","title":"Meera","text":")" + text +
                  R"(","image":"","typeOfNotification":"INVITE_FRIEND_ON_TABLE"})");
        app.wait(1);
        eng::Node* banner = app.find(Target::text("NOTIFICATION_LAYER"));
        ASSERT_TRUE(banner) << size.width;
        const auto& director = eng::Director::get();
        // The part of the scene that the window shows, in the same coordinates as worldBox. Its
        // origin need not be zero.
        const eng::Rect window{director.visibleOrigin(), director.visibleSize()};
        // The bubble is the banner's first child, and the message is a label directly inside it. A
        // change to that order or nesting has to be followed here.
        eng::Node* bubble = banner->children().front().get();
        const eng::Rect drawn = bubble->worldBox();
        EXPECT_GE(drawn.minX(), window.minX()) << size.width;
        EXPECT_LE(drawn.maxX(), window.maxX()) << size.width;
        const eng::Label* message = nullptr;
        for (const auto& child : bubble->children())
            if (auto* label = dynamic_cast<const eng::Label*>(child.get())) message = label;
        ASSERT_TRUE(message) << size.width;
        // Measures the drawn text and not the label's own box, and carries it into world
        // coordinates so that it can be compared with the bubble.
        const eng::Rect words = message->worldTransform().applyToRect(message->textBox());
        EXPECT_GE(words.minX(), drawn.minX()) << size.width;
        EXPECT_LE(words.maxX(), drawn.maxX()) << size.width;
        EXPECT_LE(words.maxY(), drawn.maxY()) << size.width;
        EXPECT_GE(words.minY(), drawn.minY()) << size.width;
        // The sentence must still start with the name and the message, so wrapping has not cost it
        // its beginning.
        EXPECT_EQ(message->text().rfind("Meera invites you", 0), 0u);
    }
}

}  // namespace

namespace {

TEST(OffersBanner, DraggingTheFrontOfferAwayLightsTheNextDotAndATapActsByItsKind) {
    Driver app({.home = true});
    ASSERT_TRUE(OfferDetail::offerDetail);
    // A reference to the live list, whose last entry is the banner in front. After a drag the last
    // entry is another one.
    const auto& offers = *OfferDetail::offerDetail;
    ASSERT_GE(offers.size(), 2u) << "the server offers at least two banners";
    const int count = int(offers.size());
    // The wait grows with the number of banners, at 3 for each and 2 to spare: four banners take
    // 14.
    app.wait(3.0 * count + 2);  // the presentation has slid through every banner once
    EXPECT_EQ(HomeScene::running()->frontBannerDot(), count);
    // Copied before the drag, because afterwards back() is already the next offer.
    const int leaving = offers.back().index;
    eng::Node* frame = app.find(Target::picture("frame_banner.png"));
    ASSERT_TRUE(frame);
    const eng::Vec2 middle = frame->worldBox().center();  // the banners stand one on another
    // A pull of 600 points to the left across the middle of the frame, enough to send the front
    // banner away.
    app.drag({middle.x + 300, middle.y}, {middle.x - 300, middle.y});
    app.wait(0.5);
    // The dots count down as the index goes up: with four banners and index 1 leaving, dot 4 - 1 =
    // 3 must light.
    EXPECT_EQ(HomeScene::running()->frontBannerDot(), count - leaving);
    EXPECT_NE(offers.back().index, leaving);
    // Copied before the tap, so the branch below goes by the banner that was tapped even if the
    // list moves on.
    const std::string kind = offers.back().bannerType;
    app.tap(Target::at(middle.x, middle.y));
    app.wait(0.5);
    // The order of the offers comes from the server, so the test follows the kind that is in
    // front. A kind other than these two is tapped but not checked further.
    if (Common::checkStringMatch(kind, "offer")) {
        EXPECT_TRUE(ChipsShopLayer::isLayerOpen);
    } else if (Common::checkStringMatch(kind, "referrals")) {
        EXPECT_TRUE(eng::Director::get().runningScene()->childByName("ADD_REFERRAL_LAYER"));
    }
}

}  // namespace

namespace {

TEST(Settings, CopyPutsTheOwnIdOnTheClipboard) {
    Driver app({.home = true});
    const std::string id = stored("user_referral_id");
    // An empty id would make the comparison with the clipboard meaningless.
    ASSERT_FALSE(id.empty());
    openSettings(app);
    // The id has to be on show before the copy, so the player sees the same text that is then
    // copied.
    app.expect(Target::text(id), 1);
    app.tap(Target::picture("creator/Setting/copy_btn.png"));
    app.wait(0.2);
    EXPECT_EQ(eng::Director::get().platform().clipboardText(), id);
}

}  // namespace

namespace {

// Whatever characters the message holds (breaks of line, control characters, a word longer than the banner), its
// lines stay inside the bubble: the layout watch finds no text off its picture nor over another text.
TEST(Notification, AMessageOfManyLinesOrControlCharactersStaysInsideItsBubble) {
    // The backslashes are doubled so that the escapes reach the JSON as written and only its
    // parser turns them into breaks and control characters. The third text is a single word of 300
    // letters with no place to break.
    const std::string texts[] = {
        "one\\ntwo\\nthree\\nfour\\nfive",
        "\\u0001\\u0002\\u0007\\b\\f\\u001b[31m\\u007f\\r\\n\\t\\u0085\\u2028\\u2029 hello",
        std::string(300, 'W'),
        "\\n\\n\\n\\n\\n\\n\\n\\n\\n\\nlast",
    };
    for (const std::string& text : texts) {
        Driver app({.home = true});
        app.wait(1);
        // In a raw string the backslash stays as it is, so the title too gets its line break from
        // the JSON parser.
        app.event(R"({"cmd":"show-notification","title":"Meera\nIyer","text":")" + text +
                  R"(","image":"","typeOfNotification":"INVITE_FRIEND_ON_TABLE"})");
        app.wait(1);
        // The banner must be up, or a message that was dropped would pass with no findings.
        ASSERT_TRUE(app.find(Target::text("NOTIFICATION_LAYER"))) << text;
        std::vector<std::string> faults;  // the banner lies over the home's profile row by design
        for (const std::string& finding : app.check())
            if (!drive::intendedInScene(HomeScene::kSceneName, finding)) faults.push_back(finding);
        // Compares the whole lists, so a failure prints each finding that was not expected.
        EXPECT_EQ(faults, std::vector<std::string>{}) << text;
    }
}

}  // namespace

// Home's own name stays on its one line inside the profile box, whatever the player chose: a name of emoji,
// symbols and digits broke onto a second line, cut off, whose first crossed the box's border.
TEST(Home, TheOwnNameStaysOnOneLineInsideTheProfileBox) {
    // Emoji mixed with digits, a row of emoji alone, and one long word without a space to break
    // at.
    for (const char* name : {"😀🃏♠1000000", "😀😀😀😀😀😀😀😀😀😀😀😀😀😀", "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}) {
        SCOPED_TRACE(name);
        Driver app({.home = true});
        app.wait(1);
        // Sets the name in the app's own record and has the home screen read it again, without the
        // editor and its rules for names.
        ApiFunctions::updateUserDetails(name, "name", ApiFunctions::kTextMember);
        HomeScene::running()->updateUserNameHomePage();
        app.wait(1);
        // The test relies on the layout check alone, so any finding on the home screen fails it.
        for (const std::string& finding : app.check()) ADD_FAILURE() << finding;
    }
}
