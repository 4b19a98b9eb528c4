/*
 * Builds chat screens whose content arrives after the function has returned. Each sample hands
 * back its scene at once and fills it from callbacks: asSignedUpPlayer first, then, where a
 * partner is needed, a friends request whose first record becomes that partner. The callbacks hold
 * the scene by an eng::Handle, which tests as null once the scene is gone. Steps that must wait
 * for a panel to open or load are scheduled with a delay on a node of the scene.
 */
#include "tools/drive/samples/ChatSamples.h"

#include <fmt/format.h>

#include "core/chat/ChatLayer.h"
#include "core/chat/NewNewsChatLayer.h"
#include "core/chat/News_Gift_Panel.h"
#include "core/chat/ShowPersonalChatMsg.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/samples/EconomySamples.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {

namespace {

constexpr int kPanelZ = 100;
// Seconds after its scene starts running that the sample's chat message comes in.
constexpr float kReplyAfter = 0.1f;

// Returns null, with nothing added to the scene, when the layer cannot be created. With a partner
// the panel goes on to open the conversation with him over its list.
ChatLayer* addChatPanel(eng::Scene* scene, int tab, std::optional<ChatLayer::Partner> partner = std::nullopt) {
    auto* chat = ChatLayer::create(1, tab, std::move(partner));
    if (!chat) return nullptr;
    chat->setPosition(eng::Director::get().visibleOrigin());
    scene->addChild(chat, kPanelZ);
    return chat;
}

/// The first of the own friends, a house player for a newcomer.
void withFirstFriend(const eng::Handle<eng::Scene>& scene, std::function<void(const eng::Json&)> then) {
    // The callback is moved into the reply handler because the reply comes after this function has
    // returned. An empty friend list never calls it, and the sample then stays as it was. The
    // record is passed by reference out of the reply, so a callback that needs it later must copy
    // what it uses.
    ApiFunctions().sendGetFriendsListCall(onResult(scene.get(),
                                                   [then = std::move(then)](const eng::Json& result) {
                                                       if (!result.empty()) then(result.at(0));
                                                   })
                                              .quietly(),
                                          1, 20, false, true);
}

}  // namespace

eng::Scene* newChatSample() {
    auto* scene = sceneWithBackdrop();
    // The lambda captures a Handle and not the bare pointer: if the scene has gone by the time the
    // callback runs, the test inside ends it.
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene)] {
        if (!scene) return;
        if (auto* chat = addChatPanel(scene.get(), ChatLayer::kChatsTab)) chat->newChatIconClick();
    });
    return scene;
}

// The chat panel opens on its news tab in every case; the parameter picks the tab inside that one.
// If the news layer is not found, the panel is left as it opened.
eng::Scene* newsTabSample(int tab) {
    auto* scene = sceneWithBackdrop();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene), tab] {
        if (!scene) return;
        auto* chat = addChatPanel(scene.get(), ChatLayer::kNewsTab);
        if (!chat) return;
        if (auto* news = chat->child<NewNewsChatLayer>(NewNewsChatLayer::kNodeName)) news->clickOnBtn(tab);
    });
    return scene;
}

eng::Scene* chatReplyBannerSample() {
    auto* scene = standInWithBackdrop<HomeScene>();
    // The banner goes onto the running scene, so the message comes once this scene runs: the friends reply of
    // a player already signed up can arrive before the scene has taken over, and the banner would leave with
    // the scene before it.
    scene->scheduleOnce(
        "reply",
        [scene = eng::Handle<eng::Scene>(scene)] {
            asSignedUpPlayer([scene] {
                withFirstFriend(scene, [](const eng::Json& friendRecord) {
                    // Sender, session and picture come from the friend's record, so the message
                    // appears to be from a friend the player really has; the text and the date are
                    // fixed.
                    std::make_shared<ShowPersonalChatMsg>()->showPersonalChatMsg(
                        {{"cmd", "get-personal-chat-msg"},
                         {"senderReferralId", friendRecord["user_token"].text()},
                         {"friendSessionId", friendRecord["session_id"].text()},
                         {"chatMsg", "Ha, nice one! See you at the tables?"},
                         {"chatType", "receive"},
                         {"chatTime", "2026-01-01"},
                         {"image", friendRecord["profile_image"].text()}});
                });
            });
        },
        kReplyAfter);
    return scene;
}

eng::Scene* giftNotFriendSample() {
    auto* scene = standInWithBackdrop<HomeScene>();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene)] {
        if (!scene) return;
        auto* chat = addChatPanel(scene.get(), ChatLayer::kNewsTab);
        auto* news = chat ? chat->child<NewNewsChatLayer>(NewNewsChatLayer::kNodeName) : nullptr;
        if (!news) return;
        // The Gifts tab is opened before the lookup below, which searches the area that the tab
        // fills.
        news->clickOnBtn(NewNewsChatLayer::kGiftsTab);
        auto* gifts = news->panelArea()->child<News_Gift_Panel>(News_Gift_Panel::kNodeName);
        if (!gifts) return;
        // After the panel's own list has come, a transfer from someone who is no friend, and its chat icon.
        constexpr float kAfterTheList = News_Gift_Panel::kFirstRequestDelay + 0.3f;
        // The timer sits on the gifts panel itself, which is why its callback can hold the bare
        // pointer.
        gifts->scheduleOnce(
            "sample",
            [gifts] {
                // The literal is valid JSON, so the parsed value is dereferenced without a test;
                // an edit that breaks it would dereference an empty optional.
                gifts->onCompleteGetGiftOfferCompleted(
                    *eng::Json::parse(R"({"collection_list":[],)"
                                      R"("transfered_list":[{"transfer_id":"1","transfer_type":"user",)"
                                      R"("collection_type":"user","chips_amount":"2500","diff":"300",)"
                                      R"("name":"Maya Lind","user_referral_id":"sample","is_friend":"0"}]})"));
                // Index 0 means the one transfer in the list just handed over, so this click has
                // to follow it.
                gifts->clickOnFrienChatButton(0, "NoFriend");
            },
            kAfterTheList);
    });
    return scene;
}

eng::Scene* dictationSample() {
    auto* scene = standInWithBackdrop<HomeScene>();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene)] {
        withFirstFriend(scene, [scene](const eng::Json& friendRecord) {
            // Tested again here, because the friends reply comes later than the sign-up and the
            // scene may have gone in between.
            if (!scene) return;
            auto* chat = addChatPanel(scene.get(), ChatLayer::kChatsTab, ChatLayer::Partner::fromRecord(friendRecord));
            // The microphone of the conversation, once it has opened over the list.
            if (chat)
                chat->scheduleOnce(
                    "listen", [] { CppToAndroid::speechToTextCall(); }, 1.0f);
        });
    });
    return scene;
}

namespace {

// Writes a whole server reply with count messages. The day moves on every 100 messages, every
// third message is a received one, and hour and minute wrap round. Message 123 is dated 2026-12-21
// (20 + 123 / 100), is "receive" (123 % 3 is 0) and has the time 06:03:00 (30 % 24 and 123 % 60).
// The dates stay within December up to a count of 1200.
std::string longHistory(int count) {
    std::string chats;
    for (int i = 0; i < count; ++i) {
        // The comma goes before each message but the first, so a count of 0 still gives a valid
        // empty array.
        if (i) chats += ",";
        chats +=
            fmt::format(R"({{"message":"Message {} of a long evening at the tables","message_time":"2026-12-{:02}",)"
                        R"("type":"{}","message_timing":"{:02}:{:02}:00"}})",
                        i, 20 + i / 100, i % 3 ? "send" : "receive", (i / 4) % 24, i % 60);
    }
    return R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"chats":[)" + chats + "]}}";
}

}  // namespace

// The state acts in two places: "blocked" changes the partner before the panel opens, and each of
// the four named states then acts on the open conversation. Another name would just show the
// conversation.
eng::Scene* conversationStateSample(const std::string& state) {
    auto* scene = standInWithBackdrop<HomeScene>();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene), state] {
        withFirstFriend(scene, [scene, state](const eng::Json& friendRecord) {
            if (!scene) return;
            ChatLayer::Partner partner = ChatLayer::Partner::fromRecord(friendRecord);
            // The blocked token is the player's own, which marks him as the one who did the
            // blocking.
            if (state == "blocked") partner.blockedToken = ApiFunctions::getUserDetails("user_token", 4);
            auto* chat = addChatPanel(scene.get(), ChatLayer::kChatsTab, partner);
            if (!chat) return;
            chat->scheduleOnce(
                "state",
                [chat, state] {
                    // The conversation is asked for only now, after the delay, since it opens over
                    // the list some time after the panel is added. If it has not opened, the
                    // sample stays as it is.
                    PersonalChatLayer* open = chat->openConversation();
                    if (!open) return;
                    if (state == "empty") {
                        open->onChatRequestCompleted(*eng::Json::parse(R"({"chats":[]})"));
                    } else if (state == "long") {
                        // longHistory gives the full reply with its status fields, while the
                        // handler takes the inner "result" object, the same shape as the empty
                        // list above.
                        open->onChatRequestCompleted((*eng::Json::parse(longHistory(500)))["result"]);
                    } else if (state == "blocked") {
                        // The attempt to write is the point of this state: it brings up the
                        // conversation's answer to a blocked partner.
                        open->sendTyped("Are you there?");
                    } else if (state == "menu") {
                        open->showDeleteChatLayer();
                    }
                },
                1.5f);
        });
    });
    return scene;
}

}  // namespace drive
