/*
 * Puts the chat panel on its requests tab over a lobby and fills that tab with made-up requests.
 * `requestsTabSample` returns the scene while the filling may still be under way: a signed-up
 * player comes first, then the panel, the list of online players and a half-second timer that runs
 * `fillList`. That function stores the table invitations and passes the list a reply shaped like
 * the server's, so the list's own handler deals with it. Handles carry the scene and the panel
 * across these waits.
 */
#include "tools/drive/samples/RequestSamples.h"

#include <vector>

#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/social/FriendsRequestLayer.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "tools/drive/samples/EconomySamples.h"

namespace drive {

namespace {

struct Counts {
    std::size_t pending, accepted, invitations;
};

Counts countsOf(RequestsSample what) {
    switch (what) {
        case RequestsSample::Empty:
            return {0, 0, 0};
        case RequestsSample::Few:
            return {1, 2, 0};
        case RequestsSample::Invitations:
            return {0, 1, 2};
        case RequestsSample::Many:
        case RequestsSample::Expanded:
            break;
    }
    // `Many` and `Expanded` share this set; they differ only in `fillList`, which clicks the
    // strips for `Expanded`.
    return {6, 6, 3};
}

/// One request entry of the other player, as the server sends it.
void writeEntry(eng::JsonWriter& out, const eng::Json& player, std::size_t index, long secondsAgo) {
    out.startObject()
        .key("friendship_request_token")
        .value("sample-" + std::to_string(index))
        .key("time_diff")
        .value(static_cast<std::int64_t>(secondsAgo))
        .key("sender_details")
        .value(player)
        .endObject();
}

/// A reply to "getFriendshipRequestLists" made of the players, used in turn.
std::string sampleReply(const std::vector<eng::Json>& players, Counts counts) {
    eng::JsonWriter out;
    out.startObject().key("status").value(1).key("statusCode").value(200).key("message").value("");
    out.key("messageTitle").value("").key("result").startObject().key("list").startObject();
    std::size_t next = 0;
    // Starts again after the last player: with 5 players, the twelve entries of `Many` take 0 to
    // 4, 0 to 4, then 0 and 1. It must not be called with no players, as the remainder would
    // divide by zero; `fillList` returns before that.
    const auto player = [&players, &next] { return players[next++ % players.size()]; };
    out.key("pendingRequests").startArray();
    for (std::size_t i = 0; i < counts.pending; ++i) writeEntry(out, player(), next, 0);
    out.endArray().key("acceptedRequests").startArray();
    // Ages start at two hours and grow by seven: 7200 s, then 32400 s, up to 133200 s (37 hours)
    // for the sixth.
    for (std::size_t i = 0; i < counts.accepted; ++i) writeEntry(out, player(), next, 3600L * (i * 7 + 2));
    out.endArray().key("declinedRequests").startArray().endArray();
    out.endObject().endObject().endObject();
    return out.text();
}

void storeInvitations(const std::vector<eng::Json>& players, std::size_t count) {
    Common::setUserDefaultStringValue("po_table_invites", "");
    for (std::size_t i = 0; i < count && !players.empty(); ++i) {
        // Inviters are taken from the end of the list and request senders from its start. With 20
        // players, `Many` uses 0 to 11 for requests and 19, 18 and 17 for invitations, so nobody
        // appears twice.
        const eng::Json& inviter = players[(players.size() - 1 - i) % players.size()];
        Common::updateInvitefriendJson({{"typeOfNotification", "INVITE_FRIEND_ON_TABLE"},
                                        {"title", "INVITES"},
                                        {"text", "YOU TO PLAY"},
                                        {"friendName", inviter["name"].text()},
                                        {"image", inviter["profile_image"].text()},
                                        {"inviteFriendId", inviter["user_referral_id"].text()},
                                        {"inviteFriendSessionId", inviter["session_id"].text()}});
    }
}

void fillList(const eng::Handle<ChatLayer>& chat, const std::vector<eng::Json>& players, RequestsSample what) {
    auto* list = chat ? childNamed<FriendsRequestLayer>(chat.get(), FriendsRequestLayer::kNodeName) : nullptr;
    if (!list) return;
    const Counts counts = countsOf(what);
    // With no players, `Empty` still goes on, as its reply needs none, while the other samples
    // leave the list as it is.
    if (players.empty() && counts.pending + counts.accepted + counts.invitations > 0) return;
    storeInvitations(players, counts.invitations);
    if (const auto reply = eng::Json::parse(sampleReply(players, counts)))
        list->onGetUserFriendRequestListCompleted((*reply)["result"]);
    if (what != RequestsSample::Expanded) return;
    for (const char* strip : {FriendsRequestLayer::kRequestStrip, FriendsRequestLayer::kAcceptedStrip}) {
        // Looked up afresh for each strip, so the second search sees the scroll view as the first
        // click left it.
        if (eng::Node* found = list->scrollView() ? list->scrollView()->childByName(strip) : nullptr)
            list->onClickarrowBtn(found);
    }
}

}  // namespace

eng::Scene* requestsTabSample(RequestsSample what) {
    eng::Scene* scene = eng::Node::make<GameTableSelectionScene>();
    scene->setName(GameTableSelectionScene::kSceneName);
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene), what] {
        // The scene may be gone by the time the sign-up has finished.
        if (!scene) return;
        auto* chat = ChatLayer::create(1, ChatLayer::kRequestsTab);
        if (!chat) return;
        chat->setPosition(eng::Director::get().visibleOrigin());
        scene->addChild(chat, 100);
        // The house players online lend their names and faces; the list's own reply has come by then.
        ApiFunctions().sendGetOnlinePlayersListCall(
            onResult(chat,
                     [chat = eng::Handle<ChatLayer>(chat), what](const eng::Json& result) {
                         chat->scheduleOnce(
                             "sampleRequests",
                             [chat, players = result.elements(), what] { fillList(chat, players, what); }, 0.5f);
                     })
                .quietly(),
            1, 20);
    });
    return scene;
}

}  // namespace drive
