/*
 * Builds the scenes for friends, chat, invitations, the leaderboard and player cards. A sample
 * function returns its scene straight away and gives asSignedUpPlayer a callback that adds the
 * layer, so the scene can be bare at first. The callbacks carry the scene as a Handle, as it may
 * be gone by the time they run. Samples that need real players ask the server for a list and go on
 * in its reply. Steps that must wait for rows or for a running scene are timed on the layer they
 * act on.
 */
#include "tools/drive/samples/SocialSamples.h"

#include <array>
#include <ctime>
#include <functional>

#include <fmt/format.h>

#include "core/chat/ChatLayer.h"
#include "core/chat/PersonalChatLayer.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/economy/DailyBonusLayer.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/social/FriendCard.h"
#include "core/social/FriendRequestPopUpLayer.h"
#include "core/social/FriendsLayer.h"
#include "core/social/FriendsRequestLayer.h"
#include "core/social/InviteFriendLayer.h"
#include "core/social/LeaderboardLayer.h"
#include "core/social/UserSearchLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "tools/drive/samples/EconomySamples.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {

namespace {

constexpr float kPollSeconds = 0.1f;  // how often a sample looks whether a server's answer has been drawn

eng::Scene* lobbyBackdrop() {
    return standInWithBackdrop<GameTableSelectionScene>();
}

}  // namespace

// The tab is handed to FriendsLayer unchanged. If the layer cannot be made, the scene stays a
// plain backdrop; the caller has already been given it and is not told.
eng::Scene* friendsSample(int tab) {
    auto* scene = lobbyBackdrop();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene), tab] {
        if (!scene) return;
        auto* friends = FriendsLayer::create(FriendsLayer::kFromLobby, tab);
        if (!friends) return;
        Common::setScreenPosition(friends);
        friends->setAnchor({0, 0});
        scene->addChild(friends, 100);
    });
    return scene;
}

// Opens the friends layer on its search tab in all cases, then takes the inner search layer one
// step further, depending on what is asked for.
eng::Scene* peopleSearchSample(SearchSample what) {
    auto* scene = lobbyBackdrop();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene), what] {
        if (!scene) return;
        auto* friends = FriendsLayer::create(FriendsLayer::kFromLobby, FriendsLayer::kSearchTab);
        if (!friends) return;
        Common::setScreenPosition(friends);
        friends->setAnchor({0, 0});
        scene->addChild(friends, 100);
        // Without a search layer the friends layer stays on show and the step for the chosen
        // sample is skipped.
        UserSearchLayer* search = friends->searchLayer();
        if (!search) return;
        switch (what) {
            // The freshly opened search tab is already the picture wanted, so nothing more is
            // done.
            case SearchSample::Filters:
                break;
            case SearchSample::Results:
                search->onApply();
                break;
            case SearchSample::Sort:
                search->openSortPopup();
                break;
            // Both questions share one delayed task; what is captured so that the task can still
            // tell which of the two to ask.
            case SearchSample::AskLocation:
            case SearchSample::AskMap:
                // Over the running scene, once the sample's scene runs.
                search->scheduleOnce(
                    "ask",
                    [search, what] {
                        search->showPopupEnterLocation(what == SearchSample::AskLocation
                                                           ? UserSearchLayer::kAskPermission
                                                           : UserSearchLayer::kAskMap);
                    },
                    0.1f);
                break;
        }
    });
    return scene;
}

namespace {

/// The requests list over the scene, at four fifths of the window; the invitations come after the waiting
/// request, folded into its strip, which is opened, as a player opens it, once the server's lists are in.
void showRequestsExpanded(eng::Scene* scene) {
    // The list takes 0.8 of each side and starts at 0.1 of it, which centres it. In a window 1280
    // wide it is 1024 wide and begins 128 from the left edge, leaving 128 on the right.
    const eng::Size visible = eng::Director::get().visibleSize();
    auto* list = FriendsRequestLayer::create({visible.width * 0.8f, visible.height * 0.8f}, 1);
    if (!list) return;
    const eng::Vec2 origin = eng::Director::get().visibleOrigin();
    list->setPosition(origin.x + visible.width * 0.1f, origin.y + visible.height * 0.1f);
    scene->addChild(list, 100);
    list->schedule(
        "sampleExpanded",
        [list](float) {
            eng::Node* strip =
                list->scrollView() ? list->scrollView()->childByName(FriendsRequestLayer::kRequestStrip) : nullptr;
            // The strip is missing until the server's lists have been drawn, so the task simply
            // looks again at the next tick. If no strip ever comes, it goes on looking and the
            // list stays as it is.
            if (!strip) return;
            // Stopped before the click, so that a later tick does not click the arrow a second
            // time.
            list->unschedule("sampleExpanded");
            list->onClickarrowBtn(strip);
        },
        kPollSeconds);
}

}  // namespace

eng::Scene* friendRequestsSample() {
    auto* scene = lobbyBackdrop();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene)] {
        if (!scene) return;
        // The waiting request alone, whatever invitations samples shown before it stored.
        Common::setUserDefaultStringValue("po_table_invites", "");
        showRequestsExpanded(scene);
    });
    return scene;
}

namespace {

// Searches depth first: a child is tested, then everything below it, before the next child. The
// starting node itself is not tested, and null means no node below it has the name. For a
// conversation this gives the first like button in child order, not the one nearest the top of the
// tree.
eng::Node* firstNamed(eng::Node* node, std::string_view name) {
    for (const auto& child : node->children()) {
        if (child->name() == name) return child.get();
        if (eng::Node* found = firstNamed(child.get(), name)) return found;
    }
    return nullptr;
}

/// Three days of talk, as a history reply: the day separators, runs from both sides and a wrapped message.
std::string threeDayHistory() {
    // Read once, so that all the dates below count back from the same moment even if midnight
    // passes meanwhile.
    const std::time_t now = Common::now();
    const auto day = [now](int back) {
        // A day is taken as 86400 seconds, so day(2) goes back 172800 seconds. The date is then
        // read in UTC by gmtime_r, not in the local time zone.
        const std::time_t then = now - back * 86400;
        std::tm t{};
        gmtime_r(&then, &t);
        // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 come out as 2024-01-05.
        return fmt::format("{:04d}-{:02d}-{:02d}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    };
    // Each row holds type, date, clock and text, in the order the loop below unpacks them. The
    // rows run from the oldest to the newest.
    const std::array<std::array<std::string, 4>, 7> items = {{
        {"receive", day(2), "18:04:00", "Good game last night! That river card was brutal."},
        {"send", day(2), "18:06:00", "Ha, I knew you had the flush."},
        {"receive", day(1), "09:15:00", "Are you playing the Teen Patti tables today?"},
        {"receive", day(1), "09:15:30", "I'll bring chips."},
        {"send", day(1), "11:40:00",
         "Maybe later tonight, after dinner. Save me a seat at the high table and don't bet it all before I come!"},
        {"send", day(0), "08:02:00", "Morning!"},
        {"receive", day(0), "08:03:00", "See you at the table."},
    }};
    std::string chats;
    for (const auto& [type, date, clock, text] : items) {
        if (!chats.empty()) chats += ",";
        // The doubled braces are how fmt writes a single one. The texts go in without escaping, so
        // a new one must hold no double quote or backslash, or the reply no longer parses; an
        // apostrophe is fine.
        chats += fmt::format(R"({{"message":"{}","type":"{}","message_time":"{}","message_timing":"{}"}})", text, type,
                             date, clock);
    }
    // The chats array sits inside result, the one part that conversationDaysSample takes out and
    // passes on.
    return R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"chats":[)" + chats + "]}}";
}

}  // namespace

namespace {

/// A lobby with a conversation open with the first of the own friends (all house players for a newcomer);
/// then fills it in.
eng::Scene* conversationWithFirstFriend(const std::string& lastSeen, std::function<void(PersonalChatLayer*)> then) {
    auto* scene = lobbyBackdrop();
    // lastSeen and then are captured by value, because the server's reply can come after this
    // function has returned and its parameters are gone.
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene), lastSeen, then] {
        if (!scene) return;
        ApiFunctions().sendGetFriendsListCall(
            onResult(scene.get(),
                     [scene, lastSeen, then](const eng::Json& result) {
                         // With no friends there is nobody to talk to: the backdrop stays bare and
                         // then is not called.
                         if (result.empty()) return;
                         const eng::Json first = result.at(0);
                         auto* chat = PersonalChatLayer::create(
                             eng::Director::get().visibleSize(), first["user_token"].text(), first["name"].text(),
                             first["session_id"].text(), {}, lastSeen, first["profile_image"].text());
                         if (!chat) return;
                         chat->setPosition(eng::Director::get().visibleOrigin());
                         scene->addChild(chat, 100);
                         // Called last, when the chat is placed and in the scene, so that the
                         // caller can schedule its own steps on it. It never gets null.
                         then(chat);
                     })
                .quietly(),
            1, 20, false, true);
    });
    return scene;
}

}  // namespace

eng::Scene* conversationDaysSample() {
    return conversationWithFirstFriend("online now", [](PersonalChatLayer* chat) {
        // After the stored history, a longer one; one message liked, the input being typed in.
        chat->scheduleOnce(
            "days",
            [chat] {
                // This takes the place of a server answer, so the bubbles are built by the chat's
                // own code. It has to come before the search for a like button, which needs
                // messages to be there.
                chat->onChatRequestCompleted((*eng::Json::parse(threeDayHistory()))["result"]);
                chat->resizeTextBox(true);
                // The cast gives null both when no node has the name and when the node is no
                // CustomButton; the like is then left out and the rest of the picture stands.
                if (auto* heart = dynamic_cast<CustomButton*>(firstNamed(chat, "likeButton"))) {
                    chat->clickOnMsgLikeBtn(heart);
                }
            },
            1.0f);
    });
}

eng::Scene* conversationSample() {
    return conversationWithFirstFriend({}, [](PersonalChatLayer* chat) {
        // One message for the house player to answer; the answer is stored at once, so reading the history
        // again shows it.
        chat->scheduleOnce(
            "say", [chat] { chat->sendTyped("Hello there! Fancy a game tonight?"); }, 0.5f);
        // Both timers start together, so the answer has the second between 0.5 and 1.5 to be
        // stored. Moving the first one later without moving this one shortens that time.
        chat->scheduleOnce(
            "reread", [chat] { chat->callGetUserChat(); }, 1.5f);
    });
}

namespace {

// The last step of the chat list samples, called directly or from a server reply. It tests the
// scene itself, so callers may pass a Handle whose scene is gone. An empty filter means the list
// is shown without the search panel.
void addChatList(const eng::Handle<eng::Scene>& scene, int tab, const std::string& filter) {
    if (!scene) return;
    auto* chat = ChatLayer::create(1, tab);
    if (!chat) return;
    chat->setPosition(eng::Director::get().visibleOrigin());
    scene->addChild(chat, 100);
    if (filter.empty()) return;
    // Once the rows are in, the search panel with a few letters typed.
    chat->scheduleOnce(
        "search",
        [chat, filter] {
            chat->openSearch();
            if (auto* box = chat->find<eng::EditBox>("Canvas/MessagePanel/topBar/searchPanel/editbox"))
                box->setText(filter);
            // The rows are narrowed by this call and not left to the edit box, so the filter is
            // applied even when the box is not found under that path.
            chat->updateChatUserList(filter);
        },
        1.0f);
}

}  // namespace

eng::Scene* chatListSample(int tab, bool searching) {
    auto* scene = lobbyBackdrop();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene), tab, searching] {
        // Only the chats tab needs messages to list; any other tab is shown straight away, and
        // searching has no effect on it.
        if (tab != ChatLayer::kChatsTab) return addChatList(scene, tab, {});
        ApiFunctions().sendGetFriendsListCall(
            onResult(scene.get(),
                     [scene, tab, searching](const eng::Json& result) {
                         // The filter built from these is at most three bytes long: a first friend
                         // called Meera gives "Mee", and a shorter name is used whole. With no
                         // friends it is empty, so the list opens without a search even when one
                         // was asked for.
                         const auto friends = result.elements();
                         const char* const words[] = {"Good game yesterday!", "Are you at the tables tonight?"};
                         // The search types the start of the first partner's name.
                         const std::string filter = searching && !friends.empty()
                                                        ? friends.front()["name"].text().substr(0, 3)
                                                        : std::string();
                         // Stops at two because words has two entries. A player with a single
                         // friend sends only the first text, and one with none sends nothing but
                         // still gets the list.
                         for (std::size_t i = 0; i < friends.size() && i < 2; ++i)
                             ApiFunctions().sendChatMessageCall(nullptr, friends[i]["user_token"].text(), words[i]);
                         // Queued behind the two messages; any answer will do.
                         ApiFunctions().checkCurrentAppVersion(
                             onResult(scene.get(),
                                      [scene, tab, filter](const eng::Json&) { addChatList(scene, tab, filter); })
                                 .anyStatus(),
                             "");
                     })
                .quietly(),
            1, 20, false, true);
    });
    return scene;
}

eng::Scene* inviteFriendsSample() {
    auto* scene = lobbyBackdrop();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene)] {
        if (!scene) return;
        auto* invite = InviteFriendLayer::create();
        if (!invite) return;
        // As the table's empty seat places it.
        Common::setScreenDimension(invite);
        invite->setAnchor({0, 0});
        Common::setScreenPosition(invite);
        scene->addChild(invite, 10000);
    });
    return scene;
}

eng::Scene* friendRequestPopupSample() {
    auto* scene = lobbyBackdrop();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene)] {
        if (!scene) return;
        // A player of the online list who is no friend yet: a house player, who says yes at once.
        ApiFunctions().sendGetOnlinePlayersListCall(
            onResult(scene.get(),
                     [scene](const eng::Json& result) {
                         // Read inside the reply, so it is the stored friend list as it stands
                         // when the popup is chosen. It is kept as text and searched for each
                         // player's token.
                         const std::string friends =
                             ApiFunctions::getUserDetails("friends", ApiFunctions::kArrayMember);
                         for (const eng::Json& user : result.elements()) {
                             // An empty token is found in any text, so a player without one is
                             // passed over too.
                             if (friends.find(user["user_token"].text()) != std::string::npos) continue;
                             if (auto* popup = FriendRequestPopUpLayer::create(0, user)) {
                                 popup->setPosition(eng::Director::get().visibleOrigin());
                                 scene->addChild(popup, 10000);
                             }
                             // Leaves after the first player who is no friend, even if the popup
                             // could not be made, so there is at most one popup. If all the listed
                             // players are friends, none is shown.
                             return;
                         }
                     })
                .quietly(),
            1, 30);
    });
    return scene;
}

eng::Scene* tableInvitationsSample() {
    auto* scene = lobbyBackdrop();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene)] {
        if (!scene) return;
        // Its own two invitations only, whatever samples shown before it stored.
        Common::setUserDefaultStringValue("po_table_invites", "");
        // Each pair gives the friend's name and an id, which fills both the invitation and the
        // session field.
        for (const auto& [name, id] : {std::pair{"Meera Kapoor", "TAV-51877"}, std::pair{"Omar Haddad", "TAV-51878"}}) {
            Common::updateInvitefriendJson({{"typeOfNotification", "INVITE_FRIEND_ON_TABLE"},
                                            {"title", "INVITES"},
                                            {"text", "YOU TO VAZEV OZUZE"},
                                            {"friendName", name},
                                            {"image", ""},
                                            {"inviteFriendId", id},
                                            {"inviteFriendSessionId", id}});
        }
        // Comes after both invitations are stored, as this call creates the list that is to show
        // them.
        showRequestsExpanded(scene);
    });
    return scene;
}

// Works on a real home scene instead of the lobby backdrop, and returns null when that scene
// cannot be made.
eng::Scene* leaderboardSample(int tab) {
    HomeScene* home = HomeScene::createScene();
    if (!home) return nullptr;
    asSignedUpPlayer([home = eng::Handle<HomeScene>(home), tab] {
        if (!home) return;
        auto* board = LeaderboardLayer::create();
        if (!board) return;
        // Done only once the ranking exists, so a failed create leaves home with its content on
        // show.
        home->hideContentForPopup();
        // The sample player's daily bonus would show through the ranking's clear corners.
        home->addChild(board, 100);
        // The sample player's daily bonus, which home opens on its own, would show through the ranking's clear
        // corners: it goes once it is there.
        board->schedule(
            "sampleWithoutBonus",
            [home](float) {
                // The task is not unscheduled here, so it looks every 0.2 seconds while it runs
                // and also removes a bonus that comes late or a second time. With home gone or its
                // picture not there, that tick does nothing.
                eng::Node* bg = home ? home->backgroundPicture() : nullptr;
                if (auto* bonus = bg ? bg->find<eng::Node>(DailyBonusLayer::kLayerName) : nullptr) {
                    bonus->removeFromParent();
                }
            },
            0.2f);
        // For any other tab the ranking stays on the one it opens with.
        if (tab == LeaderboardLayer::kTopTenTab) board->clickOnTab(board->tabButton(tab));
    });
    return home;
}

eng::Scene* bookmarkCardsSample() {
    auto* scene = lobbyBackdrop();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene)] {
        if (!scene) return;
        // Players of the online list, the first one bookmarked; the last card shows a name and place cut short.
        ApiFunctions().sendGetOnlinePlayersListCall(
            onResult(scene.get(),
                     [scene](const eng::Json& result) {
                         const eng::Size visible = eng::Director::get().visibleSize();
                         const eng::Vec2 origin = eng::Director::get().visibleOrigin();
                         int shown = 0;
                         // shown counts the cards added, not the players read. When a card cannot
                         // be made, the next player takes its place, so the column has no gap.
                         for (const eng::Json& user : result.elements()) {
                             if (shown == 3) break;
                             // Only the third card gets the long name and place; its picture and
                             // token still come from the listed player. With fewer than three
                             // cards no shortened text is seen.
                             const bool last = shown == 2;
                             const std::string name = last ? "Alexandria Konstantinou" : user["name"].text();
                             const std::string place = last ? "Thiruvananthapuram" : user["city"].text();
                             // The two flags come out as 1 and 1 for the first card, 0 and 0 for
                             // the second, and 0 and 1 for the third.
                             auto* card =
                                 FriendCard::create(user["profile_image"].text(), nullptr, name, place,
                                                    shown == 0 ? 1 : 0, shown == 1 ? 0 : 1, user["user_token"].text());
                             if (!card) continue;
                             // The cards stand at 0.75, 0.5 and 0.25 of the height: in a window
                             // 720 high, at 540, 360 and 180 above the origin.
                             card->setPosition(origin.x + visible.width / 2,
                                               origin.y + visible.height * (0.75f - 0.25f * static_cast<float>(shown)));
                             scene->addChild(card, 10);
                             ++shown;
                         }
                     })
                .quietly(),
            1, 30);
    });
    return scene;
}

}  // namespace drive
